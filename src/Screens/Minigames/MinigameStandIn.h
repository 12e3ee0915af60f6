// What stands in the place of a handheld game that is not built yet: the game's view
// in the handheld's screen with its title and preview, and the keys that end a run. "s"
// hands a win to the game center and "a" a failure, as the finished game hands its
// result; while the result waits, a key skips to the count, and once it is counted any
// key ends the run. Return quits. In free play the run ends back on the grid; in story
// mode a covering transition ends the stage with the stage's own routines.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class MinigameMenuScreen;

class MinigameStandIn : public Screen {
 public:
  // `game` is the game's place in the grid; the rest are the game's own arguments.
  MinigameStandIn(const char* screenName, int game, MinigameMenuScreen* menu, int players, int level, bool story,
                  bool zoom, int fixedView);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;

  int game;
  MinigameMenuScreen* menu;  // not owned
  int players;
  int level;
  bool story;
  bool zoom;
  int fixedView;
  // The top-left corner of the 160 x 120 view.
  int viewX, viewY;
  // Set by the closing transition once the picture is covered (story mode).
  bool fadeDone;
  bool won;
  bool lost;

 private:
  // Hands a win or a failure to the menu, once.
  void handOver(bool win);
  // Ends the run: back to the grid in free play, the covering transition in story mode.
  void finish(bool win, bool failure);
};
