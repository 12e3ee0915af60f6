#include "Engine/PatternSearch.h"

#include "Engine/Cursor.h"

namespace {

// Cells of a diamond as a set.
enum : unsigned {
  CELL_L = 1u << DIAMOND_L,
  CELL_T = 1u << DIAMOND_T,
  CELL_R = 1u << DIAMOND_R,
  CELL_B = 1u << DIAMOND_B,
};

// A way to complete the plan at the diamond under the cursor: these cells hold the
// pattern's kind, and these turns bring them where the match needs them. The turns
// depend on the scan column's parity.
struct Candidate {
  unsigned cells;
  const char* evenKeys;
  const char* oddKeys;
  int result;
};

// Candidates in check order; the first that fits is taken. cells 0 ends the list.
struct Fill {
  Candidate candidates[3];
};

// One pattern, relative to the scan cell (r, c). The seed diamond D stands at
// (r, c + seedCol); the cursor starts at the target, plays the prefix, the first fill,
// the middle keys and the second fill, all against the board as it is now: the cells a
// fill looks at are never moved by the keys before it.
struct Scanner {
  int rowFrom, rowTo;  // rowBegin + rowFrom to rowEnd + rowTo
  int colFrom, colTo;  // colBegin + colFrom to colEnd + colTo
  int seedCol;
  unsigned seeds;
  int targetCol, targetRowEven, targetRowOdd;
  const char* prefix;
  Fill first;
  const char* middle;
  Fill second;
  int result;  // 0: the result of the candidate taken
};

// The upper fill brings a block into the bottom cell of the diamond above D (D's top
// cell), the lower fill one into the top cell of the diamond below (D's bottom cell).
constexpr Fill UPPER_FILL = {{{CELL_L, "4", "4", 0}, {CELL_T, "55", "55", 0}, {CELL_R, "5", "5", 0}}};
constexpr Fill LOWER_FILL = {{{CELL_L, "5", "5", 0}, {CELL_B, "55", "55", 0}, {CELL_R, "4", "4", 0}}};
constexpr Fill NO_FILL = {};

const Scanner SCANNERS[PATTERN_COUNT] = {
    // 1 to 4: three seeds; the fourth block waits in the diamond that shares D's
    // missing cell (below, above, right, left).
    {1, -3, 0, -3, 0, CELL_L | CELL_T | CELL_R, 0, 1, 1, "",
     {{{CELL_L, "5", "5", 1}, {CELL_R, "4", "4", 2}, {CELL_B, "44", "44", 3}}}, "", NO_FILL, 0},
    {2, -2, 0, -3, 0, CELL_L | CELL_B | CELL_R, 0, -1, -1, "",
     {{{CELL_L, "4", "4", 1}, {CELL_R, "5", "5", 2}, {CELL_T, "44", "55", 3}}}, "", NO_FILL, 0},
    {1, -2, 0, -5, 0, CELL_L | CELL_T | CELL_B, 2, 0, 0, "",
     {{{CELL_T, "4", "4", 1}, {CELL_B, "5", "5", 3}, {CELL_R, "44", "55", 2}}}, "", NO_FILL, 0},
    {1, -2, 4, -1, -2, CELL_T | CELL_R | CELL_B, -4, 0, 0, "",
     {{{CELL_T, "5", "5", 1}, {CELL_B, "4", "4", 3}, {CELL_L, "44", "55", 2}}}, "", NO_FILL, 0},
    // 5 to 8: a turn at D and a step up or down first.
    {2, -2, 2, -1, -2, CELL_T | CELL_R | CELL_B, -2, 0, 0, "50",
     {{{CELL_R, "5", "5", 1}, {CELL_T, "55", "44", 2}, {CELL_L, "4", "4", 3}}}, "", NO_FILL, 0},
    {2, -2, 0, -3, 0, CELL_L | CELL_T | CELL_B, 0, 0, 0, "40",
     {{{CELL_L, "4", "4", 1}, {CELL_T, "55", "44", 2}, {CELL_R, "5", "5", 3}}}, "", NO_FILL, 0},
    {1, -3, 0, -3, 0, CELL_L | CELL_T | CELL_B, 0, 0, 0, "51",
     {{{CELL_L, "5", "5", 1}, {CELL_B, "55", "44", 2}, {CELL_R, "4", "4", 3}}}, "", NO_FILL, 0},
    {1, -3, 2, -1, -2, CELL_T | CELL_R | CELL_B, -2, 0, 0, "41",
     {{{CELL_L, "5", "5", 1}, {CELL_B, "55", "44", 2}, {CELL_R, "4", "4", 3}}}, "", NO_FILL, 0},
    // 9 to 12: a turn frees D's left or right cell, two steps sideways.
    {1, -2, 4, -1, -2, CELL_L | CELL_B | CELL_R, -2, 0, 0, "422",
     {{{CELL_B, "4", "4", 1}, {CELL_L, "55", "44", 2}, {CELL_T, "5", "5", 3}}}, "", NO_FILL, 0},
    {1, -2, 0, -5, 0, CELL_L | CELL_B | CELL_R, 0, 0, 0, "533",
     {{{CELL_B, "5", "5", 1}, {CELL_R, "55", "44", 2}, {CELL_T, "4", "4", 3}}}, "", NO_FILL, 0},
    {1, -2, 4, -1, -2, CELL_L | CELL_T | CELL_R, -2, 0, 0, "522",
     {{{CELL_T, "5", "5", 1}, {CELL_L, "55", "44", 2}, {CELL_B, "4", "4", 3}}}, "", NO_FILL, 0},
    {1, -2, 0, -5, 0, CELL_L | CELL_T | CELL_R, 0, 0, 0, "433",
     {{{CELL_B, "5", "5", 1}, {CELL_R, "55", "44", 2}, {CELL_T, "4", "4", 3}}}, "", NO_FILL, 0},
    // 13 and 14: two turns free D's bottom or top cell, one step down or up.
    {1, -3, 0, -3, 0, CELL_L | CELL_B | CELL_R, 0, 0, 0, "441",
     {{{CELL_L, "5", "5", 1}, {CELL_B, "55", "44", 2}, {CELL_R, "4", "4", 3}}}, "", NO_FILL, 0},
    {2, -2, 0, -3, 0, CELL_L | CELL_T | CELL_R, 0, 0, 0, "440",
     {{{CELL_L, "4", "4", 1}, {CELL_T, "55", "44", 2}, {CELL_R, "5", "5", 3}}}, "", NO_FILL, 0},
    // 15 to 18: two seeds; one turn of the diagonal neighbour E fills D's two missing
    // cells at once. E's row follows from the scan column's parity.
    {1, -2, 0, -4, 0, CELL_L | CELL_T, 1, 1, 0, "",
     {{{CELL_R | CELL_T, "4", "4", 1}, {CELL_R | CELL_B, "55", "55", 2}}}, "", NO_FILL, 0},
    {1, -2, 3, -1, -2, CELL_R | CELL_B, -3, 0, -1, "",
     {{{CELL_L | CELL_B, "4", "4", 1}, {CELL_L | CELL_T, "55", "55", 2}}}, "", NO_FILL, 0},
    {1, -2, 0, -4, 0, CELL_L | CELL_B, 1, 0, -1, "",
     {{{CELL_R | CELL_B, "5", "5", 1}, {CELL_R | CELL_T, "55", "55", 2}}}, "", NO_FILL, 0},
    {1, -2, 3, -1, -2, CELL_T | CELL_R, -3, 1, 0, "",
     {{{CELL_L | CELL_T, "5", "5", 1}, {CELL_L | CELL_B, "55", "55", 2}}}, "", NO_FILL, 0},
    // 19 to 24: two seeds; D's top is filled from the diamond above and its bottom from
    // the diamond below.
    {2, -3, 0, -3, 0, CELL_T | CELL_B, 0, 0, 0, "40", UPPER_FILL, "11", LOWER_FILL, 10},
    {2, -3, 0, -3, 0, CELL_L | CELL_R, 0, -1, -1, "", UPPER_FILL, "11", LOWER_FILL, 10},
    {2, -3, 0, -3, 0, CELL_L | CELL_B, 0, -1, -1, "", UPPER_FILL, "151", LOWER_FILL, 10},
    {2, -3, 0, -3, 0, CELL_R | CELL_B, 0, -1, -1, "", UPPER_FILL, "141", LOWER_FILL, 10},
    {2, -3, 0, -3, 0, CELL_L | CELL_T, 0, 1, 1, "", LOWER_FILL, "040", UPPER_FILL, 10},
    {2, -3, 0, -3, 0, CELL_R | CELL_T, 0, 1, 1, "", LOWER_FILL, "050", UPPER_FILL, 10},
    // 25 and 26: a block two rows away is carried into D by a step and two right turns.
    {3, -2, 0, -3, 0, CELL_L | CELL_B | CELL_R, 0, -2, -2, "",
     {{{CELL_L, "4", "4", 0}, {CELL_T, "55", "44", 0}, {CELL_R, "5", "5", 0}}}, "155", NO_FILL,
     10},
    {1, -4, 0, -3, 0, CELL_L | CELL_T | CELL_R, 0, 2, 2, "",
     {{{CELL_L, "5", "5", 0}, {CELL_B, "55", "44", 0}, {CELL_R, "4", "4", 0}}}, "055", NO_FILL,
     10},
};

// The scanner each search index runs.
const int SEARCH_ORDER[PATTERN_COUNT] = {1,  2,  15, 16, 17, 18, 26, 5,  6,  7,  8,  3,  4,
                                         13, 14, 23, 24, 25, 19, 20, 21, 22, 9,  10, 11, 12};

bool cursorInBounds(const PuzzleBoard* b, int row, int col) {
  return col >= b->colBegin && col <= b->colEnd - 3 && row >= cursorRowMin(b, col) &&
         row <= cursorRowMax(b, col);
}

bool diamondUsable(const PuzzleBoard* b, int row, int col) {
  if (!cursorInBounds(b, row, col)) return false;
  Cell cells[4];
  diamondCells(row, col, cells);
  for (const Cell& cell : cells) {
    if (!patternCellUsable(b, cell.row, cell.col)) return false;
  }
  return true;
}

// Whether every cell of the set is usable and holds kind.
bool cellsHold(const PuzzleBoard* b, int row, int col, unsigned cells, int kind) {
  Cell diamond[4];
  diamondCells(row, col, diamond);
  for (int i = 0; i < 4; i++) {
    if (!(cells & (1u << i))) continue;
    const Cell& cell = diamond[i];
    if (!patternCellUsable(b, cell.row, cell.col) || b->kind[cell.row][cell.col] != kind)
      return false;
  }
  return true;
}

// The plan being written, with the cursor where its keys so far have taken it.
struct PlanWriter {
  const PuzzleBoard* b;
  PatternPlan plan;
  int count;
  int row, col;

  // Every turn must find four blocks that stay put; every step must stay on the board.
  bool append(const char* keys) {
    for (const char* k = keys; *k; k++) {
      int key = *k - '0';
      switch (key) {
        case KEYTYPE_UP: row--; break;
        case KEYTYPE_DOWN: row++; break;
        case KEYTYPE_LEFT:
        case KEYTYPE_RIGHT:
          // A sideways step keeps the diamond's height on screen.
          row += col % 2 != 0 ? -1 : 1;
          col += key == KEYTYPE_LEFT ? -1 : 1;
          break;
        default:
          if (!diamondUsable(b, row, col)) return false;
          break;
      }
      if (!cursorInBounds(b, row, col) || count >= PLAN_MOVES - 1) return false;
      plan.moves[count++] = key;
    }
    return true;
  }

  // Takes the first candidate that holds the kind; false when none does.
  bool fill(const Fill& f, int kind, bool odd, int* result) {
    for (const Candidate& cand : f.candidates) {
      if (cand.cells == 0) break;
      if (!cellsHold(b, row, col, cand.cells, kind)) continue;
      *result = cand.result;
      return append(odd ? cand.oddKeys : cand.evenKeys);
    }
    return false;
  }
};

int tryPlace(const PuzzleBoard* b, const Scanner& s, int r, int c, PatternPlan* out) {
  Cell seed[4];
  int seedCol = c + s.seedCol;
  diamondCells(r, seedCol, seed);
  int firstSeed = 0;
  while (!(s.seeds & (1u << firstSeed))) firstSeed++;
  if (!patternCellUsable(b, seed[firstSeed].row, seed[firstSeed].col)) return 0;
  // Inert blocks never match.
  int kind = b->kind[seed[firstSeed].row][seed[firstSeed].col];
  if (kind == KIND_INERT) return 0;
  if (!cellsHold(b, r, seedCol, s.seeds, kind)) return 0;

  bool odd = c % 2 != 0;
  PlanWriter w{b, {}, 0, r + (odd ? s.targetRowOdd : s.targetRowEven), c + s.targetCol};
  if (!diamondUsable(b, w.row, w.col)) return 0;
  w.plan.targetCol = w.col;
  w.plan.targetRow = w.row;
  int result = 0;
  if (!w.append(s.prefix) || !w.fill(s.first, kind, odd, &result) || !w.append(s.middle))
    return 0;
  if (s.second.candidates[0].cells != 0 && !w.fill(s.second, kind, odd, &result)) return 0;
  w.plan.moves[w.count] = -1;
  *out = w.plan;
  return s.result != 0 ? s.result : result;
}

}  // namespace

bool patternCellUsable(const PuzzleBoard* b, int row, int col) {
  if (row < b->rowBegin || row >= b->rowEnd || col < b->colBegin || col >= b->colEnd)
    return false;
  return b->kind[row][col] != KIND_EMPTY && b->state[row][col] == STATE_IDLE &&
         b->chainLine[col] < row;
}

int patternScanner(const PuzzleBoard* b, int n, PatternPlan* plan) {
  if (n < 1 || n > PATTERN_COUNT) return 0;
  const Scanner& s = SCANNERS[n - 1];
  for (int r = b->rowBegin + s.rowFrom; r <= b->rowEnd + s.rowTo; r++) {
    for (int c = b->colBegin + s.colFrom; c <= b->colEnd + s.colTo; c++) {
      int result = tryPlace(b, s, r, c, plan);
      if (result != 0) return result;
    }
  }
  return 0;
}

int patternSearchByIndex(const PuzzleBoard* b, int index, PatternPlan* plan) {
  if (index > PATTERN_COUNT) index -= PATTERN_COUNT;
  if (index < 1 || index > PATTERN_COUNT) return 0;
  return patternScanner(b, SEARCH_ORDER[index - 1], plan);
}
