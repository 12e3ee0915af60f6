// The story's table of stages and the globals through which the running stage talks to
// the match screens: which stage runs, whether it is cleared, the outcome of a boss
// battle, and the pictures of the one-board screen's story head-up display. The table's
// rows and the stage routines belong to story mode; until it is built every row is
// empty, so no match is a story match.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Drawing/Animation.h"

// A stage routine: no arguments; CheckClear answers non-zero once the stage is cleared,
// the others' results are not used. Any routine of a row may be absent.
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

const int STORY_STAGES = 99;
extern StoryStage storyStages[STORY_STAGES];

// The row of storyStages at index, or NULL for an index outside the table.
const StoryStage* storyStageAt(int index);

// The row has a special objective in the current language (its special help text).
bool stageHasSpecialObjective(int index);

// A one-board stage's routines of one frame: once cleared, End; else CheckClear, and End
// in the frame it answers cleared; else the per-frame hook, or without one CheckFail.
// A routine may end the match, so nothing is read after it.
void pollStoryStage(int index);
// The running stage counts as cleared, with its special objective met if asked.
void clearStoryStage(bool special);

// The selected row of storyStages (or a place code of the map); -1 none.
extern int STAGE_iCurrent;
// The running stage: its id, whether its special objective was met, whether it is cleared.
extern int sm_stage_clear;
extern int sm_specialStage;
extern bool sm_clearedStage;
// The outcome of a boss battle: won, and handed back to the story.
extern bool twoPlayerWin;
extern bool execTwoPlayerWin;

// The story head-up display of the one-board screen; NULL until story mode loads them.
extern SDL_Surface *imgStoryLogo, *imgStoryStage, *imgStoryLetter, *imgStoryHelpAnim, *imageHelpBubble,
    *imageVazHelpBubble, *imageStorySelect, *imageCheese, *imageSuperCheese, *imageBeeper, *imageGlasses;
extern Animation animBurst;

// An empty stage table and no stage running.
void resetStoryStages();

// The end of a minigame stage that was lost, or quit from the game's pause, called by the
// game once its covering transition has covered the screen; each removes the game and
// the game center under the transition. They live with the story's screens (they remove
// screens) and for now count their calls.
int stage_End_Minigame_Lose();
int stage_End_Minigame_Quit();
extern int stage_End_Minigame_LoseCalls;
extern int stage_End_Minigame_QuitCalls;
