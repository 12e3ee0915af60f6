// The title screen, for now a plain stand-in: it keeps how it was built and the number of
// screens built so, shows nothing, and leaves as the title does: the start key (Return)
// hands over to the main menu.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class TitleScreen : public Screen {
 public:
  // The second argument is not used.
  TitleScreen(int fadeFrames, int unused);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  int fadeFrames;
  int unused;
  bool started;  // the start key was pressed

  static int built;  // title screens built in this run
};
