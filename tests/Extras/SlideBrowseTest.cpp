/*
 * Checks how the museum's tabs and the slide viewer step sideways. Both walks go round the end and
 * pass over what is empty or locked, asking the caller's function about places on the way. They
 * give -1 when nothing else is open, and the slide walk then leaves its list as it was.
 */
#include "Extras/SlideBrowse.h"

#include <gtest/gtest.h>

#include <set>

TEST(SlideBrowse, TabsSkipOneEmptyCollectionAndStayWhenBothOthersAreEmpty) {
  struct Case {
    int counts[3];
    int tab;
    bool right;
    int expected;
  };
  const Case cases[] = {
      {{1, 0, 5}, 0, true, 2}, {{1, 0, 5}, 2, false, 0}, {{1, 0, 5}, 0, false, 2},
      {{1, 2, 5}, 0, true, 1}, {{1, 0, 0}, 0, true, -1}, {{1, 0, 0}, 0, false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(museumTabBeside(c.tab, c.right, [&](int t) { return c.counts[t]; }), c.expected)
        << c.tab << (c.right ? " right" : " left");
  }
}

TEST(SlideBrowse, TheWalkWrapsFollowsWithTheWindowAndEndsWhenNothingElseOpens) {
  const std::set<int> open = {3, 20};
  auto shown = [&](int i) { return open.count(i) != 0; };
  ExtrasList list = newExtrasList(8, 3, 8);
  list.selected = 20;
  list.firstRow = 14;
  EXPECT_EQ(findSlide(list, 22, true, shown), 3);
  EXPECT_EQ(list.selected, 20) << "the entry on show stays selected";
  EXPECT_EQ(list.firstRow, 0) << "the window followed the wrap";

  list.selected = 3;
  EXPECT_EQ(findSlide(list, 22, false, shown), 20);
  // 14 is 22 - 8, the last window of eight rows that the 22 entries allow.
  EXPECT_EQ(list.firstRow, 14);

  const ExtrasList before = list;
  EXPECT_EQ(findSlide(list, 22, true, [](int i) { return i == 3; }), -1);
  EXPECT_EQ(list.firstRow, before.firstRow);
  EXPECT_EQ(list.selected, before.selected);
}
