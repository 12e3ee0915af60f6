#include "Story/MapResults.h"

#include "Data/Globals.h"
#include "Engine/PlayerInfo.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

// The win animation: the heroine stands, cheers, then holds her last picture.
const int WIN_STAND_FRAMES = 16, WIN_END = 40;
// The failure: the sound, the heroine stands, then falls; the icon, then the save.
const int FAIL_SOUND = 15, FAIL_STAND_FRAMES = 16, FAIL_ICON = 143, FAIL_END = 144;
const int FAIL_SLOW_FROM = 21, FAIL_SLOW_TO = 125, FAIL_SLOW_PERIOD = 15, FAIL_SLOW_STEPS = 3;
// Recording: no cell opening makes the counter jump; the icon two frames before the record.
const int RECORD_JUMP = 44, RECORD_ICON = 44, RECORD_STEP = 46, RECORD_LONG_ICON = 89, RECORD_LONG_STEP = 90;

void advanceUntilEnded(Animation* a) {
  if (!AnimationEndedArray(a, 0)) NextFrameArray(a, 0);
}

int stepWin(StoryMapState& map) {
  int& t = map.frameCounter;
  if (t == WIN_END) {
    t = 0;
    if (map.resultCode == 0) {
      map.mapState = STORY_MAP_IDLE;
      return MAP_SONG;
    }
    map.mapState = STORY_MAP_RECORDING;
    AnimationReset(&animSpecialReadyVS, 0);
    return 0;
  }
  if (t == 0) {
    playerInfo->TotalWins++;
    AnimationReset(&map.playerWin, 0);
  }
  // The counter waits for the cheer to reach its last picture.
  if (t >= WIN_STAND_FRAMES && !AnimationEndedArray(&map.playerWin, 0)) return 0;
  t++;
  return 0;
}

int stepFailure(StoryMapState& map) {
  int& t = map.frameCounter;
  int actions = 0;
  if (t == FAIL_END) {
    playerInfo->TotalLosses++;
    AnimationReset(&map.playerLose, 0);
    t = 0;
    map.mapState = STORY_MAP_IDLE;
    return MAP_SAVE | MAP_SONG;
  }
  if (t == FAIL_SOUND) actions |= MAP_SOUND_FAILED;
  if (t == FAIL_ICON) actions |= MAP_SHOW_SAVING;
  t++;
  return actions;
}

int stepRecording(StoryMapState& map, int appearingCells) {
  int& t = map.frameCounter;
  int actions = 0;
  if (t == 0) actions |= MAP_SOUND_APPEAR;
  const bool longWait = STORY_RecordWaitsLong(sm_stage_clear);
  if (t == (longWait ? RECORD_LONG_ICON : RECORD_ICON)) actions |= MAP_SHOW_SAVING;
  if (t != (longWait ? RECORD_LONG_STEP : RECORD_STEP)) {
    // Once no cell is opening any more, the wait goes on from 44.
    t = t < RECORD_JUMP && appearingCells == 0 ? RECORD_JUMP : t + 1;
    return actions;
  }
  map.mapState = STORY_MAP_IDLE;
  setStageStatus(map.resultCode / 10, (unsigned char)(sm_specialStage + 1));
  map.storyPercentage = getStoryPercentage();
  map.resultCode = 0;
  t = 0;
  AnimationReset(&map.playerWin, 0);
  return actions | MAP_SAVE | MAP_SONG;
}

}  // namespace

StoryMapState STORY_NewMapState() {
  StoryMapState map = {};
  // 8 pictures of 16 x 16 and 15 of 16 x 16 side by side, with a rest after the last.
  map.playerWin = newAnimation(nullptr, 8, 16, 16, 1, 0, 10, 2);
  map.playerLose = newAnimation(nullptr, 15, 16, 16, 1, 0, 10, 3);
  return map;
}

void STORY_TakeResult(StoryMapState& map, const StageResult& result) {
  map.resultCode = result.stage * 10 + result.special;
}

void STORY_MissionWin(StoryMapState& map) {
  map.mode = 0;
  map.mapState = STORY_MAP_WIN;
  map.frameCounter = 0;
}

void STORY_MissionLose(StoryMapState& map) {
  map.mode = 0;
  map.mapState = STORY_MAP_FAILED;
  map.frameCounter = 0;
}

void STORY_MapResultPoseStep(StoryMapState& map) {
  if (map.mode != 0) return;
  const int t = map.frameCounter;
  if (map.mapState == STORY_MAP_WIN && t >= WIN_STAND_FRAMES && t < WIN_END) {
    advanceUntilEnded(&map.playerWin);
  } else if (map.mapState == STORY_MAP_FAILED && t >= FAIL_STAND_FRAMES && t < FAIL_END) {
    const int u = t - FAIL_SOUND;
    // The fall slows to a few steps in every period, then finishes.
    const bool slow = u >= FAIL_SLOW_FROM && u <= FAIL_SLOW_TO;
    if (!slow || (u - FAIL_SLOW_FROM) % FAIL_SLOW_PERIOD < FAIL_SLOW_STEPS) advanceUntilEnded(&map.playerLose);
  }
}

int STORY_StepMapResults(StoryMapState& map, int appearingCells) {
  if (map.mode != 0) return 0;
  switch (map.mapState) {
    case STORY_MAP_WIN:
      return stepWin(map);
    case STORY_MAP_FAILED:
      return stepFailure(map);
    case STORY_MAP_RECORDING:
      return stepRecording(map, appearingCells);
    default:
      return 0;
  }
}

bool STORY_RecordWaitsLong(int stageId) {
  return stageId > 200 && stageId % 100 == 5 && getStageStatus(stageId) == 0;
}
