/*
 * Queues SDL key events; a tap runs two manager frames itself, so its press and release land in
 * separate frames.
 */
#include "KeyPresses.h"

#include "Screens/ScreenManager.h"

void pushKeyEvent(SDLKey sym, bool down) {
  SDL_Event e = {};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.type = e.type;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  SDL_PushEvent(&e);
}

void tapKey(ScreenManager* mgr, SDLKey sym) {
  pushKeyEvent(sym, true);
  mgr->process();
  pushKeyEvent(sym, false);
  mgr->process();
}
