/*
 * Runs the menu over a finished match or failed puzzle and leads to the chosen place. The handlers
 * move the selection and take one choice; most entries then push a covering transition that is
 * given the address of one of this screen's flags. postProcess waits for that flag and only then
 * replaces the match, so the screen must stay alive until the transition has set it. Retrying a
 * puzzle or going back to its grid skips the transition and acts at once.
 */
#include "Screens/Game/GameOverScreen.h"

#include "Data/Globals.h"
#include "Engine/KeyHandler.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameMode.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchExit.h"
#include "Screens/Game/MatchMenu.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Sound/MusicManager.h"

namespace {

// Has no entry in GameMode, whose values 1 and 2 the other modes share.
const int MODE_PUZZLE = 4;
const int SLICE_FRAMES = 15;

}  // namespace

GameOverScreen::GameOverScreen(int mode)
    : puzzleFlag(0),
      puzzleScreen(nullptr),
      fade(MENU_FADE_START),
      selection(0),
      mode(mode),
      puzzleQuitCovered(false),
      menuCovered(false),
      titleCovered(false),
      retryCovered(false) {
  pollHandler = true;
  AnimationReset(&animCursor);
}

// The screen frees itself, so it must be created with new.
void GameOverScreen::removed() { delete this; }

void GameOverScreen::process() {}

void GameOverScreen::handler() {
  if (!leaving) moveMenuSelection(&selection, fade);
}

void GameOverScreen::handler(SDL_Event* event) {
  if (leaving) return;
  const int key = menuEventKey(event);
  // The key is tested first, so that other keys do not use up the single choice beginLeaving
  // grants.
  if ((key == SDLK_RETURN || key == SDLK_s) && beginLeaving()) chooseEntry();
}

void GameOverScreen::chooseEntry() {
  if (mode == MODE_PUZZLE) {
    choosePuzzleEntry();
    return;
  }
  // Every way out saves the record while the screen is covered.
  switch (selection) {
    case 0: addScreen(new SliceFade2(&retryCovered, true, SLICE_FRAMES)); break;
    case 1: addScreen(new BlockFade(&menuCovered, true)); break;
    default: addScreen(new SliceFade2(&titleCovered, true, SLICE_FRAMES)); break;
  }
}

void GameOverScreen::choosePuzzleEntry() {
  switch (selection) {
    case 0:
      // puzzleScreen must be set by now, and is used before removeScreen because the member is
      // gone afterwards.
      puzzleScreen->ResetPuzzle(true);
      removeScreen();  // the object is gone from here on
      break;
    case 1:
      puzzleScreen->backToGrid();
      removeScreen();  // the object is gone from here on
      break;
    default:
      StopMusic();
      addScreen(new BlockFade(&puzzleQuitCovered, true));
      break;
  }
}

void GameOverScreen::handOver(Screen* next) { leaveMatch(this, arenaBelow(this), false, next); }

void GameOverScreen::postProcess() {
  if (titleCovered) {
    handOver(destination::title());
  } else if (menuCovered || puzzleQuitCovered) {
    // Cleared before handOver, which removes this screen along with the match.
    menuCovered = puzzleQuitCovered = false;
    handOver(mainMenuAfterMatch());
  } else if (retryCovered) {
    retryCovered = false;
    // The character selection of the mode again; Practice retries as Endless.
    handOver(destination::playerSelect(mode == GAMEMODE_TIME_BATTLE ? GAMEMODE_TIME_BATTLE : GAMEMODE_ENDLESS, false,
                                        false, false));
  }
}

void GameOverScreen::draw(SDL_Surface* target) {
  // The next fade value is only computed for the picture; afterDraw moves the stored one.
  drawMatchMenu(target, mode == MODE_PUZZLE ? puzzleFailMenu : gameOverMenu, nextMenuFade(fade), selection);
}

void GameOverScreen::afterDraw() { advanceMatchMenu(&fade); }
