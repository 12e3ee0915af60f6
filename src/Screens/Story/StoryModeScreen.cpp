/*
 * Hosts the world map as a screen and passes keys and the steps of each frame to map mode (mode 0)
 * or scene mode (mode 1). Changing to another screen takes two stages: cover() adds a fade that is
 * given the address of a flag, and postProcess, on finding the flag set, puts the next screen in
 * place and hides or removes this one. Battle results come back through globals, which process()
 * turns into a scene, a cut scene or a map state. The results step then records them over the
 * following frames and returns the sounds, saves and songs to carry out.
 */
#include "Screens/Story/StoryModeScreen.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryCutScene.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryPictures.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "Story/CutShow.h"
#include "Story/SceneMode.h"
#include "Story/StoryProgress.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"

namespace {

const int MAIN_MENU_ENTRY_DELAY = 10;
const int SAVING_ICON_FRAMES = 5;
const int SLICE_FRAMES = 15;
const int FINAL_BATTLE = 813;

void playMapSong() {
  SetNextSong("Quillon.eos4", -1, false);
  PlayNextSong();
}

void announce(const char* line) {
  std::printf("%s", line);
  // Some of these lines have no newline, so without the flush they could stay in the buffer during
  // the loading they announce.
  std::fflush(stdout);
}

// The element icon a result being recorded adds to the status bar: the first clear of
// an element stage (205 to 805) or of the final battle; -1 for any other.
int newElementIcon(int mapState, int frameCounter) {
  // The icon appears from frame 46 of the recording, the same frame in which afterDraw plays its
  // sound.
  if (mapState != STORY_MAP_RECORDING || frameCounter <= 45) return -1;
  if (sm_stage_clear == FINAL_BATTLE && getStageStatus(FINAL_BATTLE) == 0) return 7;
  // The hundreds of the stage id give the icon: 205 / 100 - 2 = 0 and 805 / 100 - 2 = 6. Number 7
  // is left for the final battle.
  return STORY_RecordWaitsLong(sm_stage_clear) ? sm_stage_clear / 100 - 2 : -1;
}

}  // namespace

StoryModeScreen::StoryModeScreen()
    : StoryMapState(STORY_NewMapState()),
      storyManagerStarted(false),
      stageCovered(false),
      quitCovered(false),
      museumCovered(false),
      gameCenterCovered(false),
      makingOfCovered(false),
      tutorialCovered(false),
      sceneReturnState(STORY_MAP_IDLE),
      cutSceneCovered(false),
      resultPending(false),
      scenePhase(0),
      lastSceneStage(-1),
      extrasCount(0),
      slidesCount(0),
      medal(0) {
  pollHandler = true;
  std::snprintf(name, sizeof name, "%s", "Screens/Story/StoryModeScreen");
  announce("loading mapas...\n");
  map.loadMapPictures();
  announce("STORY_LoadResources...");
  STORY_LoadResources();
  announce("STORY_LoadClearRes...");
  STORY_LoadClearRes();
  announce("STORY_LoadSinglePlayerRes...");
  STORY_LoadSinglePlayerRes();
  announce("Ok!\n");
  map.loadPictures();
  // Borrowed from the pictures, so these lines must follow loadPictures.
  playerWin.image = map.pictures.playerWinStrip.get();
  playerLose.image = map.pictures.playerLoseStrip.get();
  storyPercentage = getStoryPercentage();
  // Needs the map picture loaded at the start, whose size limits the view.
  map.loadGrids();
  playMapSong();
  slidesCount = NumSlides();
  extrasCount = NumExtras();
  medal = getMedal();
}

StoryModeScreen::~StoryModeScreen() {
  STORY_UnloadResources();
  STORY_UnloadClearRes();
  STORY_UnloadSinglePlayerRes();
  stage_FreeStoryVars();
  // Cleared only when it points here, so another screen that has taken the global over is not
  // lost.
  if (storyModeScreen == this) storyModeScreen = nullptr;
}

// The screen deletes itself when taken out, so it must be created with new and not be touched
// after its removal.
void StoryModeScreen::removed() { delete this; }

void StoryModeScreen::process() {
  playerInfo->StoryHours++;
  // Done on the first call and not in the constructor, because the screen gets its manager only
  // when it is added.
  if (!storyManagerStarted) {
    StoryManagerInit(manager, this);
    storyManagerStarted = true;
  }
  // The result waits in the flag until this screen is on top again.
  if (execTwoPlayerWin && manager != nullptr && manager->getTopScreen() == this) {
    execTwoPlayerWin = false;
    if (twoPlayerWin) {
      missionWin();
      // Must follow missionWin, which sets the return state to STORY_MAP_WIN when it starts a
      // scene. Here a win goes on to the cut scene first, except for the final battle.
      sceneReturnState = sm_stage_clear == FINAL_BATTLE ? STORY_MAP_WIN : STORY_MAP_CUT_SCENE;
      setStageRank(sm_stage_clear, RANK_TOP);
    } else {
      missionLose();
    }
  }
}

void StoryModeScreen::handler(SDL_Event*) {}

void StoryModeScreen::handler() {
  if (hidden || leaving) return;
  if (mode == 1) {
    scene.handleKeys(sceneRefs(), *this);
  } else if (mode == 0) {
    map.handleKeys(refs(), *this);
  }
}

void StoryModeScreen::playScene(const StorySceneAction* script, int purpose, bool skippable) {
  scene.start(sceneRefs(), script, purpose, skippable);
}

void StoryModeScreen::playEnteringScene(bool shop) {
  // The shop has no row in the stage table, so it is handled before the lookup and passes status
  // 0.
  if (shop) {
    sceneReturnState = STORY_MAP_IDLE;
    playScene(SSA_shop_Init, SCENE_SHOP, STORY_SceneSkippable(SCENE_KIND_SHOP, 0, lastSceneStage, STAGE_iCurrent));
    return;
  }
  const StoryStage* stage = STORY_CurrentStage();
  if (stage == nullptr) return;
  const bool skippable =
      STORY_SceneSkippable(SCENE_KIND_INTRO, getStageStatus(stage->id), lastSceneStage, STAGE_iCurrent);
  playScene(sceneStages[STAGE_iCurrent].intro, SCENE_INTRO, skippable);
}

void StoryModeScreen::sceneCovers(bool shop) {
  // An id ending in 10, such as 210, is a boss and gets the slice fade; 205 gets the block fade. A
  // missing stage counts as an ordinary one.
  const StoryStage* stage = STORY_CurrentStage();
  if (shop)
    cover(COVER_SHOP);
  else
    cover(stage != nullptr && stage->id % 100 == 10 ? COVER_BOSS : COVER_STAGE);
}

void StoryModeScreen::sceneDrawsStatusBar(SDL_Surface* target, int dy) {
  StatusBarScene bar = statusBar();
  bar.dy = dy;
  drawStatusBar(target, map.pictures, bar);
}

void StoryModeScreen::sceneStartsLesson() { addScreen(new BlockFade(&tutorialCovered)); }

// The fades hold pointers to this screen's flags, so the screen must outlive them. Nothing is
// opened here; postProcess does that once a flag is set.
void StoryModeScreen::cover(MapCover what) {
  switch (what) {
    case COVER_BOSS:
      addScreen(new SliceFade2(&stageCovered, false, SLICE_FRAMES));
      break;
    case COVER_STAGE:
      addScreen(new BlockFade(&stageCovered));
      break;
    case COVER_SHOP:
      // The shop shares stageCovered with the stages, and phase 5 is how postProcess tells them
      // apart.
      scenePhase = 5;
      addScreen(new BlockFade(&stageCovered));
      break;
    case COVER_MUSEUM:
      addScreen(new BlockFade(&museumCovered));
      break;
    case COVER_GAME_CENTER:
      addScreen(new BlockFade(&gameCenterCovered));
      break;
    case COVER_MAKING_OF:
      addScreen(new BlockFade(&makingOfCovered));
      break;
    case COVER_QUIT:
      // When beginLeaving refuses, no fade is added, so leaving cannot be started twice over.
      if (beginLeaving()) addScreen(new SliceFade2(&quitCovered, true, SLICE_FRAMES));
      break;
  }
}

bool StoryModeScreen::mapOnTop() { return manager != nullptr && manager->getTopScreen() == this; }

// Puts the map back to idle for the return and lays the place below the fade, which still hides
// the change. Phase 4 also replaces the shop's 5; otherwise the next stage cover would open the
// shop. The manager must not be NULL, which postProcess has tested.
void StoryModeScreen::openPlace(Screen* place) {
  scenePhase = 4;
  sceneReturnState = STORY_MAP_IDLE;
  mode = 0;
  mapState = STORY_MAP_IDLE;
  manager->addScreenBelow(place);
  hidden = true;
}

void StoryModeScreen::postProcess() {
  if (manager == nullptr) return;
  if (stageCovered) {
    stageCovered = false;
    const StoryStage* stage = STORY_CurrentStage();
    if (scenePhase == 5) {
      openPlace(destination::shop(this));
    } else if (stage != nullptr) {
      // Init runs while the fade covers the picture, so the change of screens is not seen.
      if (stage->Init != nullptr) stage->Init();
      hidden = true;
    } else {
      // Nothing to run under the cover: the map takes keys again.
      mapState = STORY_MAP_IDLE;
      frameCounter = 0;
    }
  }
  if (tutorialCovered) {
    tutorialCovered = false;
    // The last three digits of the action pick the lesson, so 1004 would give 4.
    destination::startStoryLesson(*manager, sc_askAction % 1000);
  }
  if (quitCovered) {
    manager->addScreenBelow(destination::mainMenu(MAIN_MENU_ENTRY_DELAY));
    removeScreen();
    // Nothing may follow the removal, because removed() deletes this object.
    return;
  }
  if (cutSceneCovered) {
    cutSceneCovered = false;
    hidden = true;
  }
  // The win state is held back until no other screen lies over the map, so its animation starts in
  // view.
  if (resultPending && mapOnTop()) {
    resultPending = false;
    mapState = STORY_MAP_WIN;
    frameCounter = 0;
  }
  if (museumCovered) {
    museumCovered = false;
    openPlace(destination::museum(this));
  } else if (makingOfCovered) {
    makingOfCovered = false;
    openPlace(destination::makingOf(this));
  } else if (gameCenterCovered) {
    gameCenterCovered = false;
    openPlace(destination::gameCenter(this));
  }
}

// Gathers the values for one drawing of the bar; the slide, extras and medal figures are cached,
// not counted here. The completion is worked out in whole numbers, multiplying first: 3 items add
// 234 / 52 = 4, and all 52 add 78.
StatusBarScene StoryModeScreen::statusBar() const {
  StatusBarScene s{};
  s.stages = &map.stages;
  s.storyHours = playerInfo->StoryHours;
  s.points = playerInfo->RemainingPoints;
  s.slides = slidesCount;
  s.extras = extrasCount;
  // Story points, and one and a half for each of the 52 shop items.
  s.completion = storyPercentage + extrasCount * 78 / 52;
  s.medal = medal;
  s.selection = STAGE_iCurrent;
  s.newElement = newElementIcon(mapState, frameCounter);
  s.newElementSparkle = &animSpecialReadyVS;
  s.oldRankLabel = stageOldRank;
  s.rankLetters = stageOldRankLetter;
  s.stageRank = getStageRank;
  return s;
}

void StoryModeScreen::draw(SDL_Surface* target) {
  if (hidden) return;
  if (mode == 1) {
    scene.draw(target, sceneRefs(), map, *this);
    return;
  }
  map.draw(target, refs(), sm_specialStage != 0, &playerWin, &playerLose);
  drawStatusBar(target, map.pictures, statusBar());
}

void StoryModeScreen::beforeDraw() {
  if (hidden) return;
  if (mode == 1) {
    scene.beforeDraw(sceneRefs(), map, *this);
    return;
  }
  map.beforeDraw(refs(), *this, sm_specialStage != 0);
  // Comes after the map's own step, so it works on the state that step left.
  STORY_MapResultPoseStep(*this);
}

void StoryModeScreen::afterDraw() {
  if (hidden) return;
  if (mode == 1) {
    scene.afterDraw(sceneRefs(), *this);
    return;
  }
  // The slides are counted again only on every 150th step of the story clock, so a new one can
  // take a moment to show.
  if (playerInfo->StoryHours % 150 == 0) slidesCount = NumSlides();
  map.afterDraw(refs(), *this);
  // Runs before the results step, so a boss win without a cut scene moves to STORY_MAP_WIN and is
  // taken up in the same frame.
  cutSceneStep();
  carryOut(STORY_StepMapResults(*this, map.look.appearingCells));
  if (newElementIcon(mapState, frameCounter) >= 0) {
    // 46 is the first frame in which newElementIcon gives an icon, so the sound goes with its
    // appearance.
    if (frameCounter == 46) PlaySoundEffect(soundElemental[0], 0);
    if (!AnimationEnded(&animSpecialReadyVS)) NextFrame(&animSpecialReadyVS);
  }
}

// The actions are bits and can come together. The save does not depend on the icon: it is made
// even without a manager to show it.
void StoryModeScreen::carryOut(int actions) {
  if (actions & MAP_SOUND_FAILED) PlaySoundEffect(soundStoryStageFailed, 0);
  if (actions & MAP_SOUND_APPEAR) PlaySoundEffect(soundStoryStageAppear, 0);
  if ((actions & MAP_SHOW_SAVING) && manager != nullptr) manager->ShowSaving(SAVING_ICON_FRAMES);
  if (actions & MAP_SAVE) savePlayersEncrypt();
  if (actions & MAP_SONG) playMapSong();
}

void StoryModeScreen::cutSceneStep() {
  if (mapState != STORY_MAP_CUT_SCENE || frameCounter != 0) return;
  // The ending place plays the second ending; a boss win its world's cut scene.
  const int type = STAGE_iCurrent > PLACE_BASE ? 6 : STORY_CutSceneType(sm_stage_clear);
  if (type < 0) {
    // A boss without a cut scene: the win is recorded at once.
    mapState = STORY_MAP_WIN;
    return;
  }
  // Moving the counter off 0 is what stops a new cut scene from being added in each following
  // frame.
  frameCounter = 1;
  addScreen(new StoryCutScene(&cutSceneCovered, this, type));
}

// Plays the stage's winning scene before the result is recorded, or records it at once when there
// is none. A result code ending in 1 picks the special scene, and a stage lacking that falls back
// to its normal one.
void StoryModeScreen::missionWin() {
  const int index = STAGE_iCurrent;
  const StorySceneStage* scenes = index >= 0 && index < STORY_SCENE_STAGES ? &sceneStages[index] : nullptr;
  const bool special = resultCode % 10 == 1 && scenes != nullptr && scenes->specialWin != nullptr;
  const StorySceneAction* script = scenes == nullptr ? nullptr : special ? scenes->specialWin : scenes->win;
  if (script == nullptr) {
    STORY_MissionWin(*this);
    return;
  }
  const StoryStage* stage = STORY_CurrentStage();
  const int status = stage != nullptr ? getStageStatus(stage->id) : 0;
  playScene(script, SCENE_RESULT,
            STORY_SceneSkippable(special ? SCENE_KIND_SPECIAL_WIN : SCENE_KIND_WIN, status, lastSceneStage, index));
  sceneReturnState = STORY_MAP_WIN;
}

void StoryModeScreen::windowClosed() {
  missionWin();
  hidden = false;
}

void StoryModeScreen::missionLose() { STORY_MissionLose(*this); }

// Refreshes the count the status bar uses. Unlike the slides it is not recounted as frames pass,
// so this must be called when the extras change.
void StoryModeScreen::updateExtras() { extrasCount = NumExtras(); }

// Goes straight into a stage, without the entering animation or the intro. The selection must be
// set before the cover, as postProcess runs the Init of the stage selected by then. An index
// without a stage changes nothing.
void StoryModeScreen::enterStage(int index) {
  const StoryStage* stage = storyStageAt(index);
  if (stage == nullptr) return;
  STAGE_iCurrent = index;
  lastSceneStage = index;
  mapState = STORY_MAP_IN_STAGE;
  frameCounter = 0;
  cover(stage->id % 100 == 10 ? COVER_BOSS : COVER_STAGE);
}
