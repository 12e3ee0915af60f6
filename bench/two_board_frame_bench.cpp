// Microseconds of one whole frame (the time of one iteration) of a two-board match of two computer players, as the
// game runs it at each window scale: the screen manager's frame with the arena and the
// two-board screen processed and drawn, the head-up display, the pop-ups and the
// enlargement to the window. The goal at scale 4 is one millisecond, 3 % of a frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/ScreenManager.h"

namespace {

void startMatch(ScreenManager* mgr) {
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
  auto* arena = new GameScreen();
  mgr->addScreen(arena);
  mgr->addScreen(new TwoPlayerScreen(arena, CHARACTER_VAZ, SKILL_EXPERT, LEVEL_NORMAL, 2, CHARACTER_KEPH,
                                     SKILL_ADVANCED, LEVEL_HARD, 0, false, false, true, true, true));
}

bool matchRuns(ScreenManager* mgr) { return dynamic_cast<TwoPlayerScreen*>(mgr->getTopScreen()) != nullptr; }

void BM_TwoBoardComputerMatchFrame(benchmark::State& state) {
  const int scale = int(state.range(0));
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  CONFIG_Options[CONFIG_SCALE] = scale - 1;
  SDL_Surface* video = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || (video = SDL_SetVideoMode(320 * scale, 240 * scale, 16, 0)) == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  static bool loaded = false;
  if (!loaded) {
    QuillonEPLib = CreateLibData(QLN_ARCHIVE, true);
    initSprBlocks();
    initGameScreenSprites();
    loaded = true;
  }
  auto* mgr = new ScreenManager(video);
  globalScreenManager = mgr;
  PuzzleMouseEnabled = 0;
  srand(3);
  startMatch(mgr);
  int64_t matches = 0;
  for (auto _ : state) {
    mgr->process();
    if (!matchRuns(mgr)) {
      state.PauseTiming();
      startMatch(mgr);
      matches++;
      state.ResumeTiming();
    }
  }
  state.counters["matches"] = double(matches);
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
  delete mgr;
}
BENCHMARK(BM_TwoBoardComputerMatchFrame)->ArgName("scale")->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
