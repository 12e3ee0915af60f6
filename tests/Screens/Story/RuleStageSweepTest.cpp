// Every rule stage of the table played from its Init on the story's own arena, with the
// computer opponent's pattern search at the heroine's keys: no stage breaks, and none is
// cleared by the state it starts in.
#include <gtest/gtest.h>

#include "Engine/AI.h"
#include "Engine/KeyHandler.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchScreensFixture.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Story/RuleStages.h"
#include "Screens/Story/StageScreens.h"
#include "Story/StoryStages.h"

namespace {

class RuleStageSweep : public qln_test::ManagerTest {};

TEST_F(RuleStageSweep, EveryRuleStagePlaysSixHundredFramesWithoutAClearInItsFirstFrame) {
  int swept = 0;
  for (int index = 0; index < STORY_STAGES; index++) {
    const int id = storyStages[index].id;
    if (ruleStage(id) == nullptr) continue;
    SCOPED_TRACE(id);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    mgr->addScreen(new qln_test::PlainScreen("map"));
    StoryManagerInit(mgr, nullptr);
    STAGE_iCurrent = index;
    storyStages[index].Init();
    ASSERT_NE(gs, nullptr);
    ASSERT_NE(spp, nullptr);
    for (int i = 0; i < 600 && gs->frameFrozen; i++) runFrames(1);
    ASSERT_FALSE(gs->frameFrozen);
    const uint32_t first = gs->frame;
    AI ai(&gs->board[0], 0);
    ai.reset();
    ai.SetDifficulty(-1);
    ai.useDrop = gs->board[0].skill == SKILL_EXPERT;
    for (int f = 0; f < 600; f++) {
      const int key = ai.ProcessState();
      if (key >= KEYTYPE_UP && key <= KEYTYPE_DROP_PANEL) gs->handleKey(KeyType(key), 0);
      runFrames(1);
      if (sm_clearedStage) {
        EXPECT_GT(sm_ClearTime, (int)first + 1) << "cleared by its starting state";
        if (storyStages[index].specialObjective[0] == nullptr) {
          EXPECT_EQ(sm_specialStage, 0) << "a plain stage records a plain clear";
        }
        break;
      }
      // A lost board or a run-out clock ends the stage and takes its screens away.
      if (gs == nullptr || spp == nullptr || spp->phase >= 500) break;
    }
    swept++;
  }
  EXPECT_GT(swept, 0);
  std::printf("%d rule stages swept\n", swept);
}

}  // namespace
