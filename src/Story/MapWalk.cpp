/*
 * Decides where the heroine may step and moves her over the map's grids, with her cell, the cell
 * before it and the view offset all kept in MapWalk. CheckDir judges one requested direction
 * against walls and gates, while SetNextXY picks the next corridor cell by itself, using the
 * previous cell to avoid turning back. setViewPos then slides the picture from the previous cell
 * towards the current one. Progress is read through the callbacks of MapStages.
 */
#include "Story/MapWalk.h"

#include <algorithm>

#include "Story/StoryStages.h"

const MapHardGate mapHardGates[MAP_HARD_GATES] = {
    {6, 21, 205}, {8, 17, 305}, {16, 17, 405}, {13, 18, 505}, {24, 11, 605},
};

const MapPlace mapPlaces[MAP_PLACES] = {
    {PLACE_SHOP, 4, 18, "shop"},          {PLACE_SECOND_ENDING, 30, 2, "ending"},
    {PLACE_MUSEUM, 8, 16, "museum"},      {PLACE_MAKING_OF, 6, 20, "makingof"},
    {PLACE_GAME_CENTER, 16, 16, "gamecenter"},
};

namespace {

const int kDx[4] = {1, -1, 0, 0};
const int kDy[4] = {0, 0, 1, -1};

bool pathValue(int v) { return v == MAP_PATH || v == MAP_STOP; }

}  // namespace

const MapHardGate* hardGateAt(int x, int y) {
  for (const MapHardGate& g : mapHardGates) {
    if (g.x == x && g.y == y) return &g;
  }
  return nullptr;
}

// The last digit is the status to beat and the rest is the stage: 1042 asks for stage 104 with a
// status above 2, so both bits must be set. The test v > 0 keeps "no gate" from reaching the
// lookup, so 0 counts as not open here and callers treat it separately.
bool gateOpen(const MapStages& stages, int v) { return v > 0 && stages.stageStatus(v / 10) > v % 10; }

void stepTarget(int x, int y, int dir, int* tx, int* ty) {
  *tx = x + kDx[dir & 3];
  *ty = y + kDy[dir & 3];
}

bool CheckDir(const MapWalk& w, const MapStages& stages, int dir) {
  if (dir < 0 || dir > 3) return false;
  int tx, ty;
  stepTarget(w.posX, w.posY, dir, &tx, &ty);
  if (w.grids.walkAt(tx, ty) == MAP_WALL) return false;
  const int gate = w.grids.gateAt(tx, ty);
  // Both layers must let her pass, and an absent gate (0) does not block.
  if (gate > 0 && !gateOpen(stages, gate)) return false;
  const int gate2 = w.grids.gate2At(tx, ty);
  if (gate2 > 0 && !gateOpen(stages, gate2)) return false;
  const MapHardGate* hard = hardGateAt(tx, ty);
  return hard == nullptr || stages.stageStatus(hard->stageId) != 0;
}

bool CheckPaths(const MapWalk& w) {
  int count = 0;
  // Stops count as path here, so a corridor end next to a stage still adds to the junction.
  for (int d = 0; d < 4; d++) count += pathValue(w.grids.walkAt(w.posX + kDx[d], w.posY + kDy[d]));
  return count >= 3;
}

bool SetNextXY(MapWalk& w) {
  for (int d = 0; d < 4; d++) {
    const int cx = w.posX + kDx[d], cy = w.posY + kDy[d];
    // Each candidate is skipped when it lies on the cell she came from along its own axis.
    if ((d < 2 && cx == w.prevX) || (d >= 2 && cy == w.prevY)) continue;
    if (!pathValue(w.grids.walkAt(cx, cy))) continue;
    // The cells change only once a step is found, so a false result leaves her untouched.
    // Directions are tried right, left, down, up, and the first fit wins.
    w.prevX = w.posX;
    w.prevY = w.posY;
    w.posX = cx;
    w.posY = cy;
    w.walkDir = d;
    return true;
  }
  return false;
}

void setViewPos(MapWalk& w, bool walking, int frameCounter) {
  const int dx = walking ? (w.posX - w.prevX) * frameCounter * w.walkStep : 0;
  const int dy = walking ? (w.posY - w.prevY) * frameCounter * w.walkStep : 0;
  w.viewX = 0;
  w.viewY = 0;
  if (w.visibleWidth < w.imageWidth) {
    // The slide starts at the previous cell: at 2 pixels a frame, frame 8 gives 16 pixels, one
    // whole cell. With px = 200 and 280 of 512 pixels visible, viewX is 200 - 140 + 8 = 68, and
    // the clamp below stops it at 232.
    const int px = w.prevX * 16 + dx;
    if (w.visibleWidth / 2 < px + 8) w.viewX = px - w.visibleWidth / 2 + 8;
    w.viewX = std::min(w.viewX, w.imageWidth - w.visibleWidth);
  }
  if (w.visibleHeight < w.imageHeight) {
    const int py = w.prevY * 16 + dy;
    if (w.visibleHeight / 2 < py + 8) w.viewY = py - w.visibleHeight / 2 + 8;
    w.viewY = std::min(w.viewY, w.imageHeight - w.visibleHeight);
  }
}

void chooseSpeed(MapWalk& w, bool mapIdle, bool bubbleOpen) {
  if (w.carHeld && mapIdle && !bubbleOpen) {
    w.walkStep = 4;
  } else {
    w.carHeld = false;
    w.walkStep = 2;
  }
}

int gotoNextElement(MapWalk& w, const MapStages& stages, int current) {
  int n;
  if (current <= PLACE_BASE) {
    n = current == -1 ? 1 : stages.stageId(current);
  } else {
    n = current - PLACE_BASE;
  }
  for (int tries = 0; tries < 10; tries++) {
    // Steps to stage 5 of the next world: 205 gives 305, and 805 wraps to 105, which stands for
    // the shop and needs no progress. A selection of -1 starts from 1 and so reaches the shop at
    // once.
    n = ((n / 100) % 8 + 1) * 100 + 5;
    if (n == 105) {
      const MapPlace& shop = mapPlaces[0];
      w.posX = w.prevX = shop.x;
      w.posY = w.prevY = shop.y;
      return shop.code;
    }
    if (stages.stageStatus(n) > 0) {
      const int index = stages.stageIndex(n);
      int x, y;
      // A cleared stage without a table row or a cell is passed over, and the search goes on from
      // its world.
      if (index < 0 || !stages.stageCell(index, &x, &y)) continue;
      // Both cells are set alike, so the next walk rules out no direction and a resting view
      // centres on the new cell.
      w.posX = w.prevX = x;
      w.posY = w.prevY = y;
      return index;
    }
  }
  return current;
}

bool cellOpen(const MapWalk& w, const MapStages& stages, int x, int y) {
  // One open layer is enough to show the path, whereas CheckDir wants every gate on the cell open.
  return gateOpen(stages, w.grids.gateAt(x, y)) || gateOpen(stages, w.grids.gate2At(x, y));
}
