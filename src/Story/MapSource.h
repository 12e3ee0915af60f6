// The world map's text source and its compiler: nodes (the home cell, the places and the
// stages with their cells) and links between them (corridors of path cells carrying a
// pair of gates), rasterised into the three grids; and the checks every shipped map
// passes, structural ones and a simulation of a player's progress from an empty record.
//
// Source lines ('#' starts a comment):
//   size W H
//   home X Y
//   place NAME X Y [gate V]
//   stage ID X Y [gate V] [special]
//   link A B [gate V [V2]] [via X Y ...]
// A link without via runs straight between its two nodes; with via it runs through the
// listed cells in order.
#pragma once

#include <string>
#include <vector>

#include "Story/MapFiles.h"

struct MapNode {
  std::string name;  // "home", a place name or a stage id
  int x, y;
  int gate = 0;
  int stageId = 0;  // 0 for home and places
  bool special = false;
  int line = 0;
};

struct MapSource {
  int width = 0, height = 0;
  std::vector<MapNode> nodes;
  MapGrids grids;
};

// Parses and rasterises a source; false with `error` (line and reason) when it cannot.
bool compileMapSource(const std::string& text, MapSource* out, std::string* error);

// Every rule the shipped map keeps; each fault is one line of `faults`. `report` gets
// the progression found, world by world.
void checkMapSource(const MapSource& map, std::vector<std::string>* faults, std::string* report);

// The map's stages against the story's stage table: each row has its node on the row's
// cell, with a special objective exactly where the row has one, and no node names a
// stage the table lacks.
void checkMapStages(const MapSource& map, std::vector<std::string>* faults);

// A plain listing of the nodes and the open cells, for the map's pictures.
std::string mapCellListing(const MapSource& map);
