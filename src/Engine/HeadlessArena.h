// A match without a screen: one or two boards advanced frame by frame in the order the
// battle arena runs them, fed with KeyType actions. Tests and tools drive it.
#pragma once

#include <cstdint>

#include "Engine/PuzzleBoard.h"

class HeadlessArena {
 public:
  PuzzleBoard board[2] = {};
  int numBoards = 1;
  uint32_t frame = 0;  // the match clock
  bool paused = false;
  bool frameFrozen = false;
  bool inertSpawns = false;

  // Starts a match of n boards at the mode screens' positions; the clock restarts.
  void start(int n);
  // Prepares board p for a round with a random fill and lets its player turn blocks.
  void setUpBoard(int p, int skill, int level, int stance);

  // One key of a player, as the input handler delivers it before the frame runs.
  bool handleKey(int key, int player);

  // One whole frame: the engine step, the blocks' step where the boards are drawn,
  // and the end-of-frame bookkeeping.
  void runFrame();
  void process();
  void advanceBoards();
  void postProcess();
};
