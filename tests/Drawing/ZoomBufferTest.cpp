// The zoom buffers pixel by pixel: blocks, mirrors, the smallest sizes, still pictures,
// the colour key, the clamps that keep every read and write inside the buffers, and the
// rotating path.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/RotoZoom.h"
#include "Drawing/ZoomBuffer.h"
#include "support/VideoFixture.h"

namespace {

SDL_Surface* picture16(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

SDL_Surface* picture32(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
}

// A pattern in which neighbouring pixels differ, in the source's own format.
void paint(SDL_Surface* s, int seed = 0) {
  for (int y = 0; y < s->h; y++)
    for (int x = 0; x < s->w; x++)
      PutPixel(s, x, y, SDL_MapRGB(s->format, static_cast<Uint8>((x * 37 + seed) & 0xF8),
                                  static_cast<Uint8>((y * 53 + x * 11) & 0xFC), static_cast<Uint8>((x ^ y) * 8 & 0xF8)));
}

// The colour of a pixel, as 0xRRGGBB.
Uint32 colourAt(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(s, x, y), s->format, &r, &g, &b);
  return (static_cast<Uint32>(r) << 16) | (g << 8) | b;
}

// Whether pixel (x, y) of a zoomed picture shows pixel (sx, sy) of its 16-bit source:
// compared in the source's format, since converting 5 and 6 bits to 8 loses nothing
// only that way.
bool shows(SDL_Surface* zoomed, int x, int y, SDL_Surface* source, int sx, int sy) {
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(zoomed, x, y), zoomed->format, &r, &g, &b);
  return SDL_MapRGB(source->format, r, g, b) == GetPixel(source, sx, sy);
}

class ZoomBufferTest : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    buffer = GFX_CreateBuffer(160, 120, 320, 240);
    field = picture16(160, 120);
    paint(field);
  }
  void TearDown() override {
    SDL_FreeSurface(field);
    GFX_FreeBuffer(buffer);
    VideoTest::TearDown();
  }

  // Zooms with standard output captured into `printed`.
  SDL_Surface* zoom(SDL_Surface* src, SDL_Rect* rect, double zx, double zy, int smooth = 0) {
    testing::internal::CaptureStdout();
    SDL_Surface* out = ZoomSurface(src, rect, &outRect, zx, zy, smooth, buffer);
    printed = testing::internal::GetCapturedStdout();
    return out;
  }

  GFXBuffer* buffer = nullptr;
  SDL_Surface* field = nullptr;
  SDL_Rect outRect{};
  std::string printed;
};

TEST_F(ZoomBufferTest, FactorTwoWritesEveryPixelAsATwoByTwoBlockAndPrintsNothing) {
  SDL_Rect region = {0, 0, 160, 120};
  SDL_Surface* out = zoom(field, &region, 2.0, 2.0);
  ASSERT_EQ(out, buffer->dst);
  EXPECT_EQ(outRect.x, 0);
  EXPECT_EQ(outRect.y, 0);
  EXPECT_EQ(outRect.w, 320);
  EXPECT_EQ(outRect.h, 240);
  EXPECT_EQ(printed, "");
  int wrong = 0;
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 320; x++) wrong += !shows(out, x, y, field, x / 2, y / 2);
  EXPECT_EQ(wrong, 0);
}

TEST_F(ZoomBufferTest, NegativeFactorsMirrorTheirAxis) {
  struct Case {
    int kx, ky;  // factors; negative mirrors
  } cases[] = {{-1, 1}, {1, -1}, {-1, -1}, {-2, 2}};
  for (const Case& c : cases) {
    SDL_Surface* out = zoom(field, nullptr, c.kx, c.ky);
    const int ax = std::abs(c.kx), ay = std::abs(c.ky);
    EXPECT_EQ(outRect.w, 160 * ax);
    EXPECT_EQ(outRect.h, 120 * ay);
    int wrong = 0;
    for (int y = 0; y < outRect.h; y++)
      for (int x = 0; x < outRect.w; x++) {
        const int sx = c.kx < 0 ? 159 - x / ax : x / ax;
        const int sy = c.ky < 0 ? 119 - y / ay : y / ay;
        wrong += !shows(out, x, y, field, sx, sy);
      }
    EXPECT_EQ(wrong, 0) << c.kx << " " << c.ky;
  }
}

TEST_F(ZoomBufferTest, ZoomedSizesTruncateAndAreAtLeastOne) {
  struct Case {
    int w, h;
    double zx, zy;
    int dw, dh;
  } cases[] = {
      {160, 120, 2.0, 2.0, 320, 240}, {160, 120, 0.001, 2.0, 1, 240}, {160, 120, 1.0 / 200, 1.0 / 200, 1, 1},
      {5, 5, 0.5, 0.5, 2, 2},         {3, 3, -1.5, 1.0, 4, 3},        {160, 120, 0.0, 1.0, 1, 120},
      {7, 7, 1e30, -1e30, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    int dw = 0, dh = 0;
    zoomSurfaceSize(c.w, c.h, c.zx, c.zy, &dw, &dh);
    EXPECT_EQ(dw, c.dw) << c.zx;
    EXPECT_EQ(dh, c.dh) << c.zy;
  }
  // A factor below 1 / w keeps the leftmost column.
  SDL_Surface* out = zoom(field, nullptr, 0.001, 1.0);
  EXPECT_EQ(outRect.w, 1);
  for (int y = 0; y < 120; y += 17) EXPECT_TRUE(shows(out, 0, y, field, 0, y));
}

TEST_F(ZoomBufferTest, StillPictureIsZoomedUntilReleased) {
  SDL_Surface* other = picture16(160, 120);
  paint(other, 64);
  DrawStillImage(field, nullptr, buffer);
  SDL_Surface* out = zoom(other, nullptr, 2.0, 2.0);
  EXPECT_TRUE(shows(out, 10, 10, field, 5, 5));
  ReleaseStillImage(buffer);
  out = zoom(other, nullptr, 2.0, 2.0);
  EXPECT_TRUE(shows(out, 10, 10, other, 5, 5));
  EXPECT_NE(colourAt(field, 5, 5), colourAt(other, 5, 5));
  SDL_FreeSurface(other);
}

TEST_F(ZoomBufferTest, MagentaOfTheZoomedPictureIsSeeThroughWhenBlitted) {
  SDL_Rect corner = {0, 0, 10, 10};
  SDL_FillRect(field, &corner, SDL_MapRGB(field->format, 255, 0, 255));
  SDL_Surface* out = zoom(field, nullptr, 2.0, 2.0);
  SDL_Surface* screen16 = picture16(320, 240);
  SDL_FillRect(screen16, nullptr, SDL_MapRGB(screen16->format, 0, 0, 248));
  SDL_Rect part = outRect;
  SDL_BlitSurface(out, &part, screen16, nullptr);
  EXPECT_EQ(GetPixel(screen16, 5, 5), SDL_MapRGB(screen16->format, 0, 0, 248));
  EXPECT_EQ(GetPixel(screen16, 30, 30), GetPixel(field, 15, 15));
  SDL_FreeSurface(screen16);
}

TEST_F(ZoomBufferTest, TooLargeRegionsAndFactorsAreClampedToTheBuffersWithAMessage) {
  SDL_Surface* big = picture16(400, 300);
  paint(big);
  SDL_Rect all = {0, 0, 400, 300};
  // The working copy holds 160 x 120 of it; zoomed by 2 that fills the target.
  SDL_Surface* out = zoom(big, &all, 2.0, 2.0);
  EXPECT_NE(printed.find("ERROR CHECKING GFX SURFACE SIZE....Source 400x300, Destination 160x120"), std::string::npos)
      << printed;
  EXPECT_EQ(outRect.w, 320);
  EXPECT_EQ(outRect.h, 240);
  EXPECT_TRUE(shows(out, 319, 239, big, 159, 119));

  // Zoomed by 4 the picture keeps its scale; what falls outside the target is left out.
  out = zoom(field, nullptr, 4.0, 4.0);
  EXPECT_NE(printed.find("Source 640x480, Destination 320x240"), std::string::npos) << printed;
  EXPECT_EQ(outRect.w, 320);
  EXPECT_EQ(outRect.h, 240);
  EXPECT_TRUE(shows(out, 319, 239, field, 79, 59));
  zoom(field, nullptr, 4.0, 4.0, 1);

  // The scaler itself, handed regions larger than both surfaces.
  SDL_Surface* small = picture32(8, 8);
  SDL_Surface* tiny = picture32(4, 4);
  paint(small);
  SDL_Rect huge = {0, 0, 300, 300};
  for (int smooth = 0; smooth < 2; smooth++)
    for (int flip = 0; flip < 4; flip++) EXPECT_EQ(zoomSurfaceRGBA(small, &huge, tiny, &huge, flip & 1, flip >> 1, smooth), 0);
  EXPECT_EQ(zoomSurfaceRGBA(field, nullptr, tiny, nullptr, 0, 0, 0), -1);  // 16-bit pixels are refused
  SDL_FreeSurface(small);
  SDL_FreeSurface(tiny);
  SDL_FreeSurface(big);
}

TEST_F(ZoomBufferTest, BilinearZoomRepeatsTheEdgeAtTheLastRowAndColumn) {
  // One pixel zoomed to 16: every neighbour lies past the picture.
  SDL_Surface* dot = picture16(1, 1);
  PutPixel(dot, 0, 0, SDL_MapRGB(dot->format, 200, 100, 48));
  SDL_Surface* out = zoom(dot, nullptr, 4.0, 4.0, 1);
  for (int y = 0; y < 4; y++)
    for (int x = 0; x < 4; x++) EXPECT_TRUE(shows(out, x, y, dot, 0, 0));
  SDL_FreeSurface(dot);

  // A ramp stays a ramp and goes no further than its last column.
  SDL_Surface* ramp = picture16(4, 1);
  for (int x = 0; x < 4; x++) PutPixel(ramp, x, 0, SDL_MapRGB(ramp->format, static_cast<Uint8>(x * 64), 0, 0));
  out = zoom(ramp, nullptr, 4.0, 1.0, 1);
  Uint32 last = 0;
  for (int x = 0; x < 16; x++) {
    EXPECT_GE(colourAt(out, x, 0), last) << x;
    last = colourAt(out, x, 0);
  }
  EXPECT_LE(last, colourAt(ramp, 3, 0));
  SDL_FreeSurface(ramp);
}

TEST_F(ZoomBufferTest, MissingPicturesAndBuffersZoomNothing) {
  EXPECT_EQ(zoom(nullptr, nullptr, 2.0, 2.0), buffer->dst);
  EXPECT_EQ(outRect.w, 0);
  SDL_Rect out;
  EXPECT_EQ(ZoomSurface(field, nullptr, &out, 2.0, 2.0, 0, nullptr), nullptr);
  EXPECT_EQ(RotoZoomSurface(field, nullptr, &out, 30.0, 2.0, 2.0, 0, nullptr), nullptr);
  GFX_FreeBuffer(nullptr);
}

TEST_F(ZoomBufferTest, RotationTurnsCounterClockwiseInsideTheTurnedBox) {
  SDL_Surface* strip = picture16(8, 4);
  paint(strip);
  SDL_Rect out;
  // Within 0.001 of no angle it is the plain zoom.
  SDL_Surface* turned = RotoZoomSurface(strip, nullptr, &out, 0.0005, -1.0, 1.0, 0, buffer);
  EXPECT_EQ(out.w, 8);
  EXPECT_TRUE(shows(turned, 0, 0, strip, 7, 0));

  turned = RotoZoomSurface(strip, nullptr, &out, 90.0, 1.0, 1.0, 0, buffer);
  ASSERT_EQ(out.w, 4);
  ASSERT_EQ(out.h, 8);
  int wrong = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 4; x++) wrong += !shows(turned, x, y, strip, 7 - y, x);
  EXPECT_EQ(wrong, 0);

  turned = RotoZoomSurface(strip, nullptr, &out, 180.0, 2.0, 2.0, 1, buffer);
  ASSERT_EQ(out.w, 16);
  EXPECT_TRUE(shows(turned, 0, 0, strip, 7, 3));

  // Turned by 45 degrees, the box's corners lie outside the picture and stay see-through.
  turned = RotoZoomSurface(strip, nullptr, &out, 45.0, 1.0, 1.0, 0, buffer);
  int w = 0, h = 0;
  rotozoomSurfaceSize(8, 4, 45.0, 1.0, 1.0, &w, &h);
  EXPECT_EQ(out.w, w);
  EXPECT_EQ(out.h, h);
  EXPECT_EQ(colourAt(turned, 0, 0), 0xFF00FFu);
  int mw = 0, mh = 0;
  GetMaxRotationSize(8, 4, 1.0, 1.0, &mw, &mh);
  EXPECT_GE(mw, w);
  EXPECT_GE(mh, h);
  SDL_FreeSurface(strip);
}

}  // namespace
