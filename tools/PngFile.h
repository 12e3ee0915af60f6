// Writes a surface as an 8-bit RGB PNG picture, for the hand-run look-at tools.
#pragma once

#include <SDL/SDL.h>

#include <string>

// False when the file cannot be written.
bool writePng(SDL_Surface* picture, const char* path);
// The same for the look-at tools: prints the path written, or the tool's error line.
bool shootPng(SDL_Surface* picture, const std::string& path, const char* tool);
