// The intro between the logos and the title, for now a plain stand-in: it shows
// nothing and hands over to the title as the intro does at its end.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class IntroScreen : public Screen {
 public:
  IntroScreen();

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  bool useGlobalBackground() override;
};
