// A program of the rules alone: it links the rules library and no screen, so a rule that
// reached into the screens would fail its link. What it runs needs no window either.
#include <gtest/gtest.h>

#include "Story/MapResults.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

int ends = 0, fails = 0;
int endOver() {
  ends++;
  return STAGE_MATCH_OVER;
}
int endWaiting() {
  ends++;
  return 0;
}
int neverClear() { return 0; }
// The code the map keeps of the running stage's result.
int mapResultCode() {
  StoryMapState map = {};
  STORY_TakeResult(map, STORY_StageResult());
  return map.resultCode;
}
int failCheck() {
  fails++;
  return 0;
}

class RulesOnly : public testing::Test {
 protected:
  void TearDown() override {
    resetStoryStages();
    storyStages[0] = StoryStage{};
  }
};

TEST_F(RulesOnly, TheStageTableHasNoRowsWithoutTheScreensThatFillIt) {
  for (int i = 0; i < STORY_STAGES; i++) {
    EXPECT_EQ(storyStages[i].id, 0);
    EXPECT_EQ(storyStages[i].Init, nullptr);
  }
  EXPECT_EQ(getStoryStage(101), -1);
}

TEST_F(RulesOnly, APolledStageIsOverOnlyWhenItsEndSaysSo) {
  struct Case {
    const char* what;
    StageRoutine end;
    bool cleared;
    int over, ends, fails;
  } cases[] = {
      {"uncleared: the failure check", endOver, false, 0, 0, 1},
      {"cleared, the end done", endOver, true, STAGE_MATCH_OVER, 1, 0},
      {"cleared, the end still waiting", endWaiting, true, 0, 1, 0},
      {"cleared without an end", nullptr, true, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    storyStages[0] = StoryStage{};
    storyStages[0].id = 101;
    storyStages[0].CheckClear = neverClear;
    storyStages[0].CheckFail = failCheck;
    storyStages[0].End = c.end;
    stage_Init(101);
    if (c.cleared) clearStoryStage(false);
    ends = fails = 0;
    EXPECT_EQ(pollStoryStage(0), c.over);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(fails, c.fails);
  }
  EXPECT_EQ(pollStoryStage(STORY_STAGES), 0) << "a row outside the table";
}

TEST_F(RulesOnly, AStageStartsUnclearedAndHandsTheMapItsResult) {
  stage_Init(305);
  storyVars[3] = 9;
  clearStoryStage(true);
  EXPECT_EQ(mapResultCode(), 3051);
  stage_Init(306);
  EXPECT_FALSE(sm_clearedStage);
  EXPECT_EQ(storyVars[3], 0u);
  EXPECT_EQ(mapResultCode(), 3060);
}

}  // namespace
