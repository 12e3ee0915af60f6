// The story's stage link on a real arena: the stage table's routines of each frame, the
// clear and the skip, the special objective in the player's language and the shop's
// items.
#include "Screens/Story/StoryStageLink.h"

#include <gtest/gtest.h>

#include "Engine/ConfigFile.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Game/ArenaFixture.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Story/StageScreens.h"
#include "Story/StoryStages.h"
#include "support/ManagerFixture.h"

using qln_test::inertArena;

namespace {

// Stage routines that count their calls; the stage is cleared on the third CheckClear.
int processCalls, clearCalls, failCalls, endCalls;
int countProcess() { return ++processCalls; }
int countFail() { return ++failCalls; }
int clearOnThird() {
  if (++clearCalls < 3) return 0;
  sm_clearedStage = true;
  return 1;
}
int countEnd() { return ++endCalls; }

class StoryPolling : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    storyStages[0] = row(101, countProcess, nullptr, countFail, countEnd);
    storyStages[1] = row(102, nullptr, nullptr, countFail, countEnd);
    storyStages[2] = row(103, nullptr, clearOnThird, countFail, countEnd);
    storyStages[3] = row(104, nullptr, nullptr, nullptr, endTheMatch);
    processCalls = clearCalls = failCalls = endCalls = 0;
  }

  static StoryStage row(int id, StageRoutine process, StageRoutine clear, StageRoutine fail, StageRoutine end) {
    StoryStage stage{};
    stage.id = id;
    stage.Process = process;
    stage.CheckClear = clear;
    stage.CheckFail = fail;
    stage.End = end;
    return stage;
  }

  // A story End that answers that the match is over, as the story does once its window
  // covers it.
  static int endTheMatch() {
    ++endCalls;
    return STAGE_MATCH_OVER;
  }

  GameScreen* storyArena(int stage, int boards) {
    auto* arena = new GameScreen();
    mgr->addScreen(arena);
    inertArena(arena, boards);
    arena->story = 1;
    arena->stageLink = storyStageLink();
    arena->storyStage = stage;
    return arena;
  }
};

TEST_F(StoryPolling, TheHookRunsInPlaceOfTheFailTestAndAClearEndsTheStageInItsFrame) {
  GameScreen* arena = storyArena(0, 1);
  runFrames(3);
  EXPECT_EQ(processCalls, 3);
  EXPECT_EQ(failCalls, 0);
  arena->storyStage = 1;
  runFrames(2);
  EXPECT_EQ(failCalls, 2);

  arena->storyStage = 2;
  runFrames(2);
  EXPECT_EQ(clearCalls, 2);
  EXPECT_EQ(endCalls, 0);
  EXPECT_EQ(failCalls, 4) << "a stage not yet cleared is tested for failure";
  runFrames(1);
  EXPECT_EQ(clearCalls, 3);
  EXPECT_EQ(endCalls, 1) << "ended in the frame of the clear";
  // Once cleared, End is called every frame and the clear test no more.
  runFrames(2);
  EXPECT_EQ(clearCalls, 3);
  EXPECT_EQ(endCalls, 3);
  EXPECT_EQ(failCalls, 4);

  // Paused, nothing is polled.
  arena->paused = 1;
  runFrames(2);
  EXPECT_EQ(endCalls, 3);
}

TEST_F(StoryPolling, AnEndThatEndsTheMatchTakesTheArenaOffAsItsLastStep) {
  screen_manager = mgr;
  gs = storyArena(3, 1);
  sm_clearedStage = true;
  runFrames(2);
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(mgr->stack->size(), 0);
  EXPECT_EQ(gs, nullptr);
  screen_manager = nullptr;
}

TEST(StoryStageLinkServices, TheSkipClearsTheStageAndTheSpecialObjectiveIsInThePlayersLanguage) {
  GameScreen arena;
  arena.story = 1;
  arena.stageLink = storyStageLink();
  arena.autoWinStage();
  EXPECT_TRUE(sm_clearedStage);
  EXPECT_EQ(sm_specialStage, 0);
  arena.autoWinStageSpecial();
  EXPECT_EQ(sm_specialStage, 1);

  // The pause menu's state: a special objective in the player's language, and the items.
  storyStages[5] = StoryStage{};
  storyStages[5].specialHelp[1] = "\x01special";
  STAGE_iCurrent = 5;
  SHOP_SetItemStatus(5, 0);
  SHOP_SetItemStatus(24, 1);
  struct Case {
    int language;
    uint8_t special;
  } cases[] = {{0, 0}, {1, 1}};
  for (const Case& c : cases) {
    PuzzleLANG = c.language;
    arena.stageHasSpecial = 7;
    arena.SetStoryVars();
    EXPECT_EQ(arena.stageHasSpecial, c.special) << c.language;
    EXPECT_EQ(arena.hasSkipItem, 0);
    EXPECT_EQ(arena.hasSpecialSkipItem, 1);
  }
  STAGE_iCurrent = -1;
  arena.SetStoryVars();
  EXPECT_EQ(arena.stageHasSpecial, 0) << "no stage selected";
}

// A won minigame stage runs the selected row's End, and the boss battle's selection its
// CheckClear (which builds the battle); nothing runs for a place of the map or no row.
int minigameEnds, battleBuilds;
int countMinigameEnd() { return ++minigameEnds; }
int countBattleBuild() { return ++battleBuilds; }

TEST(StoryStageLinkRoutines, AWonMinigameAndABossSelectionRunTheSelectedRowsRoutine) {
  storyStages[4] = StoryStage{};
  storyStages[4].End = countMinigameEnd;
  storyStages[4].CheckClear = countBattleBuild;
  storyStages[5] = StoryStage{};
  const struct Case {
    int selected;
    int runs;
  } cases[] = {{4, 1}, {5, 0}, {PLACE_GAME_CENTER, 0}, {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    STAGE_iCurrent = c.selected;
    minigameEnds = battleBuilds = 0;
    storyStageLink()->winMinigameStage();
    EXPECT_EQ(minigameEnds, c.runs);
    EXPECT_EQ(battleBuilds, 0);
    storyStageLink()->startBossBattle();
    EXPECT_EQ(battleBuilds, c.runs);
    EXPECT_EQ(minigameEnds, c.runs);
  }
  STAGE_iCurrent = -1;
}

}  // namespace
