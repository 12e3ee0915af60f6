// What the hand-run look-at tools do to the game: run frames, press keys, write the
// frame on show, clear the screens away. `ok` turns false at the first picture that
// cannot be written; each tool builds its scenes on top.
#pragma once

#include <SDL/SDL.h>

#include <string>

class ScreenManager;

struct ToolDriver {
  ScreenManager* mgr;
  SDL_Surface* video;
  const char* tool;  // names the tool in its error lines
  bool ok = true;

  void frames(int n);
  // A key going down or up, queued for the next frame.
  void key(SDLKey sym, bool down);
  // A key pressed in one frame and released in the next.
  void tap(SDLKey sym);
  // The frame on show as a PNG picture at `path`, the path said on the output.
  void write(const std::string& path);
  // Every screen off the stack.
  void clear();
};
