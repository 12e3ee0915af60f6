// The story's table of stages and the state of the running stage: which stage runs,
// whether it is cleared, its result, its own counters and the outcome of a boss battle.
// Plain state and the bookkeeping that needs no screen; the screens a stage builds, and
// the pointers to them, are kept by the story's screens.
#pragma once

#include <cstdint>

#include "Story/StoryRanks.h"

// A stage routine: no arguments; CheckClear answers non-zero once the stage is cleared,
// the others' results are not used. Any routine of a row but Init and End may be absent.
typedef int (*StageRoutine)();

struct StoryStage {
  int32_t id;  // world * 100 + number
  StageRoutine Init;
  StageRoutine Process;  // per-frame hook of a one-board stage, polled in place of CheckFail
  StageRoutine CheckClear;
  StageRoutine CheckFail;
  StageRoutine End;
  StageRoutine SetObjective;
  int16_t mapX, mapY;
  uint32_t reserved;
  const char* title;
  const char* titleJPN;
  // Texts in English and Japanese, indexed by PuzzleLANG.
  const char* objective[2];
  const char* specialObjective[2];
  const char* help[2];
  // The sign that the stage has a special objective in that language.
  const char* specialHelp[2];
};

// The 99 rows in map order, all zero until the story's screens fill them with their texts
// and the routines the rows point to.
const int STORY_STAGES = 99;
extern StoryStage storyStages[STORY_STAGES];
int sizeof_storyStages();

// The map's places, given in STAGE_iCurrent in place of a row: PLACE_BASE plus the world
// and number of the place's spot (the shop's is 101). A selection from 0 to below
// PLACE_BASE is a row.
const int PLACE_BASE = 10000;
const int PLACE_SHOP = 10101, PLACE_MUSEUM = 10102, PLACE_MAKING_OF = 10103, PLACE_GAME_CENTER = 10201,
          PLACE_SECOND_ENDING = 10801;
inline bool isStageRow(int selection) { return selection >= 0 && selection < PLACE_BASE; }

// The index of the first row with that id, or -1.
int getStoryStage(int id);
// The index of the first row on that map cell; else the place code of a place cell; else -1.
int getStoryStageIndexByPos(int x, int y);

// The row of storyStages at index, or NULL for an index outside the table.
const StoryStage* storyStageAt(int index);
// The selected row, NULL while STAGE_iCurrent holds a place code or -1.
const StoryStage* STORY_CurrentStage();

// The row has a special objective in the current language (its special help text).
bool stageHasSpecialObjective(int index);

// A one-board stage's routines of one frame: once cleared, End; else CheckClear, and End
// in the frame it answers cleared; else the per-frame hook, or without one CheckFail.
// What End answers (STAGE_MATCH_OVER once the match is to go), else 0.
const int STAGE_MATCH_OVER = 1;
int pollStoryStage(int index);
// The running stage counts as cleared, with its special objective met if asked.
void clearStoryStage(bool special);

// The selected row of storyStages (or a place code of the map); -1 none.
extern int STAGE_iCurrent;
// The world (1 to 8) whose three board pictures are loaded; -1 none.
extern int currentWorld;

// The running stage, zeroed together by STORY_StartMap: its id, whether its special
// objective was met, the frame of the clear, the points of the clear and of the special
// objective, the rank earned (sm_rank, with the rank rules), whether it is cleared.
extern int sm_stage_clear;
extern int sm_specialStage;
extern int sm_ClearTime;
extern int sm_ClearIlvo;
extern int sm_SpecialIlvo;
extern bool sm_clearedStage;
// The stage's End or way back has pushed its transition; the transition's covered flag.
extern bool sm_blockFade_called;
extern bool sm_blockFade_Finished;

// The running stage's own counters: a fixed block, zero whenever no stage holds it.
const int STORY_VARS = 8;
extern uint32_t storyVars[STORY_VARS];

// The outcome of a boss battle: won, and handed back to the story.
extern bool twoPlayerWin;
extern bool execTwoPlayerWin;

// The current objective, written by the stage's SetObjective for the help window.
extern char sm_Objective1[256];

// The map's first frame: no stage runs yet.
void STORY_StartMap();
// The start of every stage: the running stage becomes `id`, uncleared, with no result yet
// and zeroed counters; its rank starts at C, so a stage cleared without a grade (the pause
// menu's skip) never takes the rank of an earlier clear.
void stage_Init(int id);
void stage_FreeStoryVars();
// The SetObjective of a stage without a countable objective.
int stage_NoObjective();

// Stores `rank` for the stage when it beats the stored one.
void STORY_KeepBetterRank(int id, int rank);
// A won stage as the result window shows it and the map records it.
struct StageResult {
  int stage;  // id
  int clearTime;  // frames
  int clearPoints, specialPoints;
  int rank;
  int oldRank;  // the stored rank before this clear, -1 for a first clear
  int special;  // 1 with the special objective met, else 0
};
// The running stage's result; read before its better rank is kept.
StageResult STORY_StageResult();

// No stage running, as at program start (the table has its own reset).
void resetStoryStages();
