#include "LaunchEntries.h"

#include <string>

#include "Minigames/MinigameInfo.h"
#include "Screens/Destinations.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Story/SceneMode.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"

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

// A whole number from first to last, or -1.
int numberIn(const std::string& word, int first, int last) {
  if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 3) return -1;
  const int n = std::stoi(word);
  return n >= first && n <= last ? n : -1;
}

// The story map with the heroine standing on cell (X, Y) instead of at home.
bool startStoryMapAt(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  const int x = numberIn(arguments[0], 0, MAP_MAX_SIDE - 1), y = numberIn(arguments[1], 0, MAP_MAX_SIDE - 1);
  if (x < 0 || y < 0) {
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
  // She stands there as after a walk: the cell's stage or place is the one selected.
  manager->process();
  STAGE_iCurrent = getStoryStageIndexByPos(x, y);
  return true;
}

// A handheld game in free play at any difficulty, started by the game center as it starts
// a game chosen on its grid.
bool startMinigame(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  const int game = numberIn(arguments[0], 0, MINIGAME_COUNT - 1);
  const int difficulty = numberIn(arguments[1], MINIGAME_EASY, MINIGAME_HARD);
  if (game < 0 || difficulty < 0) {
    error = "GAME is 0 to " + std::to_string(MINIGAME_COUNT - 1) + " (";
    for (int g = 0; g < MINIGAME_COUNT; g++)
      error += std::to_string(g) + " " + minigameInfo[g].title + (g + 1 < MINIGAME_COUNT ? ", " : ")");
    error += ", DIFFICULTY 0 easy, 1 normal or 2 hard";
    return false;
  }
  auto* center = new MinigameMenuScreen();
  manager->addScreen(center);
  center->row = game / 3;
  center->column = game % 3;
  // The grid fades in with the game under the cursor, its difficulty window opens, and
  // the difficulty is taken: the center starts the game itself a few frames on.
  for (int f = 0; f < 60 && center->menuState != 2; f++) manager->process();
  center->menuState = 11;
  center->difficulty = difficulty;
  for (int f = 0; f < 12; f++) manager->process();
  center->menuState = 12;
  center->stateFrame = 1;
  return true;
}

// A story stage as the map enters it: the map's covering transition, under which the
// stage's Init builds its screens, and the map hidden while the stage runs.
bool startStage(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  const int id = numberIn(arguments[0], 101, 816);
  const int row = id < 0 ? -1 : getStoryStage(id);
  if (row < 0) {
    error = "no stage " + arguments[0];
    return false;
  }
  auto* map = new StoryModeScreen();
  manager->addScreen(map);
  // The map's first frame starts the story's bookkeeping, as it does before any stage.
  manager->process();
  map->enterStage(row);
  return true;
}

// The cut scene of a type over the map, as the map plays it once the win scene of the
// boss of world TYPE + 1 has closed (the win is recorded when it hands back; the first
// ending, type 5, records it itself), or as the ending place plays the second ending
// (type 6).
bool startCutScene(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  const int type = numberIn(arguments[0], 0, 6);
  if (type < 0) {
    error = "TYPE is 0 to 6 (the bosses of worlds 1 to 6, then the ending place)";
    return false;
  }
  auto* map = new StoryModeScreen();
  manager->addScreen(map);
  manager->process();
  if (type == 6) {
    STAGE_iCurrent = PLACE_SECOND_ENDING;
  } else {
    sm_stage_clear = (type + 1) * 100 + 10;
    map->resultCode = sm_stage_clear * 10;
  }
  map->mapState = STORY_MAP_CUT_SCENE;
  map->frameCounter = 0;
  return true;
}

// A scene script by its name over the map, as the map plays it: the shop's greeting on
// the shop's cell, an intro before its stage, a win scene after its stage was won.
bool startScene(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error) {
  const std::string& name = arguments[0];
  const StorySceneAction* script = STORY_SceneScriptByName(name.c_str());
  if (script == nullptr) {
    error = "no scene " + name + " (SSA_shop_Init, SSA_stage_101_Init, SSA_stage_101_Win1, ...)";
    return false;
  }
  const bool shop = script == SSA_shop_Init;
  const int row = shop ? -1 : getStoryStage(std::stoi(name.substr(std::string("SSA_stage_").size(), 3)));
  auto* map = new StoryModeScreen();
  manager->addScreen(map);
  manager->process();
  STAGE_iCurrent = shop ? PLACE_SHOP : row;
  const bool intro = name.find("_Init") != std::string::npos;
  map->sceneReturnState = shop ? STORY_MAP_IDLE : STORY_MAP_WIN;
  map->playScene(script, shop ? SCENE_SHOP : intro ? SCENE_INTRO : SCENE_RESULT, shop);
  return true;
}

// A place over the story map that opened it, which hides while the place stands.
template <Screen* (*place)(StoryModeScreen*)>
bool startFromMap(ScreenManager* manager, const std::vector<std::string>&, std::string&) {
  auto* map = static_cast<StoryModeScreen*>(destination::storyMode());
  manager->addScreen(map);
  map->hidden = true;
  manager->addScreen(place(map));
  return true;
}

}  // namespace

const std::vector<LaunchEntry> launchEntries = {
    {"main-menu", "", 0, "the main menu, sliding in", startScreen<mainMenu>},
    {"story-mode", "", 0, "story mode", startScreen<destination::storyMode>},
    {"stage", "ID", 1, "a story stage by its id (101 to 816), entered from the map", startStage},
    {"story-map-at", "X Y", 2, "story mode's map, standing on cell X, Y", startStoryMapAt},
    {"cut-scene", "TYPE", 1,
     "over the map, the cut scene after the boss of world TYPE + 1 (0 to 5; 5 is the first ending), or the "
     "second ending (6)",
     startCutScene},
    {"scene", "NAME", 1, "a story scene by its script's name, played over the map", startScene},
    {"minigame-menu", "", 0, "the game center, its six cartridges on the handheld",
     startScreen<destination::minigameMenu>},
    {"minigame", "GAME DIFFICULTY", 2, "a handheld game (0 to 5 in the grid's order) at a difficulty (0 to 2)",
     startMinigame},
    {"making-of", "", 0, "the making-of, opened from the main menu", startScreen<makingOf>},
    {"making-of-from-map", "", 0, "the making-of, opened from the story map",
     startFromMap<destination::makingOf>},
    {"shop", "", 0, "the shop, opened from the story map", startFromMap<destination::shop>},
    {"museum", "", 0, "the museum, opened from the main menu", startScreen<museum>},
    {"museum-from-map", "", 0, "the museum, opened from the story map", startFromMap<destination::museum>},
    {"stats", "", 0, "the statistics", startScreen<destination::stats>},
};

const LaunchEntry* findLaunchEntry(const std::string& name) {
  for (const LaunchEntry& e : launchEntries)
    if (name == e.name) return &e;
  return nullptr;
}
