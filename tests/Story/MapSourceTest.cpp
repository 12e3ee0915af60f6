/*
 * Checks the compiler that turns the world map's text into nodes and grids, and the rules a
 * finished map must keep. The text goes through compileMapSource, which either fills a MapSource
 * or gives an error for a layout it cannot build. A map that compiles can still break rules, and
 * checkMapSource lists those faults, while checkMapStages compares the nodes with the game's stage
 * table. The fixtures mostly take one small sound map and change a single thing in it. The last
 * test puts the real map through all of this and through the layer files the game reads.
 */
#include "Story/MapSource.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "Story/MapWalk.h"

namespace {

// Home, three stages in a row and 102's secret loop round to 103.
const char* const kBase =
    "size 32 32\n"
    "home 2 24\n"
    "stage 101 4 24\n"
    "stage 102 6 24 gate 1010 special\n"
    "stage 103 8 24 gate 1020\n"
    "link home 101\n"
    "link 101 102 gate 1010\n"
    "link 102 103 gate 1020\n"
    "link 101 103 gate 1021 via 4 25  4 26  5 26  6 26  7 26  8 26  8 25\n";

std::vector<std::string> faultsOf(const MapSource& m) {
  std::vector<std::string> faults;
  std::string report;
  checkMapSource(m, &faults, &report);
  return faults;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the test goes on with whatever was filled in.
MapSource compiled(const std::string& text) {
  MapSource m;
  std::string error;
  EXPECT_TRUE(compileMapSource(text, &m, &error)) << error;
  return m;
}

// A part that is not found means the fixture no longer fits the base text. That is reported, and
// the text comes back unchanged, because erase would throw at npos.
std::string without(std::string text, const std::string& part) {
  const size_t at = text.find(part);
  EXPECT_NE(at, std::string::npos) << part;
  return at == std::string::npos ? text : text.erase(at, part.size());
}

// A corridor from 103 along row 24 and up column 30 to a stage 813 at (30, 4), and the
// ending place above it behind gate `endingGate`.
std::string withEnding(int endingGate) {
  std::ostringstream s;
  s << kBase << "stage 813 30 4 gate 1030\nplace ending 30 2 gate " << endingGate << "\nlink 103 813 gate 1030 via";
  // Starts at 9, right beside 103 at (8,24). The corridor turns a corner, so its cells have to be
  // listed.
  for (int x = 9; x <= 30; x++) s << " " << x << " 24";
  // Stops at 5, the cell just below 813 at (30,4).
  for (int y = 23; y >= 5; y--) s << " 30 " << y;
  s << "\nlink 813 ending gate " << endingGate << "\n";
  return s.str();
}

TEST(MapSource, ASmallMapKeepsEveryRule) {
  const MapSource m = compiled(kBase);
  EXPECT_EQ(faultsOf(m), std::vector<std::string>{});
  // No line of the text names (5,24). The link from 101 to 102 runs along one row, so the compiler
  // fills the cell between them and gives it the link's gate.
  EXPECT_EQ(m.grids.walkAt(5, 24), MAP_PATH);
  EXPECT_EQ(m.grids.gateAt(5, 24), 1010);
  EXPECT_EQ(m.grids.gateAt(6, 26), 1021);
  EXPECT_EQ(m.grids.walkAt(6, 24), MAP_STOP);
  // 8130 is the plain clear of 813, the gate the ending needs. Since this map passes, the "ending
  // early" case below can fail for its gate alone.
  EXPECT_EQ(faultsOf(compiled(withEnding(8130))), std::vector<std::string>{});
}

TEST(MapSource, EachRuleRefusesItsFixture) {
  struct Case {
    const char* rule;
    std::string source;
    std::function<void(MapSource&)> edit;  // a fault only a changed grid can show
    const char* fault;
  };
  const std::string base = kBase;
  // Most faults follow from one changed line. Without the link from 102 to 103, for example, 103
  // is left with the loop gated 1021, a special clear. Without that loop, the special objective of
  // 102 opens nothing.
  const Case cases[] = {
      {"border", base + "stage 104 2 31 gate 1010\n", nullptr, "border cell (2,31) is not a wall"},
      {"stop cell off its place", base + "place shop 5 18 gate 1010\n", nullptr, "stop cell (5,18) is no place"},
      {"mixed corridor", base, [](MapSource& m) { m.grids.gateGrid[7][26] = 1020; },
       "corridor through (4,25) carries different gates"},
      {"element gate in a long corridor",
       base + "stage 104 6 22 gate 1020\nstage 105 8 20 gate 1040\nlink 102 104 gate 1020\n"
              "link 104 105 gate 1040 via 6 21  6 20  7 20\n",
       nullptr, "element gate (6,21) is neither a one-cell link nor in a corridor gated 2050"},
      {"dead end", base, [](MapSource& m) { m.grids.walkGrid[1][24] = MAP_PATH; }, "dead end at (1,24)"},
      {"stage without gate", without(base, "stage 103 8 24 gate 1020\n") + "stage 103 8 24\n", nullptr, "stage 103 has no gate"},
      {"gate of no stage", base + "stage 104 10 24 gate 1023\nlink 103 104 gate 9990\n", nullptr,
       "gate 1023 at (10,24) names no stage"},
      {"unreachable", base + "stage 104 12 24 gate 1030\n", nullptr, "stage 104 is never reached"},
      {"special only", without(base, "link 102 103 gate 1020\n"), nullptr,
       "stage 103 is reached only through a special objective"},
      {"secret world early",
       base + "stage 610 10 24 gate 1030\nstage 701 12 24 gate 1030\nlink 103 610 gate 1030\n"
              "link 610 701 gate 1030\n",
       nullptr, "stage 701 opens before 610"},
      {"ending early", withEnding(1030), nullptr, "the ending place opens before 813"},
      {"special opening nothing", without(base, "link 101 103 gate 1021 via 4 25  4 26  5 26  6 26  7 26  8 26  8 25\n"),
       nullptr, "special stage 102 opens no cell"},
  };
  for (const Case& c : cases) {
    MapSource m = compiled(c.source);
    // A null edit makes an empty std::function, which tests as false here and would throw if it
    // were called.
    if (c.edit) c.edit(m);
    bool found = false;
    // One change can raise more than one fault, so the expected text is looked for anywhere in the
    // list.
    for (const std::string& f : faultsOf(m)) found = found || f.find(c.fault) != std::string::npos;
    EXPECT_TRUE(found) << c.rule << ": " << testing::PrintToString(faultsOf(m));
  }
}

TEST(MapSource, RefusesSourcesItCannotLayOut) {
  struct Case {
    std::string source;
    const char* error;
  };
  const Case cases[] = {
      {"home 2 24\n", "no size line"},
      {"size 300 2\n", "line 1: the size is 1 to 256"},
      {std::string(kBase) + "link 101 999\n", "line 10: a link to an unknown node 999"},
      {std::string(kBase) + "stage 104 8 20 gate 1010\nlink 101 104 gate 1010\n", "nodes not in line need via cells"},
      {std::string(kBase) + "stage 104 6 22 gate 1010\nlink 104 103 gate 1010 via 7 22  9 22\n",
       "the corridor breaks at (9,22)"},
      {std::string(kBase) + "stage 104 6 28 gate 1010\nlink 102 104 gate 1010\n", "the corridor crosses (6,26)"},
      {std::string(kBase) + "stage 101 9 9\n", "101 is listed twice"},
  };
  for (const Case& c : cases) {
    MapSource m;
    std::string error;
    EXPECT_FALSE(compileMapSource(c.source, &m, &error)) << c.error;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

TEST(MapSource, TheShippedMapReadsBackThroughTheGameLoader) {
  std::ifstream in(QLN_SOURCE_DIR "/content/story/worldmap.txt");
  std::stringstream text;
  text << in.rdbuf();
  const MapSource m = compiled(text.str());
  EXPECT_EQ(faultsOf(m), std::vector<std::string>{});
  std::vector<std::string> stageFaults;
  checkMapStages(m, &stageFaults);
  EXPECT_EQ(stageFaults, std::vector<std::string>{}) << "the stages stand where the stage table puts them";
  // An empty list alone could also come from a check that finds nothing, so a copy with two nodes
  // changed shows that both kinds of difference are reported.
  MapSource drifted = m;
  for (MapNode& n : drifted.nodes) {
    if (n.stageId == 102) n.x = 7;
    if (n.stageId == 103) n.special = false;
  }
  stageFaults.clear();
  checkMapStages(drifted, &stageFaults);
  EXPECT_EQ(stageFaults, (std::vector<std::string>{
                             "stage 102 lies at (7,24), the stage table puts it at (6,24)",
                             "stage 103 has a special objective the map does not mark"}));
  EXPECT_EQ(m.width, 32);
  EXPECT_EQ(m.height, 32);
  MapGrids read;
  // The walk layer must come first, as the gate layers are held to its size.
  for (MapLayer layer : {MAP_LAYER_WALK, MAP_LAYER_GATE, MAP_LAYER_GATE2}) {
    const std::string bytes = writeMapLayer(m.grids, layer);
    ASSERT_EQ(readMapLayer(read, layer, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "map"), 0);
  }
  EXPECT_EQ(read.walkGrid, m.grids.walkGrid);
  EXPECT_EQ(read.gateGrid, m.grids.gateGrid);
  EXPECT_EQ(read.gateGrid2, m.grids.gateGrid2);
  // The cells the game fixes: home, the places and the five element gates.
  EXPECT_EQ(read.walkAt(MAP_HOME_X, MAP_HOME_Y), MAP_STOP);
  // The game has these positions in its own tables, so a place moved in the map text alone would
  // no longer be on a stop cell.
  for (const MapPlace& p : mapPlaces) EXPECT_EQ(read.walkAt(p.x, p.y), MAP_STOP) << p.name;
  // Unlike the places, an element gate lies on a path cell between stops.
  for (const MapHardGate& g : mapHardGates) {
    EXPECT_EQ(read.walkAt(g.x, g.y), MAP_PATH) << g.stageId;
    EXPECT_NE(read.gateAt(g.x, g.y), 0) << "the obstacle shows only on an opened cell";
  }
}

}  // namespace
