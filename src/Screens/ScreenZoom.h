// Enlargement of the 320 x 240 logical picture into the window buffer by pixel
// replication: every source pixel becomes a K x K block, with no filtering.
#pragma once

#include <SDL.h>

void Zoom_x2(SDL_Surface* src, SDL_Surface* dst);
void Zoom_x3(SDL_Surface* src, SDL_Surface* dst);
void Zoom_x4(SDL_Surface* src, SDL_Surface* dst);

// The same by `scale` (2 to 4); false, with nothing drawn, when the surfaces do not fit
// (another depth or pixel format, too small) or the scale is none of these.
bool zoomFrame(SDL_Surface* src, SDL_Surface* dst, int scale);
