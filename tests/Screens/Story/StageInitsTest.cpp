// What a stage's Init builds: a rule stage's match on its board with its arena settings
// and scratch words, and a minigame stage's game center opened at its game's pages.
#include "Screens/Story/StageInits.h"

#include <gtest/gtest.h>

#include "Engine/PlayerInfo.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchScreensFixture.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Story/StoryStages.h"

namespace {

class StageInits : public qln_test::ManagerTest {
 protected:
  void enter(int id) {
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    mgr->addScreen(new qln_test::PlainScreen("map"));
    StoryManagerInit(mgr, nullptr);
    STAGE_iCurrent = getStoryStage(id);
    storyStages[STAGE_iCurrent].Init();
  }
};

TEST_F(StageInits, ARuleStageGetsItsBoardArenaSettingsAndSnapshot) {
  playerInfo->TotalClearedBlocks0[0] = 70;     // fire on Beginner, Normal
  playerInfo->TotalClearedBlocks0[1 * 3 + 1] = 9;  // and on Advanced, Hard
  const struct {
    int id, skill, level, timeLimit, autoPress, speed, blink, countdown, pressHP;
    uint32_t word0;
  } cases[] = {
      {113, SKILL_ADVANCED, LEVEL_HARD, 0, 1, 40, 45, 600, -1, 0},
      {114, SKILL_BEGINNER, LEVEL_HARD, 900, 0, -1, -1, -1, -1, 0},
      {205, SKILL_BEGINNER, LEVEL_NORMAL, 0, 0, -1, -1, -1, -1, 70},
      {207, SKILL_BEGINNER, LEVEL_NORMAL, 0, 1, -1, -1, -1, 40000, 0},
      {211, SKILL_EXPERT, LEVEL_MASTER, 0, 0, -1, -1, -1, -1, 0},
      {307, SKILL_BEGINNER, LEVEL_NORMAL, 3600, 0, -1, -1, -1, -1, 70},
      {312, SKILL_BEGINNER, LEVEL_NORMAL, 0, 1, 40, 30, 240, 30000, 0},
      {314, SKILL_BEGINNER, LEVEL_MASTER, 1800, 0, -1, -1, -1, -1, 0},
      {405, SKILL_ADVANCED, LEVEL_HARD, 5400, 0, -1, -1, -1, -1, 0},
      {409, SKILL_ADVANCED, LEVEL_HARD, 3600, 0, -1, -1, -1, -1, 9},
      {505, SKILL_EXPERT, LEVEL_NORMAL, 0, 1, 30, 45, 600, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    enter(c.id);
    ASSERT_NE(gs, nullptr);
    EXPECT_EQ(sm_stage_clear, c.id);
    EXPECT_EQ(gs->board[0].skill, c.skill);
    EXPECT_EQ(gs->board[0].level, c.level);
    EXPECT_EQ(gs->timeLimit, c.timeLimit);
    EXPECT_EQ(gs->autoPress, c.autoPress);
    if (c.speed >= 0) {
      EXPECT_EQ(gs->board[0].speedLevel, c.speed);
    }
    if (c.blink >= 0) {
      EXPECT_EQ(gs->levelUpNotice, c.blink);
    }
    if (c.countdown >= 0) {
      EXPECT_EQ(gs->board[0].autoPressCountdown, c.countdown);
    }
    if (c.pressHP >= 0) {
      EXPECT_EQ(gs->board[0].pressHP, c.pressHP);
    }
    EXPECT_EQ(storyVars[0], c.word0);
  }
}

TEST_F(StageInits, AMinigameStageOpensTheGameCenterAtItsGame) {
  const struct {
    int id, column, row, difficulty;
  } cases[] = {{106, 0, 0, 0}, {204, 1, 0, 0}, {209, 2, 0, 0}, {304, 2, 1, 0}, {308, 1, 1, 0},
               {403, 0, 1, 0}, {408, 1, 0, 1}, {503, 0, 0, 1}, {507, 2, 1, 1}, {509, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    enter(c.id);
    EXPECT_EQ(sm_stage_clear, c.id);
    ASSERT_EQ(mgr->stack->size(), 2);
    auto* menu = dynamic_cast<MinigameMenuScreen*>(mgr->getScreen(0));
    ASSERT_NE(menu, nullptr) << "below the map's transition";
    EXPECT_EQ(menu->menuState, 10);
    EXPECT_EQ(menu->stateFrame, 10);
    EXPECT_TRUE(menu->story);
    EXPECT_EQ(menu->column, c.column);
    EXPECT_EQ(menu->row, c.row);
    EXPECT_EQ(menu->difficulty, c.difficulty);
  }
}

}  // namespace
