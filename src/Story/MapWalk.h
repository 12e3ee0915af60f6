// Walking on the world map: which steps the heroine may take, the walk along corridors,
// her speed, the part of the map in view and the Element Badge's jump between the
// restored elements. Plain rules over the grids and the heroine's cells.
#pragma once

#include <cstdint>

#include "Story/MapFiles.h"

// The five cells that stay closed until their world's element stage is cleared.
struct MapHardGate {
  int x, y;
  int stageId;
};
const int MAP_HARD_GATES = 5;
extern const MapHardGate mapHardGates[MAP_HARD_GATES];
// The hard gate on a cell, or NULL.
const MapHardGate* hardGateAt(int x, int y);

// The map's places and the codes the stage selection gives them.
struct MapPlace {
  int code;
  int x, y;
  const char* name;  // the word the map source names it by
};
const int MAP_PLACES = 5;
extern const MapPlace mapPlaces[MAP_PLACES];  // the shop first
const int MAP_HOME_X = 2, MAP_HOME_Y = 24;

// What the map asks of the stage table and the player's progress.
struct MapStages {
  int (*stageStatus)(int stageId);   // 0 never cleared; bits 1 cleared, 2 special
  int (*stageIndex)(int stageId);    // the table index of a stage id, -1 none
  int (*indexByPos)(int x, int y);   // a stage index, a place code or -1
  bool (*stageCell)(int index, int* x, int* y);
  int (*stageId)(int index);         // 0 for no stage
};

// A gate value v opens once stage v / 10 has a status above v % 10; 0 is no gate.
bool gateOpen(const MapStages& stages, int v);

struct MapWalk {
  MapGrids grids;
  int32_t posX = MAP_HOME_X, posY = MAP_HOME_Y;
  int32_t prevX = MAP_HOME_X, prevY = MAP_HOME_Y;
  int32_t walkDir = 0;   // 0 right, 1 left, 2 down, 3 up
  int32_t walkStep = 2;  // pixels a frame: 2 on foot, 4 in the car
  bool carHeld = false;
  int32_t viewX = 0, viewY = 0;
  int32_t visibleWidth = 280, visibleHeight = 120;
  int32_t imageWidth = 512, imageHeight = 512;  // of the map picture
};

// The cell a step in direction dir leads to.
void stepTarget(int x, int y, int dir, int* tx, int* ty);

// May the heroine step from her cell in direction dir: not into a wall, a closed gate
// of either layer, or a hard gate whose element is still missing.
bool CheckDir(const MapWalk& w, const MapStages& stages, int dir);
// Is the heroine's cell a junction: three or four path neighbours.
bool CheckPaths(const MapWalk& w);
// One step on along the corridor, not back the way she came. False when the corridor
// offers no step.
bool SetNextXY(MapWalk& w);
// Where the view stands; `walking` with the frames of the current step.
void setViewPos(MapWalk& w, bool walking, int frameCounter);
// The speed for the next walk: the car only when its key is held, the map idle and no
// bubble open; otherwise on foot (which also lets go of the car).
void chooseSpeed(MapWalk& w, bool mapIdle, bool bubbleOpen);
// The Element Badge's target after the current selection: the next cleared element
// stage in world order, or the shop. Moves the heroine and returns the new selection;
// returns `current` unchanged when nothing qualifies.
int gotoNextElement(MapWalk& w, const MapStages& stages, int current);
// The cell shows its opened path: a gate of either layer is open.
bool cellOpen(const MapWalk& w, const MapStages& stages, int x, int y);
