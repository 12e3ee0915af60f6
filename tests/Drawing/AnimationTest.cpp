/*
 * Draws counter-driven strip animations and reads back which frame appeared each time. The tests
 * pin down how ticks and pause set the length of a cycle, that slots count separately, and which
 * single frames can be drawn. strip5 builds the animation, and run advances slot 0 and collects
 * the frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drawing/Animation.h"
#include "Drawing/StripFixture.h"

namespace {

class AnimationTest : public qln_test::StripTest {
 protected:
  Animation strip5(int ticks, int pause, int dir = 1) {
    makeStrip(5, dir == 1);
    // No picture is named here, so the fixture's strip is put in afterwards.
    Animation a = newAnimation(nullptr, 5, kFrame, kFrame, dir, 0, pause, ticks);
    a.image = strip;
    return a;
  }

  // Runs n advancing draws on slot 0 and gives the frame each one showed.
  std::vector<int> run(Animation& a, int n) {
    std::vector<int> shown;
    for (int i = 0; i < n; i++) {
      RunAnimation(target, &a, 0, 0);
      shown.push_back(takeDrawnFrame());
    }
    return shown;
  }
};

TEST_F(AnimationTest, FramesLastTicksDrawsAndTheLastOneDrawWithoutPause) {
  Animation a = strip5(2, 0);
  std::vector<bool> ended;
  std::vector<int> shown;
  for (int i = 0; i < 10; i++) {
    RunAnimation(target, &a, 0, 0);
    shown.push_back(takeDrawnFrame());
    ended.push_back(AnimationEnded(&a));
  }
  // A cycle has 5 + pause steps of ticks draws each, but its last step is a single draw: 4 x 2 + 1
  // = 9, so the tenth draw shows frame 0 again.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 0}));
  EXPECT_EQ(ended, (std::vector<bool>{false, false, false, false, false, false, false, false, true, false}));
}

TEST_F(AnimationTest, PauseRestsOnFrameZero) {
  Animation a = strip5(3, 25);
  std::vector<int> want;
  for (int f = 0; f < 5; f++) want.insert(want.end(), 3, f);
  // 5 + 25 = 30 steps make 29 x 3 + 1 = 88 draws. The frames take 15 of them, which leaves 73 on
  // frame 0.
  want.insert(want.end(), 73, 0);
  want.insert(want.end(), {0, 0, 0, 1});  // the next cycle
  EXPECT_EQ(run(a, 15 + 73 + 4), want);
}

TEST_F(AnimationTest, StackedStripsAndZeroTicks) {
  // 0 ticks act like 1, and direction 0 reads the frames from a stacked strip.
  Animation a = strip5(0, 0, 0);
  EXPECT_EQ(run(a, 6), (std::vector<int>{0, 1, 2, 3, 4, 0}));
}

TEST_F(AnimationTest, SlotsCountApartAndResetRestartsAtFrameZero) {
  Animation a = strip5(1, 0);
  run(a, 3);
  RunAnimationArray(target, &a, 0, 0, true, 1);
  EXPECT_EQ(takeDrawnFrame(), 0);
  // Slot 0 drew frames 0, 1 and 2 and still stands at 2 after the draw on slot 1.
  EXPECT_EQ(a.counter[0], 2);

  AnimationReset(&a);
  RunAnimation(target, &a, 0, 0, false);
  EXPECT_EQ(takeDrawnFrame(), 0);
  EXPECT_EQ(run(a, 2), (std::vector<int>{0, 1}));
}

TEST_F(AnimationTest, DrawFrameRefusesFramesOutsideTheStripAndAddsTheShake) {
  Animation a = strip5(1, 0);
  EXPECT_EQ(DrawFrame(target, &a, -1, 0, 0), 0);
  EXPECT_EQ(DrawFrame(target, &a, 5, 0, 0), 0);
  EXPECT_EQ(takeDrawnFrame(), -1);
  EXPECT_EQ(DrawFrame(target, &a, 4, 0, 0), 1);
  EXPECT_EQ(takeDrawnFrame(), 4);
  // The offset is added to y, so -kFrame + kFrame lands at 0. It is global and must go back to 0
  // for the tests that follow.
  g_DrawOffset = kFrame;
  DrawFrame(target, &a, 4, 0, -kFrame);
  g_DrawOffset = 0;
  EXPECT_EQ(takeDrawnFrame(), 4);
}

TEST_F(AnimationTest, WithoutAStripTheCountersStillAdvance) {
  Animation a = newAnimation(nullptr, 3, kFrame, kFrame, 1, 0, 0, 1);
  a.image = nullptr;
  EXPECT_EQ(RunAnimation(target, &a, 0, 0), 1);
  EXPECT_EQ(RunAnimation(target, &a, 0, 0), 1);
  EXPECT_EQ(a.counter[0], 1);
  EXPECT_EQ(takeDrawnFrame(), -1);
}

}  // namespace
