// The options menu, for now a plain stand-in: it shows nothing and leaves as the
// options do: "a" rewrites the configuration file and goes back to the main menu.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class OptionsScreenPC : public Screen {
 public:
  OptionsScreenPC();

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  bool backPressed;
};
