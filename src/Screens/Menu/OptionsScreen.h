// The handheld build's options menu, which this game never shows: the processor clock,
// USB controllers (never detected here), a button-mapping item that opens nothing, the
// hardware model (the colour correction), the name on the file and the progress
// message. Leaving it stores the clock and the colour correction in the configuration
// options for this run and rewrites the configuration file, then the main menu follows.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class OptionsScreen : public Screen {
 public:
  enum { ITEM_CLOCK, ITEM_USB, ITEM_MAPPING, ITEM_MODEL, ITEM_RENAME, ITEM_PROGRESS, ITEM_COUNT };
  static constexpr int kMapButtons = 8;
  static constexpr int kMapPictures = 19;
  // The handheld's button codes, in the order of the mapping texts.
  static const int kMapButtonCodes[kMapButtons];
  // The two hardware models, for the colour correction off (0) and on (1).
  static const char* const kModelLabels[2];

  OptionsScreen();

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The mapping texts of mapPlayer's pad, from the handheld's pad map.
  void USBJoyString();
  // The hardware model shown and switched: an unset colour correction counts as off.
  int modelValue() const;

  int eraseWindow;
  OwnedSurface panel;
  OwnedSurface panelShade;
  OwnedSurface background;
  OwnedSurface eraseImage;
  bool backCovered, renameCovered;
  OwnedFont descriptionFont;
  int item;
  int clock;
  int usbJoy;
  int colourCorrection;
  // The button-mapping page's pictures, which nothing shows.
  OwnedSurface mapPictures[kMapPictures];
  OwnedFont labelFont;
  int mapPlayer;
  char buttonTexts[kMapButtons][32];
  int eraseAlpha;
};
