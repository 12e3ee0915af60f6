/*
 * Does the arithmetic of the progress byte, whose tens are the letter and whose units the puzzles
 * solved in it.
 */
#include "Screens/Game/PuzzleProgress.h"

int getStageLetterIndex(char letter) { return letter >= 'A' && letter <= 'F' ? letter - 'A' : -1; }

int getStageLetterChar(int index) { return index >= 0 && index < PUZZLE_LETTERS ? 'A' + index : -1; }

int sanePuzzleProgress(int byte) {
  if (byte < 0) return 0;
  // A stored 19 becomes 20.
  if (byte % 10 == PUZZLES_PER_LETTER) byte++;
  return byte > PUZZLE_PROGRESS_ALL ? PUZZLE_PROGRESS_ALL : byte;
}

// 23 is two full letters and three puzzles: (18 + 3) * 2 = 42.
int puzzlePercentage(int byte) { return (byte / 10 * PUZZLES_PER_LETTER + byte % 10) * 2; }

PuzzleCellStyle puzzleCellStyle(int byte, int letterIndex, int index) {
  const int k = letterIndex * 10 + index;
  if (byte < k || k > PUZZLE_LAST_CELL) return PUZZLE_CELL_LOCKED;
  return byte == k ? PUZZLE_CELL_NEXT : PUZZLE_CELL_SOLVED;
}

bool puzzleRefused(int byte, int letterIndex, int index) {
  // With byte 23, letter 2 allows index 3 and refuses index 4.
  return (letterIndex == byte / 10 && index > byte % 10) || letterIndex * 10 + index > PUZZLE_LAST_CELL;
}

int progressAfterSolving(int byte, int letterIndex, int number) {
  // For letter 2, number 9, this is 29, which returns 30.
  const int solved = letterIndex * 10 + number;
  if (byte >= solved) return byte;
  // The ninth of a letter opens the next one.
  return solved % 10 == PUZZLES_PER_LETTER ? solved + 1 : solved;
}

void nextPuzzle(int* letterIndex, int* number) {
  const int last = *letterIndex == PUZZLE_LETTERS - 1 ? PUZZLES_OF_LAST_LETTER : PUZZLES_PER_LETTER;
  // After F5 the number becomes 6, past the last, so 1 and letter 0 follow.
  if (++*number <= last) return;
  *number = 1;
  *letterIndex = (*letterIndex + 1) % PUZZLE_LETTERS;
}
