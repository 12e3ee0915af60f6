// Starts a screen of the game past the logos, as the game would reach it, on a planted
// player record: plays scripted keys and writes the chosen frames as PNG pictures, then
// saves the record as the run left it ("Quillon.esav" in the working folder). This is
// how stages, minigames and extras are looked at before the map and menus reach them.
// usage: qln_launch ARCHIVE PREFIX WHAT [ARGUMENT...] [--record FILE] [--keys FILE]
//                   [--shots 10,40,200] [--lang en|ja] [--paced]
// --paced runs the frames at the game's own 30 a second, so that a sound driver that
// records (SDL's disk driver) hears the mix as a player would.
// The pictures are PREFIX-FRAME.png; the record and key files are described in
// RecordPlan.h and KeyScript.h.
#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "FrameRateControl.h"
#include "KeyPresses.h"
#include "KeyScript.h"
#include "LaunchEntries.h"
#include "PngFile.h"
#include "RecordPlan.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/ScreenManager.h"
#include "ToolScreen.h"

namespace {

const char* const kTool = "qln_launch";

struct Options {
  std::string archive, prefix, what;
  std::vector<std::string> arguments;
  std::string recordFile, keysFile;
  std::set<int> shots = {60};
  int language = 0;
  bool paced = false;
};

void usage() {
  std::fprintf(stderr,
               "usage: %s ARCHIVE PREFIX WHAT [ARGUMENT...] [--record FILE] [--keys FILE] "
               "[--shots 10,40,200] [--lang en|ja] [--paced]\nWHAT is one of:\n",
               kTool);
  for (const LaunchEntry& e : launchEntries) std::fprintf(stderr, "  %-15s %-17s %s\n", e.name, e.arguments, e.about);
}

bool readShots(const std::string& list, std::set<int>& shots) {
  shots.clear();
  std::istringstream items(list);
  for (std::string item; std::getline(items, item, ',');) {
    size_t end = 0;
    int frame = 0;
    try {
      frame = std::stoi(item, &end);
    } catch (const std::exception&) {
      return false;
    }
    if (end != item.size() || frame < 1) return false;
    shots.insert(frame);
  }
  return !shots.empty();
}

bool readOptions(int argc, char** argv, Options& o) {
  std::vector<std::string> words(argv + 1, argv + argc);
  std::vector<std::string> positional;
  for (size_t i = 0; i < words.size(); i++) {
    const std::string& w = words[i];
    if (w.rfind("--", 0) != 0) {
      positional.push_back(w);
      continue;
    }
    if (w == "--paced") {
      o.paced = true;
      continue;
    }
    if (i + 1 == words.size()) return false;
    const std::string& value = words[++i];
    if (w == "--record") {
      o.recordFile = value;
    } else if (w == "--keys") {
      o.keysFile = value;
    } else if (w == "--shots") {
      if (!readShots(value, o.shots)) return false;
    } else if (w == "--lang" && (value == "en" || value == "ja")) {
      o.language = value == "ja" ? 1 : 0;
    } else {
      return false;
    }
  }
  if (positional.size() < 3) return false;
  o.archive = positional[0];
  o.prefix = positional[1];
  o.what = positional[2];
  o.arguments.assign(positional.begin() + 3, positional.end());
  return true;
}

bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: %s cannot be read\n", kTool, path.c_str());
    return false;
  }
  std::ostringstream all;
  all << in.rdbuf();
  text = all.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!readOptions(argc, argv, o)) {
    usage();
    return 2;
  }
  const LaunchEntry* entry = findLaunchEntry(o.what);
  if (entry == nullptr || static_cast<int>(o.arguments.size()) != entry->argumentCount) {
    if (entry == nullptr) std::fprintf(stderr, "%s: nothing named \"%s\" to start\n", kTool, o.what.c_str());
    usage();
    return 2;
  }
  std::string recordText, keysText, error;
  if (!o.recordFile.empty() && !readText(o.recordFile, recordText)) return 2;
  if (!o.keysFile.empty() && !readText(o.keysFile, keysText)) return 2;

  PuzzleLANG = o.language;
  SDL_Surface* video = openToolGame(kTool, o.archive.c_str());
  if (video == nullptr) return 1;
  // The game itself would start without its pictures; a look at them needs the archive.
  if (!QuillonEPLib.opened && OpenHeader(&QuillonEPLib) != 1) {
    std::fprintf(stderr, "%s: %s cannot be opened as the game's archive\n", kTool, o.archive.c_str());
    return 2;
  }
  // SDL knows its key names once the video has started.
  std::vector<ScriptedKey> keys;
  if (!parseKeyScript(keysText, keys, error)) {
    std::fprintf(stderr, "%s: %s: %s\n", kTool, o.keysFile.c_str(), error.c_str());
    return 2;
  }
  if (!plantRecord(recordText, error)) {
    std::fprintf(stderr, "%s: %s: %s\n", kTool, o.recordFile.c_str(), error.c_str());
    return 2;
  }
  ScreenManager manager(video);
  globalScreenManager = &manager;
  if (!entry->start(&manager, o.arguments, error)) {
    std::fprintf(stderr, "%s: %s: %s\n", kTool, entry->name, error.c_str());
    return 2;
  }

  const int lastShot = *o.shots.rbegin();
  const int lastKey = keys.empty() ? 0 : keys.back().frame;
  bool ok = true;
  size_t next = 0;
  if (o.paced) FrameRateControl_Init(&frameRateControl, 30);
  for (int frame = 1; frame <= std::max(lastShot, lastKey); frame++) {
    for (; next < keys.size() && keys[next].frame == frame; next++) pushKeyEvent(keys[next].key, keys[next].down);
    manager.process();
    if (o.paced) FrameRateControl_WaitNextFrame(&frameRateControl);
    if (o.shots.count(frame) != 0)
      ok &= shootPng(video, o.prefix + "-" + std::to_string(frame) + ".png", kTool);
  }
  while (manager.stack->size() > 0) manager.removeTopScreen();
  globalScreenManager = nullptr;

  if (savePlayersEncrypt() != 0) {
    std::fprintf(stderr, "%s: the record cannot be saved\n", kTool);
    ok = false;
  }
  return ok ? 0 : 1;
}
