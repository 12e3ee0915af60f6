// Full-screen pictures faded in from black and out to black through their palettes.
// The game uses the exit mode: after the main menu's Quit it fades in the closing
// picture, saves the player record, pauses and ends the program. The start-up modes (a
// sequence of three pictures, or a single one) lead into the main menu.
#pragma once

#include <SDL.h>

#include <memory>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class StartupLogosScreen : public Screen {
 public:
  enum { MODE_STARTUP, MODE_SINGLE, MODE_EXIT };

  // Loads the mode's pictures and makes the first one current, at full black.
  StartupLogosScreen(int mode, int fadeFrames, int holdFrames);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  // In the start-up modes, leads into the main menu unless a key already did.
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  bool useGlobalBackground() override;

  // Pushes the main menu, which flies in over this screen and removes it.
  void openMainMenu();

  // The game's two pauses of the exit; SDL's delay, which tests may replace.
  static void (*pause)(Uint32 ms);

  std::unique_ptr<OwnedSurface[]> images;
  int imageCount;
  // The picture shown; -1 before the first.
  int current;
  int frame;
  int holdFrames;
  int fadeFrames;
  OwnedPalette palette;
  OwnedPalette workPalette;
  int mode;
};

// SDL's delay for the exit's pauses.
void resetStartupLogosState();
