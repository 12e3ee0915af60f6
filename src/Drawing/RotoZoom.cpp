/*
 * Sizes the box around a turned picture and fills it by walking the target pixels and mapping them
 * back to the source, which leaves no holes as a forward mapping would. RotoZoomSurface copies the
 * source region into the buffer, works out the box, clears the output area and then calls
 * transformSurfaceRGBA; that order matters because pixels mapping outside the source are not
 * written. Angles near 0 go to ZoomSurface instead. The returned surface is the buffer's own dst,
 * not a new one.
 */
#include "Drawing/RotoZoom.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Drawing/SurfaceLock.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kOne = 65536.0;  // 16.16 fixed point

// Whole part of a 16.16 number, rounded toward minus infinity.
long long wholeOf(long long v) { return v >= 0 ? v >> 16 : -((-v + 0xFFFF) >> 16); }

// Even box side for a half extent, at least 2; huge zooms stay within an int. The
// rounding error of the angle's sine and cosine must not add a pixel (a quarter turn
// gives 2.0000000000000004).
int boxSide(double half) {
  // Written as a negation so that NaN also gives the minimum of 2. Otherwise the half side is
  // rounded up and doubled: 2.3 gives 6, and 2.0000000000000004 gives 4.
  if (!(half >= 1.0)) return 2;
  return half >= INT_MAX / 2 ? INT_MAX - 1 : 2 * static_cast<int>(std::ceil(half - 1e-9));
}

}  // namespace

void rotozoomSurfaceSizeTrig(int w, int h, double angle, double zoomx, double zoomy, int* dw, int* dh,
                             double* cosAngle, double* sinAngle) {
  const double rad = angle * kPi / 180.0;
  const double c = std::cos(rad);
  const double s = std::sin(rad);
  // Half extents of the zoomed picture, projected on both axes below. A 4 x 2 picture has a = 2
  // and b = 1; at 90 degrees the half sides become 1 and 2, so the box is 2 x 4.
  const double a = w * std::fabs(zoomx) / 2.0;
  const double b = h * std::fabs(zoomy) / 2.0;
  *dw = boxSide(std::fabs(a * c) + std::fabs(b * s));
  *dh = boxSide(std::fabs(a * s) + std::fabs(b * c));
  if (cosAngle != nullptr) *cosAngle = c;
  if (sinAngle != nullptr) *sinAngle = s;
}

void rotozoomSurfaceSize(int w, int h, double angle, double zoomx, double zoomy, int* dw, int* dh) {
  rotozoomSurfaceSizeTrig(w, h, angle, zoomx, zoomy, dw, dh, nullptr, nullptr);
}

void GetMaxRotationSize(int w, int h, double zoomx, double zoomy, int* dw, int* dh) {
  // Over all angles the projected half side peaks at half the diagonal: 6 x 8 unzoomed gives 3 and
  // 4, hence 5 and a box side of 10.
  const double a = w * std::fabs(zoomx) / 2.0;
  const double b = h * std::fabs(zoomy) / 2.0;
  *dw = *dh = boxSide(std::sqrt(a * a + b * b));
}

int transformSurfaceRGBA(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect, double angle,
                         double zoomx, double zoomy, int smooth) {
  ZoomRegions r;
  if (!ZoomRegionsOf(src, srcRect, dst, dstRect, &r)) return -1;
  // A factor of 0 shows nothing.
  if (r.outW <= 0 || r.outH <= 0 || std::fabs(zoomx) < 1e-9 || std::fabs(zoomy) < 1e-9) return 0;
  const int w = r.w, h = r.h, dw = r.dw, dh = r.dh, outW = r.outW, outH = r.outH;
  SurfacePairLock lock(src, dst);
  if (!lock.ok()) return -1;

  // The source point under the centre of target pixel (x, y): undo the turn, then the
  // zoom; a negative factor mirrors by itself.
  const double rad = angle * kPi / 180.0;
  const double c = std::cos(rad);
  const double s = std::sin(rad);
  // The source distance covered by one target pixel to the right. At angle 0 and zoom 2 stepXx is
  // 32768, half a source pixel; at 90 degrees a step right moves down the source, which is the
  // counter-clockwise turn. The zero-factor return above keeps these divisions valid.
  const long long stepXx = std::llround(c / zoomx * kOne);
  const long long stepXy = std::llround(s / zoomy * kOne);
  // Measured from the centre of the full box, not of the clipped outW, so a box cut off by dst
  // stays centred.
  const double u0 = 0.5 - dw / 2.0;
  const long long half = smooth ? 0x8000 : 0;  // bilinear weights are taken between pixel centres
  for (int y = 0; y < outH; y++) {
    const double v = y + 0.5 - dh / 2.0;
    // Each row starts afresh from doubles, so the rounding error of the fixed-point steps builds
    // up along one row at most.
    long long fx = std::llround((w / 2.0 + (u0 * c - v * s) / zoomx) * kOne);
    long long fy = std::llround((h / 2.0 + (u0 * s + v * c) / zoomy) * kOne);
    RGBAPixel* to = RGBARow(dst, y);
    for (int x = 0; x < outW; x++, fx += stepXx, fy += stepXy) {
      const long long px = wholeOf(fx);
      const long long py = wholeOf(fy);
      // Because wholeOf rounds down, a point just left of the source gives -1 and is skipped;
      // truncation would give 0 and widen the edge pixel.
      if (px < 0 || py < 0 || px >= w || py >= h) continue;
      if (!smooth) {
        to[x] = RGBARow(src, static_cast<int>(py))[px];
        continue;
      }
      // Shifts from pixel edges to pixel centres: fx 1.25 becomes 0.75, so x0 is 0 and the weight
      // is three quarters toward pixel 1.
      const long long bx = fx - half;
      const long long by = fy - half;
      const int x0 = static_cast<int>(std::clamp<long long>(wholeOf(bx), 0, w - 1));
      const int y0 = static_cast<int>(std::clamp<long long>(wholeOf(by), 0, h - 1));
      const int x1 = std::min(x0 + 1, w - 1);
      const int y1 = std::min(y0 + 1, h - 1);
      // Before the first centre x0 is clamped to 0, and the weight must be 0 as well to give the
      // plain edge pixel. At the far edge x1 equals x0, so the weight has no effect.
      const int ex = bx < 0 ? 0 : static_cast<int>(bx & 0xFFFF);
      const int ey = by < 0 ? 0 : static_cast<int>(by & 0xFFFF);
      const RGBAPixel* r0 = RGBARow(src, y0);
      const RGBAPixel* r1 = RGBARow(src, y1);
      to[x] = bilinearRGBA(r0[x0], r0[x1], r1[x0], r1[x1], ex, ey);
    }
  }
  return 0;
}

SDL_Surface* RotoZoomSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Rect* out, double angle, double zoomx,
                             double zoomy, int smooth, GFXBuffer* buffer) {
  if (std::fabs(angle) < 0.001) return ZoomSurface(src, srcRect, out, zoomx, zoomy, smooth, buffer);
  int w, h;
  // On failure the buffer's dst is returned as it stands, neither cleared nor drawn.
  if (!CopyToZoomSource(src, srcRect, out, buffer, &w, &h)) return buffer != nullptr ? buffer->dst : nullptr;
  int dw, dh;
  rotozoomSurfaceSize(w, h, angle, zoomx, zoomy, &dw, &dh);
  SDL_Rect box = ZoomTargetRegion(dw, dh, buffer, out);
  if (buffer->dst != nullptr) {
    // SDL_FillRect may write the clipped rectangle back into its argument, so it gets a copy and
    // the caller's out stays intact.
    SDL_Rect clear = *out;
    SDL_FillRect(buffer->dst, &clear, SDL_MapRGBA(buffer->dst->format, 255, 0, 255, 0));
  }
  SDL_Rect from = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
  transformSurfaceRGBA(buffer->src, &from, buffer->dst, &box, angle, zoomx, zoomy, smooth);
  return buffer->dst;
}
