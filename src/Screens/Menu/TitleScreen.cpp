#include "Screens/Menu/TitleScreen.h"

#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/ScreenManager.h"

int TitleScreen::built = 0;

TitleScreen::TitleScreen(int fadeFrames, int unused) : fadeFrames(fadeFrames), unused(unused), started(false) {
  built++;
}

void TitleScreen::process() {}

void TitleScreen::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN) return;
  if (event->key.keysym.sym == SDLK_RETURN) started = true;
}

void TitleScreen::draw(SDL_Surface*) {}

void TitleScreen::postProcess() {
  if (!started || manager == nullptr || !beginLeaving()) return;
  MainMenuScreen2* menu = new MainMenuScreen2();
  menu->entryDelay = 10;
  manager->addScreenBelow(menu);
  removeScreen();
}

void TitleScreen::removed() { delete this; }
