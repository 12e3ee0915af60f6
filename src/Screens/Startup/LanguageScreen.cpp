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
      done(false),
      row(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Startup/LanguageScreen");
}

void LanguageScreen::removed() {
  fun_DSDL_FreeSurface(background, __FILE__, __LINE__, "background");
  delete this;
}

void LanguageScreen::process() {}

void LanguageScreen::handler(SDL_Event* event) {
  if (event->type != SDL_KEYDOWN) return;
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
  DrawImage(target, background, 0, 0);
  SDL_Rect marker = {86, static_cast<Sint16>(106 + 40 * row), 7, 9};
  SDL_FillRect(target, &marker, SDL_MapRGB(target->format, 255, 255, 255));

  if (confirmed == 1 && !done && manager != nullptr && manager->getTopScreen() == this) {
    PuzzleLANG = row == 0 ? 1 : 0;
    CONFIG_Options[CONFIG_LANGUAGE] = PuzzleLANG;
    createConfigFile(CONFIG_Options);
    addScreen(new LogoScreen(10, 10));
    done = true;
  }
}

void LanguageScreen::postProcess() {
  if (done) {
    done = false;
    // Leaves from under the logo screen it has just pushed.
    removeScreen();
  }
}
