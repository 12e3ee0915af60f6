/*
 * Supplies the steps that options menus call from their own handlers, drawing and postProcess().
 * Key helpers look up a slot in KeyArray and let a timing rule decide whether its state counts
 * this frame. Row, fade and flag values belong to the calling menu and come in as arguments, while
 * the cursor animation is one shared global.
 */
#include "Screens/Menu/OptionsMenu.h"

#include <algorithm>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyTable.h"
#include "Screens/Destinations.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Screen.h"
#include "Screens/ScreenManager.h"

namespace OptionsMenu {

namespace {

constexpr int kFirstRowY = 54;
constexpr int kRowStep = 28;
constexpr int kDescriptionDrop = 16;
constexpr int kMainMenuEntryDelay = 14;

// A negative slot means no such key, so it is tested before KeyArray is indexed.
bool acts(int slot, bool (*rule)(int)) { return slot >= 0 && rule(KeyArray[slot].state); }

}  // namespace

// Row 1 gives 54 + 28 = 82, and its description 82 + 16 = 98.
int rowY(int item) { return kFirstRowY + kRowStep * item; }
int descriptionY(int item) { return rowY(item) + kDescriptionDrop; }

SDL_Surface* loadPicture(unsigned entry, bool keyed, int alpha) {
  SDL_Surface* s = LoadImageLib(&QuillonEPLib, entry);
  if (keyed) setTransparentColor(s, true, 255, 0, 255);
  if (alpha != 255) SetAlpha(s, alpha);
  return s;
}

void moveItem(int* item, int last) {
  if (acts(findKey(SDLK_UP), optionsKeyActs) && *item > 0) --*item;
  if (acts(findKey(SDLK_DOWN), optionsKeyActs) && *item < last) ++*item;
}

bool sideActs(int sym) { return acts(findKey(sym), menuKeyActs); }

int stepMessageAlpha(int alpha, bool shown) {
  // The clamp absorbs the uneven last step: 250 + 25 = 275 becomes 255, so a full fade takes 11
  // frames either way.
  return std::clamp(alpha + (shown ? kFadeStep : -kFadeStep), 0, 255);
}

bool messageClosed() {
  const int slot = findKey(-1);
  return slot >= 0 && KeyArray[slot].state != -1;
}

void drawPanel(SDL_Surface* target, SDL_Surface* background, SDL_Surface* panel, SDL_Surface* panelShade) {
  DrawImage(target, background, 0, 0);
  DrawImage(target, panel, 0, 0);
  DrawImage(target, panelShade, 0, 0);
}

void drawCursor(SDL_Surface* target, int x, int y, int slot) {
  // Draws from a copy, leaving the shared struct's own fields to advanceCursor().
  Animation shown = animCursor;
  RunAnimationArray(target, &shown, x, y, true, slot);
}

void advanceCursor(int slot) { NextFrameArray(&animCursor, slot); }

void drawMessage(SDL_Surface* target, SDL_Surface* image, int alpha) {
  if (alpha <= 0) return;
  SetAlpha(image, alpha);
  DrawImage(target, image, kMessageX, kMessageY);
}

void takeCoveredWay(Screen* menu, bool* backCovered, bool* renameCovered, bool* languageCovered) {
  ScreenManager* manager = menu->manager;
  if (*backCovered) {
    *backCovered = false;
    auto* mainMenu = new MainMenuScreen2();
    // Added below, so the transition still covers the new screen.
    manager->addScreenBelow(mainMenu);
    mainMenu->entryDelay = kMainMenuEntryDelay;
    menu->removeScreen();
  } else if (*renameCovered) {
    *renameCovered = false;
    manager->addScreenBelow(destination::fileSelection(true));
  } else if (languageCovered != nullptr && *languageCovered) {
    *languageCovered = false;
    manager->addScreenBelow(destination::language(true));
    menu->removeScreen();
  }
}

}  // namespace OptionsMenu
