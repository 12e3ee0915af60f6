// Fuzzes the .pm reader: the input as a puzzle file of its own, and as an archive entry
// of its declared size; an accepted puzzle fills the board and has a move count the
// screen can show.
#include <cstdint>
#include <cstdio>

#include "Engine/Replay.h"
#include "ReplayFuzzSupport.h"

namespace {

void checkPuzzle(const PuzzleBoard& b, int moves) {
  if (moves < -1 || moves > PUZZLE_MAX_MOVES) std::abort();
  if (moves == -1) return;
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      if (b.kind[r][c] == KIND_EMPTY) std::abort();
    }
  }
  qln_fuzz::checkBoard(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0) {
    FILE* fp = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    PuzzleBoard b = qln_fuzz::arenaBoard();
    checkPuzzle(b, loadPuzzleFile(&b, fp));
    std::fclose(fp);
  }

  qln_fuzz::MemoryArchive archive(data, size, qln_fuzz::declaredSize(data, size), "data/puzzles/fuzz.pm");
  PuzzleBoard b = qln_fuzz::arenaBoard();
  int entrySize = LibExtractStrFP(&archive.lib, "data/puzzles/fuzz.pm");
  if (entrySize >= 0) checkPuzzle(b, loadPuzzleFile(&b, archive.lib.fp, entrySize));
  return 0;
}
