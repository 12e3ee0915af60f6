// The battle arena's per-frame rules for its boards that lie outside a single engine
// step: the speed level, the choice between a danger break and damage, and the end of a
// round.
#pragma once

#include <cstdint>

#include "Engine/PuzzleBoard.h"

// Every 270 frames the automatic press speeds up. True when the new level is a
// multiple of 20 (the arena then shows its level-up notice).
bool raiseSpeedLevel(PuzzleBoard* b, uint32_t frame);

// During danger the first event with break points softens the hit instead of dealing
// damage; otherwise the frame's damage points go to attack and defence. damageOff: no
// damage is dealt (a two-board match in which a board has lost). True for a break.
bool breakOrDamage(PuzzleBoard* b, bool damageOff);

// The round's end: 0 playing, 1 a board lost (results set, the winner's round won),
// 2 a draw. With one board a loss is game over.
int roundEnded(PuzzleBoard board[2], int numBoards);
