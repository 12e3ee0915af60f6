#include "Screens/Logo/IntroScreen.h"

#include <cstdio>

#include "Screens/Menu/TitleScreen.h"
#include "Screens/ScreenManager.h"

IntroScreen::IntroScreen() { std::snprintf(name, sizeof name, "%s", "Screens/Logo/IntroScreen"); }

void IntroScreen::process() {}

void IntroScreen::handler(SDL_Event*) {}

void IntroScreen::draw(SDL_Surface*) {}

bool IntroScreen::useGlobalBackground() { return false; }

void IntroScreen::postProcess() {
  if (manager == nullptr || !beginLeaving()) return;
  manager->addScreenBelow(new TitleScreen(20, 180));
  removeScreen();
}

void IntroScreen::removed() { delete this; }
