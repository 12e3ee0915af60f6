#include "Screens/Menu/OptionsScreenPC.h"

#include <cstdio>

#include "Engine/ConfigFile.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/ScreenManager.h"

OptionsScreenPC::OptionsScreenPC() : backPressed(false) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/OptionsScreenPC");
}

void OptionsScreenPC::process() {}

void OptionsScreenPC::handler(SDL_Event* event) {
  if (leaving || event->type != SDL_KEYDOWN) return;
  if (event->key.keysym.sym == SDLK_a) backPressed = true;
}

void OptionsScreenPC::draw(SDL_Surface*) {}

void OptionsScreenPC::postProcess() {
  if (!backPressed || manager == nullptr || !beginLeaving()) return;
  createConfigFile(CONFIG_Options);
  auto* menu = new MainMenuScreen2();
  menu->entryDelay = 14;
  manager->addScreenBelow(menu);
  removeScreen();
}

void OptionsScreenPC::removed() { delete this; }
