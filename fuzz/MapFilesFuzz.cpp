// The world map's three grid files as the game reads them, from one input: the walk
// grid's file, then the gate grid's and the second gate grid's, each as long as its own
// header says (the last one takes the rest). Every cell in and around what was read can
// be asked for, and grids that were read are written back to the same bytes' meaning.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Story/MapFiles.h"

namespace {

const MapLayer kLayers[3] = {MAP_LAYER_WALK, MAP_LAYER_GATE, MAP_LAYER_GATE2};

uint64_t u32(const uint8_t* at) {
  return uint64_t(at[0]) | uint64_t(at[1]) << 8 | uint64_t(at[2]) << 16 | uint64_t(at[3]) << 24;
}

// The length the file at `bytes` gives itself, within the `size` bytes left.
size_t claimedLength(const uint8_t* bytes, size_t size, int cellBytes) {
  if (size < 8) return size;
  const uint64_t w = u32(bytes) & 0xFFFF, h = u32(bytes + 4) & 0xFFFF;
  const uint64_t length = 8 + w * h * uint64_t(cellBytes);
  return length < size ? size_t(length) : size;
}

// Reads the three layers; true when each was taken.
bool readLayers(MapGrids& grids, const std::vector<std::vector<uint8_t>>& files) {
  bool all = true;
  for (int i = 0; i < 3; i++) {
    all = readMapLayer(grids, kLayers[i], files[i].data(), (long long)files[i].size(), "fuzz") == 0 && all;
  }
  return all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Each file in a buffer of its own, so that reading past its end is caught.
  std::vector<std::vector<uint8_t>> files;
  size_t at = 0;
  for (int i = 0; i < 3; i++) {
    const size_t left = size - at;
    const size_t length = i == 2 ? left : claimedLength(data + at, left, mapCellBytes(kLayers[i]));
    files.emplace_back(data + at, data + at + length);
    at += length;
  }
  MapGrids grids;
  const bool read = readLayers(grids, files);
  if (grids.gridWidth < 0 || grids.gridWidth > MAP_MAX_SIDE || grids.gridHeight < 0 ||
      grids.gridHeight > MAP_MAX_SIDE) {
    __builtin_trap();
  }
  unsigned sum = 0;
  for (int x = -1; x <= grids.gridWidth; x++) {
    for (int y = -1; y <= grids.gridHeight; y++) {
      sum += grids.walkAt(x, y) + grids.gateAt(x, y) + grids.gate2At(x, y);
    }
  }
  if (read) {
    std::vector<std::vector<uint8_t>> written;
    for (MapLayer layer : kLayers) {
      const std::string bytes = writeMapLayer(grids, layer);
      written.emplace_back(bytes.begin(), bytes.end());
    }
    MapGrids again;
    if (!readLayers(again, written) || again.walkGrid != grids.walkGrid || again.gateGrid != grids.gateGrid ||
        again.gateGrid2 != grids.gateGrid2) {
      __builtin_trap();
    }
  }
  return sum == 0xFFFFFFFFu ? 1 : 0;
}
