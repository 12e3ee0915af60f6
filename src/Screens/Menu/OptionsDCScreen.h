// A short options menu of the handheld build, which this game never shows: the text
// language and the name on the file. Leaving it saves the player record while the
// transition covers the picture; the language choice returns to the game's own options.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class OptionsDCScreen : public Screen {
 public:
  enum { ITEM_LANGUAGE, ITEM_RENAME, ITEM_COUNT };

  // item is the row highlighted at the start, 0 or 1.
  explicit OptionsDCScreen(int item);

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  OwnedSurface panel;
  OwnedSurface panelShade;
  OwnedSurface background;
  bool backCovered, renameCovered, languageCovered;
  // Made as the other options menus make theirs; this menu draws no description.
  OwnedFont descriptionFont;
  int item;
};
