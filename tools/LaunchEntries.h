// What the launch tool can start, by name: each entry puts its screens on the manager
// as the game would have them at that point. A story stage, a minigame or a screen
// that comes to the game adds its line to the table.
#pragma once

#include <string>
#include <vector>

class ScreenManager;

struct LaunchEntry {
  const char* name;
  const char* arguments;  // how its arguments are written in the usage, "" for none
  int argumentCount;
  const char* about;
  // False, with what is wrong in `error`, when an argument is not one it takes.
  bool (*start)(ScreenManager* manager, const std::vector<std::string>& arguments, std::string& error);
};

extern const std::vector<LaunchEntry> launchEntries;

// The entry of that name, or NULL.
const LaunchEntry* findLaunchEntry(const std::string& name);
