// Palette copies and tints, including the rule that a channel already at its target is
// never written (the destination keeps what it held).
#include "Drawing/Palette.h"

#include <gtest/gtest.h>

namespace {

struct Rgb {
  Uint8 r, g, b;
};

// Builds a palette on the heap with its own colour array; the tests hand it back through
// Free_Palette.
SDL_Palette* paletteOf(std::initializer_list<Rgb> colours) {
  SDL_Palette* p = new SDL_Palette;
  p->ncolors = (int)colours.size();
  p->colors = new SDL_Color[colours.size()];
  int i = 0;
  for (const Rgb& c : colours) {
    p->colors[i++] = SDL_Color{c.r, c.g, c.b, 0};
  }
  return p;
}

// Compares the three colour channels and leaves SDL's fourth, unused byte alone.
void expectColour(const SDL_Color& c, Rgb want) {
  EXPECT_EQ(c.r, want.r);
  EXPECT_EQ(c.g, want.g);
  EXPECT_EQ(c.b, want.b);
}

struct TintCase {
  Rgb source, target;
  unsigned char step;
  Rgb expected;  // 7 marks a channel left as the sentinel held it
};

class Tint : public testing::TestWithParam<TintCase> {};

TEST_P(Tint, MovesEachChannelTowardTheTarget) {
  const TintCase& c = GetParam();
  SDL_Palette* src = paletteOf({c.source});
  // The sentinel 7 makes a skipped write visible: had the destination started at 0, an unwritten
  // channel could pass for one written as 0.
  SDL_Palette* dst = paletteOf({{7, 7, 7}});
  PaletteTransformToSolid(src, dst, c.target.r, c.target.g, c.target.b, c.step);
  expectColour(dst->colors[0], c.expected);
  Free_Palette(src);
  Free_Palette(dst);
}

// Covers both directions and both limits. Toward 0 by 50, 10 stops at 0 and 200 becomes 150;
// toward 255, 230 stops at 255. A target between them is not overshot: 100 with step 50 stops at
// 120 or at 80. Magenta (255, 0, 255) comes through whole whatever the target. Step 0 still copies
// channels that are not at their target.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tint,
    testing::Values(TintCase{{10, 200, 230}, {0, 0, 0}, 50, {0, 150, 180}},
                    TintCase{{10, 200, 230}, {255, 255, 255}, 50, {60, 250, 255}},
                    TintCase{{0, 100, 0}, {0, 0, 0}, 30, {7, 70, 7}},  // zero channels unwritten
                    TintCase{{255, 0, 255}, {0, 0, 0}, 50, {255, 0, 255}},
                    TintCase{{255, 0, 255}, {255, 255, 255}, 0, {255, 0, 255}},
                    TintCase{{100, 100, 100}, {100, 120, 80}, 50, {7, 120, 80}},
                    TintCase{{100, 100, 100}, {0, 0, 0}, 100, {0, 0, 0}},
                    TintCase{{100, 100, 100}, {0, 0, 0}, 0, {100, 100, 100}}));

TEST(Palette, TintIntoASmallerPaletteStopsAtItsEnd) {
  SDL_Palette* src = paletteOf({{10, 10, 10}, {20, 20, 20}, {30, 30, 30}});
  SDL_Palette* dst = paletteOf({{1, 1, 1}});
  // A step of 255 reaches the target from any value. The source has three colours and the
  // destination one, so only the first may be written.
  PaletteTransformToSolid(src, dst, 255, 255, 255, 255);
  expectColour(dst->colors[0], {255, 255, 255});
  // A null palette on either side has to be accepted without a crash.
  PaletteTransformToSolid(nullptr, dst, 0, 0, 0, 1);
  PaletteTransformToSolid(src, nullptr, 0, 0, 0, 1);
  Free_Palette(src);
  Free_Palette(dst);
}

TEST(Palette, InPlaceTintStaysWithinTheChannelRange) {
  SDL_Palette* p = paletteOf({{10, 200, 230}, {255, 0, 255}});
  // The form without a destination changes the palette itself, so here a channel already at its
  // target keeps its own value.
  PaletteTransformToSolid(p, 0, 0, 0, 50);
  expectColour(p->colors[0], {0, 150, 180});
  expectColour(p->colors[1], {255, 0, 255});
  // Starts from the result of the first tint: 0 + 200 = 200, while 150 + 200 and 180 + 200 stop at
  // 255.
  PaletteTransformToSolid(p, 255, 255, 255, 200);
  expectColour(p->colors[0], {200, 255, 255});
  Free_Palette(p);
  PaletteTransformToSolid(nullptr, 0, 0, 0, 1);
}

TEST(Palette, CopiesAndSetsTheColoursOfAn8BitSurface) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 8, 0, 0, 0, 0);
  SDL_Color start[3] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
  SDL_SetColors(s, start, 0, 3);

  SDL_Palette* copy = GetImagePalette(s);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->ncolors, s->format->palette->ncolors);
  // The copy must own its colours. Were the array shared, tinting the surface below would also
  // change the copy, and it could not restore the colours.
  EXPECT_NE(copy->colors, s->format->palette->colors);
  expectColour(copy->colors[2], {7, 8, 9});

  // A duplicate supplies a destination of the same size, and the tint leaves copy itself
  // untouched.
  SDL_Palette* tinted = DuplicatePalette(copy);
  PaletteTransformToSolid(copy, tinted, 255, 255, 255, 255);
  SetPalette(s, tinted);
  expectColour(s->format->palette->colors[1], {255, 255, 255});
  // Putting the first copy back undoes the tint, which shows that it still holds the starting
  // colours.
  SetPalette(s, copy);
  expectColour(s->format->palette->colors[1], {4, 5, 6});

  SDL_Surface* s16 = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
  // A 16-bit surface has no palette, so there is nothing to copy.
  EXPECT_EQ(GetImagePalette(s16), nullptr);
  SetPalette(s16, copy);  // no palette: unchanged, no crash
  EXPECT_EQ(GetImagePalette(nullptr), nullptr);
  EXPECT_EQ(DuplicatePalette(nullptr), nullptr);
  SetPalette(nullptr, copy);
  SetPalette(s, nullptr);
  Free_Palette(nullptr);

  Free_Palette(copy);
  Free_Palette(tinted);
  SDL_FreeSurface(s);
  SDL_FreeSurface(s16);
}

TEST(Palette, SurfaceTintSkipsMagentaAndTheColourKey) {
  SDL_Surface* src = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 1, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_Surface* dst = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
  Uint16* in = (Uint16*)src->pixels;
  const Uint16 magenta = (Uint16)SDL_MapRGB(src->format, 255, 0, 255);
  // Blue 8 becomes 1 in five bits, so the key is the pixel value 1, distinct from the cleared 0 of
  // the destination.
  const Uint16 key = (Uint16)SDL_MapRGB(src->format, 0, 0, 8);
  in[0] = (Uint16)SDL_MapRGB(src->format, 80, 80, 80);
  in[1] = magenta;
  in[2] = key;
  SDL_SetColorKey(src, SDL_SRCCOLORKEY, key);
  SDL_FillRect(dst, nullptr, 0);

  // Placed at (1, 1), the three source pixels land in row 1, columns 1 to 3.
  TransformToSolidColor(src, nullptr, dst, 1, 1, 255, 255, 255, 255);
  Uint16* out = (Uint16*)((Uint8*)dst->pixels + dst->pitch);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], (Uint16)SDL_MapRGB(dst->format, 255, 255, 255));
  // Magenta and key pixels are exempt from the tint but still copied, so they replace the 0 that
  // was there.
  EXPECT_EQ(out[2], magenta);
  EXPECT_EQ(out[3], key);
  TransformToSolidColor(src, nullptr, dst, 10, 10, 0, 0, 0, 1);  // wholly outside: nothing
  TransformToSolidColor(nullptr, nullptr, dst, 0, 0, 0, 0, 0, 1);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

}  // namespace
