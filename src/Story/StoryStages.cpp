/*
 * Keeps the table of stages and the state of the running one as plain globals. stage_Init has to
 * run before a stage is polled, because a sm_clearedStage left true would send pollStoryStage
 * straight to End. While the stage runs, its routines or clearStoryStage settle the outcome.
 * STORY_StageResult then reads that outcome, and has to do so before STORY_KeepBetterRank replaces
 * the stored rank it reports as the old one.
 */
#include "Story/StoryStages.h"

#include <cstring>

#include "Engine/ConfigFile.h"
#include "Story/MapWalk.h"
#include "Story/StoryProgress.h"
#include "Story/StoryRanks.h"

StoryStage storyStages[STORY_STAGES] = {};

int STAGE_iCurrent = -1;
int currentWorld = -1;

int sm_stage_clear = 0;
int sm_specialStage = 0;
int sm_ClearTime = 0;
int sm_ClearIlvo = 0;
int sm_SpecialIlvo = 0;
bool sm_clearedStage = false;
bool sm_blockFade_called = false;
bool sm_blockFade_Finished = false;

uint32_t storyVars[STORY_VARS] = {};

bool twoPlayerWin = false;
bool execTwoPlayerWin = false;

char sm_Objective1[256] = {};

int sizeof_storyStages() { return STORY_STAGES; }

int getStoryStage(int id) {
  // While the table is still unfilled each id is 0, so looking up id 0 finds row 0, not -1.
  for (int i = 0; i < STORY_STAGES; i++) {
    if (storyStages[i].id == id) return i;
  }
  return -1;
}

int getStoryStageIndexByPos(int x, int y) {
  for (int i = 0; i < STORY_STAGES; i++) {
    if (storyStages[i].mapX == x && storyStages[i].mapY == y) return i;
  }
  for (const MapPlace& place : mapPlaces) {
    if (place.x == x && place.y == y) return place.code;
  }
  return -1;
}

const StoryStage* storyStageAt(int index) {
  return index >= 0 && index < STORY_STAGES ? &storyStages[index] : nullptr;
}

const StoryStage* STORY_CurrentStage() { return storyStageAt(STAGE_iCurrent); }

bool stageHasSpecialObjective(int index) {
  const StoryStage* stage = storyStageAt(index);
  // An empty text counts as none, just as NULL does.
  const char* special = stage != nullptr ? stage->specialHelp[PuzzleLANG == 1 ? 1 : 0] : nullptr;
  return special != nullptr && special[0] != '\0';
}

int pollStoryStage(int index) {
  const StoryStage* stage = storyStageAt(index);
  if (stage == nullptr) return 0;
  // The flag is tested first, so a stage cleared by clearStoryStage reaches End without CheckClear
  // being asked. A clear answered by CheckClear is not remembered here.
  if (sm_clearedStage || (stage->CheckClear && stage->CheckClear() != 0)) {
    return stage->End && stage->End() == STAGE_MATCH_OVER ? STAGE_MATCH_OVER : 0;
  }
  if (stage->Process) {
    stage->Process();
  } else if (stage->CheckFail) {
    stage->CheckFail();
  }
  return 0;
}

void clearStoryStage(bool special) {
  sm_clearedStage = true;
  // A false `special` leaves an objective that was already met as met.
  if (special) sm_specialStage = 1;
}

// Leaves storyVars, twoPlayerWin and sm_Objective1 as they are; resetStoryStages clears those too.
void STORY_StartMap() {
  sm_stage_clear = sm_specialStage = sm_ClearTime = sm_ClearIlvo = sm_SpecialIlvo = sm_rank = 0;
  sm_clearedStage = false;
  STAGE_iCurrent = -1;
  currentWorld = -1;
  sm_blockFade_called = sm_blockFade_Finished = false;
  execTwoPlayerWin = false;
}

void stage_Init(int id) {
  sm_blockFade_called = sm_blockFade_Finished = false;
  sm_stage_clear = id;
  sm_specialStage = 0;
  sm_clearedStage = false;
  stage_FreeStoryVars();
  sm_ClearTime = sm_ClearIlvo = sm_SpecialIlvo = 0;
  sm_rank = RANK_C;
}

void stage_FreeStoryVars() { std::memset(storyVars, 0, sizeof storyVars); }

int stage_NoObjective() {
  sm_Objective1[0] = '\0';
  return 0;
}

void STORY_KeepBetterRank(int id, int rank) {
  if (getStageRank(id) < rank) setStageRank(id, (unsigned char)rank);
}

StageResult STORY_StageResult() {
  // The stored status decides whether there was an earlier clear: with status 0 the old rank is
  // -1, whatever rank is stored.
  const int oldRank = getStageStatus(sm_stage_clear) != 0 ? getStageRank(sm_stage_clear) : -1;
  return StageResult{sm_stage_clear, sm_ClearTime, sm_ClearIlvo, sm_SpecialIlvo, sm_rank, oldRank, sm_specialStage};
}

void resetStoryStages() {
  STORY_StartMap();
  stage_FreeStoryVars();
  twoPlayerWin = false;
  sm_Objective1[0] = '\0';
}
