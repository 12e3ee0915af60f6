#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Screens/Effects/SliceFade.h"
#include "Screens/Effects/TransitionFixture.h"

namespace {

using qln_test::PaintedScreen;

class SliceFadeTest : public qln_test::TransitionTest {
 protected:
  int count(const std::string& entry) { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
};

TEST_F(SliceFadeTest, ClosesOverTheLiveScreensHoldsBlackAndOpensOnTheFrozenOneThenRemovesTwoBelowIt) {
  const Uint32 black = colour(kBlack);
  // A bottom screen, two match screens and the screen just pushed over them, which
  // leaves its right half see-through.
  mgr->addScreen(new PaintedScreen("base", &log, colour(kWall)));
  mgr->addScreen(new PaintedScreen("arena", &log, colour(kStrip)));
  mgr->addScreen(new PaintedScreen("mode", &log, colour(kOld)));
  mgr->addScreen(new PaintedScreen("next", &log, colour(kNew), PaintedScreen::kUnpainted));
  log.clear();
  mgr->setEffect(new SliceFade(1, 0, 2, 14));  // 14 runs as 15
  ASSERT_EQ(log, (qln_test::CallLog{"next:draw"}));  // the still picture, taken once
  log.clear();

  for (int frame = 1; frame <= 18; frame++) {
    mgr->process();
    const bool blackFrame = shown(100, 100) == black && shown(250, 100) == black;
    EXPECT_EQ(blackFrame, frame >= 8 && frame <= 11) << frame;
    // The live screens close under the slices.
    if (frame == 4) {
      EXPECT_EQ(shown(60, 100), colour(kOld));
    }
    ASSERT_EQ(mgr->effect == nullptr, frame == 18) << frame;
  }
  // The last frame shows the still picture with the live screens in its see-through half.
  EXPECT_EQ(shown(100, 100), colour(kNew));
  EXPECT_EQ(shown(250, 100), colour(kOld));

  // Frozen throughout: the captured screen was neither run nor drawn; the screens
  // beneath were only drawn; the two under the captured one went, with no focus calls.
  EXPECT_EQ(count("next:process") + count("next:draw") + count("next:postProcess"), 0);
  EXPECT_EQ(count("base:draw"), 18);
  EXPECT_EQ(count("base:process") + count("base:postProcess"), 0);
  EXPECT_EQ(count("arena:removed") + count("mode:removed"), 2);
  EXPECT_EQ(count("base:gainFocus") + count("next:gainFocus"), 0);
  ASSERT_EQ(mgr->stack->size(), 2);
  EXPECT_EQ(static_cast<qln_test::RecordingScreen*>(mgr->getScreen(0))->id, "base");
  EXPECT_EQ(static_cast<qln_test::RecordingScreen*>(mgr->getTopScreen())->id, "next");

  // The next frame runs the stack as usual.
  log.clear();
  mgr->process();
  EXPECT_EQ(count("next:process"), 1);
  EXPECT_EQ(count("base:process"), 1);
}

TEST_F(SliceFadeTest, FramesWithoutPicturesKeepTheSameEighteenFrames) {
  mgr->drawing = false;
  mgr->addScreen(new PaintedScreen("below", &log, colour(kOld)));
  mgr->addScreen(new PaintedScreen("next", &log, colour(kNew)));
  mgr->setEffect(new SliceFade(1, 0, 1, 15));
  for (int frame = 1; frame < 18; frame++) {
    mgr->process();
    ASSERT_NE(mgr->effect, nullptr) << frame;
  }
  mgr->process();
  EXPECT_EQ(mgr->effect, nullptr);
  EXPECT_EQ(mgr->stack->size(), 1);
}

}  // namespace
