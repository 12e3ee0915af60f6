#include "Screens/Game/PuzzleScreen.h"

#include <cstdio>

#include "Screens/Game/GameScreen.h"

PuzzleScreen::PuzzleScreen(GameScreen* gameScreen, int character)
    : phase(-30),
      gameScreen(gameScreen),
      selectMode(0),
      timerRunning(0),
      stageTime(0),
      character(character),
      resets(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Game/PuzzleScreen");
  pollHandler = true;
}

void PuzzleScreen::process() {}

void PuzzleScreen::handler(SDL_Event*) {}

void PuzzleScreen::draw(SDL_Surface*) {}

void PuzzleScreen::removed() { delete this; }

void PuzzleScreen::ResetPuzzle(bool start) {
  resets++;
  if (gameScreen != nullptr) gameScreen->paused = 0;
  if (start) phase = 0;
}
