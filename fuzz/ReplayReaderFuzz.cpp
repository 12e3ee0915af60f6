// Fuzzes the .prep reader: the input as a replay file read record by record, and as an
// archive entry read whole; whatever is accepted must be a board the engine can run.
#include <cstdint>
#include <cstdio>

#include "Engine/Replay.h"
#include "ReplayFuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  unsigned char frames, key;
  if (size > 0) {
    fileUserReplay[0] = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    PuzzleBoard b = qln_fuzz::arenaBoard();
    if (loadUserReplay(&b, 0) == 1) qln_fuzz::checkBoard(b);
    while (loadUserMove(&frames, &key, 0) == 1) {
      if (key > REPLAY_KEY_MAX) std::abort();
    }
    closeUserReplay(0);
  }

  qln_fuzz::MemoryArchive archive(data, size, qln_fuzz::declaredSize(data, size), "replays/fuzz.prep");
  PuzzleBoard b = qln_fuzz::arenaBoard();
  if (loadUserReplayLibStr(&archive.lib, "replays/fuzz.prep", &b, 1) == 1) {
    qln_fuzz::checkBoard(b);
    while (loadUserMoveLib(&frames, &key, 1) == 1) {
      if (key > REPLAY_KEY_MAX) std::abort();
    }
  }
  closeUserReplay(1);
  return 0;
}
