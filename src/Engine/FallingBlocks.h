// Gravity: burst blocks vanish, the blocks above lift off and fall one cell per step,
// and new blocks spawn in the hidden top row.
#pragma once

#include "Engine/PuzzleBoard.h"

// The state at which a burst block vanishes this step.
int vanishPoint(const PuzzleBoard* b);

// One gravity step. spawnKind -1 spawns random kinds. 1 when a block spawned in row 0.
int fallingPiece(PuzzleBoard* b, int spawnKind);
