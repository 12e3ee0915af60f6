#include "Screens/Menu/MainMenuScreen2.h"

#include <cstdio>

#include "Screens/Menu/TitleScreen.h"
#include "Screens/ScreenManager.h"

int MainMenuScreen2::built = 0;

MainMenuScreen2::MainMenuScreen2() : entryDelay(-1), cancelled(false) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/MainMenuScreen2");
  built++;
}

void MainMenuScreen2::process() {}

void MainMenuScreen2::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN) return;
  if (event->key.keysym.sym == SDLK_a) cancelled = true;
}

void MainMenuScreen2::draw(SDL_Surface*) {}

void MainMenuScreen2::postProcess() {
  if (!cancelled || manager == nullptr || !beginLeaving()) return;
  manager->addScreenBelow(new TitleScreen(20, 180));
  removeScreen();
}

void MainMenuScreen2::removed() { delete this; }
