/*
 * Copies palettes, puts them on surfaces and tints colours stepwise toward a target, either in
 * palette entries or directly in 16-bit pixels. The two-palette tint computes from an untouched
 * source, so its step is the total distance moved, while the in-place tints add up over repeated
 * calls. TintedPalette joins the pieces: it duplicates, tints and sets a palette when built, then
 * restores the kept one and frees its copy when destroyed. Copies come from new, so Free_Palette
 * must not be given a palette that SDL allocated.
 */
#include "Drawing/Palette.h"

#include "Drawing/SurfaceLock.h"

#include <algorithm>

namespace {

// The match is exact: (254, 0, 255) is tinted like any other colour.
bool isMagenta(const SDL_Color& c) { return c.r == 255 && c.g == 0 && c.b == 255; }

// Moves one channel toward its target without passing it; equal channels are left alone.
void stepChannelToward(Uint8 source, Uint8 target, unsigned step, Uint8& out) {
  // The distance is compared before stepping, so the result neither passes the target nor wraps:
  // 250 toward 255 by 10 gives 255, and 100 toward 255 by 10 gives 110.
  if (source < target) {
    out = (unsigned)(target - source) < step ? target : (Uint8)(source + step);
  } else if (source > target) {
    out = (unsigned)(source - target) < step ? target : (Uint8)(source - step);
  }
}

// Unlike stepChannelToward, this does not stop at the target, just at the ends of the range: 250
// toward 252 by 10 makes 260, clamped to 255. The sum is an int so that it can leave 0..255 before
// the clamp.
Uint8 moveClamped(Uint8 value, Uint8 target, int step) {
  int moved = value;
  if (value < target) {
    moved += step;
  } else if (value > target) {
    moved -= step;
  }
  return (Uint8)std::clamp(moved, 0, 255);
}

}  // namespace

SDL_Palette* GetImagePalette(SDL_Surface* surface) {
  if (surface == nullptr || surface->format == nullptr) {
    return nullptr;
  }
  return DuplicatePalette(surface->format->palette);
}

SDL_Palette* DuplicatePalette(SDL_Palette* palette) {
  if (palette == nullptr) {
    return nullptr;
  }
  SDL_Palette* copy = new SDL_Palette;
  copy->ncolors = palette->ncolors;
  // An empty palette still gets an array of one colour, with nothing copied into it.
  copy->colors = new SDL_Color[std::max(palette->ncolors, 1)];
  std::copy(palette->colors, palette->colors + palette->ncolors, copy->colors);
  return copy;
}

void SetPalette(SDL_Surface* surface, SDL_Palette* palette) {
  if (surface == nullptr || palette == nullptr || surface->format == nullptr ||
      surface->format->palette == nullptr) {
    return;
  }
  // SDL copies the colours into the surface's own palette, so the caller still owns the one passed
  // in. Surface entries beyond ncolors keep their colours.
  SDL_SetColors(surface, palette->colors, 0, palette->ncolors);
}

void Free_Palette(SDL_Palette* palette) {
  if (palette == nullptr) {
    return;
  }
  delete[] palette->colors;
  delete palette;
}

void PaletteTransformToSolid(SDL_Palette* src, SDL_Palette* dst, unsigned char r, unsigned char g,
                             unsigned char b, unsigned char step) {
  if (src == nullptr || dst == nullptr) {
    return;
  }
  // A smaller destination is filled as far as it goes rather than overrun.
  const int count = std::min(src->ncolors, dst->ncolors);
  for (int i = 0; i < count; ++i) {
    const SDL_Color& from = src->colors[i];
    SDL_Color& to = dst->colors[i];
    // Magenta is written out rather than skipped, so dst holds it even if that entry had another
    // colour before.
    if (isMagenta(from)) {
      to.r = 255;
      to.g = 0;
      to.b = 255;
      continue;
    }
    // A channel already at its target is not written, so dst should start as a copy of src;
    // otherwise its old value stays there.
    stepChannelToward(from.r, r, step, to.r);
    stepChannelToward(from.g, g, step, to.g);
    stepChannelToward(from.b, b, step, to.b);
  }
}

void PaletteTransformToSolid(SDL_Palette* palette, unsigned char r, unsigned char g,
                             unsigned char b, int step) {
  if (palette == nullptr) {
    return;
  }
  for (int i = 0; i < palette->ncolors; ++i) {
    SDL_Color& c = palette->colors[i];
    if (isMagenta(c)) {
      continue;
    }
    c.r = moveClamped(c.r, r, step);
    c.g = moveClamped(c.g, g, step);
    c.b = moveClamped(c.b, b, step);
  }
}

void TransformToSolidColor(SDL_Surface* src, SDL_Rect* rect, SDL_Surface* dst, int x, int y,
                           unsigned char r, unsigned char g, unsigned char b, unsigned char step) {
  if (src == nullptr || dst == nullptr || src->format->BytesPerPixel != 2 ||
      dst->format->BytesPerPixel != 2) {
    return;
  }
  SDL_Rect area = rect != nullptr ? *rect : SDL_Rect{0, 0, (Uint16)src->w, (Uint16)src->h};
  // Only the part that lies inside both surfaces is read and written.
  const int x0 = std::max({0, (int)area.x, (int)area.x - x});
  const int y0 = std::max({0, (int)area.y, (int)area.y - y});
  const int x1 = std::min({src->w, area.x + area.w, area.x + dst->w - x});
  const int y1 = std::min({src->h, area.y + area.h, area.y + dst->h - y});
  if (x0 >= x1 || y0 >= y1) {
    return;
  }
  SurfacePairLock lock(src, dst);
  if (!lock.ok()) {
    return;
  }
  const Uint32 magenta = SDL_MapRGB(src->format, 255, 0, 255);
  const bool keyed = (src->flags & SDL_SRCCOLORKEY) != 0;
  for (int sy = y0; sy < y1; ++sy) {
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to 16-bit
    // pixels.
    const Uint16* in = (const Uint16*)((const Uint8*)src->pixels + sy * src->pitch);
    Uint16* out = (Uint16*)((Uint8*)dst->pixels + (sy - area.y + y) * dst->pitch);
    for (int sx = x0; sx < x1; ++sx) {
      const Uint16 pixel = in[sx];
      Uint16& target = out[sx - area.x + x];
      if (pixel == magenta || (keyed && pixel == src->format->colorkey)) {
        // The raw value is copied without remapping, which relies on both surfaces having the same
        // 16-bit layout.
        target = pixel;
        continue;
      }
      Uint8 pr, pg, pb;
      SDL_GetRGB(pixel, src->format, &pr, &pg, &pb);
      target = (Uint16)SDL_MapRGB(dst->format, moveClamped(pr, r, step), moveClamped(pg, g, step),
                                  moveClamped(pb, b, step));
    }
  }
}

// The picture and kept are borrowed and must outlive this object; only tinted is owned. If kept is
// NULL, tinted is NULL too and the picture is left alone.
TintedPalette::TintedPalette(SDL_Surface* picture, SDL_Palette* kept, unsigned char r, unsigned char g,
                             unsigned char b, unsigned char amount)
    : picture(picture), kept(kept), tinted(DuplicatePalette(kept)) {
  PaletteTransformToSolid(kept, tinted, r, g, b, amount);
  SetPalette(picture, tinted);
}

TintedPalette::~TintedPalette() {
  SetPalette(picture, kept);
  Free_Palette(tinted);
}
