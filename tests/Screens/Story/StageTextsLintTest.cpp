// The stage texts as the help window shows them: both languages for
// every text, Japanese as the font reads it (a marker, then 3-byte units, each with a
// glyph), and each page within its 511 bytes, its four lines and the window's width in
// the game's own width routines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/Font.h"
#include "Engine/ConfigFile.h"
#include "JapaneseFontTable.h"
#include "Screens/Story/StoryHelpScreen.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"
#include "support/BuiltArchiveFixture.h"

namespace {

// The text starts at x 96 of a window that ends at x 288; lines are 14 pixels apart
// from y 86 in a window whose inside ends at y 142.
const int ROOM = 288 - 96 - 4;
const size_t LINES = 4;

std::vector<std::string> pageLines(const char* text, bool japanese) {
  std::vector<std::string> lines(1);
  if (!japanese) {
    for (const char* c = text; *c; c++) {
      if (*c == '\n')
        lines.emplace_back();
      else
        lines.back() += *c;
    }
    return lines;
  }
  const std::string units = text + 1;
  for (size_t k = 0; k + 3 <= units.size(); k += 3) {
    if (units.compare(k, 3, "\n\n\n") == 0)
      lines.emplace_back();
    else
      lines.back() += units.substr(k, 3);
  }
  return lines;
}

void expectJapaneseText(const char* text) {
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text[0], '\x01') << text;
  const size_t n = std::strlen(text + 1);
  ASSERT_EQ(n % 3, 0u) << "3-byte units only: " << text + 1;
  FontUTF8 table{};
  table.codes = PUZZLE_JAPANESE_FONT_UTF;
  table.pos = PUZZLE_JAPANESE_FONT_POS;
  table.count = PUZZLE_JAPANESE_FONT_COUNT;
  for (size_t k = 1; k < n; k += 3) {
    const auto* u = reinterpret_cast<const unsigned char*>(text + k);
    const unsigned unit = (u[0] << 16) | (u[1] << 8) | u[2];
    if (unit == 0xE38080 || unit == 0x0A0A0A || u[0] == '`') continue;
    EXPECT_GE(SearchHeapArray(unit, &table), 0) << std::hex << unit << " in " << text + 1;
  }
}

void expectPageFits(const char* page, bool japanese) {
  EXPECT_LT(std::strlen(page), 511u) << "cut: " << page;
  std::vector<std::string> lines = pageLines(page, japanese);
  // The empty progress line after a help's line break draws nothing.
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  EXPECT_LE(lines.size(), LINES) << page;
  for (const std::string& line : lines) {
    const int width = japanese ? GetStringWidthUTF(line.c_str(), nullptr, japaneseFont)
                               : GetStringWidth(line.c_str(), nullptr, puzzleFontBlackPal);
    EXPECT_LE(width, ROOM) << line;
  }
}

class StageTextsLint : public qln_test::BuiltArchiveTest {};

TEST_F(StageTextsLint, EveryStageTextIsInBothLanguagesAndFitsItsWindow) {
  initGameScreenSprites();
  ASSERT_NE(puzzleFontBlackPal, nullptr);
  ASSERT_NE(japaneseFont, nullptr);
  for (int i = 0; i < STORY_STAGES; i++) {
    const StoryStage& row = storyStages[i];
    SCOPED_TRACE(row.id);
    expectJapaneseText(row.objective[1]);
    EXPECT_EQ(row.specialObjective[1] != nullptr, row.specialObjective[0] != nullptr);
    EXPECT_EQ(row.help[1] != nullptr, row.help[0] != nullptr);
    EXPECT_EQ(row.specialHelp[0] != nullptr, row.specialObjective[0] != nullptr);
    EXPECT_EQ(row.specialHelp[1] != nullptr, row.specialHelp[0] != nullptr);
    if (row.specialObjective[1]) expectJapaneseText(row.specialObjective[1]);
    if (row.specialHelp[1]) expectJapaneseText(row.specialHelp[1]);
    // The rule stages have help; the minigames and battles have none.
    const bool boss = (row.id % 100 == 10 && row.id < 700) || row.id == 813;
    const bool rule = row.CheckClear != nullptr;
    ASSERT_EQ(row.help[0] != nullptr, rule && !boss);
    if (row.help[0] == nullptr) continue;
    expectJapaneseText(row.help[1]);
    for (int lang : {0, 1}) {
      PuzzleLANG = lang;
      STAGE_iCurrent = i;
      setStageStatus(row.id, 2);
      StoryHelpScreen window(nullptr, nullptr, 139, 161);
      expectPageFits(window.mainText, lang == 1);
      if (lang == 1) {
        EXPECT_EQ(std::strchr(window.mainText + 1, '\x01'), nullptr) << "one marker";
      }
      if (window.hasSpecialPage) expectPageFits(window.specialText, lang == 1);
    }
  }
  PuzzleLANG = 0;
}

}  // namespace
