#include "Screens/Startup/LanguageScreen.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/ScreenManager.h"

LanguageScreen::LanguageScreen(bool fromOptions)
    : confirmed(0),
      fromOptions(fromOptions),
      background(LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_frontend_language_choice_picture_png)),
      row(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Startup/LanguageScreen");
}

void LanguageScreen::removed() { delete this; }

void LanguageScreen::process() {}

void LanguageScreen::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN) return;
  switch (event->key.keysym.sym) {
    case SDLK_a:
    case SDLK_s:
    case SDLK_RETURN:
      confirmed = 1;
      break;
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
      if (confirmed == 0) row = 1 - row;
      break;
    default:
      break;
  }
}

void LanguageScreen::draw(SDL_Surface* target) {
  DrawImage(target, background.get(), 0, 0);
  SDL_Rect marker = {86, static_cast<Sint16>(106 + 40 * row), 7, 9};
  SDL_FillRect(target, &marker, SDL_MapRGB(target->format, 255, 255, 255));
}

void LanguageScreen::afterDraw() { storeChoice(); }

void LanguageScreen::storeChoice() {
  if (confirmed != 1 || leaving || manager == nullptr || manager->getTopScreen() != this) return;
  if (!beginLeaving()) return;
  PuzzleLANG = row == 0 ? 1 : 0;
  CONFIG_Options[CONFIG_LANGUAGE] = PuzzleLANG;
  createConfigFile(CONFIG_Options);
  addScreen(new LogoScreen(10, 10));
}

void LanguageScreen::postProcess() {
  // Leaves from under the logo screen it has just pushed.
  if (leaving) removeScreen();
}
