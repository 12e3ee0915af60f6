// A player of the story's rule stages that sees only the board: when the board is at
// rest it tries every turn and, for the best few, every turn after them, on a model of
// its own (the four-block diamond, the flood through equal neighbours, blocks falling
// into the holes, the cells that come in unknown), and scores where each path leads
// against the stage's goal: the blocks burst, the largest combo, the kinds in one
// burst, a kind cleared whole, the chain links. It walks the cursor to the first turn
// of the best path and makes it, one key a frame.
#pragma once

#include <vector>

#include "Engine/PuzzleBoard.h"
#include "Engine/PuzzlePlay.h"

// What a stage asks for, as the player plans toward it.
enum StageGoalKind {
  GOAL_BLOCKS,  // many blocks burst (cleared-block counts, score, survival, the press)
  GOAL_COMBO,   // one burst of at least `size` blocks
  GOAL_FULL,    // every block of one kind in one burst, at least `size` of them
  GOAL_KINDS,   // at least `size` kinds in one burst
  GOAL_CHAIN,   // at least `size` chain links
};

struct StageGoal {
  StageGoalKind kind;
  int size;
  // A full combo of this kind only (-1 any).
  int only;
};

// The goal of a rule stage by its id.
StageGoal stageGoal(int stageId);

class StagePlayer {
 public:
  StagePlayer(PuzzleBoard* board, StageGoal goal, int lookAhead = 2, int beam = 10);

  // The KeyType to press this frame, or -1 for none.
  int nextKey();

  // The turns searched at the last plan.
  int searched = 0;

 private:
  void plan();
  int stepToward();

  // The board's kinds when the last turn was pressed: the same kinds at the next plan
  // mean the board refused it, and it is not tried again until the board changes.
  bool refused(const PuzzleTurn& t) const;
  BlockKind turnedFrom[BOARD_ROWS][BOARD_COLS] = {};
  std::vector<PuzzleTurn> refusedTurns;

  PuzzleBoard* board;
  StageGoal goal;
  int lookAhead, beam;
  bool planned = false;
  PuzzleTurn target{};
  int waitFrames = 0;
};
