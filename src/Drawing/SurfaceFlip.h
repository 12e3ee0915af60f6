// Mirroring and quarter turns of 16-bit and 8-bit surfaces. Every routine walks the rows
// by the surface's pitch, locks it where SDL needs that, and does nothing for NULL or a
// surface of another depth.
#pragma once

#include <SDL/SDL.h>

// In place, left-right: 16-bit and 8-bit surfaces.
void HorizontalFlipSurface(SDL_Surface* surface);
void HorizontalFlipSurface8bit(SDL_Surface* surface);
// In place, top-bottom: 16-bit surfaces.
void VerticalFlip(SDL_Surface* surface);

// Copies src mirrored into dst at (x, y); what falls outside dst is left out.
void HorizontalFlipSurface(SDL_Surface* src, SDL_Surface* dst, int x, int y);
void HorizontalFlipSurface8bit(SDL_Surface* src, SDL_Surface* dst, int x, int y);
void VerticalFlip(SDL_Surface* src, SDL_Surface* dst, int x, int y);

// Copies a w x h 16-bit surface into an h x w one (or larger) turned a quarter
// clockwise or counter-clockwise.
void Rotate90DegCW(SDL_Surface* src, SDL_Surface* dst);
void Rotate90DegCCW(SDL_Surface* src, SDL_Surface* dst);
