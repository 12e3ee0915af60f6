// The main menu, for now a plain stand-in: it keeps the entry delay its creator set and
// the number of menus built, shows nothing, and leaves as the menu's cancel does: "a"
// goes back to the title.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class MainMenuScreen2 : public Screen {
 public:
  MainMenuScreen2();

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  // Frames of background before the wheel slides in; -1 none. Set by the creator.
  int entryDelay;
  bool cancelled;

  static int built;  // menus built in this run
};
