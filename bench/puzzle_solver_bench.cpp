// The puzzle solver: boards at rest searched per second on a three-move puzzle, and
// the matcher's scan of a board at rest, which the search runs for almost every turn.
#include <benchmark/benchmark.h>

#include <cstring>

#include "Engine/BlockAnimation.h"
#include "Engine/Matcher.h"
#include "Engine/PuzzlePlay.h"
#include "Engine/PuzzleSolver.h"
#include "Engine/SourceCompiler.h"

namespace {

// A three-move puzzle of metal, earth and wood, each group a turn from bursting once
// the one below it has burst.
const char* const ROWS[] = {
    "########", "########", "########", "##M#####", "##M#####", "#M######",
    "E###M###", "#EEE####", "########", "####D###", "#DDD####", "########",
};

PuzzleBoard startBoard() {
  alphaValue = 255;
  PuzzleBoard b;
  preparePuzzleBoard(&b);
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) kindFromLetter(ROWS[r][c], &b.kind[r][c]);
  }
  settlePuzzle(&b);
  return b;
}

void BM_SolveThreeMoves(benchmark::State& state) {
  PuzzleBoard start = startBoard();
  int64_t boards = 0;
  for (auto _ : state) {
    PuzzleReport r = solvePuzzle(start, 3, true);
    if (r.least != 3) state.SkipWithError("the puzzle is not one of three moves");
    boards += r.boards;
  }
  state.counters["boards/s"] = benchmark::Counter(double(boards), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveThreeMoves)->Unit(benchmark::kMillisecond);

void BM_MatcherScanAtRest(benchmark::State& state) {
  PuzzleBoard b = startBoard();
  for (auto _ : state) benchmark::DoNotOptimize(checkMatches(&b, false));
}
BENCHMARK(BM_MatcherScanAtRest);

}  // namespace

BENCHMARK_MAIN();
