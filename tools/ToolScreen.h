// The screen of the hand-run look-at tools: no window and no sound device, the game's
// 320 x 240 16-bit surface.
#pragma once

#include <SDL/SDL.h>

// Null, after the tool's error line, when SDL cannot start; withSound also starts audio.
SDL_Surface* openToolScreen(const char* tool, bool withSound = false);

// The tools' one start-up: the tool's screen with audio, the archive at `archive` open
// as the game's, and the game as after the logos (shared sprites, fonts, sounds, a fresh
// player record). Null, after the tool's error line, when SDL cannot start.
SDL_Surface* openToolGame(const char* tool, const char* archive);
