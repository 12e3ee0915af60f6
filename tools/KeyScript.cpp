/*
 * Turns a key script into a list of key events sorted by frame. parseKeyScript drops comments and
 * blank lines and hands each other line to parseLine, which appends a down and an up event or
 * returns the reason it cannot. Names are matched through SDL's own table, so SDL's video must be
 * started first.
 */
#include "KeyScript.h"

#include <algorithm>
#include <sstream>

SDLKey keyNamed(const std::string& name) {
  for (int k = SDLK_FIRST + 1; k < SDLK_LAST; k++) {
    const char* keyName = SDL_GetKeyName(static_cast<SDLKey>(k));
    if (keyName != nullptr && name == keyName) return static_cast<SDLKey>(k);
  }
  return SDLK_UNKNOWN;
}

namespace {

// One line's key, down at its frame and up `frames` later; the reason when it is wrong.
std::string parseLine(const std::string& line, std::vector<ScriptedKey>& events) {
  std::istringstream words(line);
  int frame = 0;
  if (!(words >> frame)) return "a frame number comes first";
  if (frame < 1) return "frames count from 1";
  std::vector<std::string> rest;
  for (std::string w; words >> w;) rest.push_back(w);
  int frames = 1;
  size_t nameWords = 0;
  if (rest.size() >= 3 && rest[rest.size() - 2] == "hold") {
    std::istringstream count(rest.back());
    // The eof test refuses trailing characters, such as "5x".
    if (!(count >> frames) || frames < 1 || !count.eof()) return "hold takes a number of frames from 1";
    nameWords = rest.size() - 2;
  } else if (rest.size() >= 2 && rest.back() == "press") {
    nameWords = rest.size() - 1;
  } else {
    return "FRAME KEY press, or FRAME KEY hold N";
  }
  // SDL's names may hold spaces ("left shift").
  std::string key;
  for (size_t i = 0; i < nameWords; i++) key += (i > 0 ? " " : "") + rest[i];
  const SDLKey sym = keyNamed(key);
  if (sym == SDLK_UNKNOWN) return "no key named \"" + key + "\"";
  events.push_back({frame, sym, true});
  // "10 a hold 5" goes down in frame 10 and up in 15; "press" leaves frames at 1, so up in 11.
  events.push_back({frame + frames, sym, false});
  return "";
}

}  // namespace

bool parseKeyScript(const std::string& text, std::vector<ScriptedKey>& events, std::string& error) {
  events.clear();
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); number++) {
    line = line.substr(0, line.find('#'));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const std::string wrong = parseLine(line, events);
    if (!wrong.empty()) {
      error = "line " + std::to_string(number) + ": " + wrong;
      events.clear();
      return false;
    }
  }
  // Lines may come in any order and overlap. The sort is stable so that events of one frame keep
  // the text's order: "10 a press" then "11 a press" gives up before down in frame 11.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptedKey& a, const ScriptedKey& b) { return a.frame < b.frame; });
  return true;
}
