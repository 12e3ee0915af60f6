// Flips and quarter turns, checked pixel by pixel on surfaces whose rows carry padding.
#include "Drawing/SurfaceFlip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SDL_Surface* make16(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

SDL_Surface* make8(int w, int h) { return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0); }

// Pixels numbered 1, 2, 3... in reading order; padding bytes at the row ends get a
// sentinel so that a flip walking the wrong stride shows.
template <typename Pixel>
void fillNumbered(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    Uint8* r = (Uint8*)s->pixels + y * s->pitch;
    std::fill(r, r + s->pitch, 0xEE);
    for (int x = 0; x < s->w; ++x) {
      ((Pixel*)r)[x] = (Pixel)(1 + y * s->w + x);
    }
  }
}

template <typename Pixel>
Pixel at(SDL_Surface* s, int x, int y) {
  return ((Pixel*)((Uint8*)s->pixels + y * s->pitch))[x];
}

template <typename Pixel>
void expectHorizontalMirror(SDL_Surface* s, bool checkPadding = true) {
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      EXPECT_EQ(at<Pixel>(s, x, y), (Pixel)(1 + y * s->w + (s->w - 1 - x))) << x << "," << y;
    }
    const Uint8* pad = (Uint8*)s->pixels + y * s->pitch + s->w * sizeof(Pixel);
    for (; checkPadding && pad < (Uint8*)s->pixels + (y + 1) * s->pitch; ++pad) {
      EXPECT_EQ(*pad, 0xEE) << "padding of row " << y;
    }
  }
}

struct Size {
  int w, h;
};

class HorizontalFlip : public testing::TestWithParam<Size> {};

TEST_P(HorizontalFlip, MirrorsEveryRowOf16BitSurfaceAndKeepsPadding) {
  SDL_Surface* s = make16(GetParam().w, GetParam().h);
  fillNumbered<Uint16>(s);
  HorizontalFlipSurface(s);
  expectHorizontalMirror<Uint16>(s);
  SDL_FreeSurface(s);
}

TEST_P(HorizontalFlip, MirrorsEveryRowOf8BitSurfaceAndKeepsPadding) {
  SDL_Surface* s = make8(GetParam().w, GetParam().h);
  fillNumbered<Uint8>(s);
  HorizontalFlipSurface8bit(s);
  expectHorizontalMirror<Uint8>(s);
  SDL_FreeSurface(s);
}

// 1 wide stays; 3 x 1 swaps the outer pixels; odd widths have padded rows.
INSTANTIATE_TEST_SUITE_P(Sizes, HorizontalFlip,
                         testing::Values(Size{1, 3}, Size{3, 1}, Size{3, 3}, Size{7, 5}, Size{8, 2},
                                         Size{15, 4}));

TEST(VerticalFlip, SwapsRowsAndLeavesTheMiddleRowOfAnOddHeight) {
  for (Size size : {Size{3, 3}, Size{5, 4}, Size{1, 1}}) {
    SDL_Surface* s = make16(size.w, size.h);
    fillNumbered<Uint16>(s);
    VerticalFlip(s);
    for (int y = 0; y < s->h; ++y) {
      for (int x = 0; x < s->w; ++x) {
        EXPECT_EQ(at<Uint16>(s, x, y), 1 + (s->h - 1 - y) * s->w + x);
      }
    }
    SDL_FreeSurface(s);
  }
}

TEST(SurfaceFlip, NullAndWrongDepthDoNothing) {
  HorizontalFlipSurface(nullptr);
  HorizontalFlipSurface8bit(nullptr);
  VerticalFlip(nullptr);
  HorizontalFlipSurface(nullptr, nullptr, 0, 0);
  Rotate90DegCW(nullptr, nullptr);

  SDL_Surface* s8 = make8(3, 1);
  fillNumbered<Uint8>(s8);
  HorizontalFlipSurface(s8);  // a 16-bit flip of an 8-bit surface would read past its rows
  VerticalFlip(s8);
  EXPECT_EQ(at<Uint8>(s8, 0, 0), 1);
  EXPECT_EQ(at<Uint8>(s8, 2, 0), 3);
  SDL_FreeSurface(s8);
}

TEST(SurfaceFlip, FlipsAnRleKeyedSurfaceAfterItWasBlitted) {
  // After its first blit SDL 1.2 keeps an RLE surface's pixels only while it is locked.
  SDL_Surface* s = make16(5, 2);
  fillNumbered<Uint16>(s);
  SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, 0);
  SDL_Surface* target = make16(5, 2);
  SDL_BlitSurface(s, nullptr, target, nullptr);
  HorizontalFlipSurface(s);
  SDL_LockSurface(s);
  expectHorizontalMirror<Uint16>(s, false);  // decoding the RLE data does not restore padding
  SDL_UnlockSurface(s);
  SDL_FreeSurface(target);
  SDL_FreeSurface(s);
}

TEST(SurfaceFlip, MirroredCopiesLandAtTheirPlaceAndAreClipped) {
  SDL_Surface* src = make16(3, 2);
  fillNumbered<Uint16>(src);
  SDL_Surface* dst = make16(4, 3);
  SDL_FillRect(dst, nullptr, 0);

  HorizontalFlipSurface(src, dst, 2, 1);  // only the two left columns of the copy fit
  EXPECT_EQ(at<Uint16>(dst, 2, 1), 3);
  EXPECT_EQ(at<Uint16>(dst, 3, 1), 2);
  EXPECT_EQ(at<Uint16>(dst, 2, 2), 6);
  EXPECT_EQ(at<Uint16>(dst, 1, 1), 0);

  SDL_FillRect(dst, nullptr, 0);
  VerticalFlip(src, dst, -1, 0);  // the left column falls outside
  EXPECT_EQ(at<Uint16>(dst, 0, 0), 5);
  EXPECT_EQ(at<Uint16>(dst, 1, 0), 6);
  EXPECT_EQ(at<Uint16>(dst, 0, 1), 2);
  EXPECT_EQ(at<Uint16>(dst, 2, 0), 0);

  SDL_Surface* src8 = make8(3, 1);
  fillNumbered<Uint8>(src8);
  SDL_Surface* dst8 = make8(5, 1);
  SDL_FillRect(dst8, nullptr, 0);
  HorizontalFlipSurface8bit(src8, dst8, 1, 0);
  const std::vector<int> expected{0, 3, 2, 1, 0};
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(at<Uint8>(dst8, x, 0), expected[x]);
  }
  for (SDL_Surface* s : {src, dst, src8, dst8}) {
    SDL_FreeSurface(s);
  }
}

TEST(SurfaceFlip, QuarterTurns) {
  // 1 2 3
  // 4 5 6
  SDL_Surface* src = make16(3, 2);
  fillNumbered<Uint16>(src);
  SDL_Surface* dst = make16(2, 3);

  Rotate90DegCW(src, dst);
  const int cw[3][2] = {{4, 1}, {5, 2}, {6, 3}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(at<Uint16>(dst, x, y), cw[y][x]);
    }
  }
  Rotate90DegCCW(src, dst);
  const int ccw[3][2] = {{3, 6}, {2, 5}, {1, 4}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(at<Uint16>(dst, x, y), ccw[y][x]);
    }
  }
  SDL_Surface* small = make16(2, 2);  // too small for the turned picture: untouched
  SDL_FillRect(small, nullptr, 0);
  Rotate90DegCW(src, small);
  EXPECT_EQ(at<Uint16>(small, 0, 0), 0);
  for (SDL_Surface* s : {src, dst, small}) {
    SDL_FreeSurface(s);
  }
}

}  // namespace
