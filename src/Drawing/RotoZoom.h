// Rotating zoom into a GFXBuffer: the picture is zoomed, then turned counter-clockwise
// (as seen on the screen) by an angle in degrees about its centre, and drawn centred in
// the bounding box of the turned picture; the box is cleared to transparent magenta
// first. A negative factor mirrors that axis. Nothing in the game turns pictures yet.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/ZoomBuffer.h"

// Like ZoomSurface (and the same as it for an angle within 0.001 of 0).
SDL_Surface* RotoZoomSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Rect* out, double angle, double zoomx,
                             double zoomy, int smooth, GFXBuffer* buffer);

// Size of the bounding box of a w x h picture zoomed and turned, each side even and at
// least 2; the Trig form also gives the angle's cosine and sine.
void rotozoomSurfaceSize(int w, int h, double angle, double zoomx, double zoomy, int* dw, int* dh);
void rotozoomSurfaceSizeTrig(int w, int h, double angle, double zoomx, double zoomy, int* dw, int* dh,
                             double* cosAngle, double* sinAngle);

// The largest box over every angle, for sizing a target once.
void GetMaxRotationSize(int w, int h, double zoomx, double zoomy, int* dw, int* dh);

// Maps every pixel of the top-left dstRect region of dst (its part inside dst) back onto
// the top-left srcRect region of src and copies the pixel found there (bilinear with
// smooth); pixels that map outside the region are left alone. 4-byte pixels only; 0, or
// -1 when the surfaces are unusable.
int transformSurfaceRGBA(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, double angle,
                         double zoomx, double zoomy, int smooth);
