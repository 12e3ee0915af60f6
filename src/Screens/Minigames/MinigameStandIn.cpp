/*
 * Draws a placeholder view and turns three keys into the end of a run. handler() passes a result
 * to the menu through handOver(), then reads the menu's own menuState, stateFrame and bonus back
 * to know whether that result is showing and has been counted down to zero. finish() either gives
 * the grid its state back and removes the screen or, in story mode, lays a fade over the picture;
 * postProcess() waits for the fade's flag before it ends the stage.
 */
#include "Screens/Minigames/MinigameStandIn.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyTable.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Story/StoryStages.h"

namespace {

// By language: what the view says, and the keys of a run.
const char* const kLines[2][3] = {
    {"coming soon", "S: win  A: lose", "Enter: quit"},
    {"\x01じゅんびちゅう", "\x01Ｓ：かち　Ａ：まけ", "\x01Ｅｎｔｅｒ：やめる"},
};

void drawCentred(SDL_Surface* target, const char* text, int x, int y) {
  if (text[0] == '\x01') {
    // The width is measured past the marker byte, which must not count in the centring.
    DrawString(text, puzzleFontWhite, japaneseFont, x - GetStringWidthUTF(text + 1, nullptr, japaneseFont) / 2, y,
               target, nullptr);
  } else {
    DrawStringCentered(text, puzzleFontWhite, x, y, target, nullptr);
  }
}

bool pressed(int sym) {
  const int state = keyState(sym);
  return state == 1 || state == 2;
}

// Any key at all pressed in this frame.
bool anyPressed() {
  // The slot is tested before it indexes KeyArray, since -1 means that nothing was found.
  const int slot = findKey(-1);
  return slot != -1 && (KeyArray[slot].state == 1 || KeyArray[slot].state == 2);
}

}  // namespace

MinigameStandIn::MinigameStandIn(const char* screenName, int game, MinigameMenuScreen* menu, int players, int level,
                                 bool story, bool zoom, int fixedView)
    : game(game),
      menu(menu),
      players(players),
      level(level),
      story(story),
      zoom(zoom),
      fixedView(fixedView),
      viewX(20),
      viewY(52),
      fadeDone(false),
      won(false),
      lost(false) {
  std::snprintf(name, sizeof name, "%s", screenName);
  pollHandler = true;
}

void MinigameStandIn::process() {}

void MinigameStandIn::handler(SDL_Event*) {}

void MinigameStandIn::handOver(bool win) {
  const int result = win ? 20 : 21;
  // A repeat of the same result must not restart stateFrame or refill a bonus that is being
  // counted.
  if (menu->menuState == result) return;
  menu->menuState = result;
  menu->stateFrame = 0;
  // A failure carries 1 and not 0, because handler() takes a bonus of 0 as already counted.
  menu->bonus = win ? menu->bonusTable[level] : 1;
  menu->cleared = win;
}

void MinigameStandIn::finish(bool win, bool failure) {
  if (!beginLeaving()) return;
  if (story) {
    won = win;
    lost = failure;
    // The screen has to stay alive under the fade, which holds the address of fadeDone.
    addScreen(new BlockFade(&fadeDone));
    return;
  }
  menu->menuState = 1;
  menu->stateFrame = 1;
  menu->fullDraw = true;
  removeScreen();
}

void MinigameStandIn::handler() {
  if (leaving || menu == nullptr) return;
  const bool showing = menu->menuState == 20 || menu->menuState == 21;
  if (!showing) {
    if (pressed(SDLK_s)) {
      handOver(true);
    } else if (pressed(SDLK_a)) {
      handOver(false);
    } else if (pressed(SDLK_RETURN)) {
      finish(false, false);
    }
    return;
  }
  if (!anyPressed()) return;
  if (menu->stateFrame < 100) {
    menu->stateFrame = 100;
  } else if (menu->bonus == 0) {
    finish(menu->menuState == 20, menu->menuState == 21);
  }
}

void MinigameStandIn::draw(SDL_Surface* target) {
  SDL_Rect view = {(Sint16)viewX, (Sint16)viewY, 160, 120};
  SDL_FillRect(target, &view, SDL_MapRGB(target->format, 24, 32, 56));
  if (menu != nullptr) DrawImage(target, menu->largeImage[game].get(), viewX + 40, viewY + 4);
  const char* const* lines = kLines[languageIndex()];
  for (int i = 0; i < 3; i++) drawCentred(target, lines[i], viewX + 80, viewY + 66 + 17 * i);
}

void MinigameStandIn::postProcess() {
  if (!story || !fadeDone) return;
  // Cleared first, so one finished fade ends the stage once.
  fadeDone = false;
  if (won) {
    const StoryStage* stage = storyStageAt(STAGE_iCurrent);
    if (stage != nullptr && stage->End != nullptr) stage->End();
  } else if (lost) {
    stage_End_Minigame_Lose();
  } else {
    stage_End_Minigame_Quit();
  }
}

// The screen deletes itself, so it must come from new and must not be touched after this call.
void MinigameStandIn::removed() { delete this; }
