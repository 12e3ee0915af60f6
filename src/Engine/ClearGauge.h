// The special gauge: plain matches fill it, and filling it makes a wind or void block
// wait to spawn.
#pragma once

#include "Engine/PuzzleBoard.h"

// Adds points (times gaugeMultiplier when multiply) within 0..1000.
void setSpecialP(PuzzleBoard* b, int points, bool multiply);
