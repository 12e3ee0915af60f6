// The computer opponent: it plays one board like a player, one KeyType per frame at
// most, so it is bound by the same rules, cooldowns and refusals as a person. It looks
// for a block pattern a few turns away from a match, walks the cursor there and plays
// the planned turns, with delays set by the difficulty.
#pragma once

#include <cstdint>

#include "Engine/PatternSearch.h"
#include "Engine/PuzzleBoard.h"

enum : int32_t {
  AI_SEARCHING = 101,
  AI_MOVING_CURSOR = 102,
  AI_PLAYING_MOVES = 103,
};

// A listed block of the sector strategy.
struct AIBlockCell {
  int32_t col, row;
};
const int AI_BLOCK_LIST = 30;

class AI {
 public:
  int32_t player;
  // The sector strategy's block list; its states (0 to 8) are not built, since no
  // state of the search leads into them, but the owners restart the list.
  AIBlockCell blockList[AI_BLOCK_LIST];
  int32_t blockListCount;
  int32_t centroidCol, centroidRow;  // -1 when none
  int32_t blocksFound;
  int32_t farCol, farRow, farIndex;  // -1 when none
  int32_t nextPattern;       // first search index of the next frame, 1 to 26
  int32_t patternsPerFrame;  // search indices tried per frame
  int32_t currentPattern;    // search index of the plan being played; -1 none
  int32_t failedSearches;    // searches without a new plan since the last plan
  int32_t targetCol, targetRow;
  int32_t cursorDelay;  // frames between cursor steps
  int32_t moves[PLAN_MOVES];
  int32_t moveIndex;
  int32_t moveDelay;  // frames between planned (and random) moves
  int32_t waitCounter, wait;
  int32_t aiState;
  bool throttle;  // act only every 5th frame
  bool enabled;
  bool useDrop;  // Expert side: press drop panel once after each plan in time-chain mode
  bool dropped;
  int32_t lastPattern;  // the search index of the plan last dropped; not taken again at once
  int32_t throttleCount;
  PuzzleBoard* board;
  PuzzleBoard* ownBoard;
  int32_t aiFrame;

  AI(PuzzleBoard* playerBoard, int player);

  // For a new round; the owner calls it before the first ProcessState.
  void reset();
  // Empties the sector strategy's block list (its first 20 entries) and its cells.
  void RestartBlocks();
  // Levels 0 (slowest) to 5 and -1 (fastest); other values change nothing.
  void SetDifficulty(int level);

  // The KeyType to press this frame, or -1 for none.
  int ProcessState();

  // Searches with the scanner of a search index; non-zero when a plan was written.
  int PatternSearch(int index);
  // The next cursor step toward the target, -1 once there.
  int PatternSetCursor();
  // The next planned action, -1 at the end of the plan.
  int PatternExecMoves();
};
