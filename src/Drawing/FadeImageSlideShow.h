// Shows full-screen pictures one after another: picture 0 fades in, each is held, cross-fades
// to the next, and the last one fades out.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/FadeSurface.h"

class FadeImageSlideShow {
 public:
  FadeImageSlideShow(SDL_Surface** images, int count, int fadeFrames, int holdFrames);
  ~FadeImageSlideShow();
  FadeImageSlideShow(const FadeImageSlideShow&) = delete;
  FadeImageSlideShow& operator=(const FadeImageSlideShow&) = delete;

  void step();
  void draw(SDL_Surface* target);
  bool finished() const;

  FadeSurface* fadeIn;
  FadeSurface* fadeOut;
  int wait;   // hold frames left; below 0 while a fade runs
  int index;  // current picture, -1 before the start
  int count;
  SDL_Surface** images;  // not owned
  int fadeFrames;
  int holdFrames;

 private:
  void startFades();
  void endFades();
};
