#include "Screens/Logo/LogoScreen.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "FrameRateControl.h"
#include "PLIB.h"

LogoScreen::LogoScreen(int fadeFrames, int holdFrames)
    : still(nullptr), holdFrames(holdFrames), fadeFrames(fadeFrames) {
  std::snprintf(name, sizeof name, "%s", "Screens/Logo/LogoScreen");
  // The animated logo runs at 40 frames per second.
  FrameRateControl_Init(&frameRateControl, 40);
}

void LogoScreen::start() {
  still = LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_ilvoworks_logo_part2_finalframe_png);
  // Without the animation the stills show at once, and they run at 30.
  FrameRateControl_Init(&frameRateControl, 30);
}

void LogoScreen::removed() {
  fun_DSDL_FreeSurface(still, __FILE__, __LINE__, "still");
  delete this;
}

void LogoScreen::process() {}

void LogoScreen::handler(SDL_Event*) {}

void LogoScreen::draw(SDL_Surface* target) { DrawImage(target, still, 0, 0); }

bool LogoScreen::useGlobalBackground() { return false; }
