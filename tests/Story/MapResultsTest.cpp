// The map's states after a stage's result, frame by frame and without a screen: the win
// animation into the recording, the recording's saving icon, record step and save, and
// the failure's sound, icon and save, each with the map song after it.
#include "Story/MapResults.h"

#include <gtest/gtest.h>

#include <map>

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

// What the steps asked for, by the frame counter of the frame that asked.
struct StateRun {
  std::map<int, int> actionsAt;  // counter value at the start of the frame -> actions
  int frames = 0;
  int leftAt = -1;  // counter value of the frame that left the state
};

StateRun runState(StoryMapState& map, int state) {
  StateRun run;
  while (map.mapState == state && run.frames < 1000) {
    const int t = map.frameCounter;
    STORY_MapResultPoseStep(map);
    const int actions = STORY_StepMapResults(map, 0);
    if (actions != 0) run.actionsAt[t] = actions;
    if (map.mapState != state) run.leftAt = t;
    run.frames++;
  }
  return run;
}

class MapResults : public testing::Test {
 protected:
  void SetUp() override {
    newPlayer(0, nullptr);
    map = STORY_NewMapState();
  }

  // A won stage handed back by its End, as the result window's end finds it.
  void won(int id, int special) {
    sm_stage_clear = id;
    sm_specialStage = special;
    map.resultCode = id * 10 + special;
    STORY_MissionWin(map);
  }

  StoryMapState map;
};

TEST_F(MapResults, AWinAnimatesThenRecordsWithTheIconTwoFramesBeforeTheSave) {
  won(102, 1);
  const StateRun win = runState(map, STORY_MAP_WIN);
  EXPECT_EQ(win.leftAt, 40);
  EXPECT_EQ(map.mapState, STORY_MAP_RECORDING);
  EXPECT_TRUE(win.actionsAt.empty()) << "no sound, save or song while she cheers";
  EXPECT_EQ(playerInfo->TotalWins, 1);

  const StateRun record = runState(map, STORY_MAP_RECORDING);
  // No cell opens: after the first frame the counter jumps to 44.
  EXPECT_EQ(record.actionsAt,
            (std::map<int, int>{{0, MAP_SOUND_APPEAR}, {44, MAP_SHOW_SAVING}, {46, MAP_SAVE | MAP_SONG}}));
  EXPECT_EQ(record.frames, 4);
  EXPECT_EQ(record.leftAt, 46);
  EXPECT_EQ(map.mapState, STORY_MAP_IDLE);
  EXPECT_EQ(map.resultCode, 0);
  EXPECT_EQ(getStageStatus(102), 2) << "the special clear";
  EXPECT_EQ(map.storyPercentage, 2);
}

TEST_F(MapResults, TheFirstClearOfAnElementStageWaitsForItsElement) {
  struct Case {
    int id;
    bool clearedBefore;
    int icon, record;
  } cases[] = {{205, false, 89, 90}, {805, false, 89, 90}, {205, true, 44, 46}, {105, false, 44, 46},
               {206, false, 44, 46}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    SetUp();
    if (c.clearedBefore) setStageStatus(c.id, 1);
    won(c.id, 0);
    runState(map, STORY_MAP_WIN);
    const StateRun record = runState(map, STORY_MAP_RECORDING);
    EXPECT_EQ(record.actionsAt.count(c.icon), 1u);
    EXPECT_EQ(record.actionsAt.at(c.icon) & MAP_SHOW_SAVING, MAP_SHOW_SAVING);
    EXPECT_EQ(record.leftAt, c.record);
    EXPECT_EQ(record.actionsAt.at(c.record) & MAP_SAVE, MAP_SAVE);
    EXPECT_EQ(getStageStatus(c.id), 1);
  }
}

TEST_F(MapResults, AWinWithoutAResultGoesBackToTheMapUnsaved) {
  STORY_MissionWin(map);
  const StateRun win = runState(map, STORY_MAP_WIN);
  EXPECT_EQ(win.leftAt, 40);
  EXPECT_EQ(map.mapState, STORY_MAP_IDLE);
  EXPECT_EQ(win.actionsAt, (std::map<int, int>{{40, MAP_SONG}}));
  EXPECT_EQ(getStoryPercentage(), 0);
}

TEST_F(MapResults, AFailurePlaysItsSoundShowsTheIconThenSavesAndRestartsTheSong) {
  map.resultCode = 1010;  // a result that waits elsewhere is left alone
  STORY_MissionLose(map);
  const StateRun fail = runState(map, STORY_MAP_FAILED);
  EXPECT_EQ(fail.actionsAt, (std::map<int, int>{{15, MAP_SOUND_FAILED}, {143, MAP_SHOW_SAVING}, {144, MAP_SAVE | MAP_SONG}}));
  EXPECT_EQ(fail.leftAt, 144);
  EXPECT_EQ(map.mapState, STORY_MAP_IDLE);
  EXPECT_EQ(map.frameCounter, 0);
  EXPECT_EQ(playerInfo->TotalLosses, 1);
  EXPECT_EQ(map.resultCode, 1010);
}

TEST_F(MapResults, TheMapInSceneModeOrHiddenStatesDoNotStep) {
  won(101, 0);
  map.mode = 1;
  EXPECT_EQ(STORY_StepMapResults(map, 0), 0);
  EXPECT_EQ(map.frameCounter, 0);
  map.mode = 0;
  map.mapState = STORY_MAP_IN_STAGE;
  EXPECT_EQ(STORY_StepMapResults(map, 0), 0);
  EXPECT_EQ(map.frameCounter, 0);
}

}  // namespace
