// Puzzle Mode's progress: one byte of the player record, letterIndex x 10 + n, where the
// letters A to E hold puzzles 1 to 9, F holds 1 to 5, and n counts the puzzles solved in
// the letter; the ninth of a letter gives the next letter's tens. 0 is nothing solved,
// 55 everything.
#pragma once

enum {
  PUZZLE_LETTERS = 6,
  PUZZLES_PER_LETTER = 9,
  PUZZLES_OF_LAST_LETTER = 5,
  PUZZLE_PROGRESS_ALL = 55,
  // Cells above this (F6 to F9) hold no puzzle.
  PUZZLE_LAST_CELL = 54,
};

// The letters A to F as 0 to 5, anything else -1; and back.
int getStageLetterIndex(char letter);
int getStageLetterChar(int index);

// A byte as it may stand in a damaged record made one the rules can hold: a units digit
// of 9 is the next letter's tens, and anything above 55 is 55.
int sanePuzzleProgress(int byte);
// 2 per solved puzzle, 100 with all.
int puzzlePercentage(int byte);

// How the grid shows puzzle `index` (0 to 8) of a letter.
enum PuzzleCellStyle { PUZZLE_CELL_SOLVED = 0, PUZZLE_CELL_LOCKED = 1, PUZZLE_CELL_NEXT = 2 };
PuzzleCellStyle puzzleCellStyle(int byte, int letterIndex, int index);
// The grid refuses a puzzle beyond the next unsolved one of the progress letter, and the
// empty cells F6 to F9.
bool puzzleRefused(int byte, int letterIndex, int index);

// The byte once puzzle `number` (1 to 9) of the letter is solved. Solving again what was
// solved before leaves it, so it may be recorded more than once.
int progressAfterSolving(int byte, int letterIndex, int number);
// The puzzle after this one: the next number, the next letter after the ninth, and A1
// after F5.
void nextPuzzle(int* letterIndex, int* number);
