// The three grid files of the world map: the walk values and the two gate layers. Each
// file is W, H (little-endian u32) and then W columns of H cells, one byte a cell for
// the walk grid and two for a gate grid. The grids are indexed [x][y].
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Walk values of a cell.
enum { MAP_WALL = 0, MAP_PATH = 1, MAP_STOP = 2 };

// The largest grid a map file may describe, along either side.
const int MAP_MAX_SIDE = 256;

struct MapGrids {
  std::vector<std::vector<uint8_t>> walkGrid;
  std::vector<std::vector<uint16_t>> gateGrid;
  std::vector<std::vector<uint16_t>> gateGrid2;
  int32_t gridWidth = 0;
  int32_t gridHeight = 0;

  // Cells outside the grid read as walls without gates.
  int walkAt(int x, int y) const;
  int gateAt(int x, int y) const;
  int gate2At(int x, int y) const;
};

// Which of the three files a layer is, and the bytes each of its cells takes.
enum MapLayer { MAP_LAYER_WALK, MAP_LAYER_GATE, MAP_LAYER_GATE2 };
int mapCellBytes(MapLayer layer);

// Reads one layer from the bytes of its file into `grids`. A layer must have 1 <= W, H
// <= 256, exactly 8 + W * H * cell bytes, and, after the walk grid, the walk grid's W and
// H. On any fault it prints a diagnostic naming `name`, leaves the layer all zero (walls,
// no gates) in the size already known and returns -1; 0 when read.
int readMapLayer(MapGrids& grids, MapLayer layer, const unsigned char* bytes, long long size, const char* name);

// The bytes of a layer's file.
std::string writeMapLayer(const MapGrids& grids, MapLayer layer);

// The game's loaders, on entries of the archive. They return the archive reader's
// negative code (with a diagnostic and a blank layer) when the entry cannot be opened,
// -1 when its bytes are refused, 0 when read.
int LoadMap(MapGrids& grids, const char* entry);
int LoadAlterMap(MapGrids& grids, const char* entry);
int LoadAlterMap2(MapGrids& grids, const char* entry);
