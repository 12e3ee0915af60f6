/*
 * Checks that map layers turned into bytes read back the same, that damaged bytes are refused, and
 * that the game's loaders get the layers out of an archive. A grid set is filled one layer at a
 * time with the walk layer first, because its size is the one the two gate layers must match. The
 * results tell the cases apart: 0 for a layer read, -1 for refused bytes and -2 for an entry the
 * archive lacks. The last test works through the global QuillonEPLib, which it opens and resets
 * itself.
 */
#include "Story/MapFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Story/MapFixture.h"
#include "support/ArchiveFixture.h"

namespace {

std::vector<unsigned char> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

// Width, then height, four bytes each with the lowest byte first: header(257, 1) gives 01 01 00 00
// 01 00 00 00.
std::string header(uint32_t w, uint32_t h) {
  std::string out;
  for (uint32_t v : {w, h}) {
    for (int i = 0; i < 4; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  return out;
}

// The grids are indexed [x][y] while the rows read [y][x], so the two gates lie on the path cells
// (2,1) and (1,2). The value 60501 is above 32767 and would come back negative if a gate were read
// as signed 16 bits.
MapGrids sample() {
  MapGrids g = qln_test::gridsFromRows({"####", "#S.#", "#.S#", "####"});
  g.gateGrid[2][1] = 1010;
  g.gateGrid2[1][2] = 60501;
  return g;
}

TEST(MapFiles, WhatIsWrittenReadsBack) {
  const MapGrids g = sample();
  MapGrids read;
  for (MapLayer layer : {MAP_LAYER_WALK, MAP_LAYER_GATE, MAP_LAYER_GATE2}) {
    const std::string bytes = writeMapLayer(g, layer);
    // Eight bytes of header, then the 4 x 4 cells at the layer's own cell size.
    EXPECT_EQ(bytes.size(), 8u + 16u * mapCellBytes(layer));
    ASSERT_EQ(readMapLayer(read, layer, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "t"), 0);
  }
  EXPECT_EQ(read.walkGrid, g.walkGrid);
  EXPECT_EQ(read.gateGrid, g.gateGrid);
  EXPECT_EQ(read.gateGrid2, g.gateGrid2);
}

TEST(MapFiles, RefusesBadSizesAndLengthsAndLeavesABlankLayer) {
  const MapGrids g = sample();
  const std::string walk = writeMapLayer(g, MAP_LAYER_WALK);
  const std::string gate = writeMapLayer(g, MAP_LAYER_GATE);
  struct Case {
    const char* what;
    MapLayer layer;
    std::string bytes;
  };
  // Each entry is meant to fail for one reason. The wrongly sized ones have the length their own
  // header asks for, 257 cells of one byte, 4 * 3 * 2 = 24 and 5 * 4 * 2 = 40, so it is the size
  // that is refused and not the length.
  const Case cases[] = {
      {"empty", MAP_LAYER_WALK, ""},
      {"size only half there", MAP_LAYER_WALK, walk.substr(0, 6)},
      {"no columns", MAP_LAYER_WALK, header(0, 4)},
      {"too wide", MAP_LAYER_WALK, header(257, 1) + std::string(257, '\1')},
      {"cut short", MAP_LAYER_WALK, walk.substr(0, walk.size() - 1)},
      {"too long", MAP_LAYER_WALK, walk + '\0'},
      {"gates cut short", MAP_LAYER_GATE, gate.substr(0, gate.size() - 2)},
      {"gates of another size", MAP_LAYER_GATE, header(4, 3) + std::string(24, '\0')},
      {"second gates of another size", MAP_LAYER_GATE2, header(5, 4) + std::string(40, '\0')},
  };
  for (const Case& c : cases) {
    MapGrids read;
    // A good walk layer goes in first: it gives the gate cases a size to be held against, and lets
    // the walk cases show that a refusal wipes cells already read.
    ASSERT_EQ(readMapLayer(read, MAP_LAYER_WALK, reinterpret_cast<const unsigned char*>(walk.data()), walk.size(), "w"),
              0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(readMapLayer(read, c.layer, reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(),
                           "data/story/worldmap.mpw"),
              -1)
        << c.what;
    EXPECT_NE(testing::internal::GetCapturedStderr().find("data/story/worldmap.mpw"), std::string::npos) << c.what;
    // The refused layer is walls or no gates, in the size the walk grid gave.
    for (int x = 0; x < 4; x++) {
      for (int y = 0; y < 4; y++) {
        const int cell = c.layer == MAP_LAYER_WALK   ? read.walkAt(x, y)
                         : c.layer == MAP_LAYER_GATE ? read.gateAt(x, y)
                                                     : read.gate2At(x, y);
        EXPECT_EQ(cell, 0) << c.what;
      }
    }
  }
}

TEST(MapFiles, TheGameLoadersReadTheArchiveAndSurviveAMissingEntry) {
  const MapGrids g = sample();
  ASSERT_EQ(qln_test::buildTestArchive({{"data/story/worldmap.mpw", bytesOf(writeMapLayer(g, MAP_LAYER_WALK))},
                                        {"data/story/worldmap.mpa", bytesOf(writeMapLayer(g, MAP_LAYER_GATE))}},
                                       "test.eplib"),
            0);
  // The archive was built without the second gate layer, which the third load below needs to find
  // missing.
  QuillonEPLib = CreateLibData("test.eplib", true);
  MapGrids read;
  EXPECT_EQ(LoadMap(read, "data/story/worldmap.mpw"), 0);
  EXPECT_EQ(LoadAlterMap(read, "data/story/worldmap.mpa"), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadAlterMap2(read, "data/story/worldmap.mpa2"), -2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("worldmap.mpa2"), std::string::npos);
  EXPECT_EQ(read.walkGrid, g.walkGrid);
  EXPECT_EQ(read.gateGrid, g.gateGrid);
  // The sample has 60501 at this cell, so 0 shows that nothing was filled in.
  EXPECT_EQ(read.gate2At(1, 2), 0);

  MapGrids none;
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadMap(none, "data/story/nothing.mpw"), -2);
  // The text is dropped, but the call is still needed, since it ends the capture and gives stderr
  // back.
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(none.walkAt(2, 24), MAP_WALL);
  // The library is a global, so it is closed and emptied here to keep later tests from finding
  // this archive open.
  CloseHeader(&QuillonEPLib);
  QuillonEPLib = LibData{};
}

}  // namespace
