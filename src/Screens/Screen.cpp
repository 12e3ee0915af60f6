/*
 * Supplies empty default hooks and forwards a screen's stack requests to its manager. Removal and
 * passing events down go by the index the manager last assigned, so that index has to be renewed
 * whenever the stack shifts.
 */
#include "Screens/Screen.h"

#include <cstdio>

#include "Screens/ScreenManager.h"

Screen::Screen() : pollHandler(false), manager(nullptr), index(-1), leaving(false) {
  std::snprintf(name, sizeof name, "%s", "(no-name)");
}

Screen::~Screen() {}

void Screen::gainFocus() {}
void Screen::lostFocus() {}
void Screen::postProcess() {}
void Screen::start() {}
void Screen::removed() {}
void Screen::handler() {}
void Screen::beforeDraw() {}

void Screen::afterDraw() {}
bool Screen::useGlobalBackground() { return true; }

void Screen::setScreenManager(ScreenManager* manager, int index) {
  this->manager = manager;
  this->index = index;
}

void Screen::addScreen(Screen* screen) {
  if (manager != nullptr) manager->addScreen(screen);
}

void Screen::removeScreen() {
  if (manager != nullptr) manager->removeScreen(index);
}

// For the bottom screen index - 1 is -1, which the manager's range check turns into no event.
void Screen::sendRecursiveEvent(SDL_Event* event) {
  if (manager != nullptr) manager->sendEvent(event, index - 1);
}

void Screen::sendRecursiveHandleEvent() {
  if (manager != nullptr) manager->sendHandleEvent(index - 1);
}

bool Screen::beginLeaving() {
  if (leaving) return false;
  leaving = true;
  return true;
}
