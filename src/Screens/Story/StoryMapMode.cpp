/*
 * Runs one frame of the world map's map mode, from the keys to what follows the picture.
 * handleKeys changes the walk and look state, beforeDraw decides what the frame shows, draw paints
 * it, and afterDraw starts covers and scenes and moves the animations on. The three must run in
 * that order in each frame, because beforeDraw leaves the entering action, the layer alpha and the
 * beeper flag for the other two. The selection under the heroine is the global STAGE_iCurrent,
 * either a stage index or a place code, so lookups here have to cope with values that have no row
 * in the stage table.
 */
#include "Screens/Story/StoryMapMode.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/Font.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"
#include "Screens/Story/StoryPictures.h"
#include "Story/MapResults.h"
#include "Story/StoryStages.h"
#include "Sound/SoundEffects.h"
#include "Story/StoryProgress.h"
#include "Story/StoryScenes.h"

namespace {

// Shop items the map reacts to.
const int ITEM_CAR = 7, ITEM_BEEPER = 15, ITEM_BADGE = 16, ITEM_GLASSES = 26;

// An index without a table row gives id 0, so a place code or -1 can be passed on without a test
// at the call.
int stageIdOf(int index) {
  const StoryStage* stage = storyStageAt(index);
  return stage != nullptr ? stage->id : 0;
}

// On false, x and y are left as they were, so the result must be checked before they are used.
bool cellOf(int index, int* x, int* y) {
  const StoryStage* stage = storyStageAt(index);
  if (stage == nullptr) return false;
  *x = stage->mapX;
  *y = stage->mapY;
  return true;
}

// A key is found when the table holds it in any state but released; "w" whenever held
// in the table at all. Returns its state, or -2 when not found.
int found(int sym) {
  const int slot = findKey(sym);
  if (slot < 0) return -2;
  const int state = KeyArray[slot].state;
  // The -1 of a released w has to get through, because handleKeys clears carHeld on it. For other
  // keys it turns into -2, which lets the search go on to the next key.
  return state == -1 && sym != SDLK_w ? -2 : state;
}
// Only states 1 and 2 count as a press, so a key held on into higher states does not fire again.
bool pressed(int state) { return state == 1 || state == 2; }

// Any PuzzleLANG other than 1 gives 0, which keeps the index into the objective texts at 0 or 1.
int language() { return PuzzleLANG == 1 ? 1 : 0; }

// NULL stands both for an index without a row and for a stage without a special objective, and
// callers use it as their test for one.
const char* specialText(int index) {
  const StoryStage* stage = storyStageAt(index);
  return stage != nullptr && stageHasSpecialObjective(index) ? stage->specialObjective[language()] : nullptr;
}

// The other objective may be shown: the stage's special objective was met, or the
// player owns the glasses that tell it.
bool otherObjectiveOpen(int index) {
  return specialText(index) != nullptr &&
         (getStageStatus(stageIdOf(index)) > 1 || SHOP_GetItemStatus(ITEM_GLASSES) == 1);
}

// A stage not yet cleared plays its intro scene before it starts.
bool playsIntro(int index) {
  // The range test must come before sceneStages is indexed, since place codes and -1 arrive here
  // too.
  const bool stage = index >= 0 && index < STORY_SCENE_STAGES;
  return stage && sceneStages[index].intro != nullptr && getStageStatus(stageIdOf(index)) == 0;
}

}  // namespace

const char* mapPlaceTitle(int place) {
  switch (place) {
    case PLACE_SHOP: return "Ilvo Works Shop!";
    case PLACE_MUSEUM: return "Ilvo Works Museum!";
    case PLACE_MAKING_OF: return "The Making of QlN!";
    case PLACE_GAME_CENTER: return "Game Center!";
    case PLACE_SECOND_ENDING: return "How to Make your Game!";
    default: return nullptr;
  }
}

StoryMapMode::StoryMapMode() : stages(stageHooks()), replayIntro(false), lastSceneStage(-1) {}

// The walking and look steps reach the stage table and the player's progress only through these
// pointers.
MapStages StoryMapMode::stageHooks() {
  MapStages s;
  s.stageStatus = getStageStatus;
  s.stageIndex = getStoryStage;
  s.indexByPos = getStoryStageIndexByPos;
  s.stageCell = cellOf;
  s.stageId = stageIdOf;
  return s;
}

void StoryMapMode::loadMapPictures() { pictures.loadMapLayers(); }

void StoryMapMode::loadPictures() { pictures.loadRest(); }

// loadMapPictures must have run before, since the size of the map is read from mapImage. If that
// picture is missing, the walk keeps the size it already had.
void StoryMapMode::loadGrids() {
  LoadMap(walk.grids, "data/story/worldmap.mpw");
  LoadAlterMap(walk.grids, "data/story/worldmap.mpa");
  LoadAlterMap2(walk.grids, "data/story/worldmap.mpa2");
  if (pictures.mapImage) {
    walk.imageWidth = pictures.mapImage->w;
    walk.imageHeight = pictures.mapImage->h;
  }
  // Set last because the image size has to be known first. The heroine stands still here, so no
  // step is under way.
  setViewPos(walk, false, 0);
}

void StoryMapMode::handleKeys(MapStateRefs s, MapHost& host) {
  if (look.teleportAlpha > 0) return;
  if (s.mapState == STORY_MAP_IDLE) {
    idleKeys(s, host);
  } else if (s.mapState == STORY_MAP_QUIT_MENU) {
    quitWindowKeys(s, host);
  }
  // Read apart from the idle keys, so the car can be taken or dropped in any map state, even in
  // the middle of a step. Only states 1 and -1 change the flag; in between it keeps its value.
  const int car = found(SDLK_w);
  if (car != -2 && SHOP_GetItemStatus(ITEM_CAR) == 1) {
    if (car == 1) walk.carHeld = true;
    if (car == -1) walk.carHeld = false;
  }
}

// Serves one key per call at most, in the order arrows, s, a, Return, left Shift, w, q. A key
// found earlier ends the search even if it has no effect, so it blocks the later ones.
void StoryMapMode::idleKeys(MapStateRefs s, MapHost& host) {
  walk.prevX = walk.posX;
  walk.prevY = walk.posY;
  // The position in this array is the direction number: 0 right, 1 left, 2 down, 3 up. The walking
  // and car pictures are stored in the same order.
  const int arrows[4] = {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP};
  for (int dir = 0; dir < 4; dir++) {
    const int state = found(arrows[dir]);
    if (state == -2) continue;
    // Any positive state will do, so a held arrow starts the next step as soon as the map is idle
    // again. A blocked arrow still returns: holding Right against a closed cell together with Up
    // moves nothing.
    if (state > 0 && CheckDir(walk, stages, dir)) startStep(look, walk, dir, s.mapState);
    return;
  }
  int state;
  if ((state = found(SDLK_s)) != -2) {
    if (pressed(state)) accept(s, host);
    return;
  }
  if ((state = found(SDLK_a)) != -2) {
    // A held key comes here in each frame, but bubbleActive is false after the first, so the sound
    // plays once.
    if (state > 0 && look.bubbleOpen) {
      if (look.bubbleActive) PlaySoundEffect(soundStoryStageCancel, 0);
      look.bubbleActive = false;
    }
    return;
  }
  if ((state = found(SDLK_RETURN)) != -2) {
    // Return is ignored while a bubble is open. The window starts transparent and on choice 0, the
    // one that leaves the map.
    if (pressed(state) && !look.bubbleOpen) {
      s.mapState = STORY_MAP_QUIT_MENU;
      look.quitMenuShown = true;
      look.quitChoice = 0;
      look.quitAlpha = 0;
    }
    return;
  }
  if ((state = found(SDLK_LSHIFT)) != -2) {
    if (state > 0) replayKey(s);
    return;
  }
  const int selection = STAGE_iCurrent;
  if ((state = found(SDLK_w)) != -2) {
    // Only a request is set here. While it is pending, scene() hides the tab of the other
    // objective.
    if (state > 0 && isStageRow(selection) && look.bubblePhase == 6 && look.showNormalObjective &&
        otherObjectiveOpen(selection)) {
      look.switchToSpecial = true;
    }
    return;
  }
  if ((state = found(SDLK_q)) != -2 && pressed(state)) {
    // The key has two uses that cannot meet: on a fully open bubble (phase 6) it asks for the
    // normal objective again, and with no bubble (phase 0) it starts the teleport for an owner of
    // the badge. In the phases between it does nothing.
    if (isStageRow(selection) && look.bubblePhase == 6 && !look.showNormalObjective && otherObjectiveOpen(selection)) {
      look.switchToNormal = true;
    } else if (look.bubblePhase == 0 && SHOP_GetItemStatus(ITEM_BADGE) == 1) {
      startTeleport(look);
    }
  }
}

// On a fully open bubble the key enters a cleared stage through its intro scene once more;
// otherwise it shows or hides the rank letters.
void StoryMapMode::replayKey(MapStateRefs s) {
  if (look.bubblePhase == 6 && look.bubbleActive) {
    const int selection = STAGE_iCurrent;
    // playsIntro refuses a stage whose status is above 0, so replayIntro is what makes enterStep
    // choose the scene. An uncleared stage is turned away here, as its intro plays on the normal
    // way in.
    if (selection >= 0 && selection < STORY_SCENE_STAGES && sceneStages[selection].intro != nullptr &&
        getStageStatus(stageIdOf(selection)) > 0 && walk.grids.walkAt(walk.posX, walk.posY) == MAP_STOP) {
      look.bubbleActive = false;
      s.mapState = STORY_MAP_ENTERING;
      replayIntro = true;
      PlaySoundEffect(soundStoryStageConfirm, 0);
    }
    // Reached also when the stage has no intro to replay, so the rank letters do not toggle under
    // a fully open bubble.
    return;
  }
  if (toggleRankLetters(look)) PlaySoundEffect(soundPlayerSelTab, 0);
}

// Entering a stage takes two presses: the first opens the bubble, and one made when it is fully
// open confirms. A press while the bubble is still opening has no effect.
void StoryMapMode::accept(MapStateRefs s, MapHost& host) {
  const bool stop = walk.grids.walkAt(walk.posX, walk.posY) == MAP_STOP;
  const int selection = STAGE_iCurrent;
  if (stop && look.bubblePhase == 6 && look.bubbleActive) {
    look.bubbleActive = false;
    s.mapState = STORY_MAP_ENTERING;
    PlaySoundEffect(soundStoryStageConfirm, 0);
  }
  // After a confirming press bubbleOpen is still true, so this block just returns and does not
  // open the bubble anew.
  if (stop && isStageRow(selection)) {
    if (!look.bubbleOpen) {
      openBubble(look);
      PlaySoundEffect(soundStoryStageSelect, 0);
    }
    return;
  }
  // The shop is not covered at once like the museum: its entering animation runs first and ends in
  // playEnteringScene.
  switch (selection) {
    case PLACE_SHOP:
      s.mapState = STORY_MAP_ENTERING;
      break;
    case PLACE_SECOND_ENDING:
      // The ending place: the second ending plays over the map.
      s.mapState = STORY_MAP_CUT_SCENE;
      // The screen's cutSceneStep starts the scene only while the counter is 0.
      s.frameCounter = 0;
      break;
    case PLACE_MUSEUM:
      host.cover(COVER_MUSEUM);
      break;
    case PLACE_GAME_CENTER:
      host.cover(COVER_GAME_CENTER);
      break;
    case PLACE_MAKING_OF:
      host.cover(COVER_MAKING_OF);
      break;
    default:
      // Nothing can be entered here, so the cancel sound answers, except on the home cell, where
      // the key stays silent.
      if (!(walk.posX == MAP_HOME_X && walk.posY == MAP_HOME_Y)) PlaySoundEffect(soundCancel, 0);
      break;
  }
}

void StoryMapMode::quitWindowKeys(MapStateRefs, MapHost& host) {
  const bool ready = quitWindowReady(look);
  int state;
  for (int sym : {SDLK_DOWN, SDLK_UP}) {
    if ((state = found(sym)) == -2) continue;
    // Besides a press, the states 10, 20, 30 and so on of a held key move the choice. There are
    // two entries, so flipping the lowest bit serves both Down and Up.
    if (ready && (pressed(state) || (state > 7 && state % 10 == 0))) look.quitChoice ^= 1;
    return;
  }
  const int accept = found(SDLK_s), back = found(SDLK_a);
  if (accept != -2 || back != -2) {
    if (ready && (pressed(accept) || (accept == -2 && back > 0))) {
      if (look.quitChoice == 0) {
        host.cover(COVER_QUIT);
      } else {
        // Only the flag is cleared. The map state is left alone here, and quitWindowStep goes on
        // running from afterDraw while the state is still the quit menu.
        look.quitMenuShown = false;
      }
    }
    return;
  }
  if (pressed(found(SDLK_RETURN))) look.quitMenuShown = false;
}

const char* StoryMapMode::bubbleText() const {
  const StoryStage* stage = storyStageAt(STAGE_iCurrent);
  if (stage == nullptr) return nullptr;
  return look.showNormalObjective ? stage->objective[language()] : specialText(STAGE_iCurrent);
}

// The bubble's text is measured, the stage label fades and the beeper runs, before the
// frame draws them.
void StoryMapMode::bubbleLabelAndBeeper(MapStateRefs s) {
  // Width 0 marks a text not measured yet, so the measuring is done once until the width is reset.
  // A leading \x01 marks a Japanese text; without it the stats font is used even in language 1.
  if (look.bubbleOpen && look.bubbleWidth == 0 && bubbleText() != nullptr) {
    const char* text = bubbleText();
    calculateBubbleWin(text, pictures.statsFont.get(), language() == 1 && text[0] == '\x01', &look.bubbleWidth,
                       &look.bubbleLines);
  }
  stageLabelStep(look);
  // Cleared in each frame, so the beeper vanishes as soon as one of the conditions below fails.
  beeperShown = false;
  const int selection = STAGE_iCurrent;
  if (s.mapState == STORY_MAP_IDLE && isStageRow(selection) && specialText(selection) != nullptr &&
      SHOP_GetItemStatus(ITEM_BEEPER) == 1) {
    // The return value tells when the sound is due, apart from whether the beeper shows.
    if (beeperStep(look, &beeperShown)) PlaySoundEffect(pictures.soundBeeper.get(), 0);
    if (beeperShown) NextFrame(pictures.animBeeper.get());
  }
}

void StoryMapMode::heroineStep(MapStateRefs s, MapHost& host) {
  switch (s.mapState) {
    case STORY_MAP_IDLE:
    case STORY_MAP_QUIT_MENU:
      standingStep(look, walk, s.mapState, host.mapOnTop(), playerInfo->StoryHours);
      break;
    case STORY_MAP_WALKING:
      // A step begun under an open bubble waits: the heroine keeps standing until the bubble is
      // gone.
      if (look.bubbleOpen) {
        standingStep(look, walk, s.mapState, host.mapOnTop(), playerInfo->StoryHours);
      } else {
        walkStep(look, walk, stages, s.mapState, s.frameCounter, STAGE_iCurrent);
      }
      break;
    case STORY_MAP_ENTERING: {
      const int selection = STAGE_iCurrent;
      entered = enterStep(look, walk, s.mapState, s.frameCounter, selection, playsIntro(selection), replayIntro,
                          stageIdOf(selection));
      if (entered == ENTER_COVER_STAGE || entered == ENTER_COVER_BOSS) lastSceneStage = selection;
      break;
    }
    case STORY_MAP_IN_STAGE:
      resultPoseStep(look, walk, s.mapState, s.frameCounter);
      lastSceneStage = STAGE_iCurrent;
      // Held at 0 while the stage runs, so the state that follows counts from its start.
      s.frameCounter = 0;
      break;
    default:
      resultPoseStep(look, walk, s.mapState, s.frameCounter);
      break;
  }
}

void StoryMapMode::beforeDraw(MapStateRefs s, MapHost& host, bool special) {
  entered = ENTER_NONE;
  setViewPos(walk, s.mapState == STORY_MAP_WALKING, s.frameCounter);
  raiseAlterAlpha(look);
  layerAlpha = look.alterAlpha;
  // Decided once, before heroineStep, which is handed the map state and may change it. Testing the
  // state again afterwards could run openedPathsStep twice or not at all.
  const bool layersFirst = s.mapState != STORY_MAP_WALKING && s.mapState != STORY_MAP_ENTERING;
  if (layersFirst) openedPathsStep(look, walk, stages, s.mapState, s.resultCode, special);
  heroineStep(s, host);
  if (!layersFirst) openedPathsStep(look, walk, stages, s.mapState, s.resultCode, special);
  bubbleLabelAndBeeper(s);
}

void StoryMapMode::afterDraw(MapStateRefs s, MapHost& host) {
  // The map's picture of this frame is drawn before the stage's cover or scene begins.
  if (entered == ENTER_COVER_STAGE || entered == ENTER_COVER_BOSS) {
    host.cover(entered == ENTER_COVER_BOSS ? COVER_BOSS : COVER_STAGE);
  } else if (entered == ENTER_SCENE) {
    // The replay request is spent once its scene begins; left set, it would force the intro on a
    // later entry.
    replayIntro = false;
    host.playEnteringScene(STAGE_iCurrent == PLACE_SHOP);
  }
  entered = ENTER_NONE;
  if (s.mapState == STORY_MAP_QUIT_MENU) {
    quitWindowStep(look, s.mapState);
    if (quitWindowReady(look)) NextFrame(&animCursor);
  }
  if (look.bubbleOpen) bubbleStep(look);
  // The teleport can move the heroine, so the selection is taken from its step.
  if (look.teleportPhase != 0) STAGE_iCurrent = teleportStep(look, walk, stages, STAGE_iCurrent);
  for (Animation* a : {pictures.objFire.get(), pictures.objMetal.get(), pictures.objWater.get(),
                       pictures.animPosition.get()}) {
    NextFrame(a);
  }
}

// The scene's labelCode points into the caller's buffer, so that buffer must live until the
// drawing is done.
MapScene StoryMapMode::scene(MapStateRefs s, bool special, char* code, int size) {
  MapScene scene{};
  scene.walk = &walk;
  scene.look = &look;
  scene.stages = &stages;
  scene.alterAlpha = layerAlpha;
  scene.mapState = s.mapState;
  scene.frameCounter = s.frameCounter;
  scene.resultCode = s.resultCode;
  scene.special = special;
  scene.selection = STAGE_iCurrent;
  scene.cursor = &animCursor;
  scene.stageRank = getStageRank;
  scene.rankLetters = stageOldRankLetter;
  scene.tabSpecial = STORY_StageTabSpecial;
  scene.tabNormal = STORY_StageTabNormal;
  scene.bubbleText = bubbleText();
  scene.japanese = language() == 1 && scene.bubbleText != nullptr && scene.bubbleText[0] == '\x01';
  scene.otherTab = isStageRow(STAGE_iCurrent) && otherObjectiveOpen(STAGE_iCurrent) && !look.switchToNormal &&
                   !look.switchToSpecial;
  const StoryStage* stage = storyStageAt(STAGE_iCurrent);
  if (stage != nullptr) {
    const int n = stage->id % 100;
    // The hundreds give the letter and the rest the number: id 205 becomes 'A' + 2 - 1 and 5,
    // "STAGE B05", and id 813 becomes "STAGE H13".
    std::snprintf(code, size, n < 10 ? "STAGE %c0%i" : "STAGE %c%i", 'A' + stage->id / 100 - 1, n);
    scene.labelCode = code;
    scene.labelTitle = stage->title;
  } else {
    scene.labelTitle = mapPlaceTitle(STAGE_iCurrent);
  }
  scene.beeperShown = beeperShown;
  return scene;
}

void StoryMapMode::draw(SDL_Surface* target, MapStateRefs s, bool special, Animation* win, Animation* lose) {
  char code[24];
  MapScene view = scene(s, special, code, sizeof code);
  view.playerWin = win;
  view.playerLose = lose;
  drawMapMode(target, pictures, view);
}

void StoryMapMode::drawMapArea(SDL_Surface* target, int ox, int oy) {
  // Local values stand in for the screen's fields, so drawing this way neither shows nor touches a
  // result being recorded.
  int32_t state = STORY_MAP_IDLE, frame = 0, result = 0;
  char code[24];
  MapScene view = scene(MapStateRefs{state, frame, result}, false, code, sizeof code);
  // layerAlpha belongs to a frame prepared by beforeDraw, so the present alpha is used here.
  view.alterAlpha = look.alterAlpha;
  drawMap(target, pictures, walk, ox, oy);
  drawMapAlter(target, pictures, view, ox, oy);
  // Counted from 0, the last of the strip's four frames.
  const int enteredFrame = 3;
  DrawStripFrame(target, pictures.playerEnterStage.get(), false, enteredFrame, 16, 16, ox + look.heroX - walk.viewX,
                 oy + look.heroY - walk.viewY);
}
