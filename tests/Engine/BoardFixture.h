// Hand-drawn boards for engine tests: a board of inert blocks (which never match) with
// the cells a test needs drawn over it.
#pragma once

#include <initializer_list>
#include <string>

#include "Engine/PuzzleBoard.h"
#include "Engine/SourceCompiler.h"

namespace qln_test {

// F fire, W water, D wood, M metal, E earth, w wind, v void, # inert, . empty,
// - leaves the cell as it is.
inline int kindFromChar(char ch) {
  int32_t kind = KIND_EMPTY;
  kindFromLetter(ch, &kind);
  return kind;
}

// A settled board of idle inert blocks in rows 0 to 10, ready for turns.
inline void inertBoard(PuzzleBoard* b, int skill, int level) {
  *b = PuzzleBoard{};
  initPuzzleBoard(b, 0, 96, 40, 1, 11, 0, 8, 3, 6, false, skill, level, 0, true);
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      b->kind[r][c] = KIND_INERT;
      b->state[r][c] = STATE_IDLE;
    }
  }
  b->cursorEnabled = true;
}

// Draws rows from firstRow down, one character per column.
inline void drawRows(PuzzleBoard* b, int firstRow, std::initializer_list<const char*> rows) {
  int r = firstRow;
  for (const char* row : rows) {
    for (int c = 0; c < BOARD_COLS && row[c] != '\0'; c++) {
      if (row[c] != '-') b->kind[r][c] = kindFromChar(row[c]);
    }
    r++;
  }
}

inline int countState(const PuzzleBoard* b, int32_t s) {
  int n = 0;
  for (int r = 0; r < b->rowEnd; r++) {
    for (int c = b->colBegin; c < b->colEnd; c++) n += b->state[r][c] == s;
  }
  return n;
}

}  // namespace qln_test
