#include "Screens/Story/StoryHelpScreen.h"

#include "Screens/Game/GameScreen.h"

int StoryHelpScreen::built = 0;

StoryHelpScreen::StoryHelpScreen(GameScreen* arena, SDL_Surface* window, int startX, int startY)
    : arena(arena), window(window), startX(startX), startY(startY), open(true) {
  built++;
}

void StoryHelpScreen::process() {}

void StoryHelpScreen::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN) return;
  SDLKey key = event->key.keysym.sym;
  if (key != SDLK_q && key != SDLK_w) open = false;
}

void StoryHelpScreen::draw(SDL_Surface*) {}

void StoryHelpScreen::postProcess() {
  if (open || !beginLeaving()) return;
  // The mode screen paused the arena when it opened the window.
  if (arena != nullptr) arena->paused = !arena->paused;
  removeScreen();
}

void StoryHelpScreen::removed() { delete this; }
