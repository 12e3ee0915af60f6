/*
 * Checks the functions that enlarge 16-bit surfaces by a whole factor, and zoomFrame, which picks
 * the scale by number and reports whether it drew. The ZoomTest cases run once for each factor and
 * function pair listed at the end. Each test fills a source surface, zooms it into a destination
 * and reads the pixels back through the same pitch-based addressing that wrote them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "Screens/ScreenZoom.h"

namespace {

SDL_Surface* makeSurface(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

Uint16 pixelAt(SDL_Surface* s, int x, int y) {
  // The pitch counts bytes, so the row offset is added to a byte pointer before the cast; x then
  // steps in 16-bit pixels. Neither coordinate is checked against the surface.
  return reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

void setPixel(SDL_Surface* s, int x, int y, Uint16 v) {
  reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = v;
}

struct ZoomCase {
  int factor;
  void (*zoom)(SDL_Surface*, SDL_Surface*);
};

void PrintTo(const ZoomCase& c, std::ostream* os) { *os << "x" << c.factor; }

class ZoomTest : public testing::TestWithParam<ZoomCase> {};

// A 3 x 2 source has an odd width, so its rows are padded: the zoom must follow the
// pitch, not width x 2.
TEST_P(ZoomTest, EverySourcePixelBecomesAKByKBlock) {
  const ZoomCase c = GetParam();
  SDL_Surface* src = makeSurface(3, 2);
  SDL_Surface* dst = makeSurface(3 * c.factor, 2 * c.factor);
  ASSERT_NE(src, nullptr);
  ASSERT_NE(dst, nullptr);
  // Three pixels take 6 bytes; without padding beyond that, a zoom that ignored the pitch would
  // pass too.
  ASSERT_GT(src->pitch, 3 * 2);
  // All six values differ, from 0x1011 to 0x2033, so a pixel taken from the wrong place shows up.
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 3; x++) setPixel(src, x, y, static_cast<Uint16>(0x1000 * (y + 1) + 0x11 * (x + 1)));

  c.zoom(src, dst);

  for (int y = 0; y < dst->h; y++)
    for (int x = 0; x < dst->w; x++)
      ASSERT_EQ(pixelAt(dst, x, y), pixelAt(src, x / c.factor, y / c.factor)) << x << "," << y;
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

TEST_P(ZoomTest, FullFrameMatchesAtTheCorners) {
  const ZoomCase c = GetParam();
  SDL_Surface* src = makeSurface(320, 240);
  SDL_Surface* dst = makeSurface(320 * c.factor, 240 * c.factor);
  // The largest value, 319 * 7 + 239 * 131 = 33542, still fits in 16 bits.
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 320; x++) setPixel(src, x, y, static_cast<Uint16>(x * 7 + y * 131));

  c.zoom(src, dst);

  const int k = c.factor;
  for (int y : {0, 1, 120, 239})
    for (int x : {0, 1, 160, 319})
      for (int dy = 0; dy < k; dy++)
        for (int dx = 0; dx < k; dx++)
          ASSERT_EQ(pixelAt(dst, x * k + dx, y * k + dy), pixelAt(src, x, y));
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

TEST_P(ZoomTest, TooSmallDestinationIsLeftUntouched) {
  const ZoomCase c = GetParam();
  SDL_Surface* src = makeSurface(4, 4);
  // One column short: at factor 2 the destination is 7 x 8 where 8 x 8 is needed.
  SDL_Surface* dst = makeSurface(4 * c.factor - 1, 4 * c.factor);
  SDL_FillRect(src, nullptr, 0xFFFF);
  SDL_FillRect(dst, nullptr, 0x1234);
  c.zoom(src, dst);
  for (int y = 0; y < dst->h; y++)
    for (int x = 0; x < dst->w; x++) ASSERT_EQ(pixelAt(dst, x, y), 0x1234);
  // With a null surface on either side, the call only has to return.
  c.zoom(nullptr, dst);
  c.zoom(src, nullptr);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

// The window's surface is written straight into only when its pixels are laid out as
// the frame's; anything else is the caller's to convert.
TEST(ZoomFrame, RefusesOtherPixelFormatsAndScales) {
  SDL_Surface* src = makeSurface(4, 4);
  // Also 16 bits deep and exactly 4 x 4 at scale 4, so only the 5-5-5 masks can cause the refusal.
  SDL_Surface* other = SDL_CreateRGBSurface(SDL_SWSURFACE, 16, 16, 16, 0x7C00, 0x03E0, 0x001F, 0);
  SDL_Surface* same = makeSurface(16, 16);
  SDL_FillRect(src, nullptr, 0xFFFF);
  SDL_FillRect(other, nullptr, 0x1234);
  EXPECT_FALSE(zoomFrame(src, other, 4));
  EXPECT_EQ(pixelAt(other, 0, 0), 0x1234);
  for (int scale : {0, 1, 5}) EXPECT_FALSE(zoomFrame(src, same, scale)) << scale;
  EXPECT_TRUE(zoomFrame(src, same, 4));
  EXPECT_EQ(pixelAt(same, 15, 15), 0xFFFF);
  SDL_FreeSurface(src);
  SDL_FreeSurface(other);
  SDL_FreeSurface(same);
}

INSTANTIATE_TEST_SUITE_P(Factors, ZoomTest,
                         testing::Values(ZoomCase{2, Zoom_x2}, ZoomCase{3, Zoom_x3},
                                         ZoomCase{4, Zoom_x4}),
                         [](const testing::TestParamInfo<ZoomCase>& info) {
                           return "x" + std::to_string(info.param.factor);
                         });

}  // namespace
