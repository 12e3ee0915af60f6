// A player of Ruzi's Treasure who sees only what the game shows: the room, Ruzi, the
// object (and so its verb) and the verb list.
#pragma once

#include <cstring>
#include <deque>
#include <utility>

#include "Minigames/Ruzi.h"

namespace ruzi_bot {
const int kStepCol[4] = {0, 0, 1, -1};
const int kStepRow[4] = {1, -1, 0, 0};
}  // namespace ruzi_bot

inline bool ruziWalkable(int cell) { return cell == RUZI_FLOOR || cell == RUZI_START; }

// The first direction of a shortest walk from Ruzi to a cell beside the object, or -1
// when he stands beside it; `steps` gets the walk's length.
inline int ruziFirstStep(const uint8_t room[RUZI_ROWS][RUZI_COLUMNS], int col, int row, int& steps) {
  int dist[RUZI_ROWS][RUZI_COLUMNS], first[RUZI_ROWS][RUZI_COLUMNS];
  for (auto& r : dist)
    for (int& d : r) d = -1;
  std::deque<std::pair<int, int>> open = {{col, row}};
  dist[row][col] = 0;
  first[row][col] = -1;
  while (!open.empty()) {
    const auto [c, r] = open.front();
    open.pop_front();
    for (int f = 0; f < 4; f++) {
      const int nc = c + ruzi_bot::kStepCol[f], nr = r + ruzi_bot::kStepRow[f];
      if (nc < 0 || nc >= RUZI_COLUMNS || nr < 0 || nr >= RUZI_ROWS) continue;
      if (room[nr][nc] == RUZI_OBJECT) {
        steps = dist[r][c];
        return first[r][c];
      }
      if (!ruziWalkable(room[nr][nc]) || dist[nr][nc] >= 0) continue;
      dist[nr][nc] = dist[r][c] + 1;
      first[nr][nc] = first[r][c] < 0 ? f : first[r][c];
      open.push_back({nc, nr});
    }
  }
  steps = -1;
  return -2;
}

// The keys of a player who sees the room, Ruzi, the object and the list. `sensible`
// walks straight to the object and picks its verb; otherwise he takes the arrow's first word.
inline RuziKeys ruziBot(const RuziGame& g, int phase, int object, bool sensible) {
  RuziKeys k{};
  int* dir[4] = {&k.down, &k.up, &k.right, &k.left};
  if (phase == RUZI_WALK && !g.moving) {
    int steps;
    const int f = ruziFirstStep(g.room, g.ruziCol, g.ruziRow, steps);
    if (f >= 0) {
      *dir[f] = 1;
    } else if (ruziNeighbour(g, g.facing) == RUZI_OBJECT) {
      k.action = 1;
    } else {
      for (int d = 0; d < 4; d++)
        if (ruziNeighbour(g, d) == RUZI_OBJECT) *dir[d] = 1;
    }
  } else if (phase == RUZI_CHOOSE) {
    const char* verb = ruziCorrectWord(object);
    int row = 0, col = 0;
    for (int r = 0; r < g.wordRows; r++)
      for (int c = 0; c < g.wordColumns; c++)
        if (std::strcmp(g.choices[r][c], verb) == 0) row = r, col = c;
    if (!sensible) row = col = 0;
    k.down = g.cursorRow < row;
    k.up = g.cursorRow > row;
    k.right = g.cursorCol < col;
    k.left = g.cursorCol > col;
    k.action = g.cursorRow == row && g.cursorCol == col;
  } else if (phase == RUZI_REFUSAL) {
    k.action = 1;
  }
  return k;
}
