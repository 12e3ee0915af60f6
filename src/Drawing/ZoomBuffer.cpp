#include "Drawing/ZoomBuffer.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Dmalloc.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/SurfaceLock.h"

namespace {

// The key must stay honoured when the picture is blitted: without SDL_SetAlpha(s, 0, ...)
// SDL 1.2 blends a surface with an alpha channel and ignores its colour key. No RLE: the
// target changes every frame and would be encoded again on every blit.
SDL_Surface* createZoomSurface(int w, int h) {
  SDL_Surface* s =
      SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
  if (s == nullptr) return nullptr;
  SDL_SetAlpha(s, 0, 255);
  SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(s->format, 255, 0, 255));
  return countSurface(s);
}

// Where output pixel (or row) k reads for a step of `step` in 16.16 fixed point: the
// sums of the stepping table as the pointer walk would reach them, the neighbour the
// bilinear path mixes in (the edge repeats past the region's last column or row), and
// the 16-bit fraction between the two.
struct Tap {
  int at;
  int next;
  int frac;
};

void fillTaps(Tap* taps, int count, long long step, int size, bool flip) {
  long long sum = 0;
  for (int k = 0; k < count; k++) {
    const int at = std::min(static_cast<int>(sum >> 16), size - 1);
    const int next = std::min(at + 1, size - 1);
    taps[k] = Tap{flip ? size - 1 - at : at, flip ? size - 1 - next : next, static_cast<int>(sum & 0xFFFF)};
    sum += step;
  }
}

// ((a1 - a0) * e >> 16) + a0, kept to 8 bits.
inline Uint8 lerp(int a0, int a1, int e) { return static_cast<Uint8>((((a1 - a0) * e) >> 16) + a0); }

inline RGBAPixel mixed(const RGBAPixel& a, const RGBAPixel& b, int e) {
  return RGBAPixel{lerp(a.r, b.r, e), lerp(a.g, b.g, e), lerp(a.b, b.b, e), lerp(a.a, b.a, e)};
}

// Source rows mixed between each column and its neighbour for every output column; the
// two most recent stay, so each source row is mixed once while the rows move on.
class MixedRows {
 public:
  MixedRows(RGBAPixel* room, SDL_Surface* src, const Tap* xs, int outW) : src_(src), xs_(xs), outW_(outW) {
    rows_[0] = room;
    rows_[1] = room + outW;
  }
  // Source row y mixed, kept apart from row `keep` when that one is held.
  const RGBAPixel* row(int y, int keep) {
    for (int k = 0; k < 2; k++)
      if (held_[k] == y) return rows_[k];
    const int slot = held_[0] == keep ? 1 : 0;
    const RGBAPixel* from = RGBARow(src_, y);
    RGBAPixel* to = rows_[slot];
    for (int x = 0; x < outW_; x++) to[x] = mixed(from[xs_[x].at], from[xs_[x].next], xs_[x].frac);
    held_[slot] = y;
    return to;
  }

 private:
  SDL_Surface* src_;
  const Tap* xs_;
  int outW_;
  RGBAPixel* rows_[2];
  int held_[2] = {-1, -1};
};

// Truncated toward zero and at least 1; a factor beyond any surface (or not a number)
// stays within an int.
int zoomedLength(int length, double zoom) {
  const double d = length * std::fabs(zoom);
  if (!(d >= 1.0)) return 1;
  return d >= INT_MAX ? INT_MAX : static_cast<int>(d);
}

}  // namespace

RGBAPixel* RGBARow(SDL_Surface* s, int y) {
  return reinterpret_cast<RGBAPixel*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

RGBAPixel bilinearRGBA(const RGBAPixel& c00, const RGBAPixel& c01, const RGBAPixel& c10, const RGBAPixel& c11,
                       int ex, int ey) {
  return mixed(mixed(c00, c01, ex), mixed(c10, c11, ex), ey);
}

GFXBuffer* GFX_CreateBuffer(int srcW, int srcH, int dstW, int dstH) {
  GFXBuffer* buffer = new GFXBuffer{};
  buffer->dst = createZoomSurface(dstW, dstH);
  buffer->dstRect = SDL_Rect{0, 0, static_cast<Uint16>(dstW), static_cast<Uint16>(dstH)};
  buffer->src = createZoomSurface(srcW, srcH);
  buffer->srcRect = SDL_Rect{0, 0, static_cast<Uint16>(srcW), static_cast<Uint16>(srcH)};
  buffer->still = 0;
  return buffer;
}

void GFX_FreeBuffer(GFXBuffer* buffer) {
  if (buffer == nullptr) return;
  fun_DSDL_FreeSurface(buffer->dst, __FILE__, __LINE__, "buffer->dst");
  fun_DSDL_FreeSurface(buffer->src, __FILE__, __LINE__, "buffer->src");
  delete buffer;
}

void zoomSurfaceSize(int w, int h, double zoomx, double zoomy, int* dw, int* dh) {
  *dw = zoomedLength(w, zoomx);
  *dh = zoomedLength(h, zoomy);
}

void CheckSize(SDL_Surface* surface, SDL_Rect* rect, SDL_Rect* dest, const char* description) {
  int w, h;
  if (rect != nullptr) {
    w = rect->w;
    h = rect->h;
  } else if (surface != nullptr) {
    w = surface->w;
    h = surface->h;
  } else {
    return;
  }
  if (w > dest->w || h > dest->h)
    std::printf("ERROR CHECKING GFX SURFACE SIZE....Source %ix%i, Destination %ix%i, Desrciption: %s\n", w, h,
                dest->w, dest->h, description);
}

void DrawImageOnBuffer(SDL_Surface* image, SDL_Rect* rect, SDL_Surface* buffer) {
  if (image == nullptr || buffer == nullptr) return;
  SDL_Rect at = {0, 0, 0, 0};
  SDL_Rect part;
  if (rect != nullptr) part = *rect;
  SDL_BlitSurface(image, rect != nullptr ? &part : nullptr, buffer, &at);
}

void DrawStillImage(SDL_Surface* image, SDL_Rect* rect, GFXBuffer* buffer) {
  if (buffer == nullptr) return;
  DrawImageOnBuffer(image, rect, buffer->src);
  buffer->still = 1;
}

void ReleaseStillImage(GFXBuffer* buffer) {
  if (buffer != nullptr) buffer->still = 0;
}

bool CopyToZoomSource(SDL_Surface* src, SDL_Rect* srcRect, SDL_Rect* out, GFXBuffer* buffer, int* w, int* h) {
  *w = *h = 0;
  *out = SDL_Rect{0, 0, 0, 0};
  if (buffer == nullptr || (buffer->still == 0 && src == nullptr)) return false;
  if (srcRect != nullptr) {
    *w = srcRect->w;
    *h = srcRect->h;
  } else if (src != nullptr) {
    *w = src->w;
    *h = src->h;
  } else {
    *w = buffer->srcRect.w;
    *h = buffer->srcRect.h;
  }
  if (buffer->still == 0) {
    CheckSize(src, srcRect, &buffer->srcRect, "Checking temp 32 bit copy");
    DrawImageOnBuffer(src, srcRect, buffer->src);
  }
  *w = std::min<int>(*w, buffer->srcRect.w);
  *h = std::min<int>(*h, buffer->srcRect.h);
  return *w > 0 && *h > 0;
}

SDL_Rect ZoomTargetRegion(int dw, int dh, GFXBuffer* buffer, SDL_Rect* out) {
  SDL_Rect zoomed = {0, 0, static_cast<Uint16>(std::min(dw, 0xFFFF)), static_cast<Uint16>(std::min(dh, 0xFFFF))};
  CheckSize(nullptr, &zoomed, &buffer->dstRect, "Checking destination image size");
  *out = SDL_Rect{0, 0, std::min(zoomed.w, buffer->dstRect.w), std::min(zoomed.h, buffer->dstRect.h)};
  return zoomed;
}

SDL_Surface* ZoomSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Rect* out, double zoomx, double zoomy,
                         int smooth, GFXBuffer* buffer) {
  int w, h;
  if (!CopyToZoomSource(src, srcRect, out, buffer, &w, &h)) return buffer != nullptr ? buffer->dst : nullptr;
  int dw, dh;
  zoomSurfaceSize(w, h, zoomx, zoomy, &dw, &dh);
  SDL_Rect zoomed = ZoomTargetRegion(dw, dh, buffer, out);
  SDL_Rect from = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
  zoomSurfaceRGBA(buffer->src, &from, buffer->dst, &zoomed, zoomx < 0, zoomy < 0, smooth);
  return buffer->dst;
}

bool ZoomRegionsOf(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, ZoomRegions* r) {
  if (src == nullptr || dst == nullptr || src->format->BytesPerPixel != 4 || dst->format->BytesPerPixel != 4)
    return false;
  r->w = std::min<int>(srcRect != nullptr ? srcRect->w : src->w, src->w);
  r->h = std::min<int>(srcRect != nullptr ? srcRect->h : src->h, src->h);
  r->dw = dstRect != nullptr ? dstRect->w : dst->w;
  r->dh = dstRect != nullptr ? dstRect->h : dst->h;
  const bool empty = r->w <= 0 || r->h <= 0;
  r->outW = empty ? 0 : std::min(r->dw, dst->w);
  r->outH = empty ? 0 : std::min(r->dh, dst->h);
  return true;
}

int zoomSurfaceRGBA(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, int flipx,
                    int flipy, int smooth) {
  ZoomRegions r;
  if (!ZoomRegionsOf(src, srcRect, dst, dstRect, &r)) return -1;
  if (r.outW <= 0 || r.outH <= 0) return 0;
  const int w = r.w, h = r.h, dw = r.dw, dh = r.dh, outW = r.outW, outH = r.outH;
  // The step follows the whole target region; only its part inside dst is written.
  const long long sx = static_cast<long long>(65536.0 * (smooth ? w - 1 : w) / dw);
  const long long sy = static_cast<long long>(65536.0 * (smooth ? h - 1 : h) / dh);

  // One allocation: the two step tables and, for smoothing, two rows of horizontally
  // mixed pixels that the output rows reading the same source rows share.
  const size_t rowBytes = smooth ? 2 * static_cast<size_t>(outW) * sizeof(RGBAPixel) : 0;
  Tap* taps = static_cast<Tap*>(fun_Dmalloc(
      __FILE__, __LINE__, static_cast<unsigned>((outW + outH) * sizeof(Tap) + rowBytes), "zoom step tables"));
  if (taps == nullptr) return -1;
  Tap* xs = taps;
  Tap* ys = taps + outW;
  fillTaps(xs, outW, sx, w, flipx != 0);
  fillTaps(ys, outH, sy, h, flipy != 0);

  SurfacePairLock lock(src, dst);
  if (lock.ok() && !smooth) {
    for (int y = 0; y < outH; y++) {
      RGBAPixel* to = RGBARow(dst, y);
      // A row that reads the same source row as the one above is a copy of it.
      if (y > 0 && ys[y].at == ys[y - 1].at) {
        std::memcpy(to, RGBARow(dst, y - 1), static_cast<size_t>(outW) * sizeof(RGBAPixel));
        continue;
      }
      const RGBAPixel* from = RGBARow(src, ys[y].at);
      for (int x = 0; x < outW; x++) to[x] = from[xs[x].at];
    }
  } else if (lock.ok() && sy >= 65536) {
    // Shrinking: no two output rows read the same source rows.
    for (int y = 0; y < outH; y++) {
      const RGBAPixel* r0 = RGBARow(src, ys[y].at);
      const RGBAPixel* r1 = RGBARow(src, ys[y].next);
      RGBAPixel* to = RGBARow(dst, y);
      const int ey = ys[y].frac;
      for (int x = 0; x < outW; x++) {
        const Tap& t = xs[x];
        to[x] = bilinearRGBA(r0[t.at], r0[t.next], r1[t.at], r1[t.next], t.frac, ey);
      }
    }
  } else if (lock.ok()) {
    MixedRows rows(reinterpret_cast<RGBAPixel*>(ys + outH), src, xs, outW);
    for (int y = 0; y < outH; y++) {
      const RGBAPixel* top = rows.row(ys[y].at, ys[y].next);
      const RGBAPixel* bottom = rows.row(ys[y].next, ys[y].at);
      RGBAPixel* to = RGBARow(dst, y);
      const int ey = ys[y].frac;
      for (int x = 0; x < outW; x++) to[x] = mixed(top[x], bottom[x], ey);
    }
  }
  fun_Dfree(__FILE__, __LINE__, "zoom step tables", taps);
  return lock.ok() ? 0 : -1;
}
