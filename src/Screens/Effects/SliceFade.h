// The slice wipe run by the screen manager: it closes over the live picture, holds
// black, and opens on a still picture of the screens it took over, which stay frozen
// until it ends. Once finished the manager removes the screens it names.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Effects/CountedEffect.h"

class SliceFade : public CountedEffect {
 public:
  // Takes over the top `screens`; when finished, `removeScreens` go from the top and
  // `removeOtherScreens` from directly below the taken ones. An even `frames` is
  // raised by one.
  SliceFade(int screens, int removeScreens, int removeOtherScreens, int frames);

  void setScreens(Screen** list) override;
  void process() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The black frames: the step stays at the middle until black has shown four times.
  void holdBlack();

  static constexpr int kBlackFrames = 4;

  OwnedSurface capture;
  OwnedSurface slices;
  int blackHold;
};
