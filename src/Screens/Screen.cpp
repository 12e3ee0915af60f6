#include "Screens/Screen.h"

#include <cstdio>

Screen::Screen() : pollHandler(false), manager(nullptr), index(-1) {
  std::snprintf(name, sizeof name, "%s", "(no-name)");
}

Screen::~Screen() {}

void Screen::gainFocus() {}
void Screen::lostFocus() {}
void Screen::postProcess() {}
void Screen::start() {}
void Screen::removed() {}
void Screen::handler() {}
bool Screen::useGlobalBackground() { return true; }

void Screen::setScreenManager(ScreenManager* manager, int index) {
  this->manager = manager;
  this->index = index;
}
