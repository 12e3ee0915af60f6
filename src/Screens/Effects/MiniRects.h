// A still picture of the screens it took over, cut into 40 x 30 tiles that fly in from
// the four corners to their places (or out from them to the corners). The screens
// beneath show wherever no tile lies. Once finished the manager removes the screens it
// names.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Effects/CountedEffect.h"

class MiniRects : public CountedEffect {
 public:
  MiniRects(int screens, int removeScreens, int removeOtherScreens, bool flyIn, int frames);

  void setScreens(Screen** list) override;
  void process() override;
  void draw(SDL_Surface* target) override;

  // The top-left quarter's tiles, 4 x 4; the other quarters mirror them.
  static constexpr int kTiles = 16;
  static constexpr int kTileW = 40;
  static constexpr int kTileH = 30;

  OwnedSurface capture;
  bool flyIn;
  // Tile i is column i % 4 and row i / 4 of the top-left quarter.
  double pos[kTiles][2];
  double vel[kTiles][2];
};
