/*
 * Leads through the steps in setupStep: a confirm key moves from the clock to the colour and then
 * to closing, while the side keys change the shown value directly in CONFIG_Options. During
 * closing each drawn frame raises fadeAlpha; at 255 stepClosing calls createConfigFile, adds the
 * logo screen and sets `done`, on which postProcess removes this screen.
 */
#include "Screens/Menu/ConfigScreen.h"

#include <algorithm>
#include <cstdio>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Menu/HandheldSettings.h"
#include "Screens/Menu/OptionsMenu.h"

ConfigScreen::ConfigScreen()
    : setupStep(STEP_CLOCK),
      clockPage(OptionsMenu::loadPicture(PLIB_sprites_frontend_handheld_clock_set_up_page_png, false)),
      colourPage(OptionsMenu::loadPicture(PLIB_sprites_frontend_handheld_colour_set_up_page_png, false)),
      colourMark{OwnedSurface(OptionsMenu::loadPicture(PLIB_sprites_frontend_handheld_colour_mark_value_0_png, false)),
                 OwnedSurface(OptionsMenu::loadPicture(PLIB_sprites_frontend_handheld_colour_mark_value_1_png, false))},
      fadeBuffer(CreateBuffer(320, 240)),
      font(CreatePuzzleBlackFont()),
      done(false),
      fadeAlpha(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/ConfigScreen");
  pollHandler = true;
  // Here -1 means not yet set; a value chosen earlier is kept.
  if (CONFIG_Options[CONFIG_OVERCLOCK] == -1) CONFIG_Options[CONFIG_OVERCLOCK] = HandheldSettings::kDefaultClock;
  if (CONFIG_Options[CONFIG_COLORCORRECTION] == -1) CONFIG_Options[CONFIG_COLORCORRECTION] = 1;
  SetAlpha(fadeBuffer.get(), 0);
}

void ConfigScreen::removed() { delete this; }

void ConfigScreen::process() {}

void ConfigScreen::handler(SDL_Event* event) {
  // Ignoring keys while closing keeps setupStep from counting past its last step.
  if (event->type != SDL_KEYDOWN || setupStep == STEP_CLOSING) return;
  const int sym = event->key.keysym.sym;
  if (sym == SDLK_RETURN || sym == SDLK_s) setupStep++;
}

void ConfigScreen::handler() {
  if (setupStep == STEP_CLOCK) {
    int& clock = CONFIG_Options[CONFIG_OVERCLOCK];
    if (OptionsMenu::sideActs(SDLK_LEFT)) clock = HandheldSettings::lowerClock(clock);
    if (OptionsMenu::sideActs(SDLK_RIGHT)) clock = HandheldSettings::raiseClock(clock);
  } else if (setupStep == STEP_COLOUR) {
    int& colour = CONFIG_Options[CONFIG_COLORCORRECTION];
    // With two values both directions flip. Going through colourValue makes anything other than 1
    // count as 0, so the result is 0 or 1.
    if (OptionsMenu::sideActs(SDLK_LEFT)) colour = 1 - colourValue();
    if (OptionsMenu::sideActs(SDLK_RIGHT)) colour = 1 - colourValue();
  }
}

int ConfigScreen::colourValue() const { return CONFIG_Options[CONFIG_COLORCORRECTION] == 1 ? 1 : 0; }

void ConfigScreen::draw(SDL_Surface* target) {
  if (setupStep == STEP_CLOCK) {
    DrawImage(target, clockPage.get(), 0, 0);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%i", CONFIG_Options[CONFIG_OVERCLOCK]);
    DrawStringRightAligned(clock, font.get(), 156, 179, target, nullptr);
    return;
  }
  DrawImage(target, colourPage.get(), 0, 0);
  const int value = colourValue();
  // Value 0 puts the mark at x 155, value 1 at 57.
  DrawImage(target, colourMark[value].get(), 155 - 98 * value, 165);
  if (setupStep == STEP_CLOSING) {
    // Shows the opacity that stepClosing stores after this draw, so the first closing frame is
    // already one fade step dark.
    SetAlpha(fadeBuffer.get(), std::min(255, fadeAlpha + OptionsMenu::kFadeStep));
    DrawImage(target, fadeBuffer.get(), 0, 0);
  }
}

void ConfigScreen::afterDraw() { stepClosing(); }

void ConfigScreen::stepClosing() {
  // The test for 255 still holds after postProcess has cleared `done`, so the logo screen is not
  // added twice.
  if (setupStep != STEP_CLOSING || done || fadeAlpha == 255) return;
  fadeAlpha = std::min(255, fadeAlpha + OptionsMenu::kFadeStep);
  if (fadeAlpha != 255) return;
  createConfigFile(CONFIG_Options);
  addScreen(destination::logos());
  done = true;
}

void ConfigScreen::postProcess() {
  if (!done) return;
  done = false;
  removeScreen();
}
