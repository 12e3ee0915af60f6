/*
 * Starts a rule or minigame stage from the table entry of the current story row. A rule stage
 * first gets its common match from the launcher, then its own settings laid over the arena and
 * board 0, and last its puzzle, if it has one. A minigame stage gets a menu screen instead. Both
 * Inits answer 0 when the row has no entry of their kind and 2 once the stage is started.
 */
#include "Screens/Story/StageInits.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "DebugLog.h"
#include "Engine/Replay.h"
#include "Screens/Destinations.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StageScreens.h"
#include "Story/RuleStages.h"
#include "Story/StoryStages.h"

int stage_Rule_Init() {
  const StoryStage* row = STORY_CurrentStage();
  const RuleStage* stage = row != nullptr ? ruleStage(row->id) : nullptr;
  if (stage == nullptr) return 0;
  stage_Init(stage->id);
  if (stage->scratch != nullptr) stage->scratch(stage->skill, stage->level);
  stage_Init_SinglePlayerScreen(stage->skill, stage->level);
  if (gs == nullptr) return 2;
  PuzzleBoard& board = gs->board[0];
  // The overrides come after the launcher, which sets timeLimit to 0 itself; a zero entry keeps
  // what is there.
  if (stage->timeLimit != 0) gs->timeLimit = stage->timeLimit;
  if (stage->autoPress) gs->autoPress = 1;
  if (stage->speedLevel != 0) board.speedLevel = stage->speedLevel;
  if (stage->speedBlink != 0) gs->levelUpNotice = stage->speedBlink;
  if (stage->autoPressCountdown != 0) board.autoPressCountdown = stage->autoPressCountdown;
  if (stage->pressHP != 0) board.pressHP = stage->pressHP;
  if (stage->puzzle != nullptr) {
    // The stage starts with the board as the launcher filled it when the puzzle is missing.
    story_LoadPuzzle(stage->puzzle);
    gs->noFullComboPopup = 1;
    gs->inertSpawns = 1;
  }
  return 2;
}

int stage_Minigame_Init() {
  const StoryStage* row = STORY_CurrentStage();
  const MinigameStage* stage = row != nullptr ? minigameStage(row->id) : nullptr;
  if (stage == nullptr) return 0;
  stage_Init(stage->id);
  if (screen_manager != nullptr)
    screen_manager->addScreenBelow(destination::storyMinigame(stage->column, stage->row, stage->difficulty));
  return 2;
}

int story_LoadPuzzle(const char* path) {
  if (gs == nullptr) return -1;
  const int size = LibExtractStrFP(&QuillonEPLib, path);
  if (size < 0) {
    std::printf("LoadPuzzleFileLibStr >> error loading str file %s\n", path);
    return -1;
  }
  // The puzzle is read through the archive's own file handle, with the size the lookup above gave.
  const int moves = loadPuzzleFile(&gs->board[0], QuillonEPLib.fp, size);
  if (moves == -1 && DEBUGS != nullptr) DEBUGS->log("STORY - PUZZLE >> No existe archivo %s!!\n", path);
  return moves;
}
