/*
 * Carries a minigame from its fade-in through Ready and Go into play, and on to the finish, the
 * retry window or the quit fade. The phase numbers come from the MinigamePhases that the game
 * passes in, so they are compared at run time instead of in a switch. Each frame stepRun()
 * advances the current phase and calls stepGame(), draw() shows it, and endStep() makes the
 * changes of phase that must wait for the picture. Results go to the menu through menuLink(),
 * while a story stage ends through its StageLink after a covering fade.
 */
#include "Screens/Minigames/MinigameScreen.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Data/ExtractLib.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Game/StageLink.h"
#include "Screens/Minigames/MinigameMenuScreen.h"

namespace {

// The first key of the table that is held in any way.
bool anyKeyDown() {
  const int slot = findKey(-1);
  return slot != -1 && KeyArray[slot].state > 0;
}

}  // namespace

MinigameScreen::MinigameScreen(const char* screenName, const MinigamePhases& phases, MinigameMenuScreen* menu,
                               int players, int level, bool story, bool zoom)
    : menu(menu),
      viewX{20, 160},
      viewY{52, 120},
      viewRect{{20, 52, 160, 120}, {160, 120, 160, 120}},
      story(story),
      fadeDone(false),
      won(false),
      lost(false),
      players(players),
      zoom(zoom),
      level(level),
      phase{0, 0},
      frameCount{0, 0},
      miniReady{-1, 0},
      miniGo{-1, 0},
      miniFinish{-1, 0},
      retryMenu(LoadImageLib(&QuillonEPLib, PLIB_sprites_minigames_minigame_retryquit_window_png)),
      retryArrow(LoadImageLib(&QuillonEPLib, PLIB_sprites_minigames_minigame_retryquit_selector_png)),
      retrySelection(0),
      phases(phases),
      fadeAlpha(255),
      windowAlpha(0),
      readyWaits(false),
      stepPhase(-1),
      stripEnded(false) {
  std::snprintf(name, sizeof name, "%s", screenName);
  pollHandler = true;
  if (playerInfo == nullptr) playerInfo = &playersGameInfo.record;
}

// Uses menu without a test: the calls in this file sit behind the null checks in afterDraw() and
// handler().
MinigameMenuLink MinigameScreen::menuLink() {
  return MinigameMenuLink{menu->menuState, menu->stateFrame, menu->bonus, menu->cleared, menu->fullDraw,
                          menu->bonusTable};
}

// Only states 1 and 2 count as pressed, while down() accepts anything above 0, so a key in state 3
// is down but not pressed.
bool MinigameScreen::pressed(int sym) {
  const int state = keyState(sym);
  return state == 1 || state == 2;
}

bool MinigameScreen::down(int sym) { return keyState(sym) > 0; }

// Used for a retry as well: everything goes back to a covered view at the start of the fade-in.
// The strips and opacities are shared, so they are reset whichever player is given.
void MinigameScreen::ResetPlayer(int player) {
  phase[player] = phases.fadeIn;
  frameCount[player] = 0;
  resetStrip(miniReady);
  resetStrip(miniGo);
  resetStrip(miniFinish);
  fadeAlpha = 255;
  windowAlpha = 0;
  resetGame();
}

bool MinigameScreen::inWindow() const { return phase[0] == phases.pause || phase[0] == phases.failWindow; }

void MinigameScreen::openFailureWindow() {
  phase[0] = phases.failWindow;
  frameCount[0] = 0;
}

void MinigameScreen::beforeDraw() {
  if (menu != nullptr) stepRun();
}

void MinigameScreen::afterDraw() {
  if (menu != nullptr) endStep();
}

void MinigameScreen::stepRun() {
  const int p = phase[0];
  const int fc = frameCount[0];
  // Lets endStep() notice that stepGame() has changed the phase during this frame.
  stepPhase = p;
  stripEnded = false;
  if (p == phases.fadeIn) {
    fadeAlpha = fadeInAlpha(fc);
  } else if (p == phases.ready) {
    if (!readyWaits) stripEnded = stepStrip(miniReady, kReadyStrip);
  } else if (p == phases.go) {
    stripEnded = stepStrip(miniGo, kGoStrip);
  } else if (p == phases.finish) {
    // Stepping stops when the tick reaches the start of the last picture, which then stays up.
    // stripEnded remains false from there on, so endStep() does not hand over the result again.
    if (miniFinish.tick < (kFinishStrip.pictures - 1) * STRIP_TICKS) stripEnded = stepStrip(miniFinish, kFinishStrip);
  } else if (inWindow()) {
    windowAlpha = retryWindowAlpha(fc);
    // The count stops at RETRY_WINDOW_OPEN, and the selection returns to Retry at that moment.
    if (fc < RETRY_WINDOW_OPEN && ++frameCount[0] == RETRY_WINDOW_OPEN) retrySelection = 0;
  } else if (p == phases.quitFade) {
    fadeAlpha = quitFadeAlpha(fc);
  }
  stepGame();
}

// What the frame decides once its picture is drawn: a fade's count, a strip that showed
// its last picture handing over, and the quit fade leaving as it covers the view.
void MinigameScreen::endStep() {
  // References, so the assignments below change the phase and its count directly.
  int& p = phase[0];
  int& fc = frameCount[0];
  if (p != stepPhase) {  // the game moved on in this frame's step
    endGameStep();
    return;
  }
  if (p == phases.fadeIn) {
    if (++fc == MINIGAME_FADE_FRAMES) {
      p = phases.ready;
      fc = 0;
    }
  } else if (p == phases.ready) {
    if (stripEnded) {
      miniReady.tick = -1;
      p = phases.go;
    }
  } else if (p == phases.go) {
    if (stripEnded) {
      miniGo.tick = -1;
      p = phases.afterGo;
      fc = 0;
    }
  } else if (p == phases.finish) {
    if (stripEnded) handOverResult(menuLink(), true, level);
  } else if (p == phases.quitFade) {
    if (++fc >= phases.quitFrames) {
      menuBackToGrid(menuLink());
      removeScreen();
      // Returning here keeps endGameStep() from running on a removed screen.
      return;
    }
  }
  endGameStep();
}

void MinigameScreen::handler(SDL_Event* event) {
  if (!phases.pauseOnEvent || leaving || event == nullptr) return;
  // Has to precede the look at event->key, which is meaningful only for keyboard events.
  if (menuEventKey(event) < 0) return;
  if (event->key.keysym.sym == SDLK_RETURN && phase[0] == phases.play) {
    phase[0] = phases.pause;
    frameCount[0] = 0;
  }
}

void MinigameScreen::handler() {
  if (leaving || menu == nullptr) return;
  if (phase[0] == phases.play) {
    handlePlay();
  } else if (inWindow()) {
    handleWindow();
    handleShortcut();
  } else if (phase[0] != phases.quitFade) {
    handleResultKeys();
  }
}

// Up is considered before Down and Down before "s", and a key merely present in the table shuts
// out the later ones. Unless windowKeysAtOnce is set, nothing is read until the window has
// finished opening.
void MinigameScreen::handleWindow() {
  if (!phases.windowKeysAtOnce && frameCount[0] <= RETRY_WINDOW_OPEN - 1) return;
  if (findKey(SDLK_UP) != -1) {
    if (keyState(SDLK_UP) > 0 && retrySelection == 1) retrySelection = 0;
  } else if (findKey(SDLK_DOWN) != -1) {
    if (keyState(SDLK_DOWN) > 0 && retrySelection == 0) retrySelection = 1;
  } else if (keyState(SDLK_s) == 1 && windowAlpha == 255) {
    if (retrySelection == 0) {
      menuRetry(menuLink());
      ResetPlayer(0);
      lost = false;
    } else if (story) {
      // The window decides how the stage ends: leaving from the failure window is a loss, leaving
      // from the pause is a quit.
      leaveStory(false, phase[0] == phases.failWindow);
    } else {
      // With quitFadeFromWindow the window's frame count runs on into the fade, which then reaches
      // quitFrames that many frames sooner.
      const bool fromWindow = phases.quitFadeFromWindow;
      phase[0] = phases.quitFade;
      if (!fromWindow) frameCount[0] = 0;
    }
  }
}

// After a story Quit in the same frame the screen is already leaving: one covering
// transition, one exit.
void MinigameScreen::handleShortcut() {
  if (leaving || !down(SDLK_q) || !down(SDLK_a) || !ownsSkipItem()) return;
  // ownsSkipItem() has already made sure that stageLink() is not null. The item is spent and the
  // stage then ends as a win.
  stageLink()->spendItem(StageLink::SKIP_ITEM);
  playerInfo->CheeseVictories++;
  leaveStory(true, false);
}

// Reached in the phases outside play, windows and quit fade, so resultKey() has to tell from the
// menu's fields whether a key means anything yet.
void MinigameScreen::handleResultKeys() {
  if (!anyKeyDown()) return;
  switch (resultKey(menuLink())) {
    case RESULT_KEY_SKIP_WAIT:
      menu->stateFrame = MENU_RESULT_COUNT_FROM;
      break;
    case RESULT_KEY_END:
      if (story) {
        leaveStory(true, false);
      } else {
        phase[0] = phases.quitFade;
        frameCount[0] = 0;
      }
      break;
    case RESULT_KEY_NOTHING:
      break;
  }
}

// Only records the outcome and starts the fade; postProcess() reports it when fadeDone turns true.
// With both flags false the stage counts as quit.
void MinigameScreen::leaveStory(bool win, bool failure) {
  if (!beginLeaving()) return;
  won = win;
  lost = failure;
  addScreen(new BlockFade(&fadeDone));
}

void MinigameScreen::postProcess() {
  if (!story || !fadeDone) return;
  // Cleared first, so that one fade reports one end.
  fadeDone = false;
  StageLink* link = stageLink();
  if (link == nullptr) return;
  // Each end removes this screen: nothing may follow it.
  if (won) {
    link->winMinigameStage();
  } else if (lost) {
    link->loseMinigameStage();
  } else {
    link->quitMinigameStage();
  }
}

// Null outside story mode even if the menu holds a link, which also keeps the skip item out of
// ordinary games.
StageLink* MinigameScreen::stageLink() const { return story && menu != nullptr ? menu->stageLink : nullptr; }

bool MinigameScreen::ownsSkipItem() const {
  const StageLink* link = stageLink();
  return link != nullptr && link->ownsItem(StageLink::SKIP_ITEM);
}

void MinigameScreen::removed() { delete this; }

void MinigameScreen::drawStrip(SDL_Surface* target, SDL_Surface* strip, const StripPlay& play, int w, int h, int x,
                               int y) {
  DrawStripFrame(target, strip, true, stripPicture(play), w, h, x, y);
}

void MinigameScreen::drawRetryMenu(SDL_Surface* target, int x, int y) {
  SetAlpha(retryMenu.get(), windowAlpha);
  DrawImage(target, retryMenu.get(), x + 57, y + 50);
  // The arrow waits for the open window and moves 7 pixels per choice: with y at 52, Retry puts it
  // at 107 and Quit at 114.
  if (frameCount[0] >= RETRY_WINDOW_OPEN) DrawImage(target, retryArrow.get(), x + 62, y + 55 + 7 * retrySelection);
  if (ownsSkipItem()) {
    SetAlpha(imgUseCheese, windowAlpha);
    DrawImage(target, imgUseCheese, x + 48, y + 10);
  }
}

// Everything is clipped to the handheld's view, so a scene may draw past its edges. At most one
// overlay goes over the scene, and the clip is lifted at the end so that later drawing is not cut.
void MinigameScreen::draw(SDL_Surface* target) {
  if (menu == nullptr) return;
  const int x = viewX[0], y = viewY[0];
  SDL_Rect clip = viewRect[0];
  SDL_SetClipRect(target, &clip);
  drawScene(target, x, y);
  const int p = phase[0];
  if (p == phases.fadeIn || p == phases.quitFade) {
    SetAlpha(menu->MinigameFade.get(), fadeAlpha);
    DrawImage(target, menu->MinigameFade.get(), x, y);
  } else if (p == phases.ready && !readyWaits) {
    drawStrip(target, menu->miniReadyImage.get(), miniReady, 160, 34, x, y + 43);
  } else if (p == phases.go) {
    drawStrip(target, menu->miniGoImage.get(), miniGo, 160, 120, x, y);
  } else if (p == phases.finish && miniFinish.tick >= 0) {
    // From the frame after the win: the strip's first picture shows for its two frames.
    drawStrip(target, menu->miniFinishImage.get(), miniFinish, 160, 64, x, y + 28);
  } else if (inWindow()) {
    drawRetryMenu(target, x, y);
  }
  SDL_SetClipRect(target, nullptr);
}
