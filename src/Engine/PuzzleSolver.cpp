#include "Engine/PuzzleSolver.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "Engine/Cursor.h"
#include "Engine/Matcher.h"

namespace {

// A board's kinds, four bits a cell, row by row.
typedef std::array<uint64_t, 6> BoardKey;

void setCell(BoardKey* key, int row, int col, int kind) {
  int bit = (row * BOARD_COLS + col) * 4;
  uint64_t& word = (*key)[bit / 64];
  word = (word & ~(uint64_t(15) << (bit % 64))) | (uint64_t(kind + 1) << (bit % 64));
}

BoardKey keyOf(const PuzzleBoard& b) {
  BoardKey key{};
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) setCell(&key, r, c, b.kind[r][c]);
  }
  return key;
}

// A turn moves only the blocks of its diamond.
BoardKey keyAfterTurn(BoardKey key, const PuzzleBoard& turned, const PuzzleTurn& t) {
  Cell cells[4];
  diamondCells(t.row, t.col, cells);
  for (const Cell& cell : cells) setCell(&key, cell.row, cell.col, turned.kind[cell.row][cell.col]);
  return key;
}

uint64_t hashOf(const BoardKey& k) {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (uint64_t w : k) {
    h = (h ^ w) * 0xbf58476d1ce4e5b9ull;
    h ^= h >> 29;
  }
  return h;
}

// Kinds only shrink in a puzzle: spawns are inert, and the gauge, at five points a
// burst block, never reaches a wind block's spawn. A plain match needs four blocks of
// its kind, a one-kind void clear three beside a void block, a wind clear three water
// blocks beside a wind block, and the void all clear one block of every kind up to
// wind around a void block. A kind short of all of these can never burst.
bool hopeless(const PuzzleBoard& b) {
  int count[BLOCK_KINDS] = {};
  for (int r = b.rowBegin; r < b.rowEnd; r++) {
    for (int c = b.colBegin; c < b.colEnd; c++) {
      int k = b.kind[r][c];
      if (k >= 0 && k < BLOCK_KINDS) count[k]++;
    }
  }
  bool wind = count[KIND_WIND] > 0, voidBlock = count[KIND_VOID] > 0;
  bool allClear = voidBlock && wind;
  for (int k = KIND_FIRE; k <= KIND_EARTH; k++) allClear = allClear && count[k] > 0;
  for (int k = KIND_FIRE; k <= KIND_EARTH; k++) {
    int n = count[k];
    if (n == 0 || n >= 4) continue;
    bool three = n == 3 && (voidBlock || (k == KIND_WATER && wind));
    if (!three && !allClear) return true;
  }
  return false;
}

// The turned blocks as they will stand once the turn is over: would the matcher fire?
bool turnMakesMatch(const PuzzleBoard& turned) {
  static thread_local PuzzleBoard probe;
  probe = turned;
  initBMask(&probe, STATE_IDLE);
  return checkMatches(&probe, false);
}

// The board at rest after a turn that makes no match: only its four blocks moved.
void restAfterQuietTurn(const PuzzleBoard& before, PuzzleBoard* turned) {
  std::memcpy(turned->state, before.state, sizeof before.state);
  turned->flipCooldown = before.flipCooldown;
  turned->flipCounter = before.flipCounter;
}

}  // namespace

// Per board at rest: the most moves it is known not to be solved in, and the fewest it
// is known to be solved in. Open addressing: the search looks boards up far more often
// than it adds them.
struct PuzzleSolver::Memo {
  struct Entry {
    BoardKey key;
    int8_t unsolvedUpTo;
    int8_t solvedWithin;
    bool used;
  };
  std::vector<Entry> slots = std::vector<Entry>(1 << 16);
  size_t count = 0;

  Entry* find(const BoardKey& key) {
    size_t mask = slots.size() - 1;
    for (size_t i = hashOf(key) & mask;; i = (i + 1) & mask) {
      if (!slots[i].used) return nullptr;
      if (slots[i].key == key) return &slots[i];
    }
  }

  Entry* add(const BoardKey& key) {
    if (Entry* e = find(key)) return e;
    if (2 * (count + 1) > slots.size()) grow();
    size_t mask = slots.size() - 1;
    size_t i = hashOf(key) & mask;
    while (slots[i].used) i = (i + 1) & mask;
    slots[i] = {key, -1, 127, true};
    count++;
    return &slots[i];
  }

  void grow() {
    std::vector<Entry> old(slots.size() * 2);
    old.swap(slots);
    size_t mask = slots.size() - 1;
    for (const Entry& e : old) {
      if (!e.used) continue;
      size_t i = hashOf(e.key) & mask;
      while (slots[i].used) i = (i + 1) & mask;
      slots[i] = e;
    }
  }
};

std::vector<PuzzleTurn> puzzleTurns(const PuzzleBoard& b) {
  std::vector<PuzzleTurn> turns;
  for (int col = b.colBegin; col <= b.colEnd - 3; col++) {
    for (int row = cursorRowMin(&b, col); row <= cursorRowMax(&b, col); row++) {
      Cell cells[4];
      diamondCells(row, col, cells);
      int k[4];
      for (int i = 0; i < 4; i++) k[i] = b.kind[cells[i].row][cells[i].col];
      if (k[0] == k[1] && k[1] == k[2] && k[2] == k[3]) continue;
      turns.push_back({col, row, KEYTYPE_TURN_RIGHT});
      // Opposite pairs equal: both turns give the same board.
      if (k[DIAMOND_L] != k[DIAMOND_R] || k[DIAMOND_T] != k[DIAMOND_B])
        turns.push_back({col, row, KEYTYPE_TURN_LEFT});
    }
  }
  return turns;
}

bool boardAfterTurn(const PuzzleBoard& b, PuzzleTurn turn, PuzzleBoard* after) {
  // after may be b itself.
  PuzzleBoard turned = b;
  turned.cursorCol = turn.col;
  turned.cursorRow = turn.row;
  if (!applyKeyType(&turned, turn.key)) return false;
  bool rests = true;
  if (!turnMakesMatch(turned)) {
    restAfterQuietTurn(b, &turned);
  } else {
    rests = settlePuzzle(&turned);
  }
  *after = turned;
  return rests;
}

PuzzleSolver::PuzzleSolver() : memo(new Memo) {}
PuzzleSolver::~PuzzleSolver() = default;

bool PuzzleSolver::solvableWithin(const PuzzleBoard& b, int moves) {
  if (puzzleSolved(&b)) return true;
  if (moves <= 0 || hopeless(b)) return false;
  BoardKey key = keyOf(b);
  if (const Memo::Entry* e = memo->find(key)) {
    if (moves <= e->unsolvedUpTo) return false;
    if (moves >= e->solvedWithin) return true;
  } else {
    memo->add(key);
  }
  boardsSearched++;
  bool solved = false;
  for (const PuzzleTurn& turn : puzzleTurns(b)) {
    PuzzleBoard after = b;
    after.cursorCol = turn.col;
    after.cursorRow = turn.row;
    if (!applyKeyType(&after, turn.key)) continue;
    // A board met at rest before held no match, so the turn is a quiet one, and what is
    // known of that board answers without a look at the matcher.
    const Memo::Entry* known = memo->find(keyAfterTurn(key, after, turn));
    bool quiet = known != nullptr;
    if (quiet) {
      if (moves - 1 <= known->unsolvedUpTo) continue;
      if (moves - 1 >= known->solvedWithin) {
        solved = true;
        break;
      }
    } else {
      quiet = !turnMakesMatch(after);
    }
    if (quiet) {
      // A quiet turn bursts nothing, so it cannot be the last one.
      if (moves == 1) continue;
      restAfterQuietTurn(b, &after);
    } else if (!settlePuzzle(&after)) {
      restlessSeen = true;
      continue;
    }
    if (solvableWithin(after, moves - 1)) {
      solved = true;
      break;
    }
  }
  // The table may have grown during the search below this board.
  Memo::Entry* e = memo->find(key);
  if (solved) {
    e->solvedWithin = int8_t(std::min<int>(e->solvedWithin, moves));
  } else {
    e->unsolvedUpTo = int8_t(std::max<int>(e->unsolvedUpTo, moves));
  }
  return solved;
}

PuzzleReport solvePuzzle(const PuzzleBoard& start, int limit, bool countFirst) {
  PuzzleReport report;
  PuzzleSolver solver;
  for (int k = 1; k <= limit && report.least == 0; k++) {
    if (solver.solvableWithin(start, k)) report.least = k;
  }
  if (report.least > 0) {
    PuzzleBoard at = start;
    for (int left = report.least; left > 0; left--) {
      for (const PuzzleTurn& turn : puzzleTurns(at)) {
        PuzzleBoard after;
        if (boardAfterTurn(at, turn, &after) && solver.solvableWithin(after, left - 1)) {
          report.shortest.push_back(turn);
          at = after;
          break;
        }
      }
    }
  }
  if (countFirst && report.least > 0) {
    for (int col = start.colBegin; col <= start.colEnd - 3; col++) {
      for (int row = cursorRowMin(&start, col); row <= cursorRowMax(&start, col); row++) {
        for (int key : {KEYTYPE_TURN_RIGHT, KEYTYPE_TURN_LEFT}) {
          PuzzleBoard after;
          // On a board at rest every turn is allowed: a failure is a board that never rests.
          if (!boardAfterTurn(start, {col, row, key}, &after)) {
            report.restless = true;
          } else if (solver.solvableWithin(after, limit - 1)) {
            report.firstTurns++;
          }
        }
      }
    }
  }
  report.boards = solver.boards();
  report.restless = report.restless || solver.restless();
  return report;
}
