// Loaders that turn archive entries or files into surfaces. Each prints its error line and
// returns NULL on failure; a NULL picture draws nothing. The caller owns the result and
// frees it with fun_DSDL_FreeSurface.
#pragma once

#include <SDL/SDL.h>

struct LibData;

// Loads made through the counting variants; nothing reads it.
extern int DLoadImageLib_number;

// From the archive, by entry index or, for named entries, by path: converted to the
// display format, or decoded as stored (8-bit palette pictures stay 8-bit).
SDL_Surface* LoadImageLib(LibData* lib, unsigned index);
SDL_Surface* LoadImagePaletteLib(LibData* lib, unsigned index);
SDL_Surface* LoadImageLibStr(LibData* lib, const char* name);
SDL_Surface* LoadImagePaletteLibStr(LibData* lib, const char* name);
// LoadImageLib keyed on magenta.
SDL_Surface* LoadKeyedImageLib(LibData* lib, unsigned index);

// The same, counted in DLoadImageLib_number. The labels name the call site (source file,
// line, expression, PLIB_ constant) and change nothing.
SDL_Surface* LoadImageLib(LibData* lib, unsigned index, const char* file, unsigned line,
                          const char* what, const char* plibName);
SDL_Surface* LoadImagePaletteLib(LibData* lib, unsigned index, const char* file, unsigned line,
                                 const char* what, const char* plibName);
SDL_Surface* LoadImageLibStr(LibData* lib, const char* name, const char* file, unsigned line,
                             const char* what);
SDL_Surface* LoadImagePaletteLibStr(LibData* lib, const char* name, const char* file, unsigned line,
                                    const char* what);

// From files on disk: converted to the display format, decoded as stored, or converted to
// the video surface's pixel format.
SDL_Surface* LoadImage(const char* path);
SDL_Surface* LoadImagePalette(const char* path);
SDL_Surface* LoadImageAlpha(const char* path);

// From a stream, which is sought back to its start afterwards.
SDL_Surface* LoadImageRW(SDL_RWops* rw);
SDL_Surface* LoadImagePaletteRW(SDL_RWops* rw);

// The archive loads counter at 0.
void resetImageLoadCounter();
