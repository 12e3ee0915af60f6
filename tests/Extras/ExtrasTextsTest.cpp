// The texts of the shop, the museum and the making-of: every one within its lines,
// every Japanese character in the Japanese font, and the texts that quote a figure
// quoting the one the rules use.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/Font.h"
#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/MuseumEntries.h"
#include "Extras/PointPurse.h"
#include "Extras/ShopCatalogue.h"
#include "JapaneseFontTable.h"
#include "support/BuiltArchiveFixture.h"

namespace {

// There is at least one line: an empty text gives a single empty one, and a line feed at the end
// adds another, which expectEnglish rejects.
std::vector<std::string> linesOf(const char* text) {
  std::vector<std::string> lines(1);
  for (const char* p = text; *p; p++) {
    if (*p == '\n') {
      lines.emplace_back();
    } else {
      lines.back() += *p;
    }
  }
  return lines;
}

// The lines of a Japanese text after its marker: 3-byte units, a line feed among them.
std::vector<std::string> japaneseLinesOf(const char* text) {
  std::vector<std::string> lines(1);
  // Skips the one-byte marker, so that the units start at 0 and every offset below is a multiple
  // of three.
  const std::string units = text + 1;
  EXPECT_EQ(units.size() % 3, 0u) << "3-byte units only: " << units;
  for (size_t k = 0; k + 3 <= units.size(); k += 3) {
    // A line feed is written three times to fill a unit; a single one would put all later
    // characters out of step.
    if (units.compare(k, 3, "\n\n\n") == 0) {
      lines.emplace_back();
    } else {
      lines.back() += units.substr(k, 3);
    }
  }
  return lines;
}

// A Japanese text: within its lines and every unit with a glyph.
void expectDrawableJapanese(const char* text, size_t widest, size_t lines) {
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text[0], '\x01') << text;
  // Looking up a glyph needs only these tables, so no font image has to be loaded.
  FontUTF8 font{};
  font.codes = PUZZLE_JAPANESE_FONT_UTF;
  font.pos = PUZZLE_JAPANESE_FONT_POS;
  font.count = PUZZLE_JAPANESE_FONT_COUNT;
  const std::vector<std::string> all = japaneseLinesOf(text);
  EXPECT_EQ(all.size(), lines) << text + 1;
  for (const std::string& line : all) {
    EXPECT_LE(line.size() / 3, widest) << line;
    for (size_t k = 0; k < line.size(); k += 3) {
      const auto* u = reinterpret_cast<const unsigned char*>(line.data() + k);
      // The three UTF-8 bytes are packed with the first one highest: the full-width zero, EF BC
      // 90, becomes 0xEFBC90.
      const unsigned unit = (u[0] << 16) | (u[1] << 8) | u[2];
      if (unit == 0xE38080) continue;  // the ideographic space is drawn without a glyph
      EXPECT_GE(SearchHeapArray(unit, &font), 0) << std::hex << unit << " in " << line;
    }
  }
}

void expectEnglish(const char* text, size_t widest, size_t lines) {
  const std::vector<std::string> all = linesOf(text);
  EXPECT_EQ(all.size(), lines) << text;
  for (const std::string& line : all) {
    // Counts bytes, which equals characters as long as the English text is plain ASCII.
    EXPECT_LE(line.size(), widest) << line;
    EXPECT_GT(line.size(), 0u) << text;
  }
}

std::vector<const ShopItem*> allItems() {
  std::vector<const ShopItem*> items;
  // The loop variable has to be a reference; the address of a copy would dangle once the loop
  // moves on.
  for (const ShopItem& item : shop_CollectItems) items.push_back(&item);
  for (const ShopItem& item : shop_MuseumItems) items.push_back(&item);
  return items;
}

// The limits here are characters per line and exact line counts; the width in pixels is checked
// with the loaded fonts in ExtrasTextsDrawn.
TEST(ExtrasTexts, ShopDescriptionsKeepToTheirLinesInBothLanguages) {
  for (const ShopItem* item : allItems()) {
    SCOPED_TRACE(item->nameEN);
    expectEnglish(item->shortDescEN, 46, 2);
    expectEnglish(item->longDescEN, 43, 5);
    expectDrawableJapanese(item->nameJP, 10, 1);
    expectDrawableJapanese(item->shortDescJP, 20, 2);
    expectDrawableJapanese(item->longDescJP, 17, 5);
  }
}

TEST(ExtrasTexts, MuseumAndMakingOfTextsAreDrawableInJapanese) {
  for (const MuseumItem* table : {museum_Biography, museum_History, museum_Gallery}) {
    // In the list above the arrays have become pointers and lost their length, so the address
    // picks the function that gives the count.
    const int count = table == museum_Biography ? sizeof_Biography()
                      : table == museum_History ? sizeof_History()
                                                : sizeof_Gallery();
    for (int i = 0; i < count; i++) {
      SCOPED_TRACE(table[i].titleEN);
      expectDrawableJapanese(table[i].titleJP, 13, 1);
    }
  }
  for (const char* about : {desc_Biography_JPN, desc_History_JPN, desc_Gallery_JPN}) {
    expectDrawableJapanese(about, 20, 2);
  }
  for (const MakingOfEntry& entry : Entries) {
    SCOPED_TRACE(entry.titleEN);
    expectDrawableJapanese(entry.titleJP, 16, 1);
    expectDrawableJapanese(entry.conditionJP, 16, 1);
  }
}

// Line feeds become spaces so that a phrase broken across two lines is still found.
std::string oneLine(const char* text) {
  std::string out = text;
  for (char& c : out) c = c == '\n' ? ' ' : c;
  return out;
}

// Japanese texts hold 3-byte units only, so figures have to be in full-width digits: 14 becomes
// １４. The number must not be negative, as a minus sign would index outside the table.
std::string fullWidth(int n) {
  static const char* const digits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  const std::string plain = std::to_string(n);
  std::string out;
  for (char c : plain) out += digits[c - '0'];
  return out;
}

TEST(ExtrasTexts, EachWalletTellsTheCapItGives) {
  for (int item : {0, 3, 11, 23}) {
    // Cleared on each pass so that the cap comes from this wallet alone and not from one set
    // earlier in the loop.
    playerInfo->ownedCollectItems = 0;
    SHOP_SetItemStatus(item, 1);
    const int cap = SHOP_WalletCap();
    const ShopItem& wallet = shop_CollectItems[item];
    // The spaces keep 500 from being found inside 5000. They also mean that the text must not put
    // punctuation right after the figure.
    const std::string figure = " " + std::to_string(cap) + " ";
    EXPECT_NE(oneLine(wallet.shortDescEN).find(figure), std::string::npos) << wallet.shortDescEN;
    EXPECT_NE(oneLine(wallet.longDescEN).find(figure), std::string::npos) << wallet.longDescEN;
    // The Japanese text is searched with its line feeds in place, so the figure has to stand
    // unbroken on one line.
    EXPECT_NE(std::string(wallet.shortDescJP).find(fullWidth(cap)), std::string::npos) << wallet.shortDescJP;
    EXPECT_NE(std::string(wallet.longDescJP).find(fullWidth(cap)), std::string::npos) << wallet.longDescJP;
  }
}

TEST(ExtrasTexts, EachSlidePackNamesTheSlidesItExplains) {
  for (int s = 0; s < MAKING_OF_SECTIONS; s++) {
    const ShopItem& pack = shop_CollectItems[MOF_SectionPack(s)];
    EXPECT_EQ(std::string(pack.nameEN), "Slide Pack No. " + std::to_string(s + 1));
    // The first section has four slides, 1 to 4, and each later one five: s = 2 gives 10 to 14.
    const int first = s == 0 ? 1 : 5 * s, last = 5 * s + 4;
    const std::string range = "slides " + std::to_string(first) + " through " + std::to_string(last);
    EXPECT_NE(oneLine(pack.shortDescEN).find(range), std::string::npos) << pack.shortDescEN;
    EXPECT_NE(oneLine(pack.longDescEN).find(range), std::string::npos) << pack.longDescEN;
    const std::string rangeJP = "スライド" + fullWidth(first) + "から" + fullWidth(last);
    EXPECT_NE(std::string(pack.shortDescJP).find(rangeJP), std::string::npos) << pack.shortDescJP;
    EXPECT_NE(std::string(pack.longDescJP).find(rangeJP), std::string::npos) << pack.longDescJP;
  }
}

// Measuring text needs the fonts themselves, not just their code tables, so these checks run on
// the built archive's fixture.
class ExtrasTextsDrawn : public qln_test::BuiltArchiveTest {};

// The short description stands under the shop list from x 26 with as much room on the
// right; the long one in the 240-pixel item window with 9 pixels on each side.
TEST_F(ExtrasTextsDrawn, ShopDescriptionsFitTheirPlacesInTheirFonts) {
  initGameScreenSprites();
  // Asserted rather than expected, since the measurements below have no meaning without the fonts.
  ASSERT_NE(puzzleFontBlack, nullptr);
  ASSERT_NE(japaneseFont, nullptr);
  // 268 and 222 pixels. Letters can differ in width, so a line within its character limit may
  // still be too wide.
  const int shortRoom = 320 - 2 * 26, longRoom = 240 - 2 * 9;
  for (const ShopItem* item : allItems()) {
    for (const auto& [text, room] : {std::pair<const char*, int>{item->shortDescEN, shortRoom},
                                     std::pair<const char*, int>{item->longDescEN, longRoom}}) {
      for (const std::string& line : linesOf(text)) {
        EXPECT_LE(GetStringWidth(line.c_str(), nullptr, puzzleFontBlack), room) << item->nameEN << ": " << line;
      }
    }
    for (const auto& [text, room] : {std::pair<const char*, int>{item->shortDescJP, shortRoom},
                                     std::pair<const char*, int>{item->longDescJP, longRoom}}) {
      // Splitting also removes the marker byte, so only characters that are drawn are measured.
      for (const std::string& line : japaneseLinesOf(text)) {
        EXPECT_LE(GetStringWidthUTF(line.c_str(), nullptr, japaneseFont), room) << item->nameEN << ": " << line;
      }
    }
  }
}

}  // namespace
