// A still picture of the screens it took over, cut into 40 x 30 tiles that fly in from
// the four corners to their places (or out from them to the corners). The screens
// beneath show wherever no tile lies. Once finished the manager removes the screens it
// names.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"
#include "Screens/ScreenEffect.h"

class MiniRects : public ScreenEffect {
 public:
  MiniRects(int screens, int removeScreens, int removeOtherScreens, bool flyIn, int frames);

  bool finished() override;
  int removeScreensWhenFinished() override;
  int removeOtherScreensWhenFinished() override;
  int numberOfScreensRequiered() override;
  void setScreens(Screen** list) override;
  void process() override;
  void draw(SDL_Surface* target) override;

  // The top-left quarter's tiles, 4 x 4; the other quarters mirror them.
  static constexpr int kTiles = 16;
  static constexpr int kTileW = 40;
  static constexpr int kTileH = 30;

  OwnedSurface capture;
  bool flyIn;
  int screens;
  int removeScreens;
  int removeOtherScreens;
  int frames;
  int counter;
  // Tile i is column i % 4 and row i / 4 of the top-left quarter.
  double pos[kTiles][2];
  double vel[kTiles][2];
};
