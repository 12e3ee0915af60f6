// Enlarging (or shrinking) a picture region every frame without creating surfaces: a
// GFXBuffer holds a 32-bit working copy of the source region and the zoom target, made
// once. The scaler steps through the source in 16.16 fixed point, nearest neighbour or
// bilinear; a negative factor mirrors that axis.
//
// Both surfaces are R, G, B, A in byte order with the magenta colour key switched on and
// per-pixel alpha switched off, so the zoomed picture is blitted with its key honoured.
#pragma once

#include <SDL/SDL.h>

struct GFXBuffer {
  SDL_Surface* dst;  // zoom target, dstW x dstH
  SDL_Rect dstRect;  // (0, 0, dstW, dstH)
  SDL_Surface* src;  // working copy of the source region, srcW x srcH
  SDL_Rect srcRect;  // (0, 0, srcW, srcH)
  int still;         // 1: src holds a still picture, zoomed without copying
};

GFXBuffer* GFX_CreateBuffer(int srcW, int srcH, int dstW, int dstH);
void GFX_FreeBuffer(GFXBuffer* buffer);

// Zooms the srcRect region of src (all of src when srcRect is null) into buffer->dst and
// returns buffer->dst; out receives (0, 0, w, h) of the part written, which never
// reaches past the buffer. A region larger than the working copy, or a zoomed size
// larger than the target, is clamped to the buffer with a diagnostic.
SDL_Surface* ZoomSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Rect* out, double zoomx, double zoomy,
                         int smooth, GFXBuffer* buffer);

// dw = w * |zoomx| and dh = h * |zoomy|, truncated, each at least 1.
void zoomSurfaceSize(int w, int h, double zoomx, double zoomy, int* dw, int* dh);

// Scales the top-left srcRect.w x srcRect.h of src onto the top-left dstRect.w x
// dstRect.h of dst (the rects' x and y are not used). Both surfaces must have 4-byte
// pixels. Nothing is read or written outside the surfaces: the source region is clamped
// to src, and only the part of the target region inside dst is written. 0, or -1 when
// the surfaces are unusable or the step tables cannot be allocated.
int zoomSurfaceRGBA(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, int flipx,
                    int flipy, int smooth);

// Blits the rect part of image (all of it when rect is null) to (0, 0) of buffer,
// converting the pixel format.
void DrawImageOnBuffer(SDL_Surface* image, SDL_Rect* rect, SDL_Surface* buffer);

// Prints a diagnostic when rect (or, without rect, the surface) is wider or taller than
// dest; nothing else.
void CheckSize(SDL_Surface* surface, SDL_Rect* rect, SDL_Rect* dest, const char* description);

// Puts a picture (or its rect part) into the working copy and zooms it from then on
// without copying, until ReleaseStillImage.
void DrawStillImage(SDL_Surface* image, SDL_Rect* rect, GFXBuffer* buffer);
void ReleaseStillImage(GFXBuffer* buffer);

// The first step of every zoom: copies the region into the working copy unless a still
// picture is held, and gives the region's size (src's without a rect), clamped to the
// working copy with a diagnostic. False, with out emptied, when there is nothing to zoom
// (no buffer, or no picture).
bool CopyToZoomSource(SDL_Surface* src, SDL_Rect* srcRect, SDL_Rect* out, GFXBuffer* buffer, int* w, int* h);

// The target region (0, 0, dw, dh) of a zoom, checked against the target with a
// diagnostic; out receives its part inside the target.
SDL_Rect ZoomTargetRegion(int dw, int dh, GFXBuffer* buffer, SDL_Rect* out);

// The sizes a zoom works with: the source region clamped to src, the whole target region,
// and its part inside dst (0 x 0 for an empty source). False when a surface is missing or
// has no 4-byte pixels.
struct ZoomRegions {
  int w, h;
  int dw, dh;
  int outW, outH;
};
bool ZoomRegionsOf(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, ZoomRegions* r);

// One pixel of the buffers, and the pixel helpers both zoom paths use.
struct RGBAPixel {
  Uint8 r, g, b, a;
};
RGBAPixel* RGBARow(SDL_Surface* s, int y);
// Interpolates c00 to c01 by ex and c10 to c11 by ex, then the two by ey (16-bit
// fractions), channel by channel.
RGBAPixel bilinearRGBA(const RGBAPixel& c00, const RGBAPixel& c01, const RGBAPixel& c10, const RGBAPixel& c11,
                       int ex, int ey);
