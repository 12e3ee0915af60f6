// Simulated frames per second of a headless versus match on the battle arena: two boards
// with the damage exchange and the automatic press, under random keys or played by two
// computer opponents, restarted whenever a round ends.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "Engine/BlockAnimation.h"
#include "Screens/Game/AIMatch.h"
#include "Screens/Game/HeadlessArena.h"

namespace {

void startMatch(HeadlessArena* arena, int skill) {
  arena->start(2);
  arena->versus = true;
  arena->autoPress = true;
  arena->setUpBoard(0, skill, 0, 2);
  arena->setUpBoard(1, skill, 0, 0);
}

void BM_HeadlessVersusFrames(benchmark::State& state) {
  const int skill = int(state.range(0));
  srand(7);
  alphaValue = 0;
  HeadlessArena arena;
  startMatch(&arena, skill);
  int64_t rounds = 0;
  for (auto _ : state) {
    for (int p = 0; p < 2; p++) {
      if (rand() % 3 == 0) arena.handleKey(rand() % 8, p);
    }
    if (arena.runFrame() != 0) {
      startMatch(&arena, skill);
      rounds++;
    }
    benchmark::DoNotOptimize(arena.board[0].score);
  }
  state.counters["frames/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rounds"] = double(rounds);
}
BENCHMARK(BM_HeadlessVersusFrames)->ArgName("skill")->Arg(0)->Arg(1)->Arg(2);

// Two computer opponents of the middle level, as the title screen's demonstrations play.
void BM_ComputerVersusFrames(benchmark::State& state) {
  const int skill = int(state.range(0));
  const int difficulty[2] = {3, 3};
  srand(11);
  AIMatch match;
  match.start(skill, LEVEL_NORMAL, difficulty);
  int64_t rounds = 0;
  for (auto _ : state) {
    if (match.step() != 0 || match.frames >= 40000) {
      match.start(skill, LEVEL_NORMAL, difficulty);
      rounds++;
    }
    benchmark::DoNotOptimize(match.arena.board[0].score);
  }
  state.counters["frames/s"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rounds"] = double(rounds);
}
BENCHMARK(BM_ComputerVersusFrames)->ArgName("skill")->Arg(0)->Arg(1)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
