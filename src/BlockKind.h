// A cell's kind: the board's blocks, and the shared pictures kept one per kind.
#pragma once

#include <cstdint>

typedef int32_t BlockKind;
enum : int32_t {
  KIND_EMPTY = -1,
  KIND_FIRE = 0,
  KIND_WATER = 1,
  KIND_WOOD = 2,
  KIND_METAL = 3,
  KIND_EARTH = 4,
  KIND_WIND = 5,  // the Fong block
  KIND_VOID = 6,  // the Kong block
  KIND_INERT = 7,
};
const int BLOCK_KINDS = 8;
