/*
 * Runs the fade, highlight and cursor of a three-entry menu on values the callers own; only the
 * cursor animation is shared between them.
 */
#include "Screens/Game/MatchMenu.h"

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/KeyTable.h"

namespace {

const int MENU_X = 114, MENU_Y = 140;
const int CURSOR_X = 122, CURSOR_Y = 146, ENTRY_STEP = 11;
const int ENTRIES = 3;
const int OPAQUE = 255;

}  // namespace

// From -600 twelve steps reach 0 and the 13th gives 50; the 17th gives 250, and the next stops at
// 255 instead of 300.
int nextMenuFade(int fade) { return fade + 50 > OPAQUE ? OPAQUE : fade + 50; }

void moveMenuSelection(int* selection, int fade) {
  if (fade != OPAQUE) return;
  if (keyState(SDLK_UP) == 1)
    *selection = *selection == 0 ? ENTRIES - 1 : *selection - 1;
  else if (keyState(SDLK_DOWN) == 1)
    *selection = (*selection + 1) % ENTRIES;
}

void drawMatchMenu(SDL_Surface* target, SDL_Surface* menu, int fade, int selection) {
  if (fade < 1) return;
  SetAlpha(menu, fade);
  DrawImage(target, menu, MENU_X, MENU_Y);
  if (fade == OPAQUE) RunAnimation(target, &animCursor, CURSOR_X, CURSOR_Y + ENTRY_STEP * selection, false);
}

void advanceMatchMenu(int* fade) {
  *fade = nextMenuFade(*fade);
  if (*fade == OPAQUE) NextFrame(&animCursor);
}
