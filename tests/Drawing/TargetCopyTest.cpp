/*
 * Compares drawing through TargetCopy with SDL's own blit of the same palettized picture, pixel by
 * pixel. makePicture builds the source and two equal targets; expectDrawnAsTheIs draws into one by
 * each route. The second test covers the pictures that of() hands back as they are, null included.
 */
#include "Drawing/TargetCopy.h"

#include <gtest/gtest.h>

#include "Drawing/DrawingHelpers.h"
#include "support/VideoFixture.h"

namespace {

class TargetCopyTest : public qln_test::VideoTest {
 protected:
  void TearDown() override {
    for (SDL_Surface* s : {picture, ours, sdls}) SDL_FreeSurface(s);
    VideoTest::TearDown();
  }

  // A 7 x 5 palettized picture whose 256 colours are all different, each pixel its own.
  void makePicture() {
    picture = SDL_CreateRGBSurface(SDL_SWSURFACE, 7, 5, 8, 0, 0, 0, 0);
    SDL_Color colours[256];
    for (int i = 0; i < 256; i++) colours[i] = {Uint8(i), Uint8(255 - i), Uint8(i * 7), 0};
    SDL_SetColors(picture, colours, 0, 256);
    // The largest index is 34 * 5 = 170, so each pixel keeps its own palette entry.
    for (int y = 0; y < 5; y++)
      for (int x = 0; x < 7; x++) PutPixel(picture, x, y, (y * 7 + x) * 5);
    ours = CreateBuffer(12, 9);
    sdls = CreateBuffer(12, 9);
  }

  // The copy drawn with DrawImage against SDL's blit of the picture itself.
  void expectDrawnAsTheIs(int x, int y) {
    // Both targets start alike, so pixels the picture does not cover must match too.
    for (SDL_Surface* t : {ours, sdls}) SDL_FillRect(t, nullptr, 0x1234);
    DrawImage(ours, copy.of(picture, ours), x, y);
    SDL_Rect at = {Sint16(x), Sint16(y), 0, 0};
    SDL_UpperBlit(picture, nullptr, sdls, &at);
    for (int py = 0; py < 9; py++)
      for (int px = 0; px < 12; px++) ASSERT_EQ(GetPixel(ours, px, py), GetPixel(sdls, px, py)) << px << "," << py;
  }

  TargetCopy copy;
  SDL_Surface* picture = nullptr;
  SDL_Surface* ours = nullptr;
  SDL_Surface* sdls = nullptr;
};

TEST_F(TargetCopyTest, APalettizedPictureDrawsAsItselfAndFollowsItsPalette) {
  makePicture();
  SDL_Surface* first = copy.of(picture, ours);
  ASSERT_NE(first, picture);
  EXPECT_EQ(first->format->BitsPerPixel, ours->format->BitsPerPixel);
  EXPECT_EQ(copy.of(picture, ours), first) << "made once";
  expectDrawnAsTheIs(2, 3);
  // Clipped on two sides: only picture columns 3 to 6 and rows 0 to 2 land on the target.
  expectDrawnAsTheIs(-3, 6);

  SDL_Color red = {255, 0, 0, 0};
  // Entry 5 is pixel (1, 0), so a stale copy would differ at (2, 1) in the next draw.
  SDL_SetColors(picture, &red, 5, 1);
  expectDrawnAsTheIs(1, 1);
}

TEST_F(TargetCopyTest, PicturesThatNeedNoCopyOrCannotBeCopiedDrawAsThemselves) {
  makePicture();
  EXPECT_EQ(copy.of(ours, sdls), ours) << "already in the target's layout";
  SetAlpha(picture, 128);
  EXPECT_EQ(copy.of(picture, ours), picture) << "blended";
  // Blending goes off first, leaving the key as the only reason to refuse.
  SDL_SetAlpha(picture, 0, 255);
  keyOnMagenta(picture);
  EXPECT_EQ(copy.of(picture, ours), picture) << "keyed";
  EXPECT_EQ(copy.of(nullptr, ours), nullptr);
}

}  // namespace
