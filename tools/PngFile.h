// Writes a surface as an 8-bit RGB PNG picture, for the hand-run look-at tools.
#pragma once

#include <SDL/SDL.h>

// False when the file cannot be written.
bool writePng(SDL_Surface* picture, const char* path);
