/*
 * Mirrors and turns pixels by direct memory access, with the pixel type as a template parameter so
 * that one body serves both depths. The public functions only choose that type and a coordinate
 * mapping; the helpers check depth, clip and lock before they touch a pixel. In-place flips swap
 * pixels within one surface, while the copying flips visit the visible part of the copy and ask
 * the mapping which source pixel belongs there.
 */
#include "Drawing/SurfaceFlip.h"

#include "Drawing/SurfaceLock.h"

#include <algorithm>
#include <utility>

namespace {

template <typename Pixel>
Pixel* row(SDL_Surface* s, int y) {
  // pitch counts bytes and may exceed the width in pixels, so the offset is added to a byte
  // pointer before the cast.
  return (Pixel*)((Uint8*)s->pixels + y * s->pitch);
}

bool hasDepth(SDL_Surface* s, int bytes) {
  return s != nullptr && s->format->BytesPerPixel == bytes;
}

template <typename Pixel>
void mirrorRowsInPlace(SDL_Surface* s) {
  if (!hasDepth(s, sizeof(Pixel))) {
    return;
  }
  SurfaceLock lock(s);
  if (!lock.ok()) {
    return;
  }
  for (int y = 0; y < s->h; ++y) {
    Pixel* p = row<Pixel>(s, y);
    std::reverse(p, p + s->w);
  }
}

// Copies src into dst at (x, y), reading source pixel (sourceX(sx), sourceY(sy)) for
// the pixel at (sx, sy) of the copy; only what lies inside dst is written.
template <typename Pixel, typename MapX, typename MapY>
void copyMapped(SDL_Surface* src, SDL_Surface* dst, int x, int y, MapX sourceX, MapY sourceY) {
  if (!hasDepth(src, sizeof(Pixel)) || !hasDepth(dst, sizeof(Pixel))) {
    return;
  }
  // Clips in the copy's coordinates. With x = -3, a source 10 wide and a dst 5 wide, sx runs from
  // 3 to 7 and fills dst columns 0 to 4.
  const int x0 = std::max(0, -x), x1 = std::min(src->w, dst->w - x);
  const int y0 = std::max(0, -y), y1 = std::min(src->h, dst->h - y);
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  SurfacePairLock lock(src, dst);
  if (!lock.ok()) {
    return;
  }
  for (int sy = y0; sy < y1; ++sy) {
    const Pixel* in = row<Pixel>(src, sourceY(sy));
    Pixel* out = row<Pixel>(dst, sy + y);
    for (int sx = x0; sx < x1; ++sx) {
      out[sx + x] = in[sourceX(sx)];
    }
  }
}

// Turns src a quarter into dst: clockwise moves source (sx, sy) to (h - 1 - sy, sx),
// counter-clockwise to (sy, w - 1 - sx).
void rotateQuarter(SDL_Surface* src, SDL_Surface* dst, bool clockwise) {
  // The turned picture needs src->h columns and src->w rows; a larger dst keeps its remaining
  // pixels as they were.
  if (!hasDepth(src, 2) || !hasDepth(dst, 2) || dst->w < src->h || dst->h < src->w) {
    return;
  }
  SurfacePairLock lock(src, dst);
  if (!lock.ok()) {
    return;
  }
  for (int sy = 0; sy < src->h; ++sy) {
    const Uint16* in = row<Uint16>(src, sy);
    for (int sx = 0; sx < src->w; ++sx) {
      // In a source 3 wide and 2 high, pixel (0, 0) lands at (1, 0) clockwise and at (0, 2)
      // counter-clockwise.
      if (clockwise) {
        row<Uint16>(dst, sx)[src->h - 1 - sy] = in[sx];
      } else {
        row<Uint16>(dst, src->w - 1 - sx)[sy] = in[sx];
      }
    }
  }
}

}  // namespace

void HorizontalFlipSurface(SDL_Surface* surface) { mirrorRowsInPlace<Uint16>(surface); }

void HorizontalFlipSurface8bit(SDL_Surface* surface) { mirrorRowsInPlace<Uint8>(surface); }

void VerticalFlip(SDL_Surface* surface) {
  if (!hasDepth(surface, 2)) {
    return;
  }
  SurfaceLock lock(surface);
  if (!lock.ok()) {
    return;
  }
  // Stops at half the height, since going on would swap the rows back; with an odd height the
  // middle row stays in place.
  for (int y = 0; y < surface->h / 2; ++y) {
    std::swap_ranges(row<Uint16>(surface, y), row<Uint16>(surface, y) + surface->w,
                     row<Uint16>(surface, surface->h - 1 - y));
  }
}

void HorizontalFlipSurface(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  // The width is read for the mapping before copyMapped makes its own checks, so a null src has to
  // be caught here; a null dst is caught there.
  if (src == nullptr) {
    return;
  }
  const int w = src->w;
  copyMapped<Uint16>(src, dst, x, y, [w](int sx) { return w - 1 - sx; }, [](int sy) { return sy; });
}

void HorizontalFlipSurface8bit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  if (src == nullptr) {
    return;
  }
  const int w = src->w;
  copyMapped<Uint8>(src, dst, x, y, [w](int sx) { return w - 1 - sx; }, [](int sy) { return sy; });
}

void VerticalFlip(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  if (src == nullptr) {
    return;
  }
  const int h = src->h;
  copyMapped<Uint16>(src, dst, x, y, [](int sx) { return sx; }, [h](int sy) { return h - 1 - sy; });
}

void Rotate90DegCW(SDL_Surface* src, SDL_Surface* dst) { rotateQuarter(src, dst, true); }

void Rotate90DegCCW(SDL_Surface* src, SDL_Surface* dst) { rotateQuarter(src, dst, false); }
