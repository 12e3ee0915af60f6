/*
 * Reads, writes and looks up the three layers of a map, the walk grid and two gate grids. A stored
 * layer is a width and a height of 4 bytes each, then the cells column by column: one byte each
 * for the walk grid, two for a gate grid. The walk layer has to be read first, since it sets the
 * size both gate layers must match. A refused layer is blanked to zeros at the current size, so
 * the lookups still find a grid of the right shape.
 */
#include "Story/MapFiles.h"

#include <cstdio>

#include "Data/ExtractLib.h"

namespace {

template <typename Cell>
void blank(std::vector<std::vector<Cell>>& grid, int w, int h) {
  grid.assign(w, std::vector<Cell>(h, 0));
}

void blankLayer(MapGrids& g, MapLayer layer) {
  if (layer == MAP_LAYER_WALK) {
    blank(g.walkGrid, g.gridWidth, g.gridHeight);
  } else {
    blank(layer == MAP_LAYER_GATE ? g.gateGrid : g.gateGrid2, g.gridWidth, g.gridHeight);
  }
}

int refuse(MapGrids& g, MapLayer layer, const char* name, const char* why) {
  std::fprintf(stderr, "%s >> map file refused: %s\n", name, why);
  blankLayer(g, layer);
  return -1;
}

// Only the first column's height is tested, which is enough for grids made by `blank`, where all
// columns are alike.
template <typename Cell>
bool fits(const std::vector<std::vector<Cell>>& grid, int w, int h) {
  return static_cast<int>(grid.size()) == w && (w == 0 || static_cast<int>(grid[0].size()) == h);
}

// Gives 0 when the layer is read, the archive's own negative code when the entry is not found, and
// -1 when its content is refused.
int loadEntry(MapGrids& g, MapLayer layer, const char* entry) {
  const int size = LibExtractStrFP(&QuillonEPLib, entry);
  if (size < 0) {
    std::fprintf(stderr, "%s >> map file not in the archive (%i)\n", entry, size);
    blankLayer(g, layer);
    return size;
  }
  // Nothing larger than the biggest grid is read into memory.
  const long long limit = 8LL + 2LL * MAP_MAX_SIDE * MAP_MAX_SIDE;
  if (size > limit) return refuse(g, layer, entry, "larger than any map");
  std::vector<unsigned char> bytes(size);
  if (size > 0 && std::fread(bytes.data(), 1, size, QuillonEPLib.fp) != static_cast<size_t>(size)) {
    return refuse(g, layer, entry, "cut short");
  }
  return readMapLayer(g, layer, bytes.data(), size, entry);
}

}  // namespace

// Outside the grid, or while the layer's shape does not fit the size, the answer is a wall, so
// callers may ask for the neighbours of edge cells without a test.
int MapGrids::walkAt(int x, int y) const {
  return x >= 0 && y >= 0 && x < gridWidth && y < gridHeight && fits(walkGrid, gridWidth, gridHeight)
             ? static_cast<int>(walkGrid[x][y])
             : static_cast<int>(MAP_WALL);
}

int MapGrids::gateAt(int x, int y) const {
  return x >= 0 && y >= 0 && x < gridWidth && y < gridHeight && fits(gateGrid, gridWidth, gridHeight)
             ? gateGrid[x][y]
             : 0;
}

int MapGrids::gate2At(int x, int y) const {
  return x >= 0 && y >= 0 && x < gridWidth && y < gridHeight && fits(gateGrid2, gridWidth, gridHeight)
             ? gateGrid2[x][y]
             : 0;
}

int mapCellBytes(MapLayer layer) { return layer == MAP_LAYER_WALK ? 1 : 2; }

int readMapLayer(MapGrids& g, MapLayer layer, const unsigned char* bytes, long long size, const char* name) {
  if (size < 8) return refuse(g, layer, name, "no size");
  const unsigned w = LibReadU32(bytes);
  const unsigned h = LibReadU32(bytes + 4);
  if (w < 1 || h < 1 || w > MAP_MAX_SIDE || h > MAP_MAX_SIDE) return refuse(g, layer, name, "size out of range");
  const int k = mapCellBytes(layer);
  // Header and cells must fill the data exactly: a gate layer of 3 by 2 takes 8 + 3 * 2 * 2 = 20
  // bytes. The size in `g` is still untouched here, so a refusal keeps the old one.
  if (size != 8LL + static_cast<long long>(w) * h * k) return refuse(g, layer, name, "length does not match its size");
  const bool first = layer == MAP_LAYER_WALK;
  if (!first && (static_cast<int>(w) != g.gridWidth || static_cast<int>(h) != g.gridHeight)) {
    return refuse(g, layer, name, "size differs from the walk grid");
  }
  if (first) {
    g.gridWidth = static_cast<int>(w);
    g.gridHeight = static_cast<int>(h);
  }
  const unsigned char* p = bytes + 8;
  if (first) {
    blank(g.walkGrid, w, h);
    for (unsigned x = 0; x < w; x++) {
      for (unsigned y = 0; y < h; y++) g.walkGrid[x][y] = *p++;
    }
    // Gate layers read before a new walk grid no longer match it.
    if (!fits(g.gateGrid, w, h)) blank(g.gateGrid, w, h);
    if (!fits(g.gateGrid2, w, h)) blank(g.gateGrid2, w, h);
    return 0;
  }
  auto& grid = layer == MAP_LAYER_GATE ? g.gateGrid : g.gateGrid2;
  blank(grid, w, h);
  for (unsigned x = 0; x < w; x++) {
    // The low byte comes first: D5 17 is 0x17D5, gate 6101.
    for (unsigned y = 0; y < h; y++, p += 2) grid[x][y] = static_cast<uint16_t>(p[0] | (p[1] << 8));
  }
  return 0;
}

// Writes the cells in the order readMapLayer takes them. It goes through the lookups, so a layer
// that does not fit the size comes out as walls or zeros instead of being read out of range.
std::string writeMapLayer(const MapGrids& g, MapLayer layer) {
  std::string out;
  auto u32 = [&out](uint32_t v) {
    for (int i = 0; i < 4; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  u32(g.gridWidth);
  u32(g.gridHeight);
  for (int x = 0; x < g.gridWidth; x++) {
    for (int y = 0; y < g.gridHeight; y++) {
      if (layer == MAP_LAYER_WALK) {
        out.push_back(static_cast<char>(g.walkAt(x, y)));
      } else {
        const int v = layer == MAP_LAYER_GATE ? g.gateAt(x, y) : g.gate2At(x, y);
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
      }
    }
  }
  return out;
}

int LoadMap(MapGrids& grids, const char* entry) { return loadEntry(grids, MAP_LAYER_WALK, entry); }
int LoadAlterMap(MapGrids& grids, const char* entry) { return loadEntry(grids, MAP_LAYER_GATE, entry); }
int LoadAlterMap2(MapGrids& grids, const char* entry) { return loadEntry(grids, MAP_LAYER_GATE2, entry); }
