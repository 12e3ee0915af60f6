/*
 * Checks the tile effect in two ways: by the position of single tiles after a given number of
 * steps, and by the pixels shown when the manager runs it over two painted screens. Positions are
 * relative to a quarter of the screen.
 */
#include <gtest/gtest.h>

#include "Screens/Effects/MiniRects.h"
#include "Screens/Effects/TransitionFixture.h"

namespace {

using qln_test::PaintedScreen;

class MiniRectsTest : public qln_test::TransitionTest {};

// A tile moves linearly between (-40, -30) and its home at 40 * column, 30 * row; tile 6 is column
// 2, row 1, so (80, 30). Tile 15 covers 160 x 120 in 20 steps, so one step takes it to (-32, -24).
// Step 25 shows that it stays home afterwards.
TEST_F(MiniRectsTest, TilesTravelBetweenTheCornerAndTheirHomesInTheGivenSteps) {
  const struct {
    bool flyIn;
    int tile, steps;
    double x, y;
  } cases[] = {
      {true, 15, 0, -40, -30},  {true, 15, 1, -32, -24},    {true, 15, 10, 40, 30}, {true, 15, 20, 120, 90},
      {true, 15, 25, 120, 90},  {true, 0, 1, -38, -28.5},   {true, 0, 20, 0, 0},    {true, 6, 20, 80, 30},
      {false, 15, 0, 120, 90},  {false, 15, 20, -40, -30},  {false, 0, 3, -6, -4.5},
  };
  for (const auto& c : cases) {
    MiniRects effect(1, 0, 1, c.flyIn, 20);
    for (int i = 0; i < c.steps; i++) effect.process();
    EXPECT_DOUBLE_EQ(effect.pos[c.tile][0], c.x) << c.flyIn << " tile " << c.tile << " step " << c.steps;
    EXPECT_DOUBLE_EQ(effect.pos[c.tile][1], c.y) << c.flyIn << " tile " << c.tile << " step " << c.steps;
    EXPECT_EQ(effect.finished(), c.steps >= 20);
  }
}

TEST_F(MiniRectsTest, EachQuarterComesFromItsOwnCornerWithItsOwnPartOfThePicture) {
  const Uint32 left = colour(kOld), right = colour(kNew), beneath = colour(kWall);
  mgr->addScreen(new PaintedScreen("base", &log, beneath));
  mgr->addScreen(new PaintedScreen("next", &log, left, right));
  mgr->setEffect(new MiniRects(1, 0, 0, true, 20));
  for (int frame = 0; frame < 10; frame++) mgr->process();
  // Half-way, tile (0, 0) of each quarter lies 20 x 15 pixels into its corner.
  EXPECT_EQ(shown(5, 5), left);
  EXPECT_EQ(shown(314, 5), right);
  EXPECT_EQ(shown(5, 234), left);
  EXPECT_EQ(shown(314, 234), right);
  // Tile 15, the farthest in, has only reached (40, 30), so the centre is still uncovered.
  EXPECT_EQ(shown(160, 120), beneath);
  for (int frame = 10; frame < 20; frame++) mgr->process();
  EXPECT_EQ(mgr->effect, nullptr);
  EXPECT_EQ(shown(150, 120), left);
  EXPECT_EQ(shown(170, 120), right);
}

}  // namespace
