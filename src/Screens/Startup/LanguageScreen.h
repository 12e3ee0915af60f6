// The choice between Japanese and English at the first start. It stores the choice in
// the language and the configuration file, then hands over to the logo screen.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class LanguageScreen : public Screen {
 public:
  explicit LanguageScreen(bool fromOptions);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Once confirmed and on top: stores the language, rewrites the configuration and
  // pushes the logo screen; the screen leaves from under it in postProcess().
  void storeChoice();

  int confirmed;
  bool fromOptions;
  OwnedSurface background;
  // 0 Japanese, 1 English.
  int row;
};
