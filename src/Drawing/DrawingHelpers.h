// Blits, buffers, colour keys and per-surface alpha over SDL 1.2 surfaces. Every screen
// draws through these. A null surface draws nothing and changes nothing.
#pragma once

#include <SDL/SDL.h>

// Vertical shake offset added to y by DrawImage, DrawImagePart and the animation frame
// drawers (not by the clipped blits).
extern int g_DrawOffset;

// dst first, src second; coordinates are truncated to 16 bits like SDL_Rect.
void DrawImage(SDL_Surface* dst, SDL_Surface* src, int x, int y);
void DrawImagePart(SDL_Surface* dst, SDL_Surface* src, int sx, int sy, int w, int h, int x, int y);
void DrawImageCrop(SDL_Surface* dst, SDL_Surface* src, int x, int y);
void DrawImageCropLimit(SDL_Surface* dst, SDL_Surface* src, int x, int y, SDL_Rect* limit);
void DrawImagePartCropLimit(SDL_Surface* dst, SDL_Surface* src, int sx, int sy, int w, int h, int x,
                            int y, SDL_Rect* limit);

// A black w x h surface in the display format; the caller frees it.
SDL_Surface* CreateBuffer(unsigned w, unsigned h);
// A w x h surface in the video surface's pixel format, for fade effects.
SDL_Surface* CreateBufferAlpha(unsigned w, unsigned h);
// A w x h surface in `like`'s pixel format, with neither key nor alpha, for a picture
// composed once and copied many times: blits into it give the bytes they would give in
// `like`. The caller frees it; NULL for a null `like`.
SDL_Surface* CreateBufferLike(SDL_Surface* like, unsigned w, unsigned h);
// The two formats lay their pixels out alike: the same bits, bytes and masks.
bool samePixelLayout(const SDL_PixelFormat* a, const SDL_PixelFormat* b);

// One pixel of 1 to 4 bytes, read or written under a lock (RLE-keyed surfaces keep their
// pixels only then); coordinates outside the surface are ignored (GetPixel gives 0).
void PutPixel(SDL_Surface* s, int x, int y, unsigned pixel);
unsigned GetPixel(SDL_Surface* s, int x, int y);

// Sets the colour key (r, g, b taken as 8-bit values) with RLE acceleration; the key is
// always switched on. Returns SDL_SetColorKey's result, -1 for a null surface.
int setTransparentColor(SDL_Surface* s, bool enable, int r, int g, int b);
// Keys a picture on magenta, the colour the game's pictures leave see-through; returns it
// (NULL stays NULL).
SDL_Surface* keyOnMagenta(SDL_Surface* s);

// Per-surface alpha. Each returns 1 when it set a new value, 0 when nothing changed.
int SetAlpha(SDL_Surface* s, int alpha);
int AddAlpha(SDL_Surface* s, int delta);
int AddAlpha(SDL_Surface* s, int delta, int limit);
int StepAlpha(SDL_Surface* s, int steps, int from, int to);

// Surfaces that the game's makers and loaders handed out (decoded pictures, CreateBuffer,
// CreateBufferAlpha, the zoom buffers and the copies made of them) and
// fun_DSDL_FreeSurface has not freed yet: whatever frees all it loaded leaves the count
// as it found it.
extern int DSDL_LiveSurfaces;
// Counts a surface that a maker hands out (NULL counts nothing) and returns it.
SDL_Surface* countSurface(SDL_Surface* made);

// Frees a surface of the game's makers. The labels name the caller and change nothing.
void fun_DSDL_FreeSurface(SDL_Surface* s, const char* file, unsigned line, const char* what);

// No drawing offset and no surface counted.
void resetDrawingState();
