// The credits: the game's credits text drawn once and scrolled slowly up from below
// the screen, with music, back to the main menu on a key or once the text is gone.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class CreditsScreen : public Screen {
 public:
  static constexpr int kTextWidth = 270;
  static constexpr int kLineHeight = 14;
  // The text's top starts this far down and rises one pixel every two frames.
  static constexpr int kStartY = 250;

  CreditsScreen();

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Counts the drawn frame; once the last line has left the top, the way out.
  void scroll();
  // The slice transition back to the main menu, once.
  void leave();
  // Where the text's top stands after `frames` drawn frames.
  static int textY(int frames);

  OwnedSurface textImage;
  // Frames drawn since construction.
  int frame;
  bool covered;
};

// The number of lines of a text: its line feeds plus one.
int CountLines(const char* text);

// The credits, as written in the game's content.
extern const char* const creditsText;
