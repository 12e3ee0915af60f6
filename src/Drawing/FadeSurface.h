// Fades one surface in or out by per-surface alpha over a number of steps.
#pragma once

#include <SDL/SDL.h>

enum FADE_SURFACE_TYPE { FADE_SURFACE_OUT = 0, FADE_SURFACE_IN = 1 };

class FadeSurface {
 public:
  FadeSurface(SDL_Surface* surface, int frames, FADE_SURFACE_TYPE type);

  // One step more: alpha 255 / frames * steps done (fading in) or 255 minus that.
  void step();
  bool finished() const;

  int counter;
  int frames;
  FADE_SURFACE_TYPE type;
  SDL_Surface* surface;  // not owned
};
