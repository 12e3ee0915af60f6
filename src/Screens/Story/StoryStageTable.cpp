/*
 * Joins each text record with the routines its stage number calls for, giving one finished row per
 * record. The rows are built by value and copied into storyStages, so filling again simply
 * overwrites the table.
 */
#include "Screens/Story/StoryStageTable.h"

#include "Screens/Story/BossStages.h"
#include "Screens/Story/StageInits.h"
#include "Screens/Story/StageScreens.h"
#include "Story/RuleStages.h"
#include "Story/StoryStageTexts.h"
#include "Story/StoryStages.h"
#include "StoryStageTextsTable.h"

namespace {

StoryStage rowOf(const StoryStageText& text) {
  // Zeroed first: a stage that is neither a rule nor a minigame stage keeps null routines, which
  // callers have to test for.
  StoryStage row = {};
  row.id = text.id;
  if (const RuleStage* rule = ruleStage(text.id)) {
    row.Init = stage_Rule_Init;
    row.CheckClear = rule->CheckClear;
    row.CheckFail = rule->CheckFail;
    row.End = stage_End;
    // A rule without its own objective gets a default routine, so this slot is never null in a
    // rule row.
    row.SetObjective = rule->SetObjective != nullptr ? rule->SetObjective : stage_NoObjective;
  } else if (minigameStage(text.id) != nullptr) {
    row.Init = stage_Minigame_Init;
    row.End = stage_End_Minigame;
  }
  row.mapX = text.mapX;
  row.mapY = text.mapY;
  row.title = text.title;
  for (int lang = 0; lang < 2; lang++) {
    row.objective[lang] = text.objective[lang];
    row.specialObjective[lang] = text.specialObjective[lang];
    row.help[lang] = text.help[lang];
    row.specialHelp[lang] = text.specialHelp[lang];
  }
  // Comes last so that it works on a row whose other fields are already filled.
  STORY_SetBossRoutines(row);
  return row;
}

// The table is ready before main, as a static table would be.
const bool kFilled = (STORY_FillStageTable(), true);

}  // namespace

void STORY_FillStageTable() {
  static_assert(sizeof storyStageTexts / sizeof storyStageTexts[0] == STORY_STAGES, "one record a row");
  for (int i = 0; i < STORY_STAGES; i++) storyStages[i] = rowOf(storyStageTexts[i]);
}
