#include "StagePlayer.h"

#include <algorithm>
#include <cstring>

#include "Engine/Cursor.h"

namespace {

const int UNKNOWN = -2;  // a cell whose block has not come in yet
const int SUCCESS = 1000000;

struct Model {
  int kind[BOARD_ROWS][BOARD_COLS];
  int rowBegin, rowEnd, colBegin, colEnd;
};

// What a turn led to, burst by burst.
struct Outcome {
  int burst = 0;        // blocks, every wave
  int firstCombo = 0;   // blocks of the first wave
  int firstKinds = 0;   // kinds in the first wave
  int fullSize = 0;     // a kind cleared whole in the first wave: its blocks
  int fullKind = -1;
  int waves = 0;
};

bool matchable(int k) { return k >= KIND_FIRE && k < KIND_INERT; }

int flood(const Model& m, bool seen[BOARD_ROWS][BOARD_COLS], int row, int col) {
  const int k = m.kind[row][col];
  int n = 0;
  int stack[BOARD_ROWS * BOARD_COLS][2];
  int top = 0;
  seen[row][col] = true;
  stack[top][0] = row;
  stack[top++][1] = col;
  while (top > 0) {
    top--;
    const int r = stack[top][0], c = stack[top][1];
    n++;
    forEachNeighbourWithin(m.rowBegin, m.rowEnd, m.colBegin, m.colEnd, r, c, [&](int nr, int nc) {
      if (!seen[nr][nc] && m.kind[nr][nc] == k) {
        seen[nr][nc] = true;
        stack[top][0] = nr;
        stack[top++][1] = nc;
      }
    });
  }
  return n;
}

bool diamondInRange(const Model& m, int row, int col) {
  const int lo = col % 2 == 0 ? m.rowBegin : m.rowBegin + 1;
  const int hi = col % 2 == 0 ? m.rowEnd - 2 : m.rowEnd - 1;
  return row >= lo && row <= hi;
}

// Bursts what matches, lets the rest fall and repeats while anything matches.
Outcome resolve(Model& m) {
  Outcome o;
  for (;;) {
    bool marked[BOARD_ROWS][BOARD_COLS] = {};
    bool any = false;
    for (int row = m.rowBegin; row < m.rowEnd; row++) {
      for (int col = m.colBegin; col <= m.colEnd - 3; col++) {
        if (!diamondInRange(m, row, col)) continue;
        Cell cells[4];
        diamondCells(row, col, cells);
        const int k = m.kind[row][col];
        if (!matchable(k) || marked[row][col]) continue;
        bool four = true;
        for (const Cell& c : cells) four &= m.kind[c.row][c.col] == k;
        if (!four) continue;
        flood(m, marked, row, col);
        any = true;
      }
    }
    if (!any) return o;
    int perKind[BLOCK_KINDS] = {}, onBoard[BLOCK_KINDS] = {};
    for (int r = m.rowBegin; r < m.rowEnd; r++) {
      for (int c = m.colBegin; c < m.colEnd; c++) {
        const int k = m.kind[r][c];
        if (!matchable(k)) continue;
        if (r > 0) onBoard[k]++;
        if (marked[r][c]) perKind[k]++;
      }
    }
    int wave = 0, kinds = 0;
    for (int k = 0; k < KIND_INERT; k++) {
      wave += perKind[k];
      kinds += perKind[k] > 0;
    }
    if (o.waves == 0) {
      o.firstCombo = wave;
      o.firstKinds = kinds;
      for (int k = 0; k < KIND_INERT && o.fullKind < 0; k++) {
        if (perKind[k] >= 2 && perKind[k] == onBoard[k]) {
          o.fullKind = k;
          o.fullSize = perKind[k];
        }
      }
    }
    o.burst += wave;
    o.waves++;
    // Each column closes its holes from above; what comes in is not known yet.
    for (int c = m.colBegin; c < m.colEnd; c++) {
      int write = m.rowEnd - 1;
      for (int r = m.rowEnd - 1; r >= m.rowBegin; r--)
        if (!marked[r][c]) m.kind[write--][c] = m.kind[r][c];
      for (; write >= m.rowBegin; write--) m.kind[write][c] = UNKNOWN;
    }
  }
}

// Diamonds that hold three blocks of one kind: each one turn, or two, from a burst.
int nearDiamonds(const Model& m) {
  int n = 0;
  for (int row = m.rowBegin; row < m.rowEnd; row++) {
    for (int col = m.colBegin; col <= m.colEnd - 3; col++) {
      if (!diamondInRange(m, row, col)) continue;
      Cell cells[4];
      diamondCells(row, col, cells);
      int count[BLOCK_KINDS] = {};
      for (const Cell& c : cells)
        if (matchable(m.kind[c.row][c.col])) count[m.kind[c.row][c.col]]++;
      for (int k = 0; k < KIND_INERT; k++) n += count[k] == 3;
    }
  }
  return n;
}

// How far the board is toward a goal that one more burst would reach.
int potential(const Model& m, const StageGoal& g) {
  bool seen[BOARD_ROWS][BOARD_COLS] = {};
  int largest[BLOCK_KINDS] = {}, groups[BLOCK_KINDS] = {}, count[BLOCK_KINDS] = {}, anyLargest = 0;
  for (int r = m.rowBegin; r < m.rowEnd; r++) {
    for (int c = m.colBegin; c < m.colEnd; c++) {
      const int k = m.kind[r][c];
      if (!matchable(k)) continue;
      count[k]++;
      if (seen[r][c]) continue;
      const int n = flood(m, seen, r, c);
      groups[k]++;
      largest[k] = std::max(largest[k], n);
      anyLargest = std::max(anyLargest, n);
    }
  }
  switch (g.kind) {
    case GOAL_COMBO:
      return 40 * std::min(anyLargest, g.size);
    case GOAL_FULL: {
      int best = -100000;
      for (int k = 0; k < KIND_WIND; k++) {
        if ((g.only >= 0 && k != g.only) || count[k] < std::max(2, g.size)) continue;
        best = std::max(best, 10 * largest[k] - 100 * groups[k] - 5 * count[k]);
      }
      return best;
    }
    case GOAL_KINDS: {
      // Kinds that lie three of four in some diamond: one turn from a burst.
      bool near[BLOCK_KINDS] = {};
      for (int row = m.rowBegin; row < m.rowEnd; row++) {
        for (int col = m.colBegin; col <= m.colEnd - 3; col++) {
          if (!diamondInRange(m, row, col)) continue;
          Cell cells[4];
          diamondCells(row, col, cells);
          for (int k = 0; k < KIND_INERT; k++) {
            int n = 0;
            for (const Cell& c : cells) n += m.kind[c.row][c.col] == k;
            near[k] |= n == 3;
          }
        }
      }
      int n = 0;
      for (int k = 0; k < KIND_INERT; k++) n += near[k];
      return 60 * std::min(n, g.size + 1);
    }
    default:
      return 0;
  }
}

int value(const Outcome& o, const Model& after, const StageGoal& g) {
  switch (g.kind) {
    case GOAL_COMBO:
      if (o.firstCombo >= g.size) return SUCCESS + o.firstCombo;
      return potential(after, g) + 2 * o.burst;
    case GOAL_FULL:
      if (o.fullKind >= 0 && o.fullSize >= g.size && (g.only < 0 || o.fullKind == g.only)) return SUCCESS + o.fullSize;
      return potential(after, g) + o.burst;
    case GOAL_KINDS:
      if (o.firstKinds >= g.size) return SUCCESS + o.firstKinds;
      return potential(after, g) + 30 * o.firstKinds + o.burst;
    case GOAL_CHAIN:
      if (o.waves >= g.size) return SUCCESS + o.waves;
      return 400 * o.waves + 3 * o.burst + nearDiamonds(after);
    default:
      return 10 * o.burst + 40 * o.waves + o.firstCombo * o.firstCombo + nearDiamonds(after);
  }
}

Model modelOf(const PuzzleBoard* b) {
  Model m;
  m.rowBegin = b->rowBegin;
  m.rowEnd = b->rowEnd;
  m.colBegin = b->colBegin;
  m.colEnd = b->colEnd;
  for (int r = 0; r < BOARD_ROWS; r++)
    for (int c = 0; c < BOARD_COLS; c++) m.kind[r][c] = b->state[r][c] == STATE_IDLE ? b->kind[r][c] : UNKNOWN;
  return m;
}

void turn(Model& m, int row, int col, int key) {
  Cell cells[4];
  diamondCells(row, col, cells);
  int k[4];
  for (int i = 0; i < 4; i++) k[i] = m.kind[cells[i].row][cells[i].col];
  // Left: each place takes the block of the next one round (L from T, T from R, ...).
  for (int i = 0; i < 4; i++) {
    const int from = key == KEYTYPE_TURN_LEFT ? (i + 1) % 4 : (i + 3) % 4;
    m.kind[cells[i].row][cells[i].col] = k[from];
  }
}

// A turn, where it leads and how that scores.
struct Option {
  PuzzleTurn turn;
  Model after;
  int score;
};

// Every turn from m that `skip` lets through, best first; ties keep the order they were
// found in.
template <typename Skip>
std::vector<Option> optionsFrom(const Model& m, const StageGoal& goal, int& searched, Skip skip) {
  std::vector<Option> options;
  for (int col = m.colBegin; col <= m.colEnd - 3; col++) {
    for (int row = m.rowBegin; row < m.rowEnd; row++) {
      if (!diamondInRange(m, row, col)) continue;
      for (int key : {KEYTYPE_TURN_LEFT, KEYTYPE_TURN_RIGHT}) {
        if (skip(PuzzleTurn{col, row, key})) continue;
        Option o{{col, row, key}, m, 0};
        turn(o.after, row, col, key);
        const Outcome out = resolve(o.after);
        o.score = value(out, o.after, goal);
        searched++;
        options.push_back(o);
      }
    }
  }
  std::stable_sort(options.begin(), options.end(), [](const Option& a, const Option& b) { return a.score > b.score; });
  return options;
}

// The best score that `turns` more turns reach from m: every turn, and for the best
// `width` of them the turns after.
int bestFrom(const Model& m, const StageGoal& goal, int turns, int width, int& searched) {
  const std::vector<Option> options = optionsFrom(m, goal, searched, [](const PuzzleTurn&) { return false; });
  if (options.empty()) return -SUCCESS;
  int best = options[0].score;
  if (turns > 1 && best < SUCCESS) {
    for (int i = 0; i < std::min<int>(width, (int)options.size()); i++)
      best = std::max(best, bestFrom(options[i].after, goal, turns - 1, std::max(2, width / 2), searched) - 1);
  }
  return best;
}

}  // namespace

StageGoal stageGoal(int id) {
  struct Row {
    int id;
    StageGoal goal;
  };
  static const Row kRows[] = {
      {102, {GOAL_COMBO, 8, -1}},   {108, {GOAL_FULL, 2, -1}},    {109, {GOAL_KINDS, 2, -1}},
      {112, {GOAL_FULL, 2, -1}},    {114, {GOAL_FULL, 2, -1}},    {203, {GOAL_CHAIN, 2, -1}},
      {211, {GOAL_COMBO, 30, -1}},  {302, {GOAL_KINDS, 3, -1}},   {305, {GOAL_FULL, 20, KIND_WATER}},
      {311, {GOAL_CHAIN, 5, -1}},   {314, {GOAL_FULL, 20, -1}},   {404, {GOAL_CHAIN, 3, -1}},
      {407, {GOAL_COMBO, 20, -1}},  {501, {GOAL_CHAIN, 4, -1}},   {504, {GOAL_CHAIN, 3, -1}},
      {506, {GOAL_KINDS, 3, -1}},   {511, {GOAL_CHAIN, 5, -1}},   {601, {GOAL_KINDS, 4, -1}},
      {605, {GOAL_COMBO, 25, -1}},  {606, {GOAL_CHAIN, 6, -1}},   {608, {GOAL_FULL, 2, -1}},
      {611, {GOAL_KINDS, 4, -1}},   {701, {GOAL_KINDS, 2, -1}},   {705, {GOAL_COMBO, 30, -1}},
      {707, {GOAL_KINDS, 4, -1}},   {810, {GOAL_KINDS, 4, -1}},   {812, {GOAL_CHAIN, 10, -1}},
  };
  for (const Row& r : kRows)
    if (r.id == id) return r.goal;
  return {GOAL_BLOCKS, 0, -1};
}

StagePlayer::StagePlayer(PuzzleBoard* board, StageGoal goal, int lookAhead, int beam)
    : board(board), goal(goal), lookAhead(lookAhead), beam(beam) {}

bool StagePlayer::refused(const PuzzleTurn& t) const {
  for (const PuzzleTurn& r : refusedTurns)
    if (r.col == t.col && r.row == t.row && r.key == t.key) return true;
  return false;
}

void StagePlayer::plan() {
  if (std::memcmp(turnedFrom, board->kind, sizeof turnedFrom) == 0) {
    refusedTurns.push_back(target);
  } else {
    refusedTurns.clear();
  }
  searched = 0;
  const std::vector<Option> first =
      optionsFrom(modelOf(board), goal, searched, [this](const PuzzleTurn& t) { return refused(t); });
  if (first.empty()) return;
  int best = first[0].score;
  target = first[0].turn;
  if (best < SUCCESS && lookAhead > 1) {
    const int keep = std::min<int>(beam, (int)first.size());
    for (int i = 0; i < keep; i++) {
      // A goal further away counts a little less than one reached sooner.
      const int score = bestFrom(first[i].after, goal, lookAhead - 1, std::max(2, beam / 2), searched) - 1;
      if (score > best) {
        best = score;
        target = first[i].turn;
      }
    }
  }
  planned = true;
}

int StagePlayer::stepToward() {
  PuzzleBoard& b = *board;
  if (b.cursorCol != target.col) return b.cursorCol < target.col ? KEYTYPE_RIGHT : KEYTYPE_LEFT;
  if (b.cursorRow != target.row) return b.cursorRow < target.row ? KEYTYPE_DOWN : KEYTYPE_UP;
  // Turns are taken again from a cooldown of 4 on.
  if (b.flipCooldown > 4) return -1;
  std::memcpy(turnedFrom, b.kind, sizeof turnedFrom);
  planned = false;
  waitFrames = 2;
  return target.key;
}

int StagePlayer::nextKey() {
  if (waitFrames > 0) {
    waitFrames--;
    return -1;
  }
  if (!planned) {
    if (!board->settled) return -1;
    plan();
    if (!planned) return -1;
  }
  // The board moved under the plan (a new row, the press): plan again at rest.
  if (!board->settled) {
    planned = false;
    return -1;
  }
  return stepToward();
}
