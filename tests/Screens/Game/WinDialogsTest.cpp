// The winners' lines: one for every winner, loser and variant the result screen can
// meet, each on one line of the strip in its font, every Japanese character in the
// Japanese font.
#include "Screens/Game/WinDialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "Data/Globals.h"
#include "Drawing/Font.h"
#include "JapaneseFontTable.h"
#include "support/BuiltArchiveFixture.h"

namespace {

bool wins(int c) { return c == 0 || c == 1 || c == 2 || c == 4 || c == 5 || c == 6 || c == 8; }
bool meets(int winner, int loser) { return wins(winner) && loser != 3 && loser != winner; }

TEST(WinDialogs, EveryPairThatCanMeetHasThreeLinesInEachLanguageAndNoOtherRowHasOne) {
  int filled = 0;
  std::set<std::string> english;
  for (int w = -1; w <= 9; w++) {
    for (int l = -1; l <= 9; l++) {
      for (int v = -1; v <= 3; v++) {
        const bool expected = w >= 0 && w <= 8 && l >= 0 && l <= 8 && v >= 0 && v < 3 && meets(w, l);
        const char* en = winDialog(false, w, l, v);
        const char* ja = winDialog(true, w, l, v);
        ASSERT_EQ(en != nullptr, expected) << w << " over " << l << ", " << v;
        ASSERT_EQ(ja != nullptr, expected) << w << " over " << l << ", " << v;
        if (!expected) continue;
        filled++;
        english.insert(en);
        EXPECT_EQ(ja[0], '\x01');
        EXPECT_GT(std::strlen(en), 0u);
        EXPECT_GT(std::strlen(ja), 1u);
      }
    }
  }
  EXPECT_EQ(filled, 147);
  EXPECT_EQ(english.size(), 147u) << "no line said twice";
  EXPECT_STREQ(winDialog(false, 4, 1, 0), "Weren't you supposed to be invincible?");
  EXPECT_STREQ(winDialog(false, 4, 1, 1), "That wasn't so hard! Play for real next time!");
  EXPECT_STREQ(winDialog(false, 1, 4, 2), "You think you can beat me? I programmed you!");
}

class WinDialogsDrawn : public qln_test::BuiltArchiveTest {};

TEST_F(WinDialogsDrawn, EveryLineFitsTheStripInItsFontWithEveryJapaneseCharacterInTheFont) {
  initGameScreenSprites();
  ASSERT_NE(puzzleFontWhite, nullptr);
  ASSERT_NE(japaneseFont, nullptr);
  // The strip is 320 pixels wide and the line is centred: a margin of 8 on each side.
  const int room = 320 - 16;
  FontUTF8 table{};
  table.codes = PUZZLE_JAPANESE_FONT_UTF;
  table.pos = PUZZLE_JAPANESE_FONT_POS;
  table.count = PUZZLE_JAPANESE_FONT_COUNT;
  for (int i = 0; i < WIN_DIALOG_COUNT; i++) {
    if (winDialogs[i] == nullptr) continue;
    EXPECT_LE(GetStringWidth(winDialogs[i], nullptr, puzzleFontWhite), room) << winDialogs[i];
    EXPECT_EQ(std::strpbrk(winDialogs[i], "\r\n`"), nullptr) << winDialogs[i];
    const char* ja = winDialogs_JPN[i] + 1;
    EXPECT_LE(GetStringWidthUTF(ja, nullptr, japaneseFont), room) << ja;
    const size_t n = std::strlen(ja);
    ASSERT_EQ(n % 3, 0u) << "3-byte units only: " << ja;
    for (size_t k = 0; k < n; k += 3) {
      const auto* u = reinterpret_cast<const unsigned char*>(ja + k);
      const unsigned unit = (u[0] << 16) | (u[1] << 8) | u[2];
      if (unit == 0xE38080) continue;  // the ideographic space is drawn without a glyph
      EXPECT_GE(SearchHeapArray(unit, &table), 0) << std::hex << unit << " in " << ja;
    }
  }
}

}  // namespace
