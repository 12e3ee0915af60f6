// What the fuzz targets of the replay, column-stream and puzzle readers share: the
// input as an opened archive holding one plain entry (its declared size may run past
// the stream, as in a cut archive), a board set up as the arena does, and a check that
// whatever a reader accepted is a board the engine can run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Data/ExtractLib.h"
#include "Engine/PuzzleBoard.h"

namespace qln_fuzz {

// The archive's data starts after its 16-byte sub-header and the table.
class MemoryArchive {
 public:
  MemoryArchive(const uint8_t* data, size_t size, unsigned declaredSize, const char* name)
      : bytes(16 + LibTableLength(1), 0) {
    bytes.insert(bytes.end(), data, data + size);
    entry = {0, declaredSize};
    named = {0, 0, declaredSize, const_cast<char*>(name)};
    lib.path = "fuzz";
    lib.fp = fmemopen(bytes.data(), bytes.size(), "rb");
    lib.opened = lib.fp != nullptr;
    lib.header = &entry;
    lib.headerStr = &named;
    lib.headerLength = lib.headerStrLength = 1;
  }
  ~MemoryArchive() {
    if (lib.fp != nullptr) std::fclose(lib.fp);
  }
  LibData lib{};

 private:
  std::vector<unsigned char> bytes;
  LibHeaderEntry entry;
  LibNamedEntry named;
};

// The entry's declared size: the input's own, or (odd first byte) more than it holds.
inline unsigned declaredSize(const uint8_t* data, size_t size) {
  return unsigned(size) + ((size > 0 && (data[0] & 1)) ? data[0] : 0);
}

// A full idle board of the arena's bounds, the cursor where a round starts.
inline PuzzleBoard arenaBoard() {
  PuzzleBoard b{};
  b.rowBegin = 1;
  b.rowEnd = 11;
  b.colBegin = 0;
  b.colEnd = 8;
  b.rowsMax = 11;
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      b.kind[r][c] = (r * 3 + c) % 5;
      b.state[r][c] = STATE_IDLE;
    }
  }
  b.cursorCol = 3;
  b.cursorRow = 6;
  return b;
}

// Stops the run when a reader let through what the engine cannot index.
inline void checkBoard(const PuzzleBoard& b) {
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      if (b.kind[r][c] < KIND_EMPTY || b.kind[r][c] > KIND_INERT) std::abort();
      if (b.kind[r][c] == KIND_EMPTY && b.state[r][c] != STATE_IDLE) std::abort();
    }
  }
  if (b.cursorCol < b.colBegin || b.cursorCol > b.colEnd - 3) std::abort();
  if (b.cursorRow < cursorRowMin(&b, b.cursorCol) || b.cursorRow > cursorRowMax(&b, b.cursorCol)) std::abort();
}

}  // namespace qln_fuzz
