// The recorded demonstrations played through the game's own screens on a screen
// manager, frame by frame, for the demonstration recorder and the tests: the title's
// one-board replays (a title screen started on the cycle's entry, left with "a") and
// the intro's two battles (the whole intro). Each run reports what its boards did in
// every frame, and lets its caller act on the arena when a replay has just been loaded
// and before every frame (to record instead, and to press the recorded keys).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/PuzzleBoard.h"

class GameScreen;
class ScreenManager;

// One board after one frame of the manager.
struct DemoBoardFrame {
  uint32_t arenaFrame;  // the arena's clock
  bool ran;             // the arena ran this frame (it was neither held nor suspended)
  BlockKind kind[BOARD_ROWS][BOARD_COLS];
  int32_t state[BOARD_ROWS][BOARD_COLS];
  bool replaying;    // the board still follows its replay
  bool columnsLeft;  // its column stream still has rows
  // What its matches did in this frame (the intro's boards only).
  bool windClear;
  bool voidAllClear;
  int fullCombo;  // blocks of a full combo, 0 none
  int kindsBurst;
};

bool sameBlocks(const DemoBoardFrame& a, const DemoBoardFrame& b);

struct DemoHooks {
  // Once the replays of a part are loaded and before the arena's first frame with them:
  // part 0 for a title demonstration and the intro's first battle, 1 for its second.
  std::function<void(GameScreen* arena, int part)> started;
  // Before every frame from then on; false ends the run there.
  std::function<bool(GameScreen* arena)> beforeFrame;
  // After the frame in which a part of the intro's battle stopped for good.
  std::function<void(GameScreen* arena, int part)> ended;
};

// The title's one-board replay `index` (0 to 4), from the title's demonstration start
// until the title is back or `maxFrames` have run: board 0, frame by frame.
std::vector<DemoBoardFrame> runTitleReplay(ScreenManager* manager, int index, const DemoHooks& hooks,
                                           int maxFrames);

// One frame of the intro: its scene, then both boards.
struct IntroDemoFrame {
  int scene, sceneFrame;
  DemoBoardFrame board[2];
};

// The whole intro from its first frame to the title; frames without a battle are left
// out.
std::vector<IntroDemoFrame> runIntroBattles(ScreenManager* manager, const DemoHooks& hooks, int maxFrames);
