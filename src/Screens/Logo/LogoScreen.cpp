#include "Screens/Logo/LogoScreen.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "FrameRateControl.h"
#include "PLIB.h"

bool images_loaded = false;

LogoScreen::LogoScreen(int fadeFrames, int holdFrames)
    : still(nullptr), holdFrames(holdFrames), fadeFrames(fadeFrames) {
  std::snprintf(name, sizeof name, "%s", "Screens/Logo/LogoScreen");
  // The animated logo runs at 40 frames per second.
  FrameRateControl_Init(&frameRateControl, 40);
}

void LogoScreen::start() {
  still = LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_ilvoworks_logo_part2_finalframe_png);
  // The shared sprite sets, fonts and sounds are loaded once per run, here, before any
  // later screen uses them.
  if (!images_loaded) {
    initSprBlocks();
    initGameScreenSprites();
    initGameSounds();
    images_loaded = true;
  }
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
