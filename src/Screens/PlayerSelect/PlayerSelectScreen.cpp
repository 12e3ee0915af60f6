#include "Screens/PlayerSelect/PlayerSelectScreen.h"

#include <cstdio>

#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/ScreenManager.h"

int PlayerSelectScreen::built = 0;

PlayerSelectScreen::PlayerSelectScreen(int mode, bool twoPlayers, bool stanceSelect, bool vsCPU)
    : mode(mode), twoPlayers(twoPlayers), stanceSelect(stanceSelect), vsCPU(vsCPU), cancelled(false) {
  std::snprintf(name, sizeof name, "%s", "Screens/PlayerSelect/PlayerSelectScreen");
  built++;
}

void PlayerSelectScreen::process() {}

void PlayerSelectScreen::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN) return;
  if (event->key.keysym.sym == SDLK_a) cancelled = true;
}

void PlayerSelectScreen::draw(SDL_Surface*) {}

bool PlayerSelectScreen::useGlobalBackground() { return false; }

void PlayerSelectScreen::postProcess() {
  // The selection's cancel leaves the menu's entry delay as it is built.
  if (!cancelled || manager == nullptr || !beginLeaving()) return;
  manager->addScreenBelow(new MainMenuScreen2());
  removeScreen();
}

void PlayerSelectScreen::removed() { delete this; }
