#include "Screens/ScreenZoom.h"

#include <cstring>

namespace {

// Only 16-bit surfaces of one pixel format; the destination must hold K times the
// source, so a wrong pair of surfaces draws nothing rather than writing past the buffer.
template <int K>
bool zoomBy(SDL_Surface* src, SDL_Surface* dst) {
  if (src == nullptr || dst == nullptr) return false;
  if (src->format->BytesPerPixel != 2 || dst->format->BytesPerPixel != 2) return false;
  if (src->format->Rmask != dst->format->Rmask || src->format->Gmask != dst->format->Gmask ||
      src->format->Bmask != dst->format->Bmask)
    return false;
  const int w = src->w;
  const int h = src->h;
  if (dst->w < w * K || dst->h < h * K) return false;

  const bool lockSrc = SDL_MUSTLOCK(src);
  const bool lockDst = SDL_MUSTLOCK(dst);
  if (lockSrc && SDL_LockSurface(src) != 0) return false;
  if (lockDst && SDL_LockSurface(dst) != 0) {
    if (lockSrc) SDL_UnlockSurface(src);
    return false;
  }

  const Uint8* srcRow = static_cast<const Uint8*>(src->pixels);
  Uint8* dstRow = static_cast<Uint8*>(dst->pixels);
  const size_t rowBytes = static_cast<size_t>(w) * K * 2;
  for (int y = 0; y < h; y++) {
    const Uint16* in = reinterpret_cast<const Uint16*>(srcRow);
    Uint16* out = reinterpret_cast<Uint16*>(dstRow);
    for (int x = 0; x < w; x++) {
      const Uint16 p = in[x];
      for (int k = 0; k < K; k++) out[k] = p;
      out += K;
    }
    // The other K-1 rows of the block are copies of the first.
    for (int k = 1; k < K; k++) std::memcpy(dstRow + k * dst->pitch, dstRow, rowBytes);
    srcRow += src->pitch;
    dstRow += K * dst->pitch;
  }

  if (lockDst) SDL_UnlockSurface(dst);
  if (lockSrc) SDL_UnlockSurface(src);
  return true;
}

}  // namespace

void Zoom_x2(SDL_Surface* src, SDL_Surface* dst) { zoomBy<2>(src, dst); }
void Zoom_x3(SDL_Surface* src, SDL_Surface* dst) { zoomBy<3>(src, dst); }
void Zoom_x4(SDL_Surface* src, SDL_Surface* dst) { zoomBy<4>(src, dst); }

bool zoomFrame(SDL_Surface* src, SDL_Surface* dst, int scale) {
  switch (scale) {
    case 2: return zoomBy<2>(src, dst);
    case 3: return zoomBy<3>(src, dst);
    case 4: return zoomBy<4>(src, dst);
  }
  return false;
}
