// What a stage's Init builds: a rule stage's match on its board with its arena settings
// and scratch words, and a minigame stage's game center opened at its game's pages.
#include "Screens/Story/StageInits.h"

#include <gtest/gtest.h>

#include "Engine/PlayerInfo.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchScreensFixture.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Story/StageScreens.h"
#include "Story/StoryStages.h"

namespace {

// Enters stages of the story table by id, through the Init of their own row, and compares the
// globals and screens left behind with tables of expected values. The cases of a test share one
// manager, one player record and the story's globals, so enter() empties the stack and starts the
// story manager again before each one. Cleared-block counts are planted before the loops, because
// Init is what copies them.
class StageInits : public qln_test::ManagerTest {
 protected:
  // STAGE_iCurrent holds a row index, not an id, hence the look-up. It is set before Init runs, so
  // that an Init asking for the current stage finds its own row.
  void enter(int id) {
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    // Init slides its screens in under the top one, where in play the map's transition stands.
    // This plain screen takes that place in spite of its name, so a minigame's menu ends up at
    // index 0 below it.
    mgr->addScreen(new qln_test::PlainScreen("map"));
    StoryManagerInit(mgr, nullptr);
    STAGE_iCurrent = getStoryStage(id);
    storyStages[STAGE_iCurrent].Init();
  }
};

TEST_F(StageInits, ARuleStageGetsItsBoardArenaSettingsAndSnapshot) {
  // The counts lie three levels to a skill, at skill * 3 + level, so Advanced, Hard is index 4.
  // Stages 205 and 307 must pick up the 70 and stage 409 the 9; the two numbers differ so that a
  // wrong index shows.
  playerInfo->TotalClearedBlocks0[0] = 70;     // fire on Beginner, Normal
  playerInfo->TotalClearedBlocks0[1 * 3 + 1] = 9;  // and on Advanced, Hard
  // A -1 in speed, blink, countdown or pressHP means the case does not check that value. A 0 in
  // timeLimit or autoPress is a real expectation and is compared.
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
    // The checks below read through gs, so a missing arena has to end the test here.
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
    // Checked in every case, zeros included: 205 leaves 70 in the word and 207, entered next, must
    // find it 0 again.
    EXPECT_EQ(storyVars[0], c.word0);
  }
}

TEST_F(StageInits, AMinigameStageOpensTheGameCenterAtItsGame) {
  // Column and row pick the game and difficulty is separate: 106 and 503 both open column 0, row
  // 0, at difficulty 0 and 1.
  const struct {
    int id, column, row, difficulty;
  } cases[] = {{106, 0, 0, 0}, {204, 1, 0, 0}, {209, 2, 0, 0}, {304, 2, 1, 0}, {308, 1, 1, 0},
               {403, 0, 1, 0}, {408, 1, 0, 1}, {503, 0, 0, 1}, {507, 2, 1, 1}, {509, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    enter(c.id);
    EXPECT_EQ(sm_stage_clear, c.id);
    // The menu and the plain screen above it, nothing else.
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

TEST_F(StageInits, TheLaterWorldsRuleStagesGetTheirBoardsAndArenaSettings) {
  // Index 1 * 3 + 1 = 4 is what stage 605 must copy as 33, and 1 * 3 + 2 = 5 in the next line is
  // what stage 705 must copy as 12.
  playerInfo->TotalClearedBlocks4[1 * 3 + 1] = 33;  // earth on Advanced, Hard
  playerInfo->TotalClearedBlocks5[1 * 3 + 2] = 12;  // wind on Advanced, Master
  playerInfo->TotalClearedBlocks6[0 * 3 + 2] = 5;   // void on Beginner, Master
  const struct {
    int id, skill, level, timeLimit, autoPress, speed, blink, countdown;
    // Stage 604 is checked at word 6, the others at word 0.
    int word, value;  // a scratch word and what Init leaves in it
  } cases[] = {
      {604, SKILL_BEGINNER, LEVEL_MASTER, 0, 1, 30, 45, 600, 6, 45},
      {605, SKILL_ADVANCED, LEVEL_HARD, 0, 0, -1, -1, -1, 0, 33},
      {611, SKILL_BEGINNER, LEVEL_NORMAL, 1800, 0, -1, -1, -1, 0, 0},
      {703, SKILL_ADVANCED, LEVEL_NORMAL, 0, 1, 60, 45, 600, 0, 0},
      {705, SKILL_ADVANCED, LEVEL_MASTER, 0, 0, -1, -1, -1, 0, 12},
      {707, SKILL_BEGINNER, LEVEL_NORMAL, 1350, 0, -1, -1, -1, 0, 0},
      {801, SKILL_EXPERT, LEVEL_NORMAL, 0, 1, 80, 45, 2, 0, 0},
      {807, SKILL_ADVANCED, LEVEL_HARD, 3600, 0, -1, -1, -1, 0, 0},
      {814, SKILL_EXPERT, LEVEL_NORMAL, 0, 1, 20, 45, 600, 0, 0},
      {816, SKILL_EXPERT, LEVEL_NORMAL, 0, 0, 20, 45, 600, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    enter(c.id);
    ASSERT_NE(gs, nullptr);
    EXPECT_EQ(gs->board[0].skill, c.skill);
    EXPECT_EQ(gs->board[0].level, c.level);
    EXPECT_EQ(gs->timeLimit, c.timeLimit);
    EXPECT_EQ(gs->autoPress, c.autoPress);
    // Here speed alone decides for all three values, so a case that gives a speed must give blink
    // and countdown too. Stage 816 has them although its autoPress is 0.
    if (c.speed >= 0) {
      EXPECT_EQ(gs->board[0].speedLevel, c.speed);
      EXPECT_EQ(gs->levelUpNotice, c.blink);
      EXPECT_EQ(gs->board[0].autoPressCountdown, c.countdown);
    }
    EXPECT_EQ(storyVars[c.word], (uint32_t)c.value);
  }
}

TEST_F(StageInits, TheLaterWorldsMinigameStagesOpenTheirGameAtTheirDifficulty) {
  const struct {
    int id, column, row, difficulty;
  } cases[] = {{602, 0, 1, 1}, {607, 2, 0, 1}, {702, 0, 1, 2}, {704, 2, 1, 2},
               {803, 1, 1, 2}, {806, 2, 0, 2}, {808, 1, 0, 2}, {811, 0, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    enter(c.id);
    ASSERT_EQ(mgr->stack->size(), 2);
    auto* menu = dynamic_cast<MinigameMenuScreen*>(mgr->getScreen(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuState, 10);
    EXPECT_TRUE(menu->story);
    EXPECT_EQ(menu->column, c.column);
    EXPECT_EQ(menu->row, c.row);
    EXPECT_EQ(menu->difficulty, c.difficulty);
  }
}

TEST_F(StageInits, StageEightOOnePushesThePressInItsSecondFrameAndEightSixteenNever) {
  // The arena frames run until the press first lost hit points, 0 for none.
  auto firstPush = [this](int id, int frames) {
    enter(id);
    // Taken after Init, so only a loss during the frames run here counts as a push.
    const int32_t start = gs->board[0].pressHP;
    for (int i = 1; i <= frames && spp != nullptr; i++) {
      runFrames(1);
      // Frames count from 1, and returning at once leaves the board as the push left it, for the
      // check of its exact hit points.
      if (gs->board[0].pressHP < start) return i;
    }
    EXPECT_EQ(gs->board[0].pressStep, 0) << "at rest";
    return 0;
  };
  // Agrees with the countdown of 2 that stage 801 gets from its Init. At speed level 80 the push
  // costs 13000 + 4 * 10000 = 53000.
  EXPECT_EQ(firstPush(801, 300), 2);
  // 13000 and 10000 for every 20 speed levels: about five rows at once.
  EXPECT_EQ(gs->board[0].pressHP, PRESS_HP_MAX - 13000 - 4 * 10000);
  // 1200 frames are twice the countdown of 600 that stage 816 starts with, so a running press
  // would have pushed by then.
  EXPECT_EQ(firstPush(816, 1200), 0);
  EXPECT_EQ(gs->autoPress, 0);
  EXPECT_GT(gs->frame, 1000u) << "the match ran";
}

}  // namespace
