// The walk's way on the map: the first step of a shortest walk, each step as the map lets
// the heroine take it.
#include <gtest/gtest.h>

#include "ArcadeWalk.h"
#include "Story/MapFixture.h"
#include "Story/MapWalk.h"

namespace {

using qln_test::FakeStages;
using qln_test::gridsFromRows;
using qln_test::standingAt;

TEST(WalkRoute, TheFirstStepOfAShortestWayOrNoneOnAMapWithoutCells) {
  // From (1, 1): the corridor right and down to (3, 3), a wall between it and (1, 3).
  const MapGrids corridor = gridsFromRows({
      "#####",
      "#S..#",
      "###.#",
      "#S#S#",
      "#####",
  });
  struct Case {
    const char* what;
    MapGrids grids;
    int fromX, fromY, toX, toY;
    int step;
  } cases[] = {
      {"along the corridor", corridor, 1, 1, 3, 3, 0},
      {"back the way it came", corridor, 3, 3, 1, 1, 3},
      {"behind a wall", corridor, 1, 1, 1, 3, -1},
      {"a target off the map", corridor, 1, 1, 9, 9, -1},
      {"standing off the map", corridor, 7, 7, 1, 1, -1},
      {"a map whose files were refused", MapGrids{}, 2, 24, 3, 24, -1},
  };
  FakeStages stages;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ArcadeWalk::firstStepTo(standingAt(c.grids, c.fromX, c.fromY), stages.hooks(), c.toX, c.toY), c.step);
  }
}

}  // namespace
