#include "LaunchEntries.h"

#include "Screens/Destinations.h"
#include "Screens/ScreenManager.h"

namespace {

// An entry that starts one screen with no arguments.
template <Screen* (*make)()>
bool startScreen(ScreenManager* manager, const std::vector<std::string>&, std::string&) {
  manager->addScreen(make());
  return true;
}

Screen* mainMenu() { return destination::mainMenu(); }

}  // namespace

const std::vector<LaunchEntry> launchEntries = {
    {"main-menu", "", 0, "the main menu, sliding in", startScreen<mainMenu>},
    {"story-mode", "", 0, "story mode", startScreen<destination::storyMode>},
    {"minigame-menu", "", 0, "the minigames' menu", startScreen<destination::minigameMenu>},
    {"making-of", "", 0, "the making-of", startScreen<destination::makingOf>},
    {"museum", "", 0, "the museum", startScreen<destination::museum>},
    {"stats", "", 0, "the statistics", startScreen<destination::stats>},
};

const LaunchEntry* findLaunchEntry(const std::string& name) {
  for (const LaunchEntry& e : launchEntries)
    if (name == e.name) return &e;
  return nullptr;
}
