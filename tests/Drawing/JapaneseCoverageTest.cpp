/*
 * Checks the Japanese font table from two sides. One test scans the source tree for string
 * literals that begin with \x01 and looks up their three-byte characters; the other checks the
 * table's order and that its page and glyph numbers stay within the sheets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "Drawing/Font.h"
#include "JapaneseFontTable.h"
#include "support/TestPaths.h"

namespace {

// Every 3-byte unit of every Japanese text in the game's code must have a glyph: a
// unit missing from the table would draw as the missing-character box.
TEST(JapaneseCoverage, EveryJapaneseTextOfTheCodeIsInTheFontTable) {
  FontUTF8 font{};
  font.codes = PUZZLE_JAPANESE_FONT_UTF;
  font.pos = PUZZLE_JAPANESE_FONT_POS;
  font.count = PUZZLE_JAPANESE_FONT_COUNT;
  // Works on source text, so it looks for the four typed characters \x01 right after a quote. The
  // group takes the rest up to the closing quote, passing over escaped quotes.
  const std::regex literal(R"re("\\x01((?:[^"\\\n]|\\.)*)")re");
  int texts = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(qln_test::sourcePath("src"))) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string code = all.str();
    for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
      texts++;
      const std::string text = (*m)[1];
      for (size_t i = 0; i < text.size(); i++) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // Lead bytes E0 to EF open a three-byte UTF-8 character; other bytes, and a character cut
        // off by the end, are passed over.
        if (lead < 0xE0 || lead > 0xEF || i + 2 >= text.size()) continue;
        unsigned unit = (lead << 16) | (static_cast<unsigned char>(text[i + 1]) << 8) |
                        static_cast<unsigned char>(text[i + 2]);
        // The ideographic space is drawn without a table entry, so it is exempt.
        if (unit != 0xE38080) {
          EXPECT_GE(SearchHeapArray(unit, &font), 0)
              << entry.path() << ": " << std::hex << unit << " in " << text;
        }
        // Together with the loop's own step this passes the whole character.
        i += 2;
      }
    }
  }
  RecordProperty("japaneseTexts", texts);
}

TEST(JapaneseCoverage, TableIsAscendingWithGlyphsOnTheirPages) {
  // Rows of 20 glyphs on each page: page 1 has 5 rows, so its glyphs run from 0 to 99.
  const int rows[4] = {4, 5, 4, 40};
  for (int k = 0; k < PUZZLE_JAPANESE_FONT_COUNT; k++) {
    if (k > 0) {
      // Strictly less, so a code entered twice fails too.
      EXPECT_LT(PUZZLE_JAPANESE_FONT_UTF[k - 1], PUZZLE_JAPANESE_FONT_UTF[k]);
    }
    int page = PUZZLE_JAPANESE_FONT_POS[2 * k];
    int glyph = PUZZLE_JAPANESE_FONT_POS[2 * k + 1];
    // Fatal, because page is used as an index into rows below.
    ASSERT_GE(page, 0);
    ASSERT_LT(page, 4);
    EXPECT_LT(glyph, rows[page] * 20);
  }
}

}  // namespace
