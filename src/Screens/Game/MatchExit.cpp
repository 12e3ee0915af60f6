/*
 * Finds the arena a screen stands on and trades the match for another screen. The screens to go
 * are picked first and then removed, next is slipped in below the caller, and the caller goes last
 * because its manager is needed until then.
 */
#include "Screens/Game/MatchExit.h"

#include "Screens/Destinations.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/ScreenManager.h"

GameScreen* arenaBelow(Screen* screen) {
  ScreenManager* m = screen->manager;
  if (m == nullptr) return nullptr;
  for (int i = screen->index - 1; i >= 0; i--)
    if (auto* arena = dynamic_cast<GameScreen*>(m->getScreen(i))) return arena;
  return nullptr;
}

namespace {

void removeMatchScreens(Screen* caller, GameScreen* arena, bool storyMap) {
  if (arena == nullptr || arena->manager == nullptr) return;
  ScreenManager* m = arena->manager;
  // Every screen is picked out before the first removal moves the others.
  Screen* mode = arena->index + 1 < caller->index ? m->getScreen(arena->index + 1) : nullptr;
  Screen* map = storyMap ? m->getScreen(arena->index - 1) : nullptr;
  if (mode != nullptr) m->removeScreen(mode);
  m->removeScreen(arena);
  if (map != nullptr) m->removeScreen(map);
}

}  // namespace

void leaveMatch(Screen* caller, GameScreen* arena, bool storyMap, Screen* next) {
  // With a null arena nothing is removed here, yet next is still added and the caller still
  // leaves.
  removeMatchScreens(caller, arena, storyMap);
  caller->manager->addScreenBelow(next);
  caller->removeScreen();
}

Screen* mainMenuAfterMatch() {
  return destination::mainMenu(14);
}
