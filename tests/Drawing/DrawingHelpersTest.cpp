/*
 * Checks the drawing helpers pixel by pixel on small in-memory surfaces: blits, colour keys,
 * surface alpha and single-pixel access. Most blit tests draw pictures whose pixels encode their
 * own coordinates, then compare the target with a computed value or with what SDL's own blit
 * leaves. The fixture owns the surfaces made through its helpers and resets the global
 * g_DrawOffset around each test, because that offset shifts some of the blits.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "support/VideoFixture.h"

namespace {

class DrawingHelpersTest : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // The offset is a global that outlives a test; a leftover 2 would move the rows DrawImage and
    // DrawImagePart write to.
    g_DrawOffset = 0;
  }
  void TearDown() override {
    g_DrawOffset = 0;
    for (SDL_Surface* s : owned_) SDL_FreeSurface(s);
    VideoTest::TearDown();
  }

  // The fixture keeps the surface and frees it in TearDown, even after a failed ASSERT, so a test
  // must not free it itself.
  SDL_Surface* buffer(int w, int h) {
    SDL_Surface* s = CreateBuffer(w, h);
    owned_.push_back(s);
    return s;
  }

  // Every pixel of the image has its own non-zero value, so a copy shows where it came from.
  static unsigned patternPixel(int x, int y) { return 0x1000u + y * 16u + x; }

  // Values stay distinct only up to 16 columns, since each row adds 16: (1, 0) gives 0x1001 and
  // (0, 1) gives 0x1010.
  SDL_Surface* patterned(int w, int h) {
    SDL_Surface* s = buffer(w, h);
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) PutPixel(s, x, y, patternPixel(x, y));
    return s;
  }

  std::vector<SDL_Surface*> owned_;
};

TEST_F(DrawingHelpersTest, CreateBufferGivesABlackDisplayFormatSurface) {
  SDL_Surface* b = buffer(7, 5);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->w, 7);
  EXPECT_EQ(b->h, 5);
  EXPECT_EQ(b->format->BitsPerPixel, screen->format->BitsPerPixel);
  EXPECT_EQ(b->format->Rmask, screen->format->Rmask);
  for (int y = 0; y < 5; y++)
    for (int x = 0; x < 7; x++) EXPECT_EQ(GetPixel(b, x, y), 0u);

  SDL_Surface* a = CreateBufferAlpha(4, 3);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->format->BitsPerPixel, screen->format->BitsPerPixel);
  SDL_FreeSurface(a);
}

TEST_F(DrawingHelpersTest, ShakeOffsetMovesTheOffsetBlitsOnly) {
  SDL_Surface* img = patterned(2, 2);
  SDL_Surface* part = buffer(10, 10);
  SDL_Surface* crop = buffer(10, 10);
  SDL_Surface* whole = buffer(10, 10);
  // With an offset of 2, a picture placed at row 3 lands on row 5 for DrawImage and DrawImagePart,
  // while DrawImageCrop still writes to row 3.
  g_DrawOffset = 2;
  DrawImage(whole, img, 3, 3);
  DrawImagePart(part, img, 1, 0, 1, 2, 3, 3);
  DrawImageCrop(crop, img, 3, 3);
  EXPECT_EQ(GetPixel(whole, 3, 5), patternPixel(0, 0));
  EXPECT_EQ(GetPixel(whole, 3, 3), 0u);
  EXPECT_EQ(GetPixel(part, 3, 5), patternPixel(1, 0));
  EXPECT_EQ(GetPixel(part, 4, 5), 0u);
  EXPECT_EQ(GetPixel(crop, 3, 3), patternPixel(0, 0));
}

TEST_F(DrawingHelpersTest, DrawImagePartWithoutSizeDrawsNothing) {
  SDL_Surface* img = patterned(4, 4);
  SDL_Surface* dst = buffer(8, 8);
  // SDL_Rect keeps sizes as Uint16, where -1 turns into 65535 and would be clipped to the full
  // picture instead of drawing nothing.
  DrawImagePart(dst, img, 0, 0, -1, 4, 0, 0);
  DrawImagePart(dst, img, 0, 0, 4, 0, 0, 0);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) EXPECT_EQ(GetPixel(dst, x, y), 0u);
}

// A clipped blit compared pixel by pixel with what it should show: the image's pixel
// wherever the placed part and the limit overlap, the background elsewhere.
struct CropCase {
  const char* what;
  int sx, sy, w, h;  // part of the 8 x 6 image; whole image when w is 0
  int x, y;
};

TEST_F(DrawingHelpersTest, CropLimitClipsAtEveryEdge) {
  // Covers columns 10 to 21 and rows 8 to 16, so the 8-pixel-wide picture at x 2 ends at column 9,
  // just outside.
  const SDL_Rect limitRect = {10, 8, 12, 9};
  const CropCase cases[] = {
      {"inside", 0, 0, 0, 0, 12, 10},
      {"5 left of the limit", 0, 0, 0, 0, 5, 10},
      {"over the right edge", 0, 0, 0, 0, 18, 10},
      {"over the top edge", 0, 0, 0, 0, 12, 4},
      {"over the bottom edge", 0, 0, 0, 0, 12, 14},
      {"over the top left corner", 0, 0, 0, 0, 4, 3},
      {"over the bottom right corner", 0, 0, 0, 0, 19, 15},
      {"wholly left", 0, 0, 0, 0, -3, 10},
      {"just left", 0, 0, 0, 0, 2, 10},
      {"wholly above", 0, 0, 0, 0, 12, -6},
      {"wholly right", 0, 0, 0, 0, 22, 10},
      {"wholly below", 0, 0, 0, 0, 12, 17},
      {"far left, would wrap", 0, 0, 0, 0, -70000, 10},
      {"part inside", 2, 1, 4, 3, 12, 10},
      {"part over the left edge", 2, 1, 4, 3, 8, 10},
      {"part over the top edge", 2, 1, 4, 3, 12, 6},
      {"part over the right and bottom edges", 2, 1, 5, 4, 20, 15},
      {"part wholly left", 2, 1, 4, 3, 5, 10},
      {"part wholly above", 2, 1, 4, 3, 12, 4},
  };
  SDL_Surface* img = patterned(8, 6);
  for (const CropCase& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* dst = buffer(32, 24);
    // The helpers take a non-const pointer, so they get a copy and the expectation below is worked
    // out from the constant limitRect.
    SDL_Rect limit = limitRect;
    const bool whole = c.w == 0;
    const int sx = whole ? 0 : c.sx, sy = whole ? 0 : c.sy;
    const int w = whole ? img->w : c.w, h = whole ? img->h : c.h;
    if (whole)
      DrawImageCropLimit(dst, img, c.x, c.y, &limit);
    else
      DrawImagePartCropLimit(dst, img, c.sx, c.sy, c.w, c.h, c.x, c.y, &limit);
    for (int y = 0; y < dst->h; y++) {
      for (int x = 0; x < dst->w; x++) {
        // Runs the blit backwards, from a target pixel to the picture pixel that belongs there.
        // For the part over the left edge (sx 2, x 8, w 4), target column 10 gives 2 + 10 - 8 = 4,
        // inside part columns 2 to 5, while column 12 gives 6 and so expects background.
        const int ix = sx + x - c.x, iy = sy + y - c.y;
        const bool inLimit = x >= limitRect.x && x < limitRect.x + limitRect.w && y >= limitRect.y &&
                             y < limitRect.y + limitRect.h;
        const bool inPart = ix >= sx && ix < sx + w && iy >= sy && iy < sy + h;
        const unsigned want = inLimit && inPart ? patternPixel(ix, iy) : 0u;
        ASSERT_EQ(GetPixel(dst, x, y), want) << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(DrawingHelpersTest, CropLimitShowsTheImageFromItsSixthColumnAtTheLeftEdge) {
  SDL_Surface* img = patterned(8, 2);
  SDL_Surface* dst = buffer(32, 8);
  SDL_Rect limit = {10, 0, 10, 8};
  DrawImageCropLimit(dst, img, 5, 0, &limit);
  // The picture spans columns 5 to 12 and the limit starts at 10, so its first 10 - 5 = 5 columns
  // are cut off.
  EXPECT_EQ(GetPixel(dst, 10, 0), patternPixel(5, 0));
  EXPECT_EQ(GetPixel(dst, 9, 0), 0u);
}

TEST_F(DrawingHelpersTest, CropClipsToTheDestination) {
  SDL_Surface* img = patterned(4, 4);
  SDL_Surface* dst = buffer(6, 6);
  // The target's own 6 x 6 size does the clipping: two columns fall off the left and two rows off
  // the bottom, so picture column 2 shows at column 0.
  DrawImageCrop(dst, img, -2, 4);
  EXPECT_EQ(GetPixel(dst, 0, 4), patternPixel(2, 0));
  EXPECT_EQ(GetPixel(dst, 1, 5), patternPixel(3, 1));
  EXPECT_EQ(GetPixel(dst, 2, 4), 0u);
}

TEST_F(DrawingHelpersTest, MagentaColourKeyLeavesTheBackground) {
  SDL_Surface* dst = buffer(4, 1);
  SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 0, 0, 255));
  const Uint32 blue = GetPixel(dst, 0, 0);

  // One display-format sprite and one with an alpha channel, as a decoded PNG may be.
  SDL_Surface* sprite = buffer(4, 1);
  SDL_Surface* rgba = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 1, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
  owned_.push_back(rgba);
  for (SDL_Surface* s : {sprite, rgba}) {
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    SDL_Rect dot = {1, 0, 1, 1};
    SDL_FillRect(s, &dot, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    EXPECT_EQ(setTransparentColor(s, false, -1, 0, -1), 0);
    SDL_FillRect(dst, nullptr, blue);
    DrawImage(dst, s, 0, 0);
    Uint8 r, g, b;
    // Red and green are enough to recognise white: the blue background has neither, and magenta
    // has no green.
    SDL_GetRGB(GetPixel(dst, 1, 0), dst->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(GetPixel(dst, 0, 0), blue);
    EXPECT_EQ(GetPixel(dst, 2, 0), blue);
    // After its first blit an RLE-keyed surface still reads back.
    EXPECT_EQ(GetPixel(s, 1, 0), SDL_MapRGBA(s->format, 255, 255, 255, 255));
  }
}

TEST_F(DrawingHelpersTest, SetAlphaClampsAndReportsChanges) {
  SDL_Surface* s = buffer(2, 2);
  EXPECT_EQ(SetAlpha(s, 100), 1);
  // The result tells whether the stored alpha changed: 300 is clamped to 255, so asking for 255
  // next returns 0.
  EXPECT_EQ(SetAlpha(s, 300), 1);
  EXPECT_EQ(s->format->alpha, 255);
  EXPECT_EQ(SetAlpha(s, 255), 0);
  EXPECT_EQ(SetAlpha(s, -5), 1);
  EXPECT_EQ(s->format->alpha, 0);
}

TEST_F(DrawingHelpersTest, AddAlphaStopsAtItsEnd) {
  struct Step {
    int from, delta, limit;  // limit -1: the one-argument form
    int result, alpha;
  };
  // Without a limit the ends are 0 and 255. From 120, adding 20 would give 140 and stops at 128;
  // from 200, taking 30 would give 170 and stops at 180. The last case starts beyond its limit and
  // is pulled back from 200 to 100, which counts as a change.
  const Step steps[] = {
      {120, 20, 128, 1, 128}, {128, 20, 128, 0, 128}, {10, -30, -1, 1, 0},  {0, -30, -1, 0, 0},
      {250, 20, -1, 1, 255},  {255, 20, -1, 0, 255},  {100, 0, -1, 0, 100}, {200, -30, 180, 1, 180},
      {180, -30, 180, 0, 180}, {200, 10, 100, 1, 100},
  };
  SDL_Surface* s = buffer(2, 2);
  for (const Step& st : steps) {
    SCOPED_TRACE(testing::Message() << st.from << " by " << st.delta << " to " << st.limit);
    SetAlpha(s, st.from);
    const int result = st.limit < 0 ? AddAlpha(s, st.delta) : AddAlpha(s, st.delta, st.limit);
    EXPECT_EQ(result, st.result);
    EXPECT_EQ(s->format->alpha, st.alpha);
  }
}

TEST_F(DrawingHelpersTest, StepAlphaReachesItsTargetWithinTheSteps) {
  SDL_Surface* s = buffer(2, 2);
  // A rise, a fall and a distance smaller than the number of steps: 1 / 10 is 0 in whole numbers,
  // yet the alpha must still get from 40 to 41.
  for (auto [from, to] : {std::pair{0, 255}, std::pair{255, 0}, std::pair{40, 41}}) {
    SetAlpha(s, from);
    int calls = 0;
    while (StepAlpha(s, 10, from, to) == 1) calls++;
    EXPECT_EQ(s->format->alpha, to);
    EXPECT_LE(calls, 10);
  }
}

TEST_F(DrawingHelpersTest, HalfAlphaBlendsTheBlit) {
  SDL_Surface* white = buffer(1, 1);
  SDL_FillRect(white, nullptr, SDL_MapRGB(white->format, 255, 255, 255));
  SDL_Surface* dst = buffer(1, 1);
  SetAlpha(white, 128);
  DrawImage(dst, white, 0, 0);
  Uint8 r, g, b;
  SDL_GetRGB(GetPixel(dst, 0, 0), dst->format, &r, &g, &b);
  // White at 128 of 255 over black comes to about 128; the margin allows for rounding and for
  // formats with fewer bits per channel.
  EXPECT_NEAR(r, 128, 8);
  EXPECT_NEAR(g, 128, 8);
}

// An opaque picture is copied without SDL's blit; whatever the part, the place, the
// target's clip rectangle or the picture's settings, the target must come out as SDL's
// blit leaves it.
TEST_F(DrawingHelpersTest, BlitsLeaveWhatSDLsBlitLeaves) {
  struct Case {
    const char* what;
    int sx, sy, w, h;  // part of the 8 x 6 picture; the whole picture when w is 0
    int x, y;
    SDL_Rect clip;  // w 0: the whole target
    int setting;    // 0 none, 1 alpha 255, 2 alpha 90, 3 magenta key, 4 RGBA channel
  };
  // A part that starts before the picture shifts as well as shrinks: from (-2, -3) with size 6 x
  // 6, placed at (5, 5), only 4 x 3 pixels exist, and they land at (7, 8). The part from (5, 4) is
  // cut to 3 x 2 and stays at (1, 1).
  const Case cases[] = {
      {"inside", 0, 0, 0, 0, 3, 2, {0, 0, 0, 0}, 0},
      {"off the left and top", 0, 0, 0, 0, -3, -2, {0, 0, 0, 0}, 0},
      {"off the right and bottom", 0, 0, 0, 0, 10, 12, {0, 0, 0, 0}, 0},
      {"wholly outside", 0, 0, 0, 0, 20, 2, {0, 0, 0, 0}, 0},
      {"a part", 2, 1, 4, 3, 5, 5, {0, 0, 0, 0}, 0},
      {"a part from before the picture", -2, -3, 6, 6, 5, 5, {0, 0, 0, 0}, 0},
      {"a part past the picture", 5, 4, 9, 9, 1, 1, {0, 0, 0, 0}, 0},
      {"a part wholly past the picture", 9, 0, 3, 3, 1, 1, {0, 0, 0, 0}, 0},
      {"within a clip rectangle", 0, 0, 0, 0, 2, 3, {4, 5, 3, 2}, 0},
      {"a part across a clip rectangle", 1, 1, 6, 4, 3, 3, {4, 2, 8, 3}, 0},
      {"opaque alpha", 1, 0, 5, 5, 4, 4, {0, 0, 0, 0}, 1},
      {"blended", 0, 0, 0, 0, 4, 4, {0, 0, 0, 0}, 2},
      {"keyed", 0, 0, 0, 0, 4, 4, {0, 0, 0, 0}, 3},
      {"alpha channel", 0, 0, 0, 0, 4, 4, {0, 0, 0, 0}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Surface* img = patterned(8, 6);
    SDL_Surface* ours = buffer(14, 13);
    SDL_Surface* sdls = buffer(14, 13);
    if (c.setting == 4) {
      img = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 6, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
      ours = SDL_CreateRGBSurface(SDL_SWSURFACE, 14, 13, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
      sdls = SDL_CreateRGBSurface(SDL_SWSURFACE, 14, 13, 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000);
      owned_.insert(owned_.end(), {img, ours, sdls});
      // Multiplying spreads the small pattern values into the high bits, alpha included, wrapping
      // as unsigned arithmetic does. The OR keeps alpha at 64 or more, so no pixel is fully
      // transparent.
      for (int y = 0; y < 6; y++)
        for (int x = 0; x < 8; x++) PutPixel(img, x, y, (patternPixel(x, y) * 2654435761u) | 0x40000000u);
    }
    for (SDL_Surface* t : {ours, sdls}) {
      // SDL_FillRect obeys the clip rectangle, so the background is painted before the clip is set
      // and reaches the whole target.
      SDL_FillRect(t, nullptr, SDL_MapRGB(t->format, 30, 60, 90));
      if (c.clip.w != 0) SDL_SetClipRect(t, &c.clip);
    }
    if (c.setting == 1) SetAlpha(img, 255);
    if (c.setting == 2) SetAlpha(img, 90);
    if (c.setting == 3) {
      // Gives the key a pixel to leave out: with the picture at (4, 4), target pixel (6, 6) must
      // keep the background.
      PutPixel(img, 2, 2, SDL_MapRGB(img->format, 255, 0, 255));
      keyOnMagenta(img);
    }
    SDL_Rect part = {Sint16(c.sx), Sint16(c.sy), Uint16(c.w), Uint16(c.h)};
    // SDL_UpperBlit uses only the position and writes the clipped result back into this rectangle,
    // so each case builds its own.
    SDL_Rect at = {Sint16(c.x), Sint16(c.y), 0, 0};
    if (c.w == 0) {
      DrawImage(ours, img, c.x, c.y);
      SDL_UpperBlit(img, nullptr, sdls, &at);
    } else {
      DrawImagePart(ours, img, c.sx, c.sy, c.w, c.h, c.x, c.y);
      SDL_UpperBlit(img, &part, sdls, &at);
    }
    for (int y = 0; y < 13; y++)
      for (int x = 0; x < 14; x++) ASSERT_EQ(GetPixel(ours, x, y), GetPixel(sdls, x, y)) << x << "," << y;
  }
}

// The alpha helpers answer 0 for a null surface, the same as for no change, while
// setTransparentColor answers -1 where success is 0.
TEST_F(DrawingHelpersTest, NullSurfacesAreIgnored) {
  SDL_Surface* img = patterned(2, 2);
  SDL_Rect limit = {0, 0, 4, 4};
  DrawImage(nullptr, img, 0, 0);
  DrawImage(screen, nullptr, 0, 0);
  DrawImagePart(screen, nullptr, 0, 0, 1, 1, 0, 0);
  DrawImageCrop(screen, nullptr, 0, 0);
  DrawImageCropLimit(screen, nullptr, 0, 0, &limit);
  DrawImagePartCropLimit(nullptr, img, 0, 0, 1, 1, 0, 0, &limit);
  EXPECT_EQ(setTransparentColor(nullptr, true, -1, 0, -1), -1);
  EXPECT_EQ(SetAlpha(nullptr, 10), 0);
  EXPECT_EQ(AddAlpha(nullptr, 10), 0);
  EXPECT_EQ(AddAlpha(nullptr, 10, 20), 0);
  EXPECT_EQ(StepAlpha(nullptr, 10, 0, 20), 0);
  PutPixel(nullptr, 0, 0, 1);
  EXPECT_EQ(GetPixel(nullptr, 0, 0), 0u);
  fun_DSDL_FreeSurface(nullptr, __FILE__, __LINE__, "nothing");
}

TEST_F(DrawingHelpersTest, PixelsOutsideTheSurfaceAreIgnored) {
  SDL_Surface* s = buffer(3, 2);
  PutPixel(s, 2, 1, 0xABCD);
  EXPECT_EQ(GetPixel(s, 2, 1), 0xABCDu);
  // The first position past each of the four edges; reading there gives 0, so the written 0x1234
  // must not come back.
  for (auto [x, y] : {std::pair{3, 0}, std::pair{0, 2}, std::pair{-1, 0}, std::pair{0, -1}}) {
    PutPixel(s, x, y, 0x1234);
    EXPECT_EQ(GetPixel(s, x, y), 0u);
  }
}

}  // namespace
