// The covering transition of menu-to-menu changes: two slice patterns slide over the
// picture, the screen holds black while the owner changes the screens beneath, then
// the slices slide on and uncover the new picture.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Effects/CoveringTransition.h"

class SliceFade2 : public CoveringTransition {
 public:
  // An even `frames` is raised by one; with `save`, the save file is written at the
  // covered moment, before the flag.
  SliceFade2(bool* covered, bool save, int frames);

  void postProcess() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // One step of the timeline: the black pause with the save and the flag, the slide.
  void step();

  // Frames of the black pause; the saving icon is asked for in the 18th, the save
  // and the flag come in the 19th, and the 20th already shows the slices again.
  static constexpr int kHoldFrames = 20;

  OwnedSurface slices;
  int frames;
  int counter;
  bool* covered;
  int hold;
  bool save;
  int done;
};
