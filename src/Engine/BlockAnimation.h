// The per-frame step of a board's blocks: bursts, turns, lift-off, falls and landings
// move on, the blocks are counted, and the board is found settled or ready for the
// matcher. Runs once per frame and board where the board is drawn, before drawing.
#pragma once

#include "Engine/PuzzleBoard.h"

// Opacity of all block pictures, shared by both boards: 0 to 255, -1 fully shown and
// not fading while paused. While it is 0 no board moves on or settles.
extern int alphaValue;

// running: the arena is not paused. firstBoard: board 0, which moves alphaValue.
void advancePuzzle(PuzzleBoard* b, bool running, bool firstBoard);
