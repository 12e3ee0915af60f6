// Text faded through a picture laid out once gives the bytes of the same text drawn glyph
// by glyph at each opacity, over a background of many colours, where neighbouring glyphs
// share pixels too, and from a sheet the picture cannot stand in for.
#include <gtest/gtest.h>

#include "Drawing/FadedText.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "support/BuiltArchiveFixture.h"

namespace {

class FadedTextTest : public qln_test::DrawnPictureTest {
 protected:
  // Stripes of colour under the text, so that each blend shows in the pixels.
  void paintBackgrounds() {
    for (int x = 0; x < 320; x += 3) {
      SDL_Rect stripe = {static_cast<Sint16>(x), 0, 3, 240};
      const Uint32 colour = SDL_MapRGB(drawn->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(255 - x),
                                       static_cast<Uint8>(x * 13));
      SDL_FillRect(drawn, &stripe, colour);
      SDL_FillRect(expected, &stripe, colour);
    }
  }
};

TEST_F(FadedTextTest, EachOpacityGivesTheBytesOfTheTextDrawnGlyphByGlyph) {
  struct Case {
    Font* (*make)();
    const char* text;
  };
  const Case cases[] = {
      {CreatePuzzleBlackFont, "Stand well back,"},  // "ll" share a pixel
      {CreatePuzzleBlackFont, "Step 3: Ask Ivo to paint the world.\nStand well back."},
      {CreatePuzzleBlackFont, "Two lines\r\nwith a CR LF"},
      {CreatePuzzleBlackFont, ""},
      {CreatePuzzleBlackFontPalette, "Stand well back,"},
  };
  for (const Case& c : cases) {
    Font* font = c.make();
    ASSERT_NE(font, nullptr);
    FadedText faded;
    // Rising and falling as a page's fade does, crossing full opacity and back.
    for (int alpha : {0, 37, 128, 200, 255, 254, 96, 255}) {
      SCOPED_TRACE(testing::Message() << c.text << " at " << alpha);
      paintBackgrounds();
      faded.drawCentered(drawn, c.text, font, 160, 150, alpha);
      EXPECT_EQ(GetFontAlpha(font), alpha);
      DrawStringCentered(c.text, font, 160, 150, expected, static_cast<unsigned char>(alpha), nullptr);
      EXPECT_EQ(differingPixels(0, 0, 320, 240), 0);
    }
    FreeFont(font);
  }
}

TEST_F(FadedTextTest, AnotherTextOrPlaceIsLaidOutAgain) {
  Font* font = CreatePuzzleBlackFont();
  FadedText faded;
  const char* first = "First page";
  const char* second = "Second page";
  const struct {
    const char* text;
    int x;
  } draws[] = {{first, 160}, {second, 160}, {second, 100}, {first, 100}};
  for (const auto& d : draws) {
    paintBackgrounds();
    faded.drawCentered(drawn, d.text, font, d.x, 60, 150);
    DrawStringCentered(d.text, font, d.x, 60, expected, 150, nullptr);
    EXPECT_EQ(differingPixels(0, 0, 320, 240), 0) << d.text << " at " << d.x;
  }
  FreeFont(font);
}

}  // namespace
