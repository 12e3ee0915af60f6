// The complete search of a puzzle: every sequence of turns, each made on a board at
// rest and followed by the board's own frames until it rests again, up to a number of
// moves. Two kinds of pruning keep it complete: a board at rest met again is searched
// once for each number of moves left, and turns that change no block (four equal
// blocks, all-inert diamonds among them) are never made. A board on which some kind
// can no longer burst is given up, since kinds never grow back in a puzzle.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/PuzzleBoard.h"
#include "Engine/PuzzlePlay.h"

struct PuzzleReport {
  int least = 0;       // fewest moves that solve it; 0 when none within the search
  int firstTurns = 0;  // first turns after which it can still be solved within the limit
  std::vector<PuzzleTurn> shortest;  // one solution of `least` moves
  int64_t boards = 0;                // boards at rest searched
  bool restless = false;             // a turn left the board moving without end
};

// Every turn that changes a block on a board at rest, in the order the search tries
// them.
std::vector<PuzzleTurn> puzzleTurns(const PuzzleBoard& b);

// The board after a turn once it rests (after may be b); false for a refused turn or a
// board that never rests. A turn that makes no match only moves its four blocks, so it is not played out
// frame by frame.
bool boardAfterTurn(const PuzzleBoard& b, PuzzleTurn turn, PuzzleBoard* after);

class PuzzleSolver {
 public:
  PuzzleSolver();
  ~PuzzleSolver();

  // True when the board at rest is solved within `moves` moves.
  bool solvableWithin(const PuzzleBoard& b, int moves);

  int64_t boards() const { return boardsSearched; }
  bool restless() const { return restlessSeen; }

 private:
  struct Memo;
  std::unique_ptr<Memo> memo;
  int64_t boardsSearched = 0;
  bool restlessSeen = false;
};

// The least moves (from 1 up to the limit) and one shortest solution; with countFirst,
// also the first turns that still lead to a solution within the limit.
PuzzleReport solvePuzzle(const PuzzleBoard& start, int limit, bool countFirst);
