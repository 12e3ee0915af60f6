// The computer opponent: the time one ProcessState call takes on the boards of real
// matches, and how often each level beats each other one over seeded versus rounds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "Engine/BlockAnimation.h"
#include "Screens/Game/AIMatch.h"

namespace {

const int SKILLS = 3;

void startRound(AIMatch* match, int skill, const int difficulty[2]) {
  match->start(skill, LEVEL_NORMAL, difficulty);
}

struct Snapshot {
  PuzzleBoard board;
  AI ai;
};

// Board 0 and its opponent as they stood before each frame of rounds at one level.
std::vector<Snapshot> recordFrames(int level, int frames) {
  srand(17);
  alphaValue = 0;
  std::vector<Snapshot> snaps;
  snaps.reserve(frames);
  AIMatch match;
  const int difficulty[2] = {level, level};
  int round = 0;
  startRound(&match, round % SKILLS, difficulty);
  while (int(snaps.size()) < frames) {
    snaps.push_back({match.arena.board[0], match.ai[0]});
    if (match.step() != 0 || match.frames >= 40000) startRound(&match, ++round % SKILLS, difficulty);
  }
  return snaps;
}

void BM_ProcessState(benchmark::State& state) {
  const int level = int(state.range(0));
  const int batch = 256;
  std::vector<Snapshot> snaps = recordFrames(level, 20000);
  std::vector<Snapshot> work(batch, snaps[0]);
  size_t next = 0;
  int64_t calls = 0;
  double seconds = 0;
  for (auto _ : state) {
    for (Snapshot& w : work) {
      w = snaps[next];
      w.ai.board = w.ai.ownBoard = &w.board;
      next = (next + 1) % snaps.size();
    }
    auto begin = std::chrono::steady_clock::now();
    for (Snapshot& w : work) benchmark::DoNotOptimize(w.ai.ProcessState());
    auto end = std::chrono::steady_clock::now();
    double elapsed = std::chrono::duration<double>(end - begin).count();
    state.SetIterationTime(elapsed);
    seconds += elapsed;
    calls += batch;
  }
  state.SetItemsProcessed(calls);
  state.counters["ns/call"] = seconds * 1e9 / double(calls);
}
BENCHMARK(BM_ProcessState)->ArgName("level")->DenseRange(-1, 5)->UseManualTime();

// Level a against level b over seeded rounds with the sides swapped every other round
// and the skill taken in turn: a's share of the won rounds.
void BM_LevelWinRate(benchmark::State& state) {
  const int a = int(state.range(0)), b = int(state.range(1));
  const int rounds = 40;
  int aWins = 0, bWins = 0, unfinished = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    for (int m = 0; m < rounds; m++) {
      srand(900 + m);
      alphaValue = 0;
      AIMatch match;
      int side = m % 2;  // a's board
      int difficulty[2];
      difficulty[side] = a;
      difficulty[1 - side] = b;
      startRound(&match, m / 2 % SKILLS, difficulty);
      int winner = match.play(40000);
      aWins += winner == side;
      bWins += winner == 1 - side;
      unfinished += winner == -1;
      frames += match.frames;
    }
  }
  int played = rounds * int(state.iterations());
  state.counters["winRate"] = aWins + bWins > 0 ? double(aWins) / (aWins + bWins) : 0.5;
  state.counters["unfinished"] = unfinished;
  state.counters["frames/round"] = double(frames) / played;
}

void levelPairs(benchmark::internal::Benchmark* bench) {
  for (int a = -1; a <= 5; a++) {
    for (int b = a + 1; b <= 5; b++) bench->Args({a, b});
  }
}
BENCHMARK(BM_LevelWinRate)->ArgNames({"level", "against"})->Apply(levelPairs)->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
