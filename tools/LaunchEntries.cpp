#include "LaunchEntries.h"

#include <cstdio>

#include "Screens/Destinations.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryModeScreen.h"

namespace {

// An entry that starts one screen with no arguments.
template <Screen* (*make)()>
bool startScreen(ScreenManager* manager, const std::vector<std::string>&, std::string&) {
  manager->addScreen(make());
  return true;
}

Screen* mainMenu() { return destination::mainMenu(); }
Screen* makingOf() { return destination::makingOf(); }
Screen* museum() { return destination::museum(); }

// The story map with the heroine standing on cell (X, Y) instead of at home.
bool startStoryMapAt(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  int x, y;
  if (std::sscanf(arguments[0].c_str(), "%d", &x) != 1 || std::sscanf(arguments[1].c_str(), "%d", &y) != 1) {
    error = "a cell is two numbers";
    return false;
  }
  auto* map = new StoryModeScreen();
  MapWalk& walk = map->map.walk;
  if (walk.grids.walkAt(x, y) != MAP_STOP) {
    delete map;
    error = "no stage or place on that cell";
    return false;
  }
  walk.posX = walk.prevX = x;
  walk.posY = walk.prevY = y;
  setViewPos(walk, false, 0);
  manager->addScreen(map);
  return true;
}

}  // namespace

const std::vector<LaunchEntry> launchEntries = {
    {"main-menu", "", 0, "the main menu, sliding in", startScreen<mainMenu>},
    {"story-mode", "", 0, "story mode", startScreen<destination::storyMode>},
    {"story-map-at", "X Y", 2, "story mode's map, standing on cell X, Y", startStoryMapAt},
    {"minigame-menu", "", 0, "the minigames' menu", startScreen<destination::minigameMenu>},
    {"making-of", "", 0, "the making-of", startScreen<makingOf>},
    {"museum", "", 0, "the museum", startScreen<museum>},
    {"stats", "", 0, "the statistics", startScreen<destination::stats>},
};

const LaunchEntry* findLaunchEntry(const std::string& name) {
  for (const LaunchEntry& e : launchEntries)
    if (name == e.name) return &e;
  return nullptr;
}
