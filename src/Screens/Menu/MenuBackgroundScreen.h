// A menu ground: small tiles scrolling diagonally over blue, their alpha pulsing over a
// 60-frame cycle. The screen loads no tile of its own; whoever pushes it sets `tile`
// (16 x 16), which the screen then owns.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class MenuBackgroundScreen : public Screen {
 public:
  MenuBackgroundScreen();

  using Screen::handler;
  void process() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  // The tiles' alpha at `phase` of the cycle: fading down to phase 30, then back up.
  static int tileAlpha(int phase);

  static constexpr int kCycle = 60;

  OwnedSurface tile;
  // -1 until the first frame, then 0 to 59.
  int phase;
};
