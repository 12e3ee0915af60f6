// An opaque picture drawn every frame onto a target of another pixel layout (a palettized
// board picture on the 16-bit screen) costs SDL a conversion of each pixel in each frame.
// This keeps the picture converted once into the target's layout, by SDL's own blit, so
// that drawing it is a copy of the same bytes. The copy is made again when the picture,
// its palette or the target's layout changes; a picture whose pixels are drawn into after
// it was copied must be handed over anew with forget().
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"

class TargetCopy {
 public:
  // What to draw for `picture` on `target`: its copy in the target's layout, or the
  // picture itself when it is keyed, blended, already in that layout or cannot be copied.
  SDL_Surface* of(SDL_Surface* picture, SDL_Surface* target);
  void forget();

 private:
  bool holds(const SDL_Surface* picture, const SDL_Surface* target) const;

  OwnedSurface copy_;
  const SDL_Surface* picture_ = nullptr;
  unsigned pictureVersion_ = 0;
};
