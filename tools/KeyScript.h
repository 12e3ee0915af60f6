// The keys a launch plays, from a small text: one key a line, "FRAME KEY press" (down in
// that frame, up in the next) or "FRAME KEY hold N" (down in that frame, up N frames
// later). FRAME counts the manager's frames from 1, KEY is SDL's name of the key ("up",
// "return", "a", "escape"); "#" starts a comment.
#pragma once

#include <SDL/SDL.h>

#include <string>
#include <vector>

struct ScriptedKey {
  int frame;  // the frame whose events it is among
  SDLKey key;
  bool down;
};

// The key events in frame order. False, with the line and what is wrong with it in
// `error`, when a line is not one of the forms above; `events` is then left empty.
bool parseKeyScript(const std::string& text, std::vector<ScriptedKey>& events, std::string& error);

// SDL's key of that name, SDLK_UNKNOWN for none.
SDLKey keyNamed(const std::string& name);
