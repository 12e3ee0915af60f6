// A translucent colour laid over the whole picture until the player dismisses it with
// Return or joystick button 8; other events go on to the screen below when asked.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class SingleColorScreen : public Screen {
 public:
  SingleColorScreen(unsigned char r, unsigned char g, unsigned char b, unsigned char alpha, bool passEvents);

  using Screen::handler;
  void process() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  static constexpr int kDismissButton = 8;

  OwnedSurface overlay;
  unsigned char r, g, b, alpha;
  bool passEvents;
};
