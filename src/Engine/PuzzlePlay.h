// A Puzzle Mode board outside the screen: prepared as the puzzle screen prepares it,
// played one turn at a time on a board at rest, and judged where that screen judges it.
// The solver and the puzzle tests play through here.
#pragma once

#include "Engine/PuzzleBoard.h"

// Every cell of the play rows 1 to 10 holds an inert block.
const int PUZZLE_SOLVED_INERT = 80;

// A turn of the diamond under a cursor cell: KEYTYPE_TURN_LEFT or KEYTYPE_TURN_RIGHT.
struct PuzzleTurn {
  int col, row;
  int key;
};

// Board 0 as the puzzle screen sets it up (Beginner, Normal, stance 2, the cursor on),
// every state idle; the caller loads the puzzle's kinds.
void preparePuzzleBoard(PuzzleBoard* b);

// One frame of a puzzle board on its own: the arena's frame under the puzzle's rules.
void puzzleFrame(PuzzleBoard* b);

// The screen judges the board only at rest with the matcher free to run.
bool puzzleJudgeable(const PuzzleBoard* b);
bool puzzleSolved(const PuzzleBoard* b);

// Runs frames until the board can be judged. False when it does not come to rest
// within the frames the longest chain takes.
bool settlePuzzle(PuzzleBoard* b);

// The cursor on the turn's cell, the turn as its key, then the frames until the board
// can be judged again. False for a turn the board refuses or a board that never rests.
bool playPuzzleTurn(PuzzleBoard* b, PuzzleTurn turn);
