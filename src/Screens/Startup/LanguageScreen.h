// The choice between Japanese and English at the first start. It stores the choice in
// the language and the configuration file, then hands over to the logo screen.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class LanguageScreen : public Screen {
 public:
  explicit LanguageScreen(bool fromOptions);

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  int confirmed;
  bool fromOptions;
  SDL_Surface* background;
  bool done;
  // 0 Japanese, 1 English.
  int row;
};
