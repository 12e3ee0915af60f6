// The board-watching player clears rule stages of several goals from their Init on the
// story's own arena, within a few minutes of game time: the stages it is known to clear
// stay clearable by looking at the board.
#include "StageRuns.h"

#include <gtest/gtest.h>

#include "Screens/Game/MatchScreensFixture.h"
#include "Story/StoryStages.h"

namespace {

class StagePlayerTest : public qln_test::ManagerTest {};

TEST_F(StagePlayerTest, ClearsStagesOfEachKindOfGoalWithinThreeMinutes) {
  const int kThreeMinutes = 3 * 1800;
  // Cleared blocks, a combo, a full combo, two elements at once, a time combo, a score.
  for (int id : {101, 102, 108, 109, 111, 201}) {
    SCOPED_TRACE(id);
    const StageRun run = playRuleStage(mgr, getStoryStage(id), 1, kThreeMinutes);
    EXPECT_TRUE(run.cleared) << run.tries << " tries, " << run.framesPlayed << " frames";
    EXPECT_GT(run.clearFrames, 0);
  }
}

}  // namespace
