// Every ready-made font draws its glyphs with one clear column between neighbours: words
// drawn with each preset from the built archive, measured glyph by glyph.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "JapaneseFontTable.h"
#include "support/BuiltArchiveFixture.h"

namespace {

struct Preset {
  const char* name;
  Font* (*create)();
  Font* (*outline)();  // the outline font drawn under it, if any
};

const Preset PRESETS[] = {
    {"debug", CreateDebugFont, nullptr},
    {"mini", CreateTestMiniFontWhite, nullptr},
    {"score", CreateTestScoreFont, CreateScoreOutlineFont},
    {"score outline", CreateScoreOutlineFont, nullptr},
    {"combo", CreateComboFont, CreateComboOutlineFont},
    {"combo outline", CreateComboOutlineFont, nullptr},
    {"combo total", CreateComboTotalFont, nullptr},
    {"combo total small", CreateComboTotalSmallFont, nullptr},
    {"combo total smallest", CreateComboTotalSmallestFont, nullptr},
    {"big numbers", CreateBigNumbersFont, nullptr},
    {"puzzle white", CreatePuzzleWhiteFont, nullptr},
    {"puzzle black", CreatePuzzleBlackFont, nullptr},
    {"puzzle black palette", CreatePuzzleBlackFontPalette, nullptr},
    {"puzzle black 2x", CreatePuzzleBlackFont2x, nullptr},
    {"puzzle disabled", CreatePuzzleDisabledFont, nullptr},
    {"moves available", CreateMovesAvailableNumbersFont, nullptr},
    {"moves left", CreateMovesLeftNumbersFont, nullptr},
    {"stage numbers", CreateMovesStageNumbersFont, nullptr},
    {"percentage", CreatePercentageNumbersFont, nullptr},
    {"making-of", CreateMakingOfNumbersFont, nullptr},
    {"ruzi", CreateRuziFont, nullptr},
    {"ruzi 2x", CreateRuziFont2x, nullptr},
    {"racer", CreateRacerFont, nullptr},
    {"racer big", CreateRacerBigFont, nullptr},
    {"stats", CreateStatsFont, nullptr},
    {"stats black", CreateStatsBlackFont, nullptr},
    {"stats black palette", CreateStatsBlackFontPalette, nullptr},
    {"minigame points", CreateMinigamePointsFont, nullptr},
    {"stage small", CreateStageNumbersSmallFont, nullptr},
    {"story numbers", CreateStoryNumbersFont, nullptr},
    {"story stage", CreateStoryStageNumbersFont, nullptr},
    {"story percentage", CreateStoryPercentageNumbersFont, nullptr},
};

constexpr int PEN_Y = 8;
const Uint8 BACK[3] = {3, 200, 40};

class FontGlyphGapTest : public qln_test::BuiltArchiveTest {
 protected:
  void SetUp() override {
    BuiltArchiveTest::SetUp();
    canvas = SDL_CreateRGBSurface(SDL_SWSURFACE, 8192, 56, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  }
  void TearDown() override {
    SDL_FreeSurface(canvas);
    BuiltArchiveTest::TearDown();
  }
  void clear() { SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, BACK[0], BACK[1], BACK[2])); }
  // Whether column x holds ink in rows 0 .. below-1 (the whole column when not given).
  bool inked(int x, int below = -1) {
    Uint32 back = SDL_MapRGB(canvas->format, BACK[0], BACK[1], BACK[2]);
    for (int y = 0; y < (below < 0 ? canvas->h : below); y++)
      if (GetPixel(canvas, x, y) != back) return true;
    return false;
  }
  int lowestInkedRow(int x0, int x1) {
    Uint32 back = SDL_MapRGB(canvas->format, BACK[0], BACK[1], BACK[2]);
    for (int y = canvas->h - 1; y >= 0; y--)
      for (int x = x0; x < x1; x++)
        if (GetPixel(canvas, x, y) != back) return y;
    return -1;
  }
  // First and last inked column at or after x0, or {1, 0} when nothing is drawn.
  std::pair<int, int> inkColumns(int x0, int x1) {
    int first = 1, last = 0;
    for (int x = x0; x < x1; x++)
      if (inked(x)) {
        if (first > last) first = x;
        last = x;
      }
    return {first, last};
  }

  SDL_Surface* canvas = nullptr;
};

// The codes a table draws as letters, in code order: not the line breaks and the palette
// escape, nor the codes that take no room (advance 0 or 1 steps the pen back or not at all).
std::string drawable(const FontTable* t) {
  std::string s;
  for (int c = 1; c < t->codes && c < 256; c++)
    if (t->entries[c][1] != NO_GLYPH && t->entries[c][0] >= 2 && c != '\n' && c != '\r' && c != '`')
      s += static_cast<char>(c);
  return s;
}

TEST_F(FontGlyphGapTest, EveryPresetLeavesAClearColumnBetweenNeighbouringGlyphs) {
  for (const Preset& p : PRESETS) {
    SCOPED_TRACE(p.name);
    Font* font = p.create();
    Font* outline = p.outline ? p.outline() : nullptr;
    ASSERT_NE(font->font_image, nullptr);
    std::string all = drawable(font->table);
    // an l whose advance leaves it one column of ink beside the clear one
    const bool oneColumnL = font->table->entries['l'][1] != NO_GLYPH && font->table->entries['l'][0] == 3;
    std::string reversed(all.rbegin(), all.rend());
    // sample words: every glyph after every glyph the table draws, forwards and backwards
    for (const std::string& text : {all + reversed, std::string("Quillon Tileduel 1234567890")}) {
      std::string word;
      std::string letters = drawable(font->table);
      for (char c : text)
        if (letters.find(c) != std::string::npos || c == ' ') word += c;
      clear();
      if (outline) DrawString(word.c_str(), outline, 2, PEN_Y, canvas, nullptr);
      DrawString(word.c_str(), font, 2, PEN_Y, canvas, nullptr);
      // each glyph alone, at the pen the whole word put it at
      std::vector<std::pair<int, int>> ink;
      std::vector<int> pens;
      int tailTop = -1;  // the first row of the one-column l's tail and its shadow
      for (size_t k = 0; k < word.size(); k++) {
        int pen = 2 + GetSubstringWidth(word.c_str(), 0, static_cast<unsigned>(k), nullptr, font);
        pens.push_back(pen);
      }
      SDL_Surface* whole = SDL_ConvertSurface(canvas, canvas->format, SDL_SWSURFACE);
      for (size_t k = 0; k < word.size(); k++) {
        clear();
        char one[2] = {word[k], 0};
        if (outline) DrawString(one, outline, pens[k], PEN_Y, canvas, nullptr);
        DrawString(one, font, pens[k], PEN_Y, canvas, nullptr);
        ink.push_back(inkColumns(std::max(0, pens[k] - 4), std::min(canvas->w, pens[k] + font->cell + 4)));
        if (word[k] == 'l' && oneColumnL) tailTop = lowestInkedRow(pens[k], pens[k] + 2) - 1;
      }
      SDL_BlitSurface(whole, nullptr, canvas, nullptr);
      SDL_FreeSurface(whole);
      for (size_t k = 0; k + 1 < word.size(); k++) {
        auto [l0, r0] = ink[k];
        auto [l1, r1] = ink[k + 1];
        if (l0 > r0 || l1 > r1) continue;
        bool clearColumn = false;
        int from = r0 + 1, below = -1;
        if (word[k] == 'l' && oneColumnL) {
          // the one-column l turns its foot into the clear column, which stays clear above it
          EXPECT_LE(r0, l0 + 1) << "the l reaches past the clear column";
          from = l0 + 1;
          below = tailTop;
        }
        for (int x = from; x < l1 && !clearColumn; x++) clearColumn = !inked(x, below);
        EXPECT_TRUE(clearColumn) << "'" << word[k] << "' touches '" << word[k + 1] << "' " << l0 << "-" << r0 << " " << l1 << "-" << r1 << " pens " << pens[k] << " " << pens[k + 1];
      }
    }
    FreeFont(outline);
    FreeFont(font);
  }
}

TEST_F(FontGlyphGapTest, JapaneseFontsLeaveAClearColumnBetweenNeighbouringGlyphs) {
  struct JapanesePreset {
    const char* name;
    FontUTF8* (*create)();
  };
  for (const JapanesePreset& p : {JapanesePreset{"japanese", CreateJapaneseFont},
                                  JapanesePreset{"japanese ruzi 2x", CreateJapaneseRuziFont2x},
                                  JapanesePreset{"japanese small", CreateJapaneseSmallFont}}) {
    SCOPED_TRACE(p.name);
    FontUTF8* font = p.create();
    const int pitch = font->cellW + font->spacing;
    // each glyph alone: the rightmost and leftmost ink any glyph has in its cell
    int maxRight = -1, minLeft = pitch;
    std::string widest, leftmost;
    for (int i = 0; i < PUZZLE_JAPANESE_FONT_COUNT; i++) {
      if (font->font_images[PUZZLE_JAPANESE_FONT_POS[2 * i]] == nullptr) continue;
      unsigned code = PUZZLE_JAPANESE_FONT_UTF[i];
      char unit[5] = {1, static_cast<char>(code >> 16), static_cast<char>(code >> 8), static_cast<char>(code), 0};
      clear();
      DrawString(unit, nullptr, font, 16, PEN_Y, canvas, nullptr);
      auto [l, r] = inkColumns(0, 64);
      if (l > r) continue;
      if (r - 16 > maxRight) maxRight = r - 16, widest = unit + 1;
      if (l - 16 < minLeft) minLeft = l - 16, leftmost = unit + 1;
    }
    // any glyph followed by any other keeps a column free between them
    EXPECT_GE(pitch + minLeft - maxRight - 1, 1) << widest << " touches " << leftmost;
    FreeFont(font);
  }
}

}  // namespace
