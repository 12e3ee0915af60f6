// The tutorial's compiled scripts and menu: every text fits the speech window or the
// menu's page, every Japanese character has a glyph, and the sections match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drawing/Font.h"
#include "Drawing/FontTables.h"
#include "JapaneseFontTable.h"
#include "Screens/Tutorial/TutorialScripts.h"

namespace {

// The window's text starts 70 pixels in (67 for Japanese) and has three lines before
// its bottom edge; the window is 288 wide with a 4-pixel rim.
const int WINDOW_W = 288, RIM = 4, LINES = 3;
// The menu's lines start 30 pixels in on a page of 256 with its scroll marks at the right.
const int PAGE_W = 256, PAGE_LINE_X = 30, PAGE_MARKS = 16;
// The Japanese font's cell and the pen's step after it.
const int JAPANESE_ADVANCE = 12 + 1;

struct Measured {
  int lines = 0;
  int widest = 0;
};

// Lines and the widest line of a text as the window's fonts draw it.
Measured measure(const char* text) {
  Measured m;
  if (text[0] == '\x01') {
    // 3-byte units; line breaks and palette escapes take no room
    int units = 0;
    m.lines = 1;
    for (const char* p = text + 1; p[0] && p[1] && p[2]; p += 3) {
      if (p[0] == '\n') {
        m.lines++;
        units = 0;
      } else if (p[0] != '`') {
        m.widest = std::max(m.widest, ++units * JAPANESE_ADVANCE);
      }
    }
    return m;
  }
  Font font{16, 255, &PUZZLE_FONT_TABLE, 14, nullptr};
  std::string s = text;
  size_t start = 0;
  while (true) {
    m.lines++;
    m.widest = std::max(m.widest, GetStringWidth(s.c_str() + start, nullptr, &font));
    size_t nl = s.find('\n', start);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return m;
}

std::vector<const TutorialScript*> scripts() {
  std::vector<const TutorialScript*> all = {&tutorialGreeting};
  for (const TutorialScript& s : tutorialLessons) all.push_back(&s);
  return all;
}

TEST(TutorialScripts, EveryTextFitsTheSpeechWindow) {
  int texts = 0;
  for (const TutorialScript* script : scripts()) {
    for (int i = 0; i < script->count; i++) {
      const TutorialAction& a = script->actions[i];
      if (a.type != TUTORIAL_TEXT) continue;
      texts++;
      const bool japanese = a.a[0] == '\x01';
      const Measured m = measure(a.a);
      EXPECT_LE(m.lines, LINES) << a.a;
      EXPECT_LE(m.widest, WINDOW_W - (japanese ? 67 : 70) - RIM) << a.a;
    }
  }
  EXPECT_GT(texts, 100);
}

TEST(TutorialScripts, EveryJapaneseCharacterHasAGlyph) {
  FontUTF8 font{};
  font.codes = PUZZLE_JAPANESE_FONT_UTF;
  font.pos = PUZZLE_JAPANESE_FONT_POS;
  font.count = PUZZLE_JAPANESE_FONT_COUNT;
  std::vector<const char*> texts;
  for (const TutorialScript* script : scripts())
    for (int i = 0; i < script->count; i++)
      if (script->actions[i].type == TUTORIAL_TEXT && script->actions[i].a[0] == '\x01') texts.push_back(script->actions[i].a);
  for (int k = 0; k < tutorialMenu[1].count; k++) texts.push_back(tutorialMenu[1].options[k].text);
  for (const char* text : texts) {
    ASSERT_EQ(text[0], '\x01');
    for (const char* p = text + 1; p[0] && p[1] && p[2]; p += 3) {
      if (p[0] == '\n' || p[0] == '`') continue;
      const unsigned unit = static_cast<unsigned char>(p[0]) << 16 | static_cast<unsigned char>(p[1]) << 8 |
                            static_cast<unsigned char>(p[2]);
      if (unit == IDEOGRAPHIC_SPACE) continue;
      EXPECT_GE(SearchHeapArray(unit, &font), 0) << std::hex << unit << " in " << text + 1;
    }
  }
}

TEST(TutorialScripts, EachScriptHasTwoSectionsOfOneLength) {
  for (const TutorialScript* script : scripts()) {
    std::vector<int> ends;
    for (int i = 0; i < script->count; i++)
      if (script->actions[i].type == TUTORIAL_END) ends.push_back(i);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[1], script->count - 1);
    EXPECT_EQ(ends[0] + 1, script->count / 2);
  }
  EXPECT_EQ(tutorialGreeting.count, 12);
}

TEST(TutorialScripts, TheMenuOffersTheNineLessonsAndTheWayBackOnBothPages) {
  for (int page = 0; page < 2; page++) {
    const Menu& m = tutorialMenu[page];
    ASSERT_EQ(m.count, 10);
    EXPECT_EQ(m.parent, -1);
    for (int k = 0; k < m.count; k++) {
      EXPECT_EQ(m.options[k].kind, MENU_ACCEPT);
      EXPECT_EQ(m.options[k].value, k < 9 ? k : -1);
      EXPECT_EQ(m.options[k].lineHeight, 15);
      const Measured w = measure(m.options[k].text);
      EXPECT_EQ(w.lines, 1);
      EXPECT_LE(w.widest, PAGE_W - PAGE_LINE_X - PAGE_MARKS) << m.options[k].text;
    }
  }
  EXPECT_STREQ(tutorialMenu[0].options[0].text, "1. Gameplay basics");
  EXPECT_STREQ(tutorialMenu[0].options[9].text, "   Back to menu");
}

}  // namespace
