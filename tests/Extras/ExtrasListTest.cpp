#include "Extras/ExtrasList.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtrasListTest, PagingMovesByUpToFiveRowsAndStopsAtTheLastFullWindow) {
  struct Case {
    int count, firstRow, selected;
    bool down;
    int moved, firstAfter, selectedAfter;
  };
  const Case cases[] = {
      {12, 0, 0, true, 5, 5, 5},   // a whole page
      {12, 5, 6, true, 2, 7, 8},   // up to the last window, 12 - 5
      {12, 7, 9, true, 0, 7, 9},   // nothing further
      {12, 7, 9, false, 5, 2, 4},  // back up a page
      {12, 2, 4, false, 2, 0, 2},  // and to the top
      {5, 0, 0, true, 0, 0, 0},    // a list that fits does not page
      {5, 0, 3, false, 0, 0, 3},
      {0, 0, 0, true, 0, 0, 0},    // nor does an empty one
  };
  for (const Case& c : cases) {
    ExtrasList list = newExtrasList(5, 2);
    list.firstRow = c.firstRow;
    list.selected = c.selected;
    const int moved = c.down ? pageDown(list, c.count) : pageUp(list, c.count);
    EXPECT_EQ(moved, c.moved) << c.count << " rows from " << c.firstRow << (c.down ? " down" : " up");
    EXPECT_EQ(list.firstRow, c.firstAfter) << c.count << " rows from " << c.firstRow;
    EXPECT_EQ(list.selected, c.selectedAfter) << c.count << " rows from " << c.firstRow;
  }
}

TEST(ExtrasListTest, TheCursorKeepsToItsLeadRowWhileTheListCanScroll) {
  ExtrasList list = newExtrasList(5, 2);
  const int count = 12;
  for (int i = 1; i < count + 3; i++) {
    nextEntry(list, count);
    const int expectedFirst = i < 3 ? 0 : (i - 2 < 7 ? i - 2 : 7);
    EXPECT_EQ(list.firstRow, expectedFirst) << "after " << i << " rows down";
    EXPECT_EQ(list.selected, i < count ? i : count - 1);
  }
  for (int i = 0; i < count + 3; i++) previousEntry(list);
  EXPECT_EQ(list.firstRow, 0);
  EXPECT_EQ(list.selected, 0);

  // The museum's eight rows keep the cursor on the fourth.
  ExtrasList museum = newExtrasList(8, 3);
  for (int i = 0; i < 6; i++) nextEntry(museum, 20);
  EXPECT_EQ(museum.selected - museum.firstRow, 3);
}

// The list rests at step 1, so a page mark holds six frames; its end leaves the step the
// screens have always left it at.
TEST(ExtrasListTest, APageMarkShowsSixFramesFromTheListsRest) {
  for (const bool up : {true, false}) {
    int step = 1;
    for (int frame = 1; frame < 6; frame++) EXPECT_FALSE(stepPageMark(step, up)) << "frame " << frame;
    EXPECT_TRUE(stepPageMark(step, up)) << (up ? "up" : "down");
    EXPECT_EQ(step, up ? 0 : 1);
  }
}

}  // namespace
