// The menu over a finished one-board match: retry, the main menu or the title, each
// through a covering transition that saves the player record; after a failed puzzle:
// try it again, go back to the puzzle grid, or leave for the main menu.
//
// Pushed with addScreen over the paused match by the one-board screen (mode 1 after
// Endless or Practice, mode 2 after Time Battle) or by the puzzle screen (mode 4, with
// its puzzle flag and itself set after construction). It takes the first choice only.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>

#include "Screens/Screen.h"

class PuzzleScreen;

class GameOverScreen : public Screen {
 public:
  explicit GameOverScreen(int mode);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The highlighted entry (Enter or "s").
  void chooseEntry();

  uint8_t puzzleFlag;          // set by the puzzle screen; not read here
  PuzzleScreen* puzzleScreen;  // mode 4; not owned
  int32_t fade;
  int32_t selection;
  int32_t mode;  // 1 Endless or Practice, 2 Time Battle, 4 Puzzle Mode
  bool puzzleQuitCovered, menuCovered, titleCovered, retryCovered;

 private:
  void choosePuzzleEntry();
  // Removes the match under this screen and puts `next` in its place, under the
  // transition; this screen goes too.
  void handOver(Screen* next);
};
