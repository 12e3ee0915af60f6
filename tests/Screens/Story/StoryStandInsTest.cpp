// What the battle screens use of story mode before it is built: the help window, which
// leaves the way the story's will.
#include <gtest/gtest.h>

#include "Screens/Game/GameScreen.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"

namespace {

class StoryStandIns : public qln_test::ManagerTest {};

TEST_F(StoryStandIns, TheHelpWindowClosesOnAnyKeyButItsPageKeysAndLetsTheMatchPlayOn) {
  auto* arena = new GameScreen();
  mgr->addScreen(arena);
  arena->paused = 1;
  auto* help = new StoryHelpScreen(arena, nullptr, 139, 161);
  EXPECT_EQ(help->startX, 139);
  EXPECT_EQ(help->startY, 161);
  mgr->addScreen(help);
  pushKey(SDLK_q);
  pushKey(SDLK_w);
  runFrames(2);
  EXPECT_EQ(mgr->getTopScreen(), help);
  pushKey(SDLK_s);
  runFrames(1);
  EXPECT_EQ(mgr->getTopScreen(), arena);
  EXPECT_EQ(arena->paused, 0);
}

TEST(StoryStages, OnlyTheTablesRowsAreLookedUp) {
  EXPECT_EQ(storyStageAt(0), &storyStages[0]);
  EXPECT_EQ(storyStageAt(STORY_STAGES - 1), &storyStages[STORY_STAGES - 1]);
  EXPECT_EQ(storyStageAt(-1), nullptr);
  EXPECT_EQ(storyStageAt(STORY_STAGES), nullptr);
  EXPECT_EQ(storyStageAt(10101), nullptr) << "a place code of the map";
}

}  // namespace
