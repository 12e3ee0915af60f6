// The stage table's look-up of a row by its index.
#include <gtest/gtest.h>

#include "Story/StoryStages.h"

namespace {

TEST(StoryStages, OnlyTheTablesRowsAreLookedUp) {
  EXPECT_EQ(storyStageAt(0), &storyStages[0]);
  EXPECT_EQ(storyStageAt(STORY_STAGES - 1), &storyStages[STORY_STAGES - 1]);
  EXPECT_EQ(storyStageAt(-1), nullptr);
  EXPECT_EQ(storyStageAt(STORY_STAGES), nullptr);
  EXPECT_EQ(storyStageAt(PLACE_SHOP), nullptr) << "a place code of the map";
}

}  // namespace
