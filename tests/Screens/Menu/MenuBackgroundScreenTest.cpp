/*
 * Checks the menu backdrop first as a bare alpha formula, then as whole frames run through the
 * screen manager and read back as pixels from `video`. The pixel tests depend on the number of
 * `process` calls, since the phase moves on by one a frame once the first has shown phase 0.
 */
#include <gtest/gtest.h>

#include "Drawing/DrawingHelpers.h"
#include "Screens/Menu/MenuBackgroundScreen.h"
#include "support/ManagerFixture.h"

namespace {

class MenuBackgroundScreenTest : public qln_test::ManagerTest {};

TEST(MenuBackgroundTileAlpha, FadesDownToPhaseThirtyAndBackUp) {
  // Down 4 a phase, then up 3: 255 - 4 * 30 = 135 at phase 30, and 135 + 3 * 29 = 222 at 59.
  const struct {
    int phase, alpha;
  } cases[] = {{0, 255}, {1, 251}, {30, 135}, {31, 138}, {59, 222}, {-1, 255}};
  for (const auto& c : cases) EXPECT_EQ(MenuBackgroundScreen::tileAlpha(c.phase), c.alpha) << c.phase;
}

TEST_F(MenuBackgroundScreenTest, TilesDriftDiagonallyOverTheBlueGroundInASixtyFrameCycle) {
  auto* background = new MenuBackgroundScreen();
  SDL_Surface* tile = CreateBuffer(16, 16);
  SDL_FillRect(tile, nullptr, SDL_MapRGB(tile->format, 248, 248, 248));
  background->tile.reset(tile);
  mgr->addScreen(background);
  const Uint32 ground = SDL_MapRGB(video->format, 110, 110, 213), white = SDL_MapRGB(video->format, 248, 248, 248);

  mgr->process();
  EXPECT_EQ(background->phase, 0);
  // Row 1, tile 1 of its diagonal: (60, 0) to (75, 15) at full alpha.
  EXPECT_EQ(GetPixel(video, 60, 0), white);
  EXPECT_EQ(GetPixel(video, 75, 15), white);
  EXPECT_EQ(GetPixel(video, 50, 5), ground);
  EXPECT_EQ(GetPixel(video, 76, 5), ground);

  mgr->process(), mgr->process();
  EXPECT_EQ(background->phase, 2);
  // The tile now spans (59, 1) to (74, 16), so its old right column and top row are ground again.
  EXPECT_NE(GetPixel(video, 59, 16), ground);  // one pixel left and down, a little fainter
  EXPECT_EQ(GetPixel(video, 75, 5), ground);
  EXPECT_EQ(GetPixel(video, 65, 0), ground);

  // 2 + 58 = 60, which wraps to phase 0.
  for (int i = 0; i < 58; i++) mgr->process();
  EXPECT_EQ(background->phase, 0);
}

TEST_F(MenuBackgroundScreenTest, WithoutATileOnlyTheGroundIsDrawn) {
  mgr->addScreen(new MenuBackgroundScreen());
  mgr->process();
  EXPECT_EQ(GetPixel(video, 65, 5), SDL_MapRGB(video->format, 110, 110, 213));
}

}  // namespace
