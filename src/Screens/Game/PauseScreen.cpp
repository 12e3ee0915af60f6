/*
 * Holds a running match behind a menu and turns one key choice into one way out. The input
 * handlers resume the match, raise a flag or push a fade that is handed the address of a flag;
 * postProcess acts on these flags and changes the screen stack. puzzleMenu and storyMenu select
 * the picture and what the entries do, and the puzzle menu wins if both are set. The arena must
 * stay alive as long as this screen, which reads it in nearly every step.
 */
#include "Screens/Game/PauseScreen.h"

#include <SDL_mixer.h>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/ScoreSystem.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchExit.h"
#include "Screens/Game/MatchMenu.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/Game/StageLink.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "Sound/SoundEffects.h"

namespace {

const int SAVING_FRAMES = 5;
const int TITLE_SLICE_FRAMES = 15;

// States from 1 up mean the key is down; 0 (not in the table) and -1 (let go) do not count.
bool held(int sym) { return keyState(sym) >= 1; }

// A skip item is used up and counted among the stages won with one.
void spendSkipItem(GameScreen* arena, int item) {
  if (arena->stageLink != nullptr) arena->stageLink->spendItem(item);
  playerInfo->CheeseVictories++;
}

}  // namespace

PauseScreen::PauseScreen(GameScreen* gameScreen)
    : puzzleMenu(0),
      puzzleScreen(nullptr),
      storyMenu(0),
      gameScreen(gameScreen),
      fade(MENU_FADE_START),
      selection(0),
      backToMap(0),
      close(0),
      puzzleQuitCovered(false),
      storyQuitCovered(false),
      menuQuitCovered(false),
      titleQuitCovered(false) {
  pollHandler = true;
  AnimationReset(&animPause);
  AnimationReset(&animCursor);
  Mix_PauseMusic();
  PlaySoundEffect(soundPause, 0);
  gameScreen->paused = 1;
  if (gameScreen->story) gameScreen->SetStoryVars();
}

// The next menu over a match finds its cursor at the start.
PauseScreen::~PauseScreen() { AnimationReset(&animCursor); }

// The screen deletes itself here, so nothing may touch it once this has run.
void PauseScreen::removed() { delete this; }

void PauseScreen::process() {}

SDL_Surface* PauseScreen::menuPicture() const {
  if (puzzleMenu) return puzzlePauseMenu;
  if (storyMenu) return storyPauseMenu;
  return pauseMenu;
}

void PauseScreen::handler() {
  if (leaving) return;
  moveMenuSelection(&selection, fade);
  if (storyMenu) storyChords();
}

void PauseScreen::storyChords() {
  if (!held(SDLK_q)) return;
  if (held(SDLK_a)) {
    // beginLeaving comes last in the test, so a chord without its item does not use up the one way
    // out.
    if (!gameScreen->hasSkipItem || !beginLeaving()) return;
    spendSkipItem(gameScreen, StageLink::SKIP_ITEM);
    // A story battle on two boards is ended as won by its mode screen.
    if (gameScreen->numBoards == 1)
      gameScreen->autoWinStage();
    else
      gameScreen->itemVictory = 1;
    resume();
  } else if (held(SDLK_s)) {
    if (!gameScreen->hasSpecialSkipItem || !gameScreen->stageHasSpecial || !beginLeaving()) return;
    spendSkipItem(gameScreen, StageLink::SPECIAL_SKIP_ITEM);
    gameScreen->autoWinStageSpecial();
    resume();
  }
}

void PauseScreen::handler(SDL_Event* event) {
  if (leaving) return;
  const int key = menuEventKey(event);
  if (key < 0) return;
  // With "q" held, "a" and "s" belong to the chords, which the polled handler reads.
  if (storyMenu && (key == SDLK_a || key == SDLK_s) && held(SDLK_q)) return;
  // These keys do not look at the fade: only moving the highlight waits for the opaque menu, so an
  // early "s" takes entry 0.
  if (key == SDLK_a || key == SDLK_RETURN || key == SDLK_RCTRL) {
    if (beginLeaving()) resume();
  } else if (key == SDLK_s) {
    if (beginLeaving()) chooseEntry();
  }
}

void PauseScreen::resume() {
  Mix_ResumeMusic();
  gameScreen->paused = 0;
  close = 1;
}

// Adds the arena's frame count, so it has to run before leaveMatch takes the arena away.
void PauseScreen::countPlayTime() { playerInfo->GameHours += gameScreen->frame; }

void PauseScreen::chooseEntry() {
  if (puzzleMenu) {
    switch (selection) {
      case 0:
        Mix_ResumeMusic();
        // ResetPuzzle lifts the arena's pause itself, which is why resume is not called;
        // backToGrid below leaves the arena paused.
        puzzleScreen->ResetPuzzle(false);
        close = 1;
        break;
      case 1:
        Mix_ResumeMusic();
        puzzleScreen->backToGrid();
        close = 1;
        break;
      default:
        StopMusic();
        // The match stays in place under the fade; postProcess leaves it once the flag passed here
        // is set.
        addScreen(new BlockFade(&puzzleQuitCovered));
        break;
    }
    return;
  }
  if (selection == 0) {
    resume();
  } else if (storyMenu) {
    StopMusic();
    if (selection == 1)
      backToMap = 1;
    else
      addScreen(new BlockFade(&storyQuitCovered));
  } else {
    StopMusic();
    countPlayTime();
    if (selection == 1)
      addScreen(new BlockFade(&menuQuitCovered));
    else
      addScreen(new SliceFade2(&titleQuitCovered, false, TITLE_SLICE_FRAMES));
  }
}

void PauseScreen::saveRecord() {
  setHiScores(&gameScreen->board[0], true);
  if (manager != nullptr) manager->ShowSaving(SAVING_FRAMES);
}

void PauseScreen::postProcess() {
  if (backToMap) {
    // The story covers the screen, then takes this screen and the match away itself.
    if (gameScreen->stageLink != nullptr) gameScreen->stageLink->backToMap();
    return;
  }
  if (close) {
    removeScreen();
    return;
  }
  // The flags are looked at in a fixed order, and a return after each case keeps two ways out from
  // running in one frame.
  if (titleQuitCovered) {
    // The record is taken from the arena's first board, so it is saved before leaveMatch removes
    // that arena.
    saveRecord();
    leaveMatch(this, gameScreen, false, destination::title());
    return;
  }
  if (menuQuitCovered) saveRecord();
  // Copied because the flag is cleared before leaveMatch needs it to decide whether the story map
  // goes too.
  const bool storyQuit = storyQuitCovered;
  if (menuQuitCovered || puzzleQuitCovered || storyQuit) {
    menuQuitCovered = puzzleQuitCovered = storyQuitCovered = false;
    leaveMatch(this, gameScreen, storyQuit, mainMenuAfterMatch());
  }
}

void PauseScreen::draw(SDL_Surface* target) {
  gameScreen->DrawPause(target);
  // Drawing uses the coming fade value without storing it; afterDraw stores it, so what was shown
  // and what is kept agree.
  const int shown = nextMenuFade(fade);
  SDL_Surface* menu = menuPicture();
  drawMatchMenu(target, menu, shown, selection);
  if (!storyMenu || puzzleMenu || shown < 1) return;
  if (gameScreen->hasSkipItem) {
    SetAlpha(imgUseCheese, shown);
    DrawImage(target, imgUseCheese, 128, 60);
  }
  if (gameScreen->hasSpecialSkipItem && gameScreen->stageHasSpecial) {
    SetAlpha(imgUseSuperCheese, shown);
    DrawImage(target, imgUseSuperCheese, 128, 79);
  }
}

void PauseScreen::afterDraw() {
  gameScreen->AdvancePause();
  advanceMatchMenu(&fade);
}
