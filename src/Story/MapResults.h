// The world map's side of a stage's end: the state the stage routines hand back
// (`mode`, `mapState`, `frameCounter`, `resultCode`, `hidden`, `quitCode`) and the map
// states that follow a result: the win animation (STORY_MAP_WIN), the failure animation
// and save (STORY_MAP_FAILED) and the recording of a won stage (STORY_MAP_RECORDING),
// frame by frame. A step changes the record and the player record and answers what the
// map has to do outside them in that frame (sounds, the saving icon, the save, the map
// song).
#pragma once

#include <cstdint>

#include "Drawing/Animation.h"

struct StageResult;

// Map states.
const int STORY_MAP_IDLE = 0, STORY_MAP_WALKING = 1, STORY_MAP_ENTERING = 2, STORY_MAP_IN_STAGE = 3,
          STORY_MAP_WIN = 4, STORY_MAP_FAILED = 5, STORY_MAP_CUT_SCENE = 6, STORY_MAP_RECORDING = 7,
          STORY_MAP_QUIT_MENU = 8;

struct StoryMapState {
  int32_t mode;  // 0 map mode, 1 scene mode
  int32_t mapState;
  int32_t frameCounter;
  // Stage id x 10 (+ 1 with the special objective) of a won stage not yet recorded; 0 none.
  int32_t resultCode;
  bool hidden;  // a stage or another screen of the map runs; the map neither reads keys nor draws
  int32_t quitCode;  // 15 after a story minigame was quit
  int32_t storyPercentage;  // cached story completion points
  // The heroine's win and lose animations on the map (their counters live here).
  Animation playerWin, playerLose;
};

// What a step asks of the map in that frame.
enum MapResultAction {
  MAP_SOUND_FAILED = 1,
  MAP_SOUND_APPEAR = 2,
  MAP_SHOW_SAVING = 4,
  MAP_SAVE = 8,
  MAP_SONG = 16,  // the map song again, looping
};

// A record for a new map: idle map mode, nothing pending.
StoryMapState STORY_NewMapState();

// A won stage handed to the map: its result code waits to be recorded.
void STORY_TakeResult(StoryMapState& map, const StageResult& result);
// After a won stage (no win scene plays): the win animation starts.
void STORY_MissionWin(StoryMapState& map);
// After a lost boss battle: the failure animation starts.
void STORY_MissionLose(StoryMapState& map);

// The heroine's cheer (STORY_MAP_WIN) or fall (STORY_MAP_FAILED) moves on, before the
// frame shows it.
void STORY_MapResultPoseStep(StoryMapState& map);
// The rest of one frame of STORY_MAP_WIN, STORY_MAP_FAILED and STORY_MAP_RECORDING
// (others do nothing), after the frame is shown; `appearingCells` is how many map cells
// the result is opening in this frame. The bits of MapResultAction to carry out.
int STORY_StepMapResults(StoryMapState& map, int appearingCells);

// The first clear of an element stage (205, 305 ... 805) waits for its new element to show.
bool STORY_RecordWaitsLong(int stageId);
