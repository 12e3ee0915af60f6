// Key presses that the hand-run tools feed the screen manager, as a player makes them.
#pragma once

#include <SDL/SDL.h>

class ScreenManager;

// A key going down or up, queued for the next frame.
void pushKeyEvent(SDLKey sym, bool down);
// Presses a key in one frame and releases it in the next.
void tapKey(ScreenManager* mgr, SDLKey sym);
