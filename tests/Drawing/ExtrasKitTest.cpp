#include "Drawing/ExtrasKit.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtrasKitTest, TheLogoCycleFadesEachPictureInAndOutAndMovesOnAfterItsLastFrame) {
  struct Case {
    int counter, alpha;
  };
  const Case cases[] = {{0, 0},       {10, 120},  {19, 228},  {20, 255},  {150, 255},
                        {151, 243},   {169, 27},  {1005, 60}, {2160, 135}};
  for (const Case& c : cases) EXPECT_EQ(logoCycleAlpha(LogoCycle{c.counter}), c.alpha) << c.counter;

  LogoCycle cycle{169};
  advanceLogoCycle(cycle);
  EXPECT_EQ(cycle.counter, 1000);
  cycle.counter = 1169;
  advanceLogoCycle(cycle);
  EXPECT_EQ(cycle.counter, 2000);
  cycle.counter = 2169;
  advanceLogoCycle(cycle);
  EXPECT_EQ(cycle.counter, 0);
}

TEST(ExtrasKitTest, ASlideThatChangesFadesOutShowsNothingAndFadesIn) {
  const int expected[] = {255, 205, 155, 105, 55, -1, 50, 100, 150, 200, 250};
  for (int step = 0; step <= 10; step++) EXPECT_EQ(slideChangeAlpha(step), expected[step]) << step;
}

TEST(ExtrasKitTest, TabTitlesSlidePastEachOtherInTheDirectionOfTheKey) {
  const TabSlide right = tabSlideAt(36, 1, true);
  EXPECT_EQ(right.oldX, 26);
  EXPECT_EQ(right.newX, 86);
  EXPECT_EQ(right.oldAlpha, 205);
  EXPECT_EQ(right.newAlpha, 50);
  const TabSlide left = tabSlideAt(192, 5, false);
  EXPECT_EQ(left.oldX, 242);
  EXPECT_EQ(left.newX, 182);
  EXPECT_EQ(left.oldAlpha, 5);
  EXPECT_EQ(left.newAlpha, 250);
}

TEST(ExtrasKitTest, TheUpAndDownMarksShowForThreeFrames) {
  ListMarks marks{0, 0};
  markUp(marks);
  for (int f = 0; f < 3; f++) {
    EXPECT_GT(marks.up, 0) << f;
    stepListMarks(marks);
  }
  EXPECT_EQ(marks.up, 0);
  EXPECT_EQ(marks.down, 0);
}

}  // namespace
