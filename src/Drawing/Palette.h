// Palette copies and the stepwise tint toward a solid colour that every palette fade
// uses: keep an untouched copy of an 8-bit image's palette, tint a working copy from it
// each frame and set that on the image.
#pragma once

#include <SDL/SDL.h>

// A new copy of the surface's palette, or NULL when it has none. Free with Free_Palette.
SDL_Palette* GetImagePalette(SDL_Surface* surface);
// A new copy of a palette (NULL for NULL). Free with Free_Palette.
SDL_Palette* DuplicatePalette(SDL_Palette* palette);
// Sets all colours of the palette on the surface from index 0; a surface without a
// palette is left unchanged.
void SetPalette(SDL_Surface* surface, SDL_Palette* palette);
// Frees a copy made here; NULL is allowed.
void Free_Palette(SDL_Palette* palette);

// Writes into dst each colour of src moved toward (r, g, b) by step per channel. A
// channel already equal to the target is not written, and magenta stays magenta.
void PaletteTransformToSolid(SDL_Palette* src, SDL_Palette* dst, unsigned char r, unsigned char g,
                             unsigned char b, unsigned char step);
// The in-place tint: each channel moves by step toward the target, kept within 0..255.
void PaletteTransformToSolid(SDL_Palette* palette, unsigned char r, unsigned char g,
                             unsigned char b, int step);

// The in-place tint applied to the pixels of a 16-bit surface (the rectangle, or all of
// src for NULL), written into the 16-bit dst at (x, y); magenta and src's colour key are
// copied unchanged.
void TransformToSolidColor(SDL_Surface* src, SDL_Rect* rect, SDL_Surface* dst, int x, int y,
                           unsigned char r, unsigned char g, unsigned char b, unsigned char step);

// For as long as it lives, the 8-bit picture shows the colours of `kept` moved toward
// (r, g, b) by `amount`; then `kept` goes back on the picture. Draw the picture in its
// scope to draw it flashed or darkened without changing it.
class TintedPalette {
 public:
  TintedPalette(SDL_Surface* picture, SDL_Palette* kept, unsigned char r, unsigned char g, unsigned char b,
                unsigned char amount);
  ~TintedPalette();
  TintedPalette(const TintedPalette&) = delete;
  TintedPalette& operator=(const TintedPalette&) = delete;

 private:
  SDL_Surface* picture;
  SDL_Palette* kept;
  SDL_Palette* tinted;
};
