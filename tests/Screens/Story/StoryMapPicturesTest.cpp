// The built map pictures against the shipped map: the opened-path picture differs from
// the base picture on every gated cell and nowhere else, so the opened paths fading
// while the heroine idles never change an always-open part of the map.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Story/MapSource.h"
#include "support/TestPaths.h"
#include "support/VideoFixture.h"

namespace {

class MapPictures : public qln_test::VideoTest {};

bool sameCell(SDL_Surface* a, SDL_Surface* b, int cx, int cy) {
  for (int y = cy * 16; y < cy * 16 + 16; y++) {
    for (int x = cx * 16; x < cx * 16 + 16; x++) {
      if (GetPixel(a, x, y) != GetPixel(b, x, y)) return false;
    }
  }
  return true;
}

TEST_F(MapPictures, TheOpenedPathsDifferOnlyOnGatedCells) {
  std::ifstream in(QLN_SOURCE_DIR "/content/story/worldmap.txt");
  std::stringstream text;
  text << in.rdbuf();
  MapSource map;
  std::string error;
  ASSERT_TRUE(compileMapSource(text.str(), &map, &error)) << error;
  SDL_Surface* base = LoadImage(qln_test::buildPath("content/files/sprites/story/story_map.png").c_str());
  SDL_Surface* opened = LoadImage(qln_test::buildPath("content/files/sprites/story/story_map_alter.png").c_str());
  ASSERT_NE(base, nullptr);
  ASSERT_NE(opened, nullptr);
  ASSERT_EQ(base->w, 512);
  ASSERT_EQ(opened->w, 512);
  ASSERT_EQ(opened->h, base->h);
  for (int cx = 0; cx < map.width; cx++) {
    for (int cy = 0; cy < map.height; cy++) {
      const bool gated = map.grids.walkAt(cx, cy) != MAP_WALL &&
                         (map.grids.gateAt(cx, cy) != 0 || map.grids.gate2At(cx, cy) != 0);
      EXPECT_EQ(sameCell(base, opened, cx, cy), !gated) << cx << "," << cy;
    }
  }
  SDL_FreeSurface(base);
  SDL_FreeSurface(opened);
}

}  // namespace
