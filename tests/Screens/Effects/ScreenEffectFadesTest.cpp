#include <gtest/gtest.h>

#include "Screens/Effects/ScreenEffectFades.h"
#include "Screens/Effects/TransitionFixture.h"

namespace {

using qln_test::PaintedScreen;

class ScreenEffectFadesTest : public qln_test::TransitionTest {
 protected:
  // base (kWall) under a (kOld) under b (kNew in its left half only).
  void pushThree() {
    mgr->addScreen(new PaintedScreen("base", &log, colour(kWall)));
    mgr->addScreen(new PaintedScreen("a", &log, colour(kOld)));
    mgr->addScreen(new PaintedScreen("b", &log, colour(kNew), PaintedScreen::kUnpainted));
  }
  std::string idAt(int i) { return static_cast<qln_test::RecordingScreen*>(mgr->getScreen(i))->id; }
};

TEST_F(ScreenEffectFadesTest, AlphaCountsUpOrDownOverTheFramesAndTheNamedScreensGoAtTheEnd) {
  ScreenEffectFadeIn in(10);
  ScreenEffectMultipleFadeOut out(2, 2, 4);
  const int inAlpha[] = {0, 25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 255};
  const int outAlpha[] = {255, 192, 128, 64, 0, 0};
  for (int step = 0; step < 12; step++) {
    EXPECT_EQ(in.alpha(), inAlpha[step]) << step;
    EXPECT_EQ(in.finished(), step >= 10);
    if (step < 6) {
      EXPECT_EQ(out.alpha(), outAlpha[step]) << step;
    }
    in.process();
    out.process();
  }
  EXPECT_EQ(in.numberOfScreensRequiered(), 1);
  EXPECT_EQ(in.removeScreensWhenFinished() + in.removeOtherScreensWhenFinished(), 0);

  // Fading in over the screen beneath, which goes at the end.
  pushThree();
  mgr->setEffect(new ScreenEffectMultipleFadeIn(1, 1, 4));
  mgr->process();
  EXPECT_NE(shown(100, 100), colour(kNew));
  mgr->process(), mgr->process(), mgr->process();
  EXPECT_EQ(mgr->effect, nullptr);
  EXPECT_EQ(shown(100, 100), colour(kNew));
  EXPECT_EQ(shown(250, 100), colour(kOld));  // the live screen under the see-through half
  ASSERT_EQ(mgr->stack->size(), 2);
  EXPECT_EQ(idAt(0), "base");
  EXPECT_EQ(idAt(1), "b");
}

TEST_F(ScreenEffectFadesTest, FadingOutTheTopTwoRemovesThemAndShowsWhatLiesBeneath) {
  pushThree();
  mgr->setEffect(new ScreenEffectMultipleFadeOut(2, 2, 3));
  mgr->process();
  EXPECT_NE(shown(100, 100), colour(kWall));
  mgr->process(), mgr->process();
  EXPECT_EQ(shown(100, 100), colour(kWall));
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(idAt(0), "base");
  EXPECT_EQ(log.back(), "base:gainFocus");
}

TEST_F(ScreenEffectFadesTest, TheDoubleFadeBringsInOneScreenAfterTheOther) {
  const struct {
    bool order;
    int firstFrames;
    Uint32 left, right;  // once the first screen has faded in
  } cases[] = {
      // The upper screen first (3 frames); the lower one is not drawn yet.
      {true, 3, colour(kNew), colour(kWall)},
      // The lower screen first (2 frames), then drawn plainly over the upper one.
      {false, 2, colour(kOld), colour(kOld)},
  };
  for (const auto& c : cases) {
    pushThree();
    mgr->setEffect(new ScreenEffectDoubleFadeIn(3, 2, c.order));
    for (int frame = 0; frame < c.firstFrames; frame++) mgr->process();
    EXPECT_EQ(shown(100, 100), c.left) << c.order;
    EXPECT_EQ(shown(250, 100), c.right) << c.order;
    while (mgr->effect != nullptr) mgr->process();
    // Both plainly, the lower first.
    EXPECT_EQ(shown(100, 100), colour(kNew));
    EXPECT_EQ(shown(250, 100), colour(kOld));
    EXPECT_EQ(mgr->stack->size(), 3);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

}  // namespace
