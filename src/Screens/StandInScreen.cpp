/*
 * Shows a title and two lines of text in place of a screen and leaves on a key or mapped joystick
 * button. The input only starts the covering transition; postProcess() waits for `covered`, then
 * calls the parent's way back or, without one, puts the main menu underneath, and removes this
 * screen.
 */
#include "Screens/StandInScreen.h"

#include <cstdio>

#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"

namespace {

// The leading \x01 marks Japanese text and tells drawLine() which font to use.
const char* const kAnyKey[2] = {"Press any key for the main menu", "\x01キーをおすとメインメニューへ"};

// Any other language falls back to 0, so the result always fits the two-entry tables.
int language() { return PuzzleLANG == 1 ? 1 : 0; }

// Centred on the screen; the centred form of the fonts takes 8-bit text only.
void drawLine(SDL_Surface* target, const char* text, int y) {
  // The marker is skipped when measuring but passed on when drawing. A text 100 pixels wide starts
  // at 160 - 50 = 110.
  if (text[0] == '\x01')
    DrawString(text, puzzleFontWhite, japaneseFont, 160 - GetStringWidthUTF(text + 1, nullptr, japaneseFont) / 2,
               y, target, nullptr);
  else
    DrawStringCentered(text, puzzleFontWhite, 160, y, target, nullptr);
}

}  // namespace

// Keeps a pointer into the caller's array, which must outlive the screen.
StandInScreen::StandInScreen(const char* screenName, const StandInTexts (&texts)[2], int menuEntryDelay)
    : texts(&texts[language()]), menuEntryDelay(menuEntryDelay), parent{nullptr, nullptr}, covered(false) {
  std::snprintf(name, sizeof name, "%s", screenName);
}

void StandInScreen::process() {}

void StandInScreen::handler(SDL_Event* event) {
  if (event->type == SDL_JOYBUTTONDOWN) {
    if (WINJOY_LegacyHandlerJoyToPCKey(event) == -1) return;
  } else if (event->type != SDL_KEYDOWN) {
    return;
  }
  // Guarded by beginLeaving() so that further keys do not stack more transitions.
  if (beginLeaving()) addScreen(new SliceFade2(&covered, false, 15));
}

void StandInScreen::postProcess() {
  if (!covered || manager == nullptr) return;
  covered = false;
  if (parent.back != nullptr) {
    parent.back(parent.parent);
  } else {
    manager->addScreenBelow(destination::mainMenu(menuEntryDelay));
  }
  // Last, as removal leads to `delete this`.
  removeScreen();
}

void StandInScreen::draw(SDL_Surface* target) {
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 128));
  drawLine(target, texts->title, 72);
  drawLine(target, texts->lines[0], 108);
  drawLine(target, texts->lines[1], 124);
  drawLine(target, kAnyKey[language()], 196);
}

void StandInScreen::removed() { delete this; }
