// The combo timer behind time combos and time chains, Beginner's auto gauge that starts
// it, and the two Expert actions that act on it.
#pragma once

#include <cstdint>

#include "Engine/PuzzleBoard.h"

// Starts or feeds the timer for a match of n blocks (special: a wind or void clear).
void setTimeLeft(PuzzleBoard* b, int n, bool special);

// Expert: turns a running time chain into extra timer frames. 1 when no timer runs.
int chainCancel(PuzzleBoard* b);
// Expert: asks hanging bursts to vanish. Returns dropRequest.
int dropPanel(PuzzleBoard* b);

// The arena's per-frame steps: Beginner's refill before the matcher, the countdown at
// the end of the frame (frame is the arena's match clock).
void refillAutoGauge(PuzzleBoard* b);
void countDownComboTimer(PuzzleBoard* b, uint32_t frame);
