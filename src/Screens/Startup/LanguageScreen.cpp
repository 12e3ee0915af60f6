/*
 * Lets the player highlight one of two languages and confirm once, then gives way to the next
 * screen. The polled handler() moves row, the event handler sets confirmed, and from then on
 * afterDraw() drives the ending through finishChoice(). The ending takes one of two routes, a
 * black cover darkened frame by frame or a slice transition that sets covered, and both store the
 * choice through storeChoice(). On either route postProcess() removes the screen once its
 * successor has been added.
 */
#include "Screens/Startup/LanguageScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/ScreenManager.h"

namespace {

// Ten steps bring the cover to 250 and the eleventh is cut to 255, the value finishChoice() waits
// for.
constexpr int kCoverStep = 25;

Animation loadCursor() {
  Animation a = newAnimation(nullptr, 16, 7, 9, 1, 0, 0, 2);
  a.image = LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_common_menu_cursor_animcursor_png);
  setTransparentColor(a.image, true, 255, 0, 255);
  return a;
}

// A negative slot stands for no key and must not index KeyArray.
bool acts(int slot) { return slot >= 0 && menuKeyActs(KeyArray[slot].state); }

}  // namespace

LanguageScreen::LanguageScreen(bool fromOptions)
    : confirmed(0),
      fromOptions(fromOptions),
      covered(false),
      background(LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_frontend_language_choice_picture_png)),
      fadeBuffer(CreateBuffer(320, 240)),
      coverAlpha(0),
      done(false),
      cursor(loadCursor()),
      row(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Startup/LanguageScreen");
  pollHandler = true;
}

void LanguageScreen::removed() { delete this; }

void LanguageScreen::process() {}

void LanguageScreen::handler(SDL_Event* event) {
  if (menuEventKey(event) < 0) return;
  switch (event->key.keysym.sym) {
    case SDLK_a:
    case SDLK_s:
    case SDLK_RETURN:
      // This screen has no way back: every accepting key confirms, once.
      if (beginLeaving()) confirmed = 1;
      break;
    default:
      break;
  }
}

// With two choices every direction toggles; Left and Right in one frame cancel out.
void LanguageScreen::handler() {
  // row has to stay fixed after confirming, because storeChoice() reads it some frames later.
  if (confirmed != 0) return;
  if (acts(findKeyOr(SDLK_LEFT, SDLK_DOWN))) row = (row + 1) % 2;
  if (acts(findKeyOr(SDLK_RIGHT, SDLK_UP))) row = 1 - row;
}

bool LanguageScreen::covering() {
  return confirmed == 1 && !fromOptions && manager != nullptr && manager->getTopScreen() == this;
}

int LanguageScreen::steppedCoverAlpha() const { return std::min(255, coverAlpha + kCoverStep); }

void LanguageScreen::draw(SDL_Surface* target) {
  DrawImage(target, background.get(), 0, 0);
  // The cursor as this frame's step moves it on.
  Animation shown = *cursor.get();
  RunAnimation(target, &shown, 86, 106 + 40 * row, true);
  if (covering()) {
    // Draws with the opacity that finishChoice() stores after this draw, so full black has been
    // drawn before the logo screen is pushed.
    SetAlpha(fadeBuffer.get(), steppedCoverAlpha());
    DrawImage(target, fadeBuffer.get(), 0, 0);
  }
}

void LanguageScreen::afterDraw() {
  NextFrame(cursor.get());
  finishChoice();
}

void LanguageScreen::finishChoice() {
  if (confirmed != 1 || manager == nullptr || manager->getTopScreen() != this) return;
  if (fromOptions) {
    // From here on the transition is on top, so this runs once.
    addScreen(new SliceFade2(&covered, false, 15));
    return;
  }
  coverAlpha = steppedCoverAlpha();
  if (coverAlpha != 255 || done) return;
  storeChoice();
  addScreen(destination::logos());
  done = true;
}

void LanguageScreen::storeChoice() {
  PuzzleLANG = row == 0 ? 1 : 0;
  CONFIG_Options[CONFIG_LANGUAGE] = PuzzleLANG;
  if (createConfigFile(CONFIG_Options) != 0)
    std::printf("LanguageScreen >> ERROR! qln_config.txt cannot be written: the language holds for this run only\n");
}

void LanguageScreen::postProcess() {
  if (done) {
    // Leaves from under the logo screen, which keeps the focus of its push.
    done = false;
    removeScreen();
    return;
  }
  if (!covered) return;
  covered = false;
  manager->ShowSaving();
  storeChoice();
  // The options are made after storeChoice(), when PuzzleLANG already holds the new language, and
  // go in below so that the transition stays on top of them.
  manager->addScreenBelow(destination::options());
  removeScreen();
}
