// What the battle screens use of story mode before it is built: the help window and the
// two routines that end a one-board stage, each leaving the way the story's will.
#include <gtest/gtest.h>

#include "Screens/Game/GameScreen.h"
#include "Screens/Story/StageExits.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"

namespace {

class StoryStandIns : public qln_test::ManagerTest {
 protected:
  // An arena and a screen standing in for its mode screen.
  GameScreen* match() {
    auto* arena = new GameScreen();
    mgr->addScreen(arena);
    mgr->addScreen(new StoryHelpScreen(arena, nullptr, 0, 0));
    return arena;
  }
};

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

TEST_F(StoryStandIns, TheStageRoutinesRemoveTheMatchScreens) {
  // A lost stage: its covering transition on top, the match under it.
  match();
  Screen* cover = new StoryHelpScreen(nullptr, nullptr, 0, 0);
  mgr->addScreen(cover);
  const int lost = stage_End_Single_LoseCalls;
  EXPECT_EQ(stage_End_Single_Lose(), 0);
  EXPECT_EQ(stage_End_Single_LoseCalls, lost + 1);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(mgr->getTopScreen(), cover);
  mgr->removeTopScreen();

  // Back to the map from the pause screen: the pause screen and the match go.
  match();
  mgr->addScreen(new StoryHelpScreen(nullptr, nullptr, 0, 0));
  const int back = stage_BackToMapCalls;
  EXPECT_EQ(stage_BackToMap(), 0);
  EXPECT_EQ(stage_BackToMapCalls, back + 1);
  EXPECT_EQ(mgr->stack->size(), 0);
}

TEST(StoryStages, OnlyTheTablesRowsAreLookedUp) {
  EXPECT_EQ(storyStageAt(0), &storyStages[0]);
  EXPECT_EQ(storyStageAt(STORY_STAGES - 1), &storyStages[STORY_STAGES - 1]);
  EXPECT_EQ(storyStageAt(-1), nullptr);
  EXPECT_EQ(storyStageAt(STORY_STAGES), nullptr);
  EXPECT_EQ(storyStageAt(10101), nullptr) << "a place code of the map";
}

}  // namespace
