/*
 * Turns key presses on a two-row menu into ways out. A key press starts a transition that is
 * handed the address of one of three flags, and postProcess() passes those flags on each frame so
 * that the shared code can build the next screen. The flags are members, so this screen has to
 * outlive the transition that holds their address.
 */
#include "Screens/Menu/OptionsDCScreen.h"

#include <cstdio>

#include "Drawing/FontPresets.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Menu/OptionsMenu.h"

OptionsDCScreen::OptionsDCScreen(int item)
    : panel(OptionsMenu::loadPicture(PLIB_sprites_frontend_handheld_short_options_panel_english_png + PuzzleLANG, true)),
      panelShade(OptionsMenu::loadPicture(PLIB_sprites_frontend_options_panel_shade_png, true, 96)),
      background(OptionsMenu::loadPicture(PLIB_backgrounds_pieces_background2_png, false)),
      backCovered(false),
      renameCovered(false),
      languageCovered(false),
      descriptionFont(CreateStatsBlackFontPalette()),
      item(item) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/OptionsDCScreen");
  pollHandler = true;
}

void OptionsDCScreen::removed() { delete this; }

void OptionsDCScreen::process() {}

void OptionsDCScreen::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN) return;
  switch (event->key.keysym.sym) {
    case SDLK_a:
      if (beginLeaving()) addScreen(new SliceFade2(&backCovered, true, OptionsMenu::kSlideFrames));
      break;
    case SDLK_s:
      // Language goes through beginLeaving() because the menu is removed afterwards. Rename does
      // not: the menu stays underneath and has to answer keys again when the name entry closes.
      if (item == ITEM_LANGUAGE && beginLeaving()) {
        addScreen(new SliceFade2(&languageCovered, false, OptionsMenu::kSlideFrames));
      } else if (item == ITEM_RENAME) {
        addScreen(new SliceFade2(&renameCovered, false, OptionsMenu::kSlideFrames));
      }
      break;
    default:
      break;
  }
}

void OptionsDCScreen::handler() {
  // The last row is 2 - 1 = 1, so item stays 0 or 1.
  if (!leaving) OptionsMenu::moveItem(&item, ITEM_COUNT - 1);
}

void OptionsDCScreen::draw(SDL_Surface* target) {
  OptionsMenu::drawPanel(target, background.get(), panel.get(), panelShade.get());
  OptionsMenu::drawCursor(target, OptionsMenu::kCursorX, OptionsMenu::rowY(item), 0);
}

void OptionsDCScreen::afterDraw() { OptionsMenu::advanceCursor(0); }

void OptionsDCScreen::postProcess() {
  OptionsMenu::takeCoveredWay(this, &backCovered, &renameCovered, &languageCovered);
}
