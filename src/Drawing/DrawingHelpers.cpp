/*
 * Puts pictures on SDL surfaces, and makes, keys, fades and counts such surfaces. The drawing
 * functions end in blitRect, which tells the watcher, then either copies the bytes itself or hands
 * over to SDL_UpperBlit; the crop forms first cut the part to a limit. The alpha functions go
 * through applyAlpha, so a fade's only state is the surface's own alpha. The buffer makers pass
 * their result to countSurface, and fun_DSDL_FreeSurface is its counterpart: DSDL_LiveSurfaces
 * stays right only when the two are paired.
 */
#include "Drawing/DrawingHelpers.h"

#include <algorithm>
#include <cstring>

#include "Drawing/DrawWatch.h"
#include "Drawing/SurfaceLock.h"

int g_DrawOffset = 0;
int DSDL_LiveSurfaces = 0;

namespace {

SDL_Rect makeRect(int x, int y, int w, int h) {
  SDL_Rect r;
  r.x = static_cast<Sint16>(x);
  r.y = static_cast<Sint16>(y);
  r.w = static_cast<Uint16>(w);
  r.h = static_cast<Uint16>(h);
  return r;
}

// True when SDL would blit src onto dst as a plain copy of bytes: the same pixel layout
// of two bytes or more, neither key nor blend, and both surfaces' pixels at hand without
// a lock (no RLE coding, no video memory) and not locked by anyone.
bool plainCopy(const SDL_Surface* dst, const SDL_Surface* src) {
  const SDL_PixelFormat* s = src->format;
  const SDL_PixelFormat* d = dst->format;
  const Uint32 flags = SDL_SRCCOLORKEY | SDL_RLEACCEL | SDL_HWSURFACE | SDL_ASYNCBLIT;
  if ((src->flags & flags) != 0 || (dst->flags & (SDL_RLEACCEL | SDL_HWSURFACE | SDL_ASYNCBLIT)) != 0) return false;
  // An alpha of 255 on a surface without an alpha mask blends nothing, so it still counts as a
  // copy.
  if ((src->flags & SDL_SRCALPHA) && (s->alpha != SDL_ALPHA_OPAQUE || s->Amask != 0)) return false;
  // A surface drawn onto itself could hand memcpy overlapping rows, which it does not allow.
  if (src == dst || src->locked || dst->locked || src->pixels == nullptr || dst->pixels == nullptr) return false;
  // One-byte pixels are left to SDL because samePixelLayout does not compare palettes, and equal
  // indexes may mean different colours.
  return s->BytesPerPixel >= 2 && samePixelLayout(s, d);
}

// One axis of SDL_UpperBlit's clipping: the part to the picture's size, then the place to
// the target's clip range, moving the part's start with the place (the place wraps at 16
// bits as SDL's does).
void clipAxis(int& from, int& length, Sint16& at, int size, int clipStart, int clipLength) {
  if (from < 0) {
    length += from;
    at = static_cast<Sint16>(at - from);
    from = 0;
  }
  length = std::min(length, size - from);
  const int before = clipStart - at;
  if (before > 0) {
    length -= before;
    at = static_cast<Sint16>(at + before);
    from += before;
  }
  const int past = at + length - clipStart - clipLength;
  if (past > 0) length -= past;
}

// The copy SDL_UpperBlit makes of an opaque picture, clipped as it clips, without its call
// chain and its per-row set-up, which cost more than the bytes of a small block.
void copyRect(SDL_Surface* dst, SDL_Surface* src, const SDL_Rect* part, SDL_Rect at) {
  int srcx = 0, srcy = 0, w = src->w, h = src->h;
  if (part != nullptr) {
    srcx = part->x;
    srcy = part->y;
    w = part->w;
    h = part->h;
  }
  const SDL_Rect& clip = dst->clip_rect;
  clipAxis(srcx, w, at.x, src->w, clip.x, clip.w);
  clipAxis(srcy, h, at.y, src->h, clip.y, clip.h);
  if (w <= 0 || h <= 0) return;
  const int bpp = src->format->BytesPerPixel;
  const Uint8* from = static_cast<const Uint8*>(src->pixels) + srcy * src->pitch + srcx * bpp;
  Uint8* to = static_cast<Uint8*>(dst->pixels) + at.y * dst->pitch + at.x * bpp;
  const size_t rowBytes = static_cast<size_t>(w) * bpp;
  // Rows go one by one, since a pitch may exceed the bytes drawn and differ between the surfaces.
  for (int row = 0; row < h; row++, from += src->pitch, to += dst->pitch) std::memcpy(to, from, rowBytes);
}

void blitRect(SDL_Surface* dst, SDL_Surface* src, SDL_Rect* part, int x, int y) {
  if (dst == nullptr || src == nullptr) return;
  if (g_DrawWatcher != nullptr) {
    // The watcher gets x and y as asked for, before clipping and 16-bit truncation.
    if (part == nullptr)
      g_DrawWatcher->picture(dst, src, 0, 0, src->w, src->h, x, y, drawnAlpha(src));
    else
      g_DrawWatcher->picture(dst, src, part->x, part->y, part->w, part->h, x, y, drawnAlpha(src));
  }
  // SDL_UpperBlit writes the clipped rectangle back into its destination argument, so each call
  // builds its own.
  SDL_Rect at = makeRect(x, y, 0, 0);
  if (plainCopy(dst, src)) {
    copyRect(dst, src, part, at);
    return;
  }
  SDL_UpperBlit(src, part, dst, &at);
}

bool insideSurface(SDL_Surface* s, int x, int y) {
  return s != nullptr && x >= 0 && y >= 0 && x < s->w && y < s->h;
}

Uint8* pixelAddress(SDL_Surface* s, int x, int y) {
  return static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
}

// Sets alpha to value (kept within 0 to 255) and reports whether it changed.
int applyAlpha(SDL_Surface* s, int value) {
  value = std::clamp(value, 0, 255);
  if (s->format->alpha == value) return 0;
  SDL_SetAlpha(s, SDL_SRCALPHA, static_cast<Uint8>(value));
  return 1;
}

}  // namespace

void DrawImage(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  blitRect(dst, src, nullptr, x, y + g_DrawOffset);
}

void DrawImagePart(SDL_Surface* dst, SDL_Surface* src, int sx, int sy, int w, int h, int x, int y) {
  // A non-positive size would wrap to about 65535 in SDL_Rect.
  if (w <= 0 || h <= 0) return;
  SDL_Rect part = makeRect(sx, sy, w, h);
  blitRect(dst, src, &part, x, y + g_DrawOffset);
}

void DrawImageCrop(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  if (dst == nullptr) return;
  SDL_Rect whole = makeRect(0, 0, dst->w, dst->h);
  DrawImageCropLimit(dst, src, x, y, &whole);
}

void DrawImageCropLimit(SDL_Surface* dst, SDL_Surface* src, int x, int y, SDL_Rect* limit) {
  if (src == nullptr) return;
  DrawImagePartCropLimit(dst, src, 0, 0, src->w, src->h, x, y, limit);
}

// For a part 50 wide and a limit from 0 to 640, x = -10 skips 10 source columns and draws 40 at 0,
// while x = 620 draws 20 at 620. The skip values count what is cut off before the limit, the into
// values the distance inside it; on each axis at least one of them is 0.
void DrawImagePartCropLimit(SDL_Surface* dst, SDL_Surface* src, int sx, int sy, int w, int h, int x,
                            int y, SDL_Rect* limit) {
  if (dst == nullptr || src == nullptr || limit == nullptr) return;
  const int dx = x - limit->x;
  const int dy = y - limit->y;
  if (dx >= limit->w || dy >= limit->h) return;
  const int skipX = std::max(-dx, 0);
  const int skipY = std::max(-dy, 0);
  const int intoX = std::max(dx, 0);
  const int intoY = std::max(dy, 0);
  const int partW = std::min(w - skipX, limit->w - intoX);
  const int partH = std::min(h - skipY, limit->h - intoY);
  // Wholly left of or above the limit: nothing remains to draw.
  if (partW <= 0 || partH <= 0) return;
  SDL_Rect part = makeRect(sx + skipX, sy + skipY, partW, partH);
  blitRect(dst, src, &part, limit->x + intoX, limit->y + intoY);
}

SDL_Surface* CreateBuffer(unsigned w, unsigned h) {
  // The display format and its settings come from one pixel converted; the buffer is then
  // made in them at its size, black, with no source of that size beside it while it is made.
  SDL_Surface* first = SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 16, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  SDL_Surface* one = first != nullptr ? SDL_DisplayFormat(first) : nullptr;
  SDL_FreeSurface(first);
  if (one == nullptr) return nullptr;
  const SDL_PixelFormat* f = one->format;
  SDL_Surface* buffer = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(w), static_cast<int>(h), f->BitsPerPixel,
                                             f->Rmask, f->Gmask, f->Bmask, f->Amask);
  if (buffer != nullptr) {
    // The masks do not carry palette, alpha or key, so each is copied over from the converted
    // pixel.
    if (f->palette != nullptr) SDL_SetColors(buffer, f->palette->colors, 0, f->palette->ncolors);
    SDL_SetAlpha(buffer, one->flags & (SDL_SRCALPHA | SDL_RLEACCELOK), f->alpha);
    if (one->flags & SDL_SRCCOLORKEY) SDL_SetColorKey(buffer, one->flags & (SDL_SRCCOLORKEY | SDL_RLEACCELOK), f->colorkey);
  }
  SDL_FreeSurface(one);
  return countSurface(buffer);
}

SDL_Surface* CreateBufferAlpha(unsigned w, unsigned h) {
  SDL_Surface* video = SDL_GetVideoSurface();
  if (video == nullptr) return nullptr;
  SDL_Surface* first = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(w), static_cast<int>(h),
                                            32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  if (first == nullptr) return nullptr;
  SDL_Surface* buffer = SDL_ConvertSurface(first, video->format, 0);
  // The temporary was never counted, so plain SDL_FreeSurface releases it and only the converted
  // surface is counted.
  SDL_FreeSurface(first);
  return countSurface(buffer);
}

SDL_Surface* CreateBufferLike(SDL_Surface* like, unsigned w, unsigned h) {
  if (like == nullptr) return nullptr;
  SDL_Surface* first = SDL_CreateRGBSurface(SDL_SWSURFACE, static_cast<int>(w), static_cast<int>(h),
                                            32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  if (first == nullptr) return nullptr;
  SDL_Surface* buffer = SDL_ConvertSurface(first, like->format, SDL_SWSURFACE);
  SDL_FreeSurface(first);
  return countSurface(buffer);
}

bool samePixelLayout(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
  return a->BitsPerPixel == b->BitsPerPixel && a->BytesPerPixel == b->BytesPerPixel && a->Rmask == b->Rmask &&
         a->Gmask == b->Gmask && a->Bmask == b->Bmask && a->Amask == b->Amask;
}

void PutPixel(SDL_Surface* s, int x, int y, unsigned pixel) {
  if (!insideSurface(s, x, y)) return;
  SurfaceLock lock(s);
  if (!lock.ok()) return;
  // The address is worked out after locking, because the lock may be what makes the pixels
  // available.
  Uint8* p = pixelAddress(s, x, y);
  switch (s->format->BytesPerPixel) {
    case 1:
      *p = static_cast<Uint8>(pixel);
      break;
    case 2:
      *reinterpret_cast<Uint16*>(p) = static_cast<Uint16>(pixel);
      break;
    case 3:
      // No integer type has 3 bytes, so they are stored lowest first: 0x123456 becomes 56, 34, 12
      // in hex. GetPixel joins them in the same order.
      p[0] = static_cast<Uint8>(pixel);
      p[1] = static_cast<Uint8>(pixel >> 8);
      p[2] = static_cast<Uint8>(pixel >> 16);
      break;
    case 4:
      *reinterpret_cast<Uint32*>(p) = pixel;
      break;
  }
}

unsigned GetPixel(SDL_Surface* s, int x, int y) {
  // The 0 given here can also be a real pixel's value, so a caller cannot tell the two apart.
  if (!insideSurface(s, x, y)) return 0;
  SurfaceLock lock(s);
  if (!lock.ok()) return 0;
  const Uint8* p = pixelAddress(s, x, y);
  switch (s->format->BytesPerPixel) {
    case 1:
      return *p;
    case 2:
      return *reinterpret_cast<const Uint16*>(p);
    case 3:
      return p[0] | (p[1] << 8) | (p[2] << 16);
    case 4:
      return *reinterpret_cast<const Uint32*>(p);
  }
  return 0;
}

int setTransparentColor(SDL_Surface* s, bool, int r, int g, int b) {
  if (s == nullptr) return -1;
  // SDL ignores the colour key of a surface blended by its alpha channel.
  if (s->format->Amask != 0) SDL_SetAlpha(s, 0, 255);
  // The key is matched in the surface's own format: in a 5-6-5 format 248, 0, 248 maps to the same
  // value as 255, 0, 255 and turns see-through too.
  const Uint32 key = SDL_MapRGB(s->format, static_cast<Uint8>(r), static_cast<Uint8>(g),
                                static_cast<Uint8>(b));
  return SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, key);
}

SDL_Surface* keyOnMagenta(SDL_Surface* s) {
  setTransparentColor(s, true, 255, 0, 255);
  return s;
}

int SetAlpha(SDL_Surface* s, int alpha) {
  if (s == nullptr) return 0;
  return applyAlpha(s, alpha);
}

int AddAlpha(SDL_Surface* s, int delta) {
  if (s == nullptr) return 0;
  const int alpha = s->format->alpha;
  if (delta > 0 && alpha < 255) return applyAlpha(s, std::min(alpha + delta, 255));
  if (delta < 0 && alpha > 0) return applyAlpha(s, std::max(alpha + delta, 0));
  return 0;
}

// An alpha already past the limit jumps to it in one call: at 200 with delta 10 and limit 128, the
// smaller of 210 and 128 is set.
int AddAlpha(SDL_Surface* s, int delta, int limit) {
  if (s == nullptr) return 0;
  const int alpha = s->format->alpha;
  if (delta > 0 && alpha != limit) return applyAlpha(s, std::min(alpha + delta, limit));
  if (delta < 0 && alpha != limit) return applyAlpha(s, std::max(alpha + delta, limit));
  return 0;
}

// From 0 to 255 in 10 steps, d is 25 + 1 = 26: nine calls reach 234 and the tenth stops at 255.
// The extra 1 makes up for the division rounding toward zero and keeps d from being 0 when steps
// exceeds the distance. The from value sets only pace and direction; the fade goes on from the
// surface's current alpha.
int StepAlpha(SDL_Surface* s, int steps, int from, int to) {
  if (s == nullptr || s->format->alpha == to) return 0;
  int d = (to - from) / std::max(steps, 1);
  d = from > to ? d - 1 : d + 1;
  return AddAlpha(s, d, to);
}

SDL_Surface* countSurface(SDL_Surface* made) {
  if (made != nullptr) DSDL_LiveSurfaces++;
  return made;
}

// Meant for surfaces that countSurface has counted; a null leaves the count alone.
void fun_DSDL_FreeSurface(SDL_Surface* s, const char*, unsigned, const char*) {
  if (s == nullptr) return;
  DSDL_LiveSurfaces--;
  SDL_FreeSurface(s);
}

// Zeroes the count without freeing any surface, and detaches the watcher without deleting it.
void resetDrawingState() {
  g_DrawOffset = 0;
  g_DrawWatcher = nullptr;
  DSDL_LiveSurfaces = 0;
}
