#include "LaunchEntries.h"

#include <cstdlib>

#include "Minigames/MinigameInfo.h"
#include "Screens/Destinations.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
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

// The number that `text` writes, when it is one from low to high.
bool numberIn(const std::string& text, int low, int high, int& value) {
  char* end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || n < low || n > high) return false;
  value = (int)n;
  return true;
}

// The story map with the heroine standing on cell (X, Y) instead of at home.
bool startStoryMapAt(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  int x = 0, y = 0;
  if (!numberIn(arguments[0], 0, MAP_MAX_SIDE - 1, x) || !numberIn(arguments[1], 0, MAP_MAX_SIDE - 1, y)) {
    error = "a cell is two numbers from 0";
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

// A game of the handheld started from the game center, as its Game Start starts it.
bool startMinigame(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  int game = 0, difficulty = 0;
  if (!numberIn(arguments[0], 0, MINIGAME_COUNT - 1, game)) {
    error = "GAME is 0 to 5";
    return false;
  }
  if (!numberIn(arguments[1], MINIGAME_EASY, MINIGAME_HARD, difficulty)) {
    error = "DIFFICULTY is 0 (Easy), 1 (Normal) or 2 (Hard)";
    return false;
  }
  auto* menu = new MinigameMenuScreen();
  manager->addScreen(menu);
  menu->row = game / 3;
  menu->column = game % 3;
  menu->difficulty = difficulty;
  menu->selectGame(game, false);
  return true;
}

}  // namespace

const std::vector<LaunchEntry> launchEntries = {
    {"main-menu", "", 0, "the main menu, sliding in", startScreen<mainMenu>},
    {"story-mode", "", 0, "story mode", startScreen<destination::storyMode>},
    {"story-map-at", "X Y", 2, "story mode's map, standing on cell X, Y", startStoryMapAt},
    {"minigame-menu", "", 0, "the game center, its six cartridges on the handheld", startScreen<destination::minigameMenu>},
    {"minigame", "GAME DIFFICULTY", 2, "a handheld game (0 to 5 in the grid's order) at a difficulty (0 to 2)",
     startMinigame},
    {"making-of", "", 0, "the making-of", startScreen<makingOf>},
    {"museum", "", 0, "the museum", startScreen<museum>},
    {"stats", "", 0, "the statistics", startScreen<destination::stats>},
};

const LaunchEntry* findLaunchEntry(const std::string& name) {
  for (const LaunchEntry& e : launchEntries)
    if (name == e.name) return &e;
  return nullptr;
}
