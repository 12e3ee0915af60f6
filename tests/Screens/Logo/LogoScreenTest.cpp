#include <gtest/gtest.h>

#include "Data/Globals.h"
#include "FrameRateControl.h"
#include "Screens/Logo/LogoScreen.h"
#include "support/ManagerFixture.h"

namespace {

class LogoScreenTest : public qln_test::ManagerTest {};

TEST_F(LogoScreenTest, LoadsTheSharedAssetsAndShowsItsStillAtThirtyFramesPerSecond) {
  auto* logo = new LogoScreen(10, 10);
  EXPECT_EQ(frameRateControl.fps, 40);
  EXPECT_FALSE(images_loaded);
  mgr->addScreen(logo);
  ASSERT_NE(logo->still, nullptr);
  EXPECT_TRUE(images_loaded);
  EXPECT_NE(sprBlocks[0], nullptr);  // the shared assets, for every later screen
  EXPECT_EQ(frameRateControl.fps, 30);
  runFrames(3);
  EXPECT_EQ(mgr->getTopScreen(), logo);

  SDL_Surface* expected = SDL_DisplayFormat(logo->still);
  ASSERT_NE(expected, nullptr);
  for (int y = 0; y < 240; y += 7)
    for (int x = 0; x < 320; x += 7) {
      const Uint16 want = reinterpret_cast<Uint16*>(static_cast<Uint8*>(expected->pixels) + y * expected->pitch)[x];
      const Uint16 got = reinterpret_cast<Uint16*>(static_cast<Uint8*>(video->pixels) + y * video->pitch)[x];
      ASSERT_EQ(got, want) << x << "," << y;
    }
  SDL_FreeSurface(expected);
}

}  // namespace
