#include "Screens/Story/StoryModeScreen.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Story/StoryImages.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

const StandInTexts kTexts[2] = {
    {"STORY MODE", {"The map of the eight worlds", "and their stages will be here."}},
    {"\x01ストーリーモード", {"\x01八つの世界とステージの", "\x01マップがここに入ります。"}},
};

const int MAIN_MENU_ENTRY_DELAY = 10;
const int SAVING_ICON_FRAMES = 5;
const int BOSS_SLICE_FRAMES = 15;
const int FINAL_BATTLE = 813;

void playMapSong() {
  SetNextSong("Quillon.eos4", -1, false);
  PlayNextSong();
}

void announce(const char* line) {
  std::printf("%s", line);
  std::fflush(stdout);
}

}  // namespace

StoryModeScreen::StoryModeScreen()
    : StandInScreen("Screens/Story/StoryModeScreen", kTexts, MAIN_MENU_ENTRY_DELAY),
      StoryMapState(STORY_NewMapState()),
      storyManagerStarted(false),
      stageCovered(false),
      sceneReturnState(0),
      lastSceneStage(-1),
      extrasCount(0) {
  pollHandler = true;
  announce("STORY_LoadResources...");
  STORY_LoadResources();
  announce("STORY_LoadClearRes...");
  STORY_LoadClearRes();
  announce("STORY_LoadSinglePlayerRes...");
  STORY_LoadSinglePlayerRes();
  announce("Ok!\n");
  storyPercentage = getStoryPercentage();
  playMapSong();
  extrasCount = NumExtras();
}

StoryModeScreen::~StoryModeScreen() {
  STORY_UnloadResources();
  STORY_UnloadClearRes();
  STORY_UnloadSinglePlayerRes();
  stage_FreeStoryVars();
  if (storyModeScreen == this) storyModeScreen = nullptr;
}

void StoryModeScreen::process() {
  playerInfo->StoryHours++;
  if (!storyManagerStarted) {
    StoryManagerInit(manager, this);
    storyManagerStarted = true;
  }
  if (execTwoPlayerWin && manager != nullptr && manager->getTopScreen() == this) {
    execTwoPlayerWin = false;
    if (twoPlayerWin) {
      missionWin();
      sceneReturnState = sm_stage_clear == FINAL_BATTLE ? STORY_MAP_WIN : STORY_MAP_CUT_SCENE;
      setStageRank(sm_stage_clear, RANK_TOP);
    } else {
      missionLose();
    }
  }
}

void StoryModeScreen::postProcess() {
  if (stageCovered) {
    stageCovered = false;
    if (const StoryStage* stage = STORY_CurrentStage()) {
      if (stage->Init != nullptr) stage->Init();
      hidden = true;
    }
  }
  // The stand-in's way back to the main menu.
  StandInScreen::postProcess();
}

void StoryModeScreen::handler(SDL_Event* event) {
  if (hidden || mode != 0 || mapState != STORY_MAP_IDLE) return;
  StandInScreen::handler(event);
}

void StoryModeScreen::draw(SDL_Surface* target) {
  if (hidden) return;
  StandInScreen::draw(target);
}

void StoryModeScreen::afterDraw() {
  if (hidden) return;
  // No cell of the map opens yet.
  carryOut(STORY_StepMapResults(*this, 0));
}

void StoryModeScreen::carryOut(int actions) {
  if (actions & MAP_SOUND_FAILED) PlaySoundEffect(soundStoryStageFailed, 0);
  if (actions & MAP_SOUND_APPEAR) PlaySoundEffect(soundStoryStageAppear, 0);
  if ((actions & MAP_SHOW_SAVING) && manager != nullptr) manager->ShowSaving(SAVING_ICON_FRAMES);
  if (actions & MAP_SAVE) savePlayersEncrypt();
  if (actions & MAP_SONG) playMapSong();
}

void StoryModeScreen::missionWin() { STORY_MissionWin(*this); }

void StoryModeScreen::missionLose() { STORY_MissionLose(*this); }

void StoryModeScreen::updateExtras() { extrasCount = NumExtras(); }

void StoryModeScreen::enterStage(int index) {
  const StoryStage* stage = storyStageAt(index);
  if (stage == nullptr) return;
  STAGE_iCurrent = index;
  lastSceneStage = index;
  mapState = STORY_MAP_IN_STAGE;
  frameCounter = 0;
  if (stage->id % 100 == 10)
    addScreen(new SliceFade2(&stageCovered, false, BOSS_SLICE_FRAMES));
  else
    addScreen(new BlockFade(&stageCovered));
}
