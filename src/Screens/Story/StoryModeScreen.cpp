#include "Screens/Story/StoryModeScreen.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"
#include "Screens/StandInScreen.h"
#include "Story/StoryStages.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"
#include "Story/StoryProgress.h"

namespace {

const int MAIN_MENU_ENTRY_DELAY = 10;
const int SLICE_FRAMES = 15;

void announce(const char* line) {
  std::printf("%s", line);
  std::fflush(stdout);
}

}  // namespace

StoryModeScreen::StoryModeScreen()
    : mode(0),
      mapState(0),
      frameCounter(0),
      resultCode(0),
      hidden(false),
      scenePhase(0),
      storyPercentage(getStoryPercentage()),
      extrasCount(0),
      slidesCount(0),
      medal(0),
      stageCovered(false),
      quitCovered(false),
      museumCovered(false),
      gameCenterCovered(false),
      makingOfCovered(false) {
  pollHandler = true;
  std::snprintf(name, sizeof name, "%s", "Screens/Story/StoryModeScreen");
  announce("loading mapas...\n");
  map.loadMapPictures();
  map.loadPictures();
  map.loadGrids();
  SetNextSong("Quillon.eos4", -1, false);
  PlayNextSong();
  slidesCount = NumSlides();
  extrasCount = NumExtras();
  medal = getMedal();
}

void StoryModeScreen::process() { playerInfo->StoryHours++; }

void StoryModeScreen::updateExtras() { extrasCount = NumExtras(); }

void StoryModeScreen::handler(SDL_Event*) {}

void StoryModeScreen::handler() {
  if (hidden || leaving || mode != 0) return;
  map.handleKeys(refs(), *this);
}

void StoryModeScreen::cover(MapCover what) {
  switch (what) {
    case COVER_BOSS:
      addScreen(new SliceFade2(&stageCovered, false, SLICE_FRAMES));
      break;
    case COVER_STAGE:
      addScreen(new BlockFade(&stageCovered));
      break;
    case COVER_SHOP:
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
      if (beginLeaving()) addScreen(new SliceFade2(&quitCovered, true, SLICE_FRAMES));
      break;
  }
}

bool StoryModeScreen::mapOnTop() { return manager != nullptr && manager->getTopScreen() == this; }

void StoryModeScreen::openPlace(Screen* place) {
  scenePhase = 4;
  mode = 0;
  mapState = 0;
  manager->addScreenBelow(place);
  hidden = true;
}

void StoryModeScreen::placeClosed(void* map) {
  static_cast<StoryModeScreen*>(map)->hidden = false;
  SetNextSong("Quillon.eos4", -1, false);
  PlayNextSong();
}

void StoryModeScreen::shopClosed(void* map) {
  placeClosed(map);
  static_cast<StoryModeScreen*>(map)->updateExtras();
}

void StoryModeScreen::postProcess() {
  if (manager == nullptr) return;
  if (stageCovered) {
    stageCovered = false;
    const StoryStage* stage = storyStageAt(STAGE_iCurrent);
    if (scenePhase == 5) {
      openPlace(destination::shop(StandInParent{shopClosed, this}));
    } else if (stage != nullptr && stage->Init != nullptr) {
      stage->Init();
      hidden = true;
    } else {
      // Nothing to run under the cover: the map takes keys again.
      mapState = 0;
      frameCounter = 0;
    }
  }
  if (quitCovered) {
    manager->addScreenBelow(destination::mainMenu(MAIN_MENU_ENTRY_DELAY));
    removeScreen();
    return;
  }
  if (museumCovered) {
    museumCovered = false;
    const StandInParent back{placeClosed, this};
    openPlace(destination::museum(&back));
  } else if (makingOfCovered) {
    makingOfCovered = false;
    const StandInParent back{placeClosed, this};
    openPlace(destination::makingOf(&back));
  } else if (gameCenterCovered) {
    gameCenterCovered = false;
    openPlace(destination::gameCenter(this));
  }
}

namespace {

// The element icon a result being recorded adds to the status bar: the first clear of
// an element stage (205 to 805) or of the final battle 813; -1 for any other.
int newElementIcon(int mapState, int frameCounter) {
  if (mapState != 7 || frameCounter <= 45 || getStageStatus(sm_stage_clear) != 0) return -1;
  if (sm_stage_clear == 813) return 7;
  return sm_stage_clear > 200 && sm_stage_clear % 100 == 5 ? sm_stage_clear / 100 - 2 : -1;
}

}  // namespace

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
  s.stageRank = getStageRank;
  s.oldRankLabel = map.pictures.rankLabel.get();
  s.rankLetters = map.pictures.rankLetters.get();
  s.selection = STAGE_iCurrent;
  s.newElement = newElementIcon(mapState, frameCounter);
  s.newElementSparkle = &animSpecialReadyVS;
  return s;
}

void StoryModeScreen::draw(SDL_Surface* target) {
  if (hidden || mode != 0) return;
  map.draw(target, refs(), false);
  drawStatusBar(target, map.pictures, statusBar());
}

void StoryModeScreen::afterDraw() {
  if (hidden || mode != 0) return;
  if (playerInfo->StoryHours % 150 == 0) slidesCount = NumSlides();
  if (newElementIcon(mapState, frameCounter) >= 0) {
    if (frameCounter == 46) PlaySoundEffect(soundElemental[0], 0);
    if (!AnimationEnded(&animSpecialReadyVS)) NextFrame(&animSpecialReadyVS);
  }
  map.step(refs(), *this, false);
}

void StoryModeScreen::removed() { delete this; }
