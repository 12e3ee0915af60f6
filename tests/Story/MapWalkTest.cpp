#include "Story/MapWalk.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Story/MapFixture.h"
#include "Story/MapLook.h"
#include "Story/MapResults.h"
#include "Story/StoryStages.h"

namespace {

using qln_test::FakeStages;
using qln_test::gridsFromRows;
using qln_test::standingAt;

// Corridors with turns from (1, 1) to the stop cell (6, 4); a junction at (6, 6) with a
// stop cell (7, 6) on its right, a dead end (6, 7) below it and a corridor round to the
// stop cell (1, 4) on its left.
const std::vector<std::string> kNineByNine = {
    "#########",
    "#S..#...#",
    "###.#.#.#",
    "###...#.#",
    "#S####S.#",
    "#.####.##",
    "#......S#",
    "######.##",
    "#########",
};

TEST(CheckDir, WallsGatesAndHardGates) {
  FakeStages stages;
  struct Case {
    int gate, gate2, status;
    bool open;
  };
  // Stage 101's status against a gate of any clear (1010) and of its special (1011),
  // on either layer, and two gates that both must open.
  const Case cases[] = {
      {0, 0, 0, true},       {1010, 0, 0, false},   {1010, 0, 1, true},    {1010, 0, 2, true},
      {1010, 0, 3, true},    {1011, 0, 0, false},   {1011, 0, 1, false},   {1011, 0, 2, true},
      {1011, 0, 3, true},    {0, 1010, 0, false},   {0, 1011, 1, false},   {0, 1011, 3, true},
      {1010, 1011, 1, false}, {1010, 1011, 3, true},
  };
  for (const Case& c : cases) {
    MapWalk w = standingAt(gridsFromRows({"####", "#SS#", "####"}), 1, 1);
    w.grids.gateGrid[2][1] = c.gate;
    w.grids.gateGrid2[2][1] = c.gate2;
    stages.status = {{101, c.status}};
    EXPECT_EQ(CheckDir(w, stages.hooks(), 0), c.open) << c.gate << " " << c.gate2 << " status " << c.status;
    EXPECT_FALSE(CheckDir(w, stages.hooks(), 2)) << "the wall below";
    EXPECT_FALSE(CheckDir(w, stages.hooks(), 1)) << "the wall on the left";
  }

  // Each hard gate stays shut until its element stage is cleared, whatever the grids say.
  for (const MapHardGate& g : mapHardGates) {
    std::vector<std::string> rows(32, std::string(32, '#'));
    rows[g.y][g.x - 1] = 'S';
    rows[g.y][g.x] = '.';
    MapWalk w = standingAt(gridsFromRows(rows), g.x - 1, g.y);
    stages.status = {};
    EXPECT_FALSE(CheckDir(w, stages.hooks(), 0)) << g.stageId;
    stages.status = {{g.stageId, 1}};
    EXPECT_TRUE(CheckDir(w, stages.hooks(), 0)) << g.stageId;
  }
}

TEST(CheckDir, CellsBeyondTheGridAreWalls) {
  FakeStages stages;
  // A grid without its walled border: nothing outside it is read.
  MapWalk w = standingAt(gridsFromRows({"S.", ".S"}), 0, 0);
  EXPECT_FALSE(CheckDir(w, stages.hooks(), 1));
  EXPECT_FALSE(CheckDir(w, stages.hooks(), 3));
  EXPECT_TRUE(CheckDir(w, stages.hooks(), 0));
  w.posX = w.prevX = 1;
  w.posY = w.prevY = 1;
  EXPECT_FALSE(CheckDir(w, stages.hooks(), 0));
  EXPECT_FALSE(CheckDir(w, stages.hooks(), 2));
  EXPECT_FALSE(CheckPaths(w));
}

struct Walked {
  std::vector<std::pair<int, int>> cells;  // every cell entered, in order
  int frames = 0;
  std::pair<int, int> end;
};

// A key step in direction dir from where the heroine stands, then the walk until the
// map is idle again.
Walked walk(MapWalk& w, const MapStages& stages, int dir) {
  MapLook look;
  int mapState = STORY_MAP_IDLE, frameCounter = 0, selection = -1;
  Walked out;
  w.prevX = w.posX;
  w.prevY = w.posY;
  EXPECT_TRUE(CheckDir(w, stages, dir));
  startStep(look, w, dir, mapState);
  out.cells.push_back({w.posX, w.posY});
  while (mapState == STORY_MAP_WALKING && out.frames < 500) {
    walkStep(look, w, stages, mapState, frameCounter, selection);
    out.frames++;
    if (out.cells.back() != std::make_pair(w.posX, w.posY)) out.cells.push_back({w.posX, w.posY});
  }
  out.end = {w.posX, w.posY};
  return out;
}

TEST(CorridorWalk, FollowsTurnsAndStopsAtStopCellsJunctionsAndDeadEnds) {
  FakeStages stages;
  MapWalk w = standingAt(gridsFromRows(kNineByNine), 1, 1);
  const auto stages_ = stages.hooks();

  Walked turns = walk(w, stages_, 0);
  const std::vector<std::pair<int, int>> path = {{2, 1}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {5, 3}, {5, 2},
                                                 {5, 1}, {6, 1}, {7, 1}, {7, 2}, {7, 3}, {7, 4}, {6, 4}};
  EXPECT_EQ(turns.cells, path);
  // Eight frames a cell on foot, corridor cells included.
  EXPECT_EQ(turns.frames, 14 * 8);

  EXPECT_EQ(walk(w, stages_, 2).end, std::make_pair(6, 6)) << "a junction stops the walk";
  MapWalk junction = w;
  EXPECT_EQ(walk(w, stages_, 0).end, std::make_pair(7, 6)) << "a stop cell next to the junction";

  w = junction;
  Walked deadEnd = walk(w, stages_, 2);
  EXPECT_EQ(deadEnd.end, std::make_pair(6, 7)) << "a corridor with no way on ends the walk";
  EXPECT_LT(deadEnd.frames, 20);

  w = junction;
  Walked round = walk(w, stages_, 1);
  EXPECT_EQ(round.end, std::make_pair(1, 4));
  EXPECT_EQ(round.cells.size(), 7u);
}

TEST(CorridorWalk, TheCarTakesFourFramesACell) {
  FakeStages stages;
  MapWalk w = standingAt(gridsFromRows({"#####", "#S.S#", "#####"}), 1, 1);
  w.carHeld = true;
  chooseSpeed(w, true, false);
  EXPECT_EQ(w.walkStep, 4);
  EXPECT_EQ(walk(w, stages.hooks(), 0).frames, 2 * 4);
  // An open bubble or a busy map puts her back on foot and lets go of the car.
  chooseSpeed(w, true, true);
  EXPECT_EQ(w.walkStep, 2);
  EXPECT_FALSE(w.carHeld);
}

TEST(CorridorWalk, ADirectionHeldAcrossAStopCellStopsThereAndStepsOn) {
  FakeStages stages;
  MapWalk w = standingAt(gridsFromRows({"#######", "#S.S.S#", "#######"}), 1, 1);
  MapLook look;
  int mapState = STORY_MAP_IDLE, frameCounter = 0, selection = -1;
  std::vector<int> statesAtMiddle;
  // The right arrow held through every frame, handled as the map's key step does.
  for (int frame = 0; frame < 60 && !(w.posX == 5 && mapState == STORY_MAP_IDLE); frame++) {
    if (mapState == STORY_MAP_IDLE) {
      w.prevX = w.posX;
      w.prevY = w.posY;
      if (w.posX == 3) statesAtMiddle.push_back(frame);
      ASSERT_TRUE(CheckDir(w, stages.hooks(), 0));
      startStep(look, w, 0, mapState);
    } else {
      walkStep(look, w, stages.hooks(), mapState, frameCounter, selection);
    }
  }
  EXPECT_EQ(w.posX, 5);
  // She stands on the middle stop for exactly one frame.
  EXPECT_EQ(statesAtMiddle.size(), 1u);
}

TEST(ViewPosition, CentresTheHeroineAndStopsAtTheEdges) {
  struct Case {
    int prevX, prevY;
    bool walking;
    int frames;
    int viewX, viewY;
  };
  const Case cases[] = {
      {0, 0, false, 0, 0, 0},     {2, 24, false, 0, 0, 332},  {9, 3, false, 0, 12, 0},
      {30, 30, false, 0, 232, 392}, {9, 3, true, 4, 20, 0},
  };
  for (const Case& c : cases) {
    MapWalk w;
    w.prevX = c.prevX;
    w.prevY = c.prevY;
    w.posX = c.prevX + 1;
    w.posY = c.prevY;
    setViewPos(w, c.walking, c.frames);
    EXPECT_EQ(w.viewX, c.viewX) << c.prevX << "," << c.prevY;
    EXPECT_EQ(w.viewY, c.viewY) << c.prevX << "," << c.prevY;
  }
  // A picture no larger than the view never scrolls.
  MapWalk small;
  small.imageWidth = 280;
  small.imageHeight = 100;
  small.prevX = small.prevY = 20;
  setViewPos(small, false, 0);
  EXPECT_EQ(small.viewX, 0);
  EXPECT_EQ(small.viewY, 0);
}

TEST(ElementBadge, JumpsToTheNextRestoredElementOrTheShop) {
  FakeStages stages;
  stages.cells = {{101, {4, 24}}, {205, {16, 20}}, {405, {26, 28}}, {805, {12, 4}}};
  struct Case {
    int from;
    std::map<int, int> status;
    int to;
    std::pair<int, int> cell;
  };
  const Case cases[] = {
      {3, {{805, 1}}, PLACE_SHOP, {4, 18}},             // after world 8 comes the shop
      {-1, {}, PLACE_SHOP, {4, 18}},                    // nothing restored
      {0, {}, PLACE_SHOP, {4, 18}},
      {1, {{405, 1}}, 2, {26, 28}},                     // from 205 past 305 to 405
      {PLACE_SHOP, {{205, 2}, {405, 1}}, 1, {16, 20}},  // the shop counts as world 1
      {PLACE_SECOND_ENDING, {{205, 1}}, PLACE_SHOP, {4, 18}},
  };
  for (const Case& c : cases) {
    stages.status = c.status;
    MapWalk w;
    EXPECT_EQ(gotoNextElement(w, stages.hooks(), c.from), c.to) << c.from;
    EXPECT_EQ(std::make_pair(w.posX, w.posY), c.cell) << c.from;
    EXPECT_EQ(std::make_pair(w.prevX, w.prevY), c.cell) << c.from;
  }
}

}  // namespace
