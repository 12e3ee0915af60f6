// Damage between two boards: a board's matches earn damage points that its stance splits
// into attack and defence; attack is netted against the opponent's defence, and a big hit
// starts a danger time in which the press holds still and a danger break can soften it.
#pragma once

#include "Engine/PuzzleBoard.h"

// One damage point is worth this many press hit points.
const int DAMAGE_POINT_HP = 100;

// Adds the damage points of one event to attack and defence, split by the stance.
void setDamage(PuzzleBoard* b, int points);
// The exchange for own, run for each board in turn before its other steps of the frame.
// Returns the opponent's attack points it took (0 while own is busy).
int receiveDamage(PuzzleBoard* own, PuzzleBoard* opponent);
// Starts danger after a hit of two rows or more, then applies the hit.
void calculateDangerTime(PuzzleBoard* b);
// During danger: restores up to the hit points the hit would cost below the press's row.
void dangerBreak(PuzzleBoard* b, int points);
// The end-of-frame countdown of the danger time.
void countDownDanger(PuzzleBoard* b);
