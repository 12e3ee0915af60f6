// Fuzzes the .crep reader: the input as a column file read row by row, and as an
// archive stream read whole and then used up; no accepted row may leave a hole.
#include <cstdint>
#include <cstdio>

#include "Engine/Replay.h"
#include "ReplayFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PuzzleBoard b = qln_fuzz::arenaBoard();
  if (size > 0) {
    fileUserColumn[0] = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    while (loadUserColumn(&b, 0) == 1) qln_fuzz::checkBoard(b);
    closeUserReplay(0);
  }

  qln_fuzz::MemoryArchive archive(data, size, qln_fuzz::declaredSize(data, size), "replays/fuzz.crep");
  if (loadUserColumnLibStr(&archive.lib, "replays/fuzz.crep", &b, 1) == 1) {
    while (useUserColumnLib(&b, 1) == 1) {
      for (int c = 0; c < BOARD_COLS; c++) {
        if (b.kind[0][c] == KIND_EMPTY) std::abort();
      }
      qln_fuzz::checkBoard(b);
    }
  }
  closeUserReplay(1);
  return 0;
}
