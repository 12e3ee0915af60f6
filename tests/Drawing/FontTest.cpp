/*
 * Draws text with the font code onto small 16-bit SDL surfaces and checks single pixels, pen
 * positions and widths. One fixture builds an 8-bit sheet of solid cells and a table of known
 * advances, so an inked pixel tells where a cell was drawn. A second fixture adds pages of
 * three-byte characters, points the globals japaneseFont and currentFontJPN at them for one test
 * and then clears or restores them. Palette escapes change the sheet's own colours, so their
 * effect can carry from one draw to the next. The tests without a fixture compare a 16-bit sheet
 * with SDL's own blending and check the scanning helpers.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"

namespace {

// Equals the pen step of the ordinary test letters (advance 5, less one), so neighbouring letters
// touch without a gap.
constexpr int CELL = 4;
// Two more than CELL, which leaves two blank rows between lines and lets a pixel check tell them
// apart.
constexpr unsigned char LINE_HEIGHT = 6;

// Glyph cells of the test sheet are filled whole with palette index 1, so a drawn
// character shows as a solid 4 x 4 block in the sheet's colour 1.
FontTable makeTestTable() {
  FontTable t{128, {}};
  // Codes start with no advance and no glyph; the ones given to set() below are the exceptions.
  for (auto& e : t.entries) {
    e[0] = 0;
    e[1] = NO_GLYPH;
  }
  auto set = [&](int code, int glyph, int advance) {
    t.entries[code][0] = static_cast<unsigned char>(advance);
    t.entries[code][1] = static_cast<unsigned char>(glyph);
  };
  set(' ', NO_GLYPH, 3);
  const char* letters = "ABRED0123456789$()";
  // Numbering starts at 1, so cell 0 of the sheet stays empty: 'A' gets glyph 1, 'B' 2, '0' 6 and
  // ')' 18.
  for (int g = 0; letters[g] != '\0'; g++) set(static_cast<unsigned char>(letters[g]), g + 1, 5);
  set('W', 20, 8);
  return t;
}

// Fonts keep a pointer to this table, so it has to outlive them; at namespace scope it does.
const FontTable TEST_TABLE = makeTestTable();

void setTestColours(SDL_Surface* s) {
  // Index 0 is the magenta background, 1 the letters' white; 2 and 3 differ so that the two glyphs
  // of Japanese page 2 can be told apart.
  SDL_Color colours[4] = {{255, 0, 255, 0}, {255, 255, 255, 0}, {0, 255, 0, 0}, {0, 0, 255, 0}};
  SDL_SetColors(s, colours, 0, 4);
}

// Builds an 8-bit sheet in which each pair names a glyph cell and the palette index that fills it.
// Glyph 5 on a sheet 20 cells wide with w = 4 has column 5 and row 0, so its block starts at x =
// 20. The caller frees the surface.
SDL_Surface* makeSheet(int cellsWide, int cellsHigh, int w, int h, std::initializer_list<std::pair<int, Uint8>> cells) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w * cellsWide, h * cellsHigh, 8, 0, 0, 0, 0);
  setTestColours(s);
  SDL_FillRect(s, nullptr, 0);
  for (auto [glyph, index] : cells) {
    SDL_Rect r = {static_cast<Sint16>(glyph % cellsWide * w), static_cast<Sint16>(glyph / cellsWide * h),
                  static_cast<Uint16>(w), static_cast<Uint16>(h)};
    SDL_FillRect(s, &r, index);
  }
  // With index 0 as the key, cells that were not filled leave the destination as it was.
  SDL_SetColorKey(s, SDL_SRCCOLORKEY, 0);
  return s;
}

class FontTest : public testing::Test {
 protected:
  void SetUp() override {
    dst = SDL_CreateRGBSurface(SDL_SWSURFACE, 96, 32, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(dst, nullptr, 0);
    font.cell = CELL;
    // Larger than the glyph numbers in use, so all glyphs lie in one row, as the one-row sheet
    // needs.
    font.perRow = 255;
    font.table = &TEST_TABLE;
    font.lineHeight = LINE_HEIGHT;
    std::initializer_list<std::pair<int, Uint8>> all = {
        {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1},
        {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {20, 1}};
    font.font_image = makeSheet(24, 1, CELL, CELL, all);
    initFontPalettes();

    red = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(red, nullptr, SDL_MapRGB(red->format, 255, 0, 0));
    // Image 2 alone has a surface, the 2 x 2 red square; 0 and 1 hold a null one.
    for (int k = 0; k < 3; k++) images[k] = InTextImage{0, 0, {0, 0, 2, 2}, k == 2 ? red : nullptr};
  }

  void TearDown() override {
    SDL_FreeSurface(font.font_image);
    SDL_FreeSurface(dst);
    SDL_FreeSurface(red);
  }

  Uint32 pixel(int x, int y) const {
    // The pitch counts bytes, so the row offset is added before the cast to 16-bit pixels.
    return reinterpret_cast<Uint16*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch)[x];
  }
  Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) const { return SDL_MapRGB(dst->format, r, g, b); }
  // Relies on the destination having been cleared to 0; a glyph drawn in black would count as not
  // inked.
  bool inked(int x, int y) const { return pixel(x, y) != 0; }
  SDL_Color sheetColour(int index) const { return font.font_image->format->palette->colors[index]; }

  Font font{};
  SDL_Surface* dst = nullptr;
  SDL_Surface* red = nullptr;
  InTextImage images[3];
};

TEST_F(FontTest, PenMovesByAdvanceMinusOne) {
  // 'W' has advance 8 and moves the pen by 7, so two of them measure 14.
  EXPECT_EQ(GetStringWidth("WW", nullptr, &font), 14);
  DrawString("AB", &font, 10, 2, dst, nullptr);
  EXPECT_TRUE(inked(10, 2));
  EXPECT_TRUE(inked(14, 2));  // B starts 4 pixels on
  // A covers x = 10 to 13 and B x = 14 to 17, rows 2 to 5; this is B's last corner, and the next
  // column must be empty.
  EXPECT_TRUE(inked(17, 5));
  EXPECT_FALSE(inked(18, 2));
  EXPECT_FALSE(inked(9, 2));
}

TEST_F(FontTest, EveryLineBreakFormPutsTheNextLineOneLineHeightLower) {
  for (const char* text : {"A\r\nB", "A\nB", "A\rB"}) {
    SDL_FillRect(dst, nullptr, 0);
    DrawString(text, &font, 3, 1, dst, nullptr);
    EXPECT_TRUE(inked(3, 1)) << text;
    EXPECT_TRUE(inked(3, 1 + LINE_HEIGHT)) << text;
    // x = 7 is where B would stand had the break been ignored.
    EXPECT_FALSE(inked(7, 1)) << text;
    // Inked here would mean that "\r\n" had counted as two breaks.
    EXPECT_FALSE(inked(3, 1 + 2 * LINE_HEIGHT)) << text;
  }
}

TEST_F(FontTest, PaletteEscapeStaysAfterDrawStringAndIsResetByDrawSubstring) {
  // The escape takes no room: R is drawn at x = 0.
  DrawString("`01`RED", &font, 0, 0, dst, nullptr);
  EXPECT_EQ(pixel(0, 0), rgb(239, 0, 0));
  EXPECT_EQ(sheetColour(1).r, 239);
  // No escape in this text, so its colour shows what the previous call left in the sheet.
  DrawString("A", &font, 40, 0, dst, nullptr);
  EXPECT_EQ(pixel(40, 0), rgb(239, 0, 0));

  const char* text = "`02`A";
  int x = 0, y = 10;
  DrawSubstring(text, 0, static_cast<int>(std::strlen(text)), &font, &x, &y, dst, nullptr);
  EXPECT_EQ(pixel(0, 10), rgb(0, 48, 206));
  // The pen ends at 4, which is A's step alone; the four characters of the escape add nothing.
  EXPECT_EQ(x, 4);
  // Back to palette 0 (the shared black font's colours once that is loaded).
  EXPECT_EQ(sheetColour(1).r, fontPalettes[0]->colors[1].r);
  EXPECT_EQ(sheetColour(1).b, fontPalettes[0]->colors[1].b);
}

TEST_F(FontTest, PaletteZeroOnTheStatsTableSelectsPaletteEight) {
  font.table = &Stats_FONT_TABLE;
  // The text is an escape and nothing else, so the result does not depend on the glyphs of the
  // other table.
  DrawString("`00`", &font, 0, 0, dst, nullptr);
  EXPECT_EQ(sheetColour(1).b, 131);
}

TEST_F(FontTest, InlineImageEscape) {
  DrawString("$(002)", &font, 0, 0, dst, images);
  EXPECT_EQ(pixel(0, 0), rgb(255, 0, 0));
  EXPECT_FALSE(inked(2, 0));  // no digits after the image
  // An image counts with its full width of 2, without the one pixel taken off for letters, and A
  // adds 4.
  EXPECT_EQ(GetStringWidth("$(002)A", images, &font), 2 + 4);

  SDL_FillRect(dst, nullptr, 0);
  DrawString("$(002)", &font, 0, 0, dst, nullptr);  // no array: six characters
  // The six characters of the escape all have glyphs, so they fill x = 0 to 23 in steps of 4.
  for (int k = 0; k < 6; k++) EXPECT_TRUE(inked(4 * k, 0)) << k;

  SDL_FillRect(dst, nullptr, 0);
  DrawString("$(02)", &font, 0, 0, dst, images);  // too short: five characters
  for (int k = 0; k < 5; k++) EXPECT_TRUE(inked(4 * k, 0)) << k;
}

TEST_F(FontTest, AlignedFormsPlaceEachLine) {
  DrawStringCentered("AB\nA", &font, 20, 0, dst, nullptr);
  // "AB" is 8 wide, so centred on 20 it starts at 20 - 4 = 16.
  EXPECT_TRUE(inked(16, 0));
  EXPECT_FALSE(inked(15, 0));
  EXPECT_TRUE(inked(18, LINE_HEIGHT));  // width 4 centred on 20
  EXPECT_FALSE(inked(17, LINE_HEIGHT));

  SDL_FillRect(dst, nullptr, 0);
  DrawStringRightAligned("AB", &font, 20, 0, dst, nullptr);
  // The x given is the right edge: 20 - 8 = 12.
  EXPECT_TRUE(inked(12, 0));
  EXPECT_FALSE(inked(11, 0));
}

TEST_F(FontTest, MalformedTextDrawsNothingForTheBadPartAndStaysInBounds) {
  struct Case {
    const char* text;
    // Number of 4-pixel steps along row 0 that are inked. The last text is split into two literals
    // because a following A would be read as another hex digit of \xC8.
    int inkedCells;
  } cases[] = {
      {"`99`A", 1},        // no such palette
      {"A`0", 1},          // escape cut short
      {"A`", 1},
      {"$(00", 4},         // image escape cut short draws characters
      {"A\xC8" "A", 2},    // code past the table
  };
  for (const Case& c : cases) {
    SDL_FillRect(dst, nullptr, 0);
    // An escape in an earlier case may have changed the sheet's palette, so each case starts from
    // the same colours.
    setTestColours(font.font_image);
    DrawString(c.text, &font, 0, 0, dst, images);
    int cells = 0;
    for (int x = 0; x < 96; x += 4) cells += inked(x, 0) ? 1 : 0;
    EXPECT_EQ(cells, c.inkedCells) << c.text;
    int sx = 0, sy = 0;
    // A length of 100 runs far past the end of these texts. The results of these three calls are
    // not compared; they have to stop at the terminator by themselves.
    DrawSubstring(c.text, 0, 100, &font, &sx, &sy, dst, images);
    GetSubstringWidth(c.text, 0, 100, images, &font);
    NextDrawableCharacter(c.text, 0, false);
  }
}

// Adds a Japanese font with two known codes and with sheets for pages 0 and 2; pages 1 and 3 stay
// null.
class JapaneseFontTest : public FontTest {
 protected:
  void SetUp() override {
    FontTest::SetUp();
    jfont.cellW = CELL;
    jfont.cellH = CELL;
    jfont.perRow = 20;
    jfont.codes = codes;
    jfont.pos = pos;
    jfont.count = 2;
    jfont.lineHeight = LINE_HEIGHT;
    jfont.spacing = 1;
    // On page 0 just glyph 5 is filled. Glyph 6, which the second code uses, stays blank, so tests
    // can measure that character but not see it.
    jfont.font_images[0] = makeSheet(20, 1, CELL, CELL, {{5, 1}});
    jfont.font_images[2] = makeSheet(20, 1, CELL, CELL, {{0, 2}, {1, 3}});
    // The Japanese default palette is taken from page 0 of the shared font.
    japaneseFont = &jfont;
    // The base SetUp already ran this, but before japaneseFont was set, so the Japanese palette
    // has to be made now.
    initFontPalettes();
    saved = currentFontJPN;
    currentFontJPN = &jfont;
  }
  void TearDown() override {
    // Both globals let go of jfont before its sheets are freed, as jfont itself ends with the
    // fixture.
    currentFontJPN = saved;
    japaneseFont = nullptr;
    SDL_FreeSurface(jfont.font_images[0]);
    SDL_FreeSurface(jfont.font_images[2]);
    FontTest::TearDown();
  }

  // Maps through the destination's format, so that the value can be compared with pixel() after
  // rounding to 16 bits.
  Uint32 pageColour(int page, int index) const {
    SDL_Color c = jfont.font_images[page]->format->palette->colors[index];
    return rgb(c.r, c.g, c.b);
  }

  // A code is the character's three UTF-8 bytes packed with the first one highest, E3 81 82 giving
  // 0xE38182; the codes are ascending.
  const unsigned codes[2] = {0xE38182, 0xE38184};  // hiragana a, i
  // Two values for each code, page and then glyph: the first code is page 0 glyph 5, the second
  // page 0 glyph 6.
  const unsigned short pos[4] = {0, 5, 0, 6};
  FontUTF8 jfont{};
  FontUTF8* saved = nullptr;
};

TEST_F(JapaneseFontTest, IdeographicSpacesAndMissingCodesUsePageTwo) {
  Uint32 spaceColour = pageColour(2, 2);
  // The leading \x01 marks Japanese text, which is drawn from jfont's pages although &font is
  // passed.
  DrawString("\x01\xE3\x80\x80\xE3\x80\x80", &font, 0, 0, dst, nullptr);
  EXPECT_EQ(pixel(0, 0), spaceColour);
  EXPECT_EQ(pixel(5, 0), spaceColour);  // cellW + spacing
  EXPECT_FALSE(inked(4, 0));

  SDL_FillRect(dst, nullptr, 0);
  int x = 0, y = 0;
  // The length 2 counts characters, not bytes, and the \x01 mark is not one of them.
  DrawSubstringUTF("\x01\xE3\x81\x82\xE4\xB8\x80", 0, 2, &jfont, &x, &y, dst, 255, nullptr);
  EXPECT_TRUE(inked(0, 0));  // a, page 0 glyph 5
  EXPECT_TRUE(inked(5, 0));  // not in the table: page 2 glyph 1
  EXPECT_EQ(x, 10);
}

TEST_F(JapaneseFontTest, LineBreakUnitsAndWidths) {
  // A line break in Japanese text is three newline bytes, as long as a character. The width is
  // that of the first line, which is empty here.
  EXPECT_EQ(GetStringWidthUTF("\n\n\n\xE3\x81\x82", nullptr, &jfont), 0);
  // Two characters of 4 + 1 make 10; the three-byte escape `01 has no width, and the text after
  // the break is left out.
  EXPECT_EQ(GetStringWidthUTF("\xE3\x81\x82`01\xE3\x81\x84\n\n\n\xE3\x81\x82", nullptr, &jfont), 10);
  DrawString("\x01\xE3\x81\x82\n\n\n\xE3\x81\x82", &font, 2, 0, dst, nullptr);
  EXPECT_TRUE(inked(2, 0));
  EXPECT_TRUE(inked(2, LINE_HEIGHT));
}

TEST_F(JapaneseFontTest, TruncatedUnitsEndTheText) {
  for (const char* text : {"\x01\xE3\x81", "\x01\xE3", "\x01\xE3\x81\x82\xE3"}) {
    int x = 0, y = 0;
    DrawSubstringUTF(text, 0, 65000, &jfont, &x, &y, dst, 255, nullptr);
    // At most the one whole character of the third text may move the pen, by 5; a cut unit must
    // not.
    EXPECT_LE(x, 5) << text;
    // The width function is given the text without its \x01 mark.
    GetStringWidthUTF(text + 1, nullptr, &jfont);
    NextDrawableCharacterUTF(text, 0, true);
  }
}

// A 16-bit sheet keyed on magenta, run-length coded as the game's are, whose glyph
// pixels all differ, so that any blend of the wrong pixel or at the wrong opacity shows.
SDL_Surface* displaySheet() {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 24 * CELL, CELL, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
  Uint16* row = static_cast<Uint16*>(s->pixels);
  // Fills glyphs 1 and 2 but for the last column of glyph 2, which stays transparent. As 997 is
  // odd, different positions still give different values after the cut to 16 bits.
  for (int y = 0; y < CELL; y++)
    for (int x = CELL; x < 3 * CELL - 1; x++)
      row[y * s->pitch / 2 + x] = static_cast<Uint16>(0x3000 + 997 * (y * 64 + x));
  // Set after the pixels are written, since SDL wants a run-length coded surface locked before its
  // pixels are touched.
  SDL_SetColorKey(s, SDL_SRCCOLORKEY | SDL_RLEACCEL, SDL_MapRGB(s->format, 255, 0, 255));
  return s;
}

// Opacities go up and down through 255 as texts fading in and out beside opaque ones do;
// each text must come out as SDL blends its sheet's glyphs at that opacity.
TEST(FontText, ADisplaySheetDrawsEachOpacityAsSDLBlendsIt) {
  Font* font = new Font{CELL, 255, &TEST_TABLE, LINE_HEIGHT, countSurface(displaySheet())};
  // A second copy of the same sheet, so that SDL's alpha setting on it cannot affect the font's.
  SDL_Surface* sheet = displaySheet();
  SDL_Surface* ours = SDL_CreateRGBSurface(SDL_SWSURFACE, 24, 8, 16, 0xF800, 0x07E0, 0x001F, 0);
  SDL_Surface* sdls = SDL_CreateRGBSurface(SDL_SWSURFACE, 24, 8, 16, 0xF800, 0x07E0, 0x001F, 0);
  for (SDL_Surface* t : {ours, sdls}) {
    Uint16* row = static_cast<Uint16*>(t->pixels);
    // Both targets get the same varied background, padding included. They are not cleared between
    // rounds, so each blend lands on the result of the one before.
    for (int i = 0; i < t->pitch / 2 * t->h; i++) row[i] = static_cast<Uint16>(i * 2654435761u >> 7);
  }
  for (int alpha : {255, 90, 255, 200, 90, 0, 128, 255, 30}) {
    SCOPED_TRACE(alpha);
    // The position varies with the opacity, 200 giving x = 4 and y = 2. At most x is 6 and y is 2,
    // so the 8 x 4 text stays inside 24 x 8.
    const int x = alpha % 7, y = alpha % 3;
    DrawString("AB", font, x, y, ours, static_cast<unsigned char>(alpha), nullptr);
    EXPECT_EQ(GetFontAlpha(font), alpha);
    SDL_SetAlpha(sheet, SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(alpha));
    for (int g = 0; g < 2; g++) {
      SDL_Rect cell = {Sint16((g + 1) * CELL), 0, CELL, CELL};
      // Made anew for each glyph, because SDL_BlitSurface writes the clipped rectangle back into
      // it.
      SDL_Rect at = {Sint16(x + g * CELL), Sint16(y), 0, 0};
      SDL_BlitSurface(sheet, &cell, sdls, &at);
    }
    // A fatal check, because once the targets differ each later round would start from different
    // backgrounds.
    ASSERT_EQ(std::memcmp(ours->pixels, sdls->pixels, size_t(ours->pitch) * ours->h), 0);
  }
  for (SDL_Surface* s : {sheet, ours, sdls}) SDL_FreeSurface(s);
  FreeFont(font);
}

TEST(FontText, UpperCaseCopyAndScanning) {
  // The copy is allocated even for an empty text, and the caller releases it with free.
  char* empty = StringToUpperCase("");
  EXPECT_STREQ(empty, "");
  std::free(empty);
  char* upper = StringToUpperCase("Stage 1-a");
  EXPECT_STREQ(upper, "STAGE 1-A");
  std::free(upper);

  EXPECT_EQ(FindNextNewline("AB\rC", 0), 2);
  EXPECT_EQ(ParseInTextImage("$(012)"), 12);
  EXPECT_EQ(ParseInTextImage("$( -3)"), -3);
  // -1 means that the text does not open an image escape.
  EXPECT_EQ(ParseInTextImage("$[012)"), -1);
  EXPECT_EQ(NextDrawableCharacter("$(001)AB", 0, false), 6);
  // With the last argument true the scan stops at a line break and gives -1; with false it goes on
  // to the B at index 3.
  EXPECT_EQ(NextDrawableCharacter("A\r\nB", 0, true), -1);
  EXPECT_EQ(NextDrawableCharacter("A\r\nB", 0, false), 3);
  EXPECT_EQ(NextDrawableCharacter("A`01`B", 0, false), 5);
  // A start of -1 asks for the first drawable character; a start at the end gives the text's
  // length back.
  EXPECT_EQ(NextDrawableCharacter("AB", -1, false), 0);
  EXPECT_EQ(NextDrawableCharacter("AB", 2, false), 2);
  EXPECT_EQ(NextDrawableCharacterUTF("\x01\xE3\x81\x82", -1, false), 0);
  // Positions count three-byte units after the mark: the break is unit 1, so the next character is
  // unit 2.
  EXPECT_EQ(NextDrawableCharacterUTF("\x01\xE3\x81\x82\n\n\n\xE3\x81\x82", 0, false), 2);
  EXPECT_EQ(NextDrawableCharacterUTF("\x01\xE3\x81\x82\n\n\n\xE3\x81\x82", 0, true), -1);
}

}  // namespace
