// The stage help window of a one-board story stage, for now a plain stand-in: it keeps
// how it was opened, shows nothing, and closes as the window does: any key but "q" and
// "w" (which switch its pages) closes it, and the arena plays on.
#pragma once

#include <SDL.h>

#include "Screens/Screen.h"

class GameScreen;

class StoryHelpScreen : public Screen {
 public:
  // window: the strip the window grows from (startX, startY) with.
  StoryHelpScreen(GameScreen* arena, SDL_Surface* window, int startX, int startY);

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;

  GameScreen* arena;  // not owned
  SDL_Surface* window;
  int startX, startY;
  bool open;  // cleared by a closing key

  static int built;  // windows opened in this run
};
