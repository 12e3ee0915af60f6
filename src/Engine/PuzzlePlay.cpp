#include "Engine/PuzzlePlay.h"

#include "Engine/BoardFrame.h"
#include "Engine/Cursor.h"

namespace {

// Far beyond a chain through every row of the board.
const int SETTLE_FRAMES = 3000;

}  // namespace

void preparePuzzleBoard(PuzzleBoard* b) {
  *b = PuzzleBoard{};
  // The screen's random fill only sets the states idle: the puzzle replaces every kind.
  initPuzzleBoard(b, 0, 96, 40, 1, 11, 0, 8, 3, 6, false, SKILL_BEGINNER, LEVEL_NORMAL, 2, true);
  initBMask(b, STATE_IDLE);
  b->cursorEnabled = true;
}

void puzzleFrame(PuzzleBoard* b) { boardFrame(b, PUZZLE_RULES); }

bool puzzleJudgeable(const PuzzleBoard* b) { return b->settled && cursorCanFire(b); }

bool puzzleSolved(const PuzzleBoard* b) { return b->blockCount[KIND_INERT] == PUZZLE_SOLVED_INERT; }

bool settlePuzzle(PuzzleBoard* b) {
  for (int f = 0; f < SETTLE_FRAMES; f++) {
    puzzleFrame(b);
    if (puzzleJudgeable(b)) return true;
  }
  return false;
}

bool playPuzzleTurn(PuzzleBoard* b, PuzzleTurn turn) {
  b->cursorCol = turn.col;
  b->cursorRow = turn.row;
  if (!applyKeyType(b, turn.key)) return false;
  return settlePuzzle(b);
}
