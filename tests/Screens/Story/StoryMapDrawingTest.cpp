// Pixel probes of the map's drawing with pictures of one flat colour each: what a probe
// finds tells which picture was drawn there.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Screens/Story/StoryMapDrawing.h"
#include "Screens/Story/StoryStatusBar.h"
#include "Story/MapFixture.h"
#include "Story/MapResults.h"
#include "support/VideoFixture.h"

namespace {

using qln_test::FakeStages;

// The caller owns the returned surface; the fixture hands each one to a picture slot or to the
// animation that holds it.
SDL_Surface* flat(int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = CreateBuffer(w, h);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
  return s;
}

// The scene holds pointers to the fixture's own walk, look and hooks, so a test changes those
// members in place and the next draw sees the change.
class MapDrawing : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    target = CreateBuffer(320, 240);
    p.mapAlterImage.reset(flat(512, 512, 0, 200, 0));
    p.objWood.reset(flat(16, 16, 200, 0, 0));
    // Eight frames of 16 by 32 fill the 128 by 32 strip set below; all share one colour, so a
    // probe does not depend on the current frame.
    p.objFire.reset(newAnimation(nullptr, 8, 16, 32, 1, 0, 0, 3));
    p.objFire->image = flat(128, 32, 255, 128, 0);
    // Red runs from 40 to 180 in steps of 20, which gives every icon a colour of its own.
    for (int i = 0; i < 8; i++) p.imgMiniElements[i].reset(flat(12, 12, 20 * i + 40, 0, 200));
    walk.grids = qln_test::gridsFromRows(std::vector<std::string>(32, std::string(32, '.')));
    scene.walk = &walk;
    scene.look = &look;
    scene.stages = &hooks;
    scene.alterAlpha = 255;
  }
  void TearDown() override {
    SDL_FreeSurface(target);
    VideoTest::TearDown();
  }
  // The colour at (x, y) after drawing the opened-path layer over black.
  Uint32 alterAt(int x, int y) {
    SDL_FillRect(target, nullptr, 0);
    // Fetched anew on each call, so a status the test has just changed counts in this draw.
    hooks = stages.hooks();
    drawMapAlter(target, p, scene, 0, 0);
    return GetPixel(target, x, y);
  }
  Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) { return SDL_MapRGB(target->format, r, g, b); }

  SDL_Surface* target = nullptr;
  StoryMapPictures p;
  FakeStages stages;
  MapStages hooks;
  MapWalk walk;
  MapLook look;
  MapScene scene{};
};

// A gate value is its stage's number times ten: 1010 opens with stage 101, while 1020 stays closed
// because 102 has no status here. Grids are indexed column first, so cell [3][1] is probed at x
// 48, y 16, plus 8 to reach its middle.
TEST_F(MapDrawing, AnOpenGateShowsThePathAndACellWithTwoGatesShowsWithEither) {
  walk.grids.gateGrid[1][1] = 1010;
  walk.grids.gateGrid[3][1] = 1020;
  walk.grids.gateGrid[5][1] = 1010;
  walk.grids.gateGrid2[5][1] = 1020;
  stages.status = {{101, 1}};
  EXPECT_EQ(alterAt(16 + 8, 16 + 8), rgb(0, 200, 0)) << "open";
  EXPECT_EQ(alterAt(48 + 8, 16 + 8), 0u) << "closed";
  EXPECT_EQ(alterAt(0 + 8, 0 + 8), 0u) << "no gate: the base picture's own";
  EXPECT_EQ(alterAt(80 + 8, 16 + 8), rgb(0, 200, 0)) << "one of two gates open";
  walk.posX = 4;
  walk.posY = 1;
  EXPECT_FALSE(CheckDir(walk, stages.hooks(), 0)) << "yet it cannot be entered";
}

TEST_F(MapDrawing, AnObstacleStandsUntilItsElementIsCleared) {
  // The wood gate at (16, 17) and the fire gate at (6, 21), both shown open.
  walk.grids.gateGrid[16][17] = 2040;
  walk.grids.gateGrid[6][21] = 1030;
  walk.viewX = 0;
  // The view starts 14 rows down, so map row 17 lands on screen row 3 and row 21 on row 7.
  walk.viewY = 16 * 14;
  stages.status = {{204, 1}, {103, 1}};
  EXPECT_EQ(alterAt(16 * 16 + 8, 16 * 3 + 8), rgb(200, 0, 0)) << "wood";
  EXPECT_EQ(alterAt(6 * 16 + 8, 16 * 7 + 8), rgb(255, 128, 0)) << "fire, on its cell";
  // The fire picture is 32 pixels high on a 16-pixel cell, so it also covers the cell above.
  EXPECT_EQ(alterAt(6 * 16 + 8, 16 * 6 + 8), rgb(255, 128, 0)) << "and 16 pixels higher";
  stages.status = {{204, 1}, {103, 1}, {405, 1}, {205, 1}};
  EXPECT_EQ(alterAt(16 * 16 + 8, 16 * 3 + 8), rgb(0, 200, 0));
  EXPECT_EQ(alterAt(6 * 16 + 8, 16 * 7 + 8), rgb(0, 200, 0));
}

TEST_F(MapDrawing, OpeningCellsFadeInOverThirtyFiveFrames) {
  // No stage has a status here, so the path can show only through the result being recorded.
  walk.grids.gateGrid[1][1] = 1010;
  scene.mapState = STORY_MAP_RECORDING;
  scene.resultCode = 1010;
  std::map<int, int> greens;
  for (int t : {0, 17, 35}) {
    scene.frameCounter = t;
    Uint8 r, g, b;
    SDL_GetRGB(alterAt(16 + 3, 16 + 14), target->format, &r, &g, &b);
    greens[t] = g;
  }
  EXPECT_LE(greens[0], 8);
  // At frame 17 of 35 the opacity is 255 * 17 / 35 = 123, which turns green 200 into about 96.
  EXPECT_NEAR(greens[17], 200 * 123 / 255, 12);
  EXPECT_GE(greens[35], 190);
}

TEST_F(MapDrawing, AnElementIconShowsOnlyOnceItsStageIsCleared) {
  StatusBarScene bar{};
  bar.stages = &hooks;
  bar.selection = -1;
  bar.newElement = -1;
  for (int i = 0; i < 7; i++) {
    stages.status = {{205 + 100 * i, 1}};
    // The bar is drawn without alterAt, so the hooks have to be refreshed here.
    hooks = stages.hooks();
    SDL_FillRect(target, nullptr, 0);
    drawStatusBar(target, p, bar);
    for (int k = 0; k < 8; k++) {
      // Icons sit in two rows of four, 12 pixels apart. The eighth is probed too, and must stay
      // absent for all seven stages, 205 to 805.
      const int x = k == 7 ? 218 : 182 + 12 * (k % 4), y = k == 7 ? 206 : 194 + 12 * (k / 4);
      EXPECT_EQ(GetPixel(target, x + 6, y + 6) == rgb(20 * k + 40, 0, 200), k == i) << i << " " << k;
    }
  }
}

TEST(MapStatusBar, TheColonBlinksEverySecondAndMinutesHaveTwoDigits) {
  char text[16];
  struct Case {
    uint32_t frames;
    const char* shown;
  };
  // Thirty frames make a second, and the colon shows in even seconds. The last case is 1 hour, 42
  // minutes and 31 frames, which falls in second 1, so a space replaces the colon.
  for (Case c : {Case{0, "0:00"}, Case{29, "0:00"}, Case{30, "0 00"}, Case{59, "0 00"}, Case{60, "0:00"},
                 Case{1800 * 9, "0:09"}, Case{108000 + 1800 * 42 + 31, "1 42"}}) {
    playTimeText(c.frames, text, sizeof text);
    EXPECT_STREQ(text, c.shown) << c.frames;
  }
  // The hundreds give the letter and the rest the two-digit number, so 816 becomes H16.
  stageCodeText(105, text, sizeof text);
  EXPECT_STREQ(text, "A05");
  stageCodeText(816, text, sizeof text);
  EXPECT_STREQ(text, "H16");
}

}  // namespace
