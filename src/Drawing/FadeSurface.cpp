/*
 * Steps a surface's alpha through a linear fade, leaving it untouched until the first step().
 */
#include "Drawing/FadeSurface.h"

#include "Drawing/DrawingHelpers.h"

FadeSurface::FadeSurface(SDL_Surface* surface, int frames, FADE_SURFACE_TYPE type)
    : counter(0), frames(frames), type(type), surface(surface) {}

void FadeSurface::step() {
  // Also keeps a frame count of 0 from reaching the division.
  if (counter >= frames) return;
  counter++;
  const int alpha = static_cast<int>(255.0 / frames * counter);
  SetAlpha(surface, type == FADE_SURFACE_IN ? alpha : 255 - alpha);
}

bool FadeSurface::finished() const { return counter >= frames; }
