// The handheld build's first-start set-up, which this game never shows: the processor
// clock, then the colour correction, kept in the configuration options for this run
// only; then a fade to black and the maker's logo.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class ConfigScreen : public Screen {
 public:
  enum { STEP_CLOCK, STEP_COLOUR, STEP_CLOSING };

  // An unset clock starts at 240 and an unset colour correction on.
  ConfigScreen();

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Once closing: the black cover darkens and, once opaque, the logo screen follows.
  void stepClosing();
  // The colour correction as a mark index, 0 or 1.
  int colourValue() const;

  int setupStep;
  OwnedSurface clockPage;
  OwnedSurface colourPage;
  OwnedSurface colourMark[2];
  OwnedSurface fadeBuffer;
  OwnedFont font;
  bool done;
  // The cover's opacity, kept here so that the closing runs the same without pictures.
  int fadeAlpha;
};
