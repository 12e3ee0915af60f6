// Small world maps drawn as text for the map's rule tests, and a stage table and
// progress of the test's own.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Story/MapWalk.h"

namespace qln_test {

// Rows top to bottom: '#' wall, '.' path, 'S' stop cell.
inline MapGrids gridsFromRows(const std::vector<std::string>& rows) {
  MapGrids g;
  g.gridHeight = static_cast<int>(rows.size());
  g.gridWidth = static_cast<int>(rows[0].size());
  g.walkGrid.assign(g.gridWidth, std::vector<uint8_t>(g.gridHeight, MAP_WALL));
  g.gateGrid.assign(g.gridWidth, std::vector<uint16_t>(g.gridHeight, 0));
  g.gateGrid2 = g.gateGrid;
  for (int y = 0; y < g.gridHeight; y++) {
    for (int x = 0; x < g.gridWidth; x++) {
      const char c = rows[y][x];
      g.walkGrid[x][y] = c == 'S' ? MAP_STOP : c == '.' ? MAP_PATH : MAP_WALL;
    }
  }
  return g;
}

// The heroine standing still at (x, y) on the given grids.
inline MapWalk standingAt(const MapGrids& grids, int x, int y) {
  MapWalk w;
  w.grids = grids;
  w.posX = w.prevX = x;
  w.posY = w.prevY = y;
  return w;
}

// Stages by id with their cells (in table order) and statuses; one instance a test.
struct FakeStages {
  std::vector<std::pair<int, std::pair<int, int>>> cells;  // id, (x, y)
  std::map<int, int> status;

  static FakeStages*& current() {
    static FakeStages* instance = nullptr;
    return instance;
  }
  FakeStages() { current() = this; }
  ~FakeStages() { current() = nullptr; }

  MapStages hooks() const {
    MapStages s;
    s.stageStatus = [](int id) {
      auto it = current()->status.find(id);
      return it == current()->status.end() ? 0 : it->second;
    };
    s.stageIndex = [](int id) {
      const auto& c = current()->cells;
      for (size_t i = 0; i < c.size(); i++) {
        if (c[i].first == id) return static_cast<int>(i);
      }
      return -1;
    };
    s.indexByPos = [](int x, int y) {
      const auto& c = current()->cells;
      for (size_t i = 0; i < c.size(); i++) {
        if (c[i].second == std::make_pair(x, y)) return static_cast<int>(i);
      }
      for (const MapPlace& p : mapPlaces) {
        if (p.x == x && p.y == y) return p.code;
      }
      return -1;
    };
    s.stageCell = [](int index, int* x, int* y) {
      const auto& c = current()->cells;
      if (index < 0 || index >= static_cast<int>(c.size())) return false;
      *x = c[index].second.first;
      *y = c[index].second.second;
      return true;
    };
    s.stageId = [](int index) {
      const auto& c = current()->cells;
      return index >= 0 && index < static_cast<int>(c.size()) ? c[index].first : 0;
    };
    return s;
  }
};

}  // namespace qln_test
