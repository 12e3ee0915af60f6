// The stage help window of a one-board story stage: it grows out of the head-up
// display's help icon, fades in the stage's help text with its current objective, and,
// where the stage has a special objective the player may read about, switches to a
// second page with "w" and back with "q". Any other key closes it; the match stays paused
// until it has shrunk away.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class GameScreen;

class StoryHelpScreen : public Screen {
 public:
  // window: the strip the window grows from (startX, startY) with (not owned).
  StoryHelpScreen(GameScreen* arena, SDL_Surface* window, int startX, int startY);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The frame's counter step, taken right after the window is drawn.
  void stepCounter();

  static const int OPEN = 16;      // the counter of a fully open window
  static const int TEXT_FROM = 11; // the text shows from this counter up
  static const int PAGE_BYTES = 512;

  int page;             // 0 main, 1 special
  SDL_Surface* window;  // 6 frames of 260 x 64 side by side
  GameScreen* arena;    // not owned
  int counter;          // 0 closed, 16 open
  bool open;            // cleared by a closing key
  bool toSpecial, toMain;
  int startX, startY;
  char mainText[PAGE_BYTES];
  char specialText[PAGE_BYTES];
  bool hasSpecialPage;

  static int built;  // windows opened in this run (resetStoryHelpScreens: none)

 private:
  void buildTexts();
  void drawTabs(SDL_Surface* target);
};

// Copies `text` into a page of `size` bytes; a Japanese text is cut between its units.
void copyPageText(char* page, int size, const char* text);

// No help window opened yet, as at program start.
void resetStoryHelpScreens();
