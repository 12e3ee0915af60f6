// Loaders that turn archive entries or files into surfaces. Each prints its error line and
// returns NULL on failure; a NULL picture draws nothing. The caller owns the result and
// frees it with fun_DSDL_FreeSurface.
#pragma once

#include <SDL/SDL.h>

// Loads made through the counting variants; nothing reads it.
extern int DLoadImageLib_number;

// From files on disk: converted to the display format, decoded as stored, or converted to
// the video surface's pixel format.
SDL_Surface* LoadImage(const char* path);
SDL_Surface* LoadImagePalette(const char* path);
SDL_Surface* LoadImageAlpha(const char* path);

// From a stream, which is sought back to its start afterwards.
SDL_Surface* LoadImageRW(SDL_RWops* rw);
SDL_Surface* LoadImagePaletteRW(SDL_RWops* rw);
