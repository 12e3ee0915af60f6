// What the map needs to start a stage of the table: a rule stage's board, arena settings,
// scratch words and routines, or a minigame stage's preset of the minigame menu. The
// stage's Init (which builds the screens) reads these; the routines are plain code.
#pragma once

#include <cstdint>

#include "Story/StoryStages.h"

struct RuleStage {
  int32_t id;
  int32_t skill, level;  // of the heroine's board
  // Fills the scratch words at Init, before the match is built; NULL for none.
  void (*scratch)(int skill, int level);
  StageRoutine CheckClear, CheckFail, SetObjective;  // SetObjective NULL: stage_NoObjective
  // Arena and board settings after the launcher; 0 leaves the launcher's value.
  int32_t timeLimit;
  bool autoPress;
  int32_t speedLevel, speedBlink, autoPressCountdown, pressHP;
  const char* puzzle;  // a puzzle loaded into board 0, with inert spawns; NULL none
};

struct MinigameStage {
  int32_t id;
  int32_t column, row;  // the game's place on the handheld's menu
  int32_t difficulty;   // 0 Easy, 1 Normal, 2 Hard
};

// The rows of one world, ended by a row with id 0.
extern const RuleStage worldOneStages[];
extern const RuleStage worldTwoStages[];
extern const RuleStage worldThreeStages[];
extern const RuleStage worldFourStages[];
extern const RuleStage worldFiveStages[];
extern const RuleStage worldSixStages[];
extern const RuleStage worldSevenStages[];
extern const RuleStage worldEightStages[];
extern const MinigameStage minigameStages[];

// The row of a rule or minigame stage, NULL for a stage without one.
const RuleStage* ruleStage(int id);
const MinigameStage* minigameStage(int id);

// The running puzzle stage has failed; the arena's link ends it as lost and clears it.
extern bool storyStageFailed;
