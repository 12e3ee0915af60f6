/*
 * Checks that a picture composed once and kept gives the same pixels as drawing its layers
 * directly. The fixture builds three layers, and compose draws them in order and counts its calls;
 * it serves both as the callback of StillPicture::draw and to fill the reference surface. One test
 * compares the two results on four layouts, with g_DrawOffset at 0 and 3; the other reads the
 * counter to see when the layers are drawn again. g_DrawOffset is global, so it is put back to 0
 * after use.
 */
#include "Drawing/StillPicture.h"

#include <gtest/gtest.h>

#include "Drawing/DrawingHelpers.h"
#include "support/VideoFixture.h"

namespace {

constexpr int kW = 40, kH = 30;

// A kW x kH surface of the given layout (masks, no alpha mask).
SDL_Surface* surfaceOf(int bits, Uint32 r, Uint32 g, Uint32 b) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, kW, kH, bits, r, g, b, 0);
}

class StillPictureTest : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // A background of many colours, a frame with magenta holes and a shadow blended at
    // 96, as a screen's still layers are.
    back = CreateBuffer(kW, kH);
    frame = CreateBuffer(kW, kH);
    shadow = CreateBuffer(kW, kH);
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) {
        // x * y reaches 39 * 29 = 1131 and wraps in Uint8, which varies the blue; red and green
        // stay below 256.
        PutPixel(back, x, y, SDL_MapRGB(back->format, Uint8(x * 6), Uint8(y * 8), Uint8(x * y)));
        const bool hole = x > 8 && x < 30 && y > 6 && y < 22;
        PutPixel(frame, x, y, hole ? SDL_MapRGB(frame->format, 255, 0, 255) : SDL_MapRGB(frame->format, 90, 60, x * 5));
        PutPixel(shadow, x, y, (x + y) % 3 == 0 ? SDL_MapRGB(shadow->format, 0, 0, 0) : SDL_MapRGB(shadow->format, 255, 0, 255));
      }
    // With magenta see-through, the frame shows the background for x 9 to 29 and y 7 to 21, and
    // the shadow keeps only the pixels where x + y is a multiple of 3.
    keyOnMagenta(frame);
    keyOnMagenta(shadow);
    SetAlpha(shadow, 96);
  }

  void TearDown() override {
    for (SDL_Surface* s : {back, frame, shadow}) fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "test");
    g_DrawOffset = 0;
    VideoTest::TearDown();
  }

  void compose(SDL_Surface* into) {
    composed++;
    DrawImage(into, back, 0, 0);
    DrawImage(into, frame, 0, 0);
    DrawImage(into, shadow, 0, 0);
  }

  // A still first drawn on `target` gives the pixels of its layers drawn straight onto a
  // surface of the same layout that held the same before.
  void expectAsItsLayers(SDL_Surface* target) {
    // A new still for each call, so nothing composed for an earlier layout can be reused.
    StillPicture still;
    SDL_Surface* direct = SDL_ConvertSurface(target, target->format, SDL_SWSURFACE);
    ASSERT_NE(direct, nullptr);
    // Both surfaces start from the same colour, so pixels that the layers leave uncovered can be
    // compared too.
    for (SDL_Surface* s : {target, direct}) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 20, 200, 120));
    still.draw(target, [this](SDL_Surface* into) { compose(into); });
    compose(direct);
    for (int y = 0; y < kH; y++)
      for (int x = 0; x < kW; x++) ASSERT_EQ(GetPixel(target, x, y), GetPixel(direct, x, y)) << x << "," << y;
    SDL_FreeSurface(direct);
  }

  SDL_Surface *back = nullptr, *frame = nullptr, *shadow = nullptr;
  int composed = 0;
};

TEST_F(StillPictureTest, DrawsTheBytesOfItsLayersOnEveryLayoutShakenOrNot) {
  const struct Layout {
    const char* name;
    int bits;
    Uint32 r, g, b;
  } layouts[] = {{"16-bit 565", 16, 0xF800, 0x07E0, 0x001F},
                 {"15-bit 555", 15, 0x7C00, 0x03E0, 0x001F},
                 {"24-bit", 24, 0xFF0000, 0x00FF00, 0x0000FF},
                 {"32-bit", 32, 0x00FF0000, 0x0000FF00, 0x000000FF}};
  for (const Layout& l : layouts) {
    for (int shake : {0, 3}) {
      SCOPED_TRACE(testing::Message() << l.name << ", shaken by " << shake);
      SDL_Surface* target = surfaceOf(l.bits, l.r, l.g, l.b);
      g_DrawOffset = shake;
      expectAsItsLayers(target);
      g_DrawOffset = 0;
      SDL_FreeSurface(target);
    }
  }
}

TEST_F(StillPictureTest, ComposesOnceAndAgainForATargetOfAnotherLayout) {
  SDL_Surface* wide = surfaceOf(32, 0x00FF0000, 0x0000FF00, 0x000000FF);
  SDL_Surface* narrow = surfaceOf(16, 0xF800, 0x07E0, 0x001F);
  StillPicture still;
  auto draw = [this, &still](SDL_Surface* target) { still.draw(target, [this](SDL_Surface* into) { compose(into); }); };
  // The first draw composes and the next two reuse the result; after that only the change to the
  // 32-bit layout composes again.
  for (int frame = 0; frame < 3; frame++) draw(narrow);
  EXPECT_EQ(composed, 1);
  draw(wide);
  EXPECT_EQ(composed, 2);
  draw(wide);
  EXPECT_EQ(composed, 2);
  SDL_FreeSurface(wide);
  SDL_FreeSurface(narrow);
}

}  // namespace
