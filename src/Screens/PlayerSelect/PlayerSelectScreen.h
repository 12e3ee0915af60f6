// The character selection, for now a plain stand-in: it keeps how it was built (the
// GameMode, whether two players choose, whether stances are chosen, whether the second
// side is the computer) and the number built, shows nothing, and leaves as its cancel
// does: "a" goes back to the main menu.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class PlayerSelectScreen : public Screen {
 public:
  PlayerSelectScreen(int mode, bool twoPlayers, bool stanceSelect, bool vsCPU);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  bool useGlobalBackground() override;

  int mode;
  bool twoPlayers;
  bool stanceSelect;
  bool vsCPU;
  bool cancelled;

  static int built;  // selections built in this run
};
