// The layers of a screen that do not move (its background, its frame and the shadow the
// frame casts, blended through SDL) cost far more to draw each frame than the rest of
// the screen. This composes them once into a picture in the target's pixel layout, where
// each blit gives the bytes it would give on the target, and then copies that picture
// whole. It composes again when the target's size or layout changes.
#pragma once

#include <SDL/SDL.h>

#include <functional>

#include "Drawing/Owned.h"

class StillPicture {
 public:
  // Draws the layers over the whole of `target`, at the shake's offset as each of their
  // blits would be. `compose` draws them onto the surface it is given, as large as the
  // target; its first layer covers all of it, so nothing drawn before shows. When no
  // picture can be made, the layers are drawn straight onto the target.
  void draw(SDL_Surface* target, const std::function<void(SDL_Surface*)>& compose);

 private:
  OwnedSurface picture_;
};
