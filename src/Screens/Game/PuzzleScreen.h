// Puzzle Mode's screen, for now a plain stand-in: it keeps its arena and the fields the
// pause and game-over menus hand control back through (the puzzle grid, the puzzle
// clock and a restart of the puzzle), shows nothing and plays no puzzle.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "Screens/Screen.h"

class GameScreen;

class PuzzleScreen : public Screen {
 public:
  PuzzleScreen(GameScreen* gameScreen, int character);

  using Screen::handler;
  void process() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  // Starts the current puzzle again: the arena plays on; with start, from the ready banner.
  void ResetPuzzle(bool start);

  int32_t phase;
  GameScreen* gameScreen;  // not owned
  uint8_t selectMode;      // the puzzle grid has the keys
  uint8_t timerRunning;
  int32_t stageTime;  // frames spent on the current puzzle
  int character;

  int resets;  // ResetPuzzle calls
};
