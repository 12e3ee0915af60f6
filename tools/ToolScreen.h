// The screen of the hand-run look-at tools: no window and no sound device, the game's
// 320 x 240 16-bit surface.
#pragma once

#include <SDL/SDL.h>

// Null, after the tool's error line, when SDL cannot start; withSound also starts audio.
SDL_Surface* openToolScreen(const char* tool, bool withSound = false);
