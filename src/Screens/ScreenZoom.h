// Enlargement of the 320 x 240 logical picture into the window buffer by pixel
// replication: every source pixel becomes a K x K block, with no filtering.
#pragma once

#include <SDL.h>

void Zoom_x2(SDL_Surface* src, SDL_Surface* dst);
void Zoom_x3(SDL_Surface* src, SDL_Surface* dst);
void Zoom_x4(SDL_Surface* src, SDL_Surface* dst);
