// The typewriter with the game's own dialogue fonts: what it shows after each step, when
// it sounds, and that it never types past the end of a text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Drawing/TextAnimation.h"
#include "support/BuiltArchiveFixture.h"

namespace {

// Japanese units: hiragana a, i, u, e, the ideographic space.
#define JA_A "\xE3\x81\x82"
#define JA_I "\xE3\x81\x84"
#define JA_U "\xE3\x81\x86"
#define JA_E "\xE3\x81\x88"
#define JA_BLANK "\xE3\x80\x80"

class TypewriterTest : public qln_test::BuiltArchiveTest {
 protected:
  void SetUp() override {
    BuiltArchiveTest::SetUp();
    font = CreatePuzzleBlackFontPalette();
    savedJapanese = japaneseFont;
    japaneseFont = CreateJapaneseFont();
    drawn = CreateBuffer(320, 48);
    expected = CreateBuffer(320, 48);
  }
  void TearDown() override {
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
    FreeFont(japaneseFont);
    japaneseFont = savedJapanese;
    FreeFont(font);
    BuiltArchiveTest::TearDown();
  }

  // The sound counter is shared by every text: bring it to a multiple of 3.
  void syncSoundCounter() {
    TextAnimation t("AA", nullptr, font, 0, 0);
    t.setTypewriterAnimation(1);
    for (int n = 0; n < 3 && !t.draw(drawn); n++) {
    }
    t.draw(drawn);
    t.draw(drawn);
  }

  // One frame a letter as the dialogue boxes run it (draw, then step): "x" for a frame
  // that sounded, "." for one that did not.
  std::string soundsOf(const char* text, int frames) {
    TextAnimation t(text, nullptr, font, 0, 0);
    t.setTypewriterAnimation(1);
    std::string out;
    for (int f = 0; f < frames; f++) {
      out += t.draw(drawn) ? 'x' : '.';
      t.step();
    }
    return out;
  }

  bool samePictures() {
    for (int y = 0; y < drawn->h; y++)
      for (int x = 0; x < drawn->w; x++)
        if (GetPixel(drawn, x, y) != GetPixel(expected, x, y)) return false;
    return true;
  }

  Font* font = nullptr;
  FontUTF8* savedJapanese = nullptr;
  SDL_Surface* drawn = nullptr;
  SDL_Surface* expected = nullptr;
};

TEST_F(TypewriterTest, SoundsEveryThirdCountedFrameAndBlanksNeitherSoundNorCount) {
  struct Case {
    const char* text;
    const char* sounds;
  } cases[] = {
      {"ABCD", "x..x."},
      {"AB D", "x...."},  // the blank does not count, so D's frame is the third counted one
      {"", "....."},      // finished at once: never a sound
      {"\nAB", "x.."},
      {"\r\nAB", "x.."},
      {"\x01" JA_A JA_I JA_U JA_E, "x..x."},
      {"\x01" JA_A JA_BLANK JA_I JA_U, "x...."},
  };
  for (const Case& c : cases) {
    syncSoundCounter();
    EXPECT_EQ(soundsOf(c.text, static_cast<int>(std::strlen(c.sounds))), c.sounds) << c.text;
  }
}

TEST_F(TypewriterTest, SoundPhaseCarriesOverToTheNextText) {
  syncSoundCounter();
  // The frame after "AB" has finished still counts; "CD" picks up the phase from there.
  EXPECT_EQ(soundsOf("AB", 3) + soundsOf("CD", 3), "x..x..");
}

TEST_F(TypewriterTest, ShowsOneMoreLetterPerStepAndPassesOverEscapesAtOnce) {
  struct Case {
    const char* text;
    std::vector<int> positions;  // pos after setting the typewriter, then after each step
  } cases[] = {
      {"AB D", {0, 1, 2, 3, 4, 4}},
      {"\nA", {1, 2, 2}},
      {"A\r\nB", {0, 3, 4}},
      {"A`02`B", {0, 5, 6}},     // a palette escape is passed over
      {"A$(001)B", {0, 1, 7, 8}},  // an inline image is one letter
      {"\x01" JA_A "\n\n\n" JA_I, {0, 2, 3}},  // a Japanese line break is passed over
      {"\x01" JA_A "`02" JA_I, {0, 2, 3}},
  };
  for (const Case& c : cases) {
    TextAnimation t(c.text, nullptr, font, 4, 6);
    t.setTypewriterAnimation(1);
    for (size_t k = 0; k < c.positions.size(); k++) {
      EXPECT_EQ(t.pos, c.positions[k]) << c.text << " after " << k << " steps";
      SDL_FillRect(drawn, nullptr, 0);
      SDL_FillRect(expected, nullptr, 0);
      t.draw(drawn);
      int x = 4, y = 6;
      if (t.utf)
        DrawSubstringUTF(c.text, 0, t.pos, japaneseFont, &x, &y, expected, 255, nullptr);
      else
        DrawSubstring(c.text, 0, t.pos, font, &x, &y, expected, nullptr);
      EXPECT_TRUE(samePictures()) << c.text << " after " << k << " steps";
      t.step();
    }
    EXPECT_TRUE(t.finished()) << c.text;
  }
}

TEST_F(TypewriterTest, NeverTypesPastTheEndWhateverEscapeIsCutShort) {
  const char* texts[] = {"", "AB`", "AB`0", "AB`02", "AB$", "AB$(", "AB$(00", "AB$(001",
                         "\x01", "\x01" JA_A "\xE3", "\x01" JA_A "\xE3\x81", "\x01" JA_A "`0"};
  for (const char* text : texts) {
    TextAnimation t(text, nullptr, font, 0, 0);
    t.setTypewriterAnimation(1);
    const int units = t.utf ? static_cast<int>(std::strlen(text) - 1) / 3 : static_cast<int>(std::strlen(text));
    for (int f = 0; f < 40; f++) {
      t.draw(drawn);
      t.step();
      ASSERT_LE(t.pos, units) << text;
    }
    EXPECT_TRUE(t.finished()) << text;
  }
}

TEST_F(TypewriterTest, SlowerTypingHoldsEachLetterAndRestartingBeginsAgain) {
  TextAnimation t("ABC", nullptr, font, 0, 0);
  t.setTypewriterAnimation(3);
  std::vector<int> seen;
  for (int f = 0; f < 9; f++) {
    t.step();
    seen.push_back(t.pos);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
  t.setTypewriterAnimation(1);
  EXPECT_EQ(t.pos, 0);
  EXPECT_FALSE(t.finished());
}

TEST_F(TypewriterTest, ModesTheGameDoesNotUseEndAsTheirTypesSay) {
  TextAnimation fade("AB", nullptr, font, 0, 0);
  fade.setFadeInAnimation(4, TEXT_ALIGN_CENTER);
  for (int f = 0; f < 3; f++) fade.step();
  EXPECT_FALSE(fade.finished());
  fade.step();
  EXPECT_TRUE(fade.finished());
  EXPECT_FALSE(fade.draw(drawn));

  TextAnimation still("AB", nullptr, font, 0, 0);
  still.setNoAnimation(TEXT_ALIGN_RIGHT);
  EXPECT_TRUE(still.finished());

  TextAnimation newest("AB", nullptr, font, 0, 0);
  newest.setTypewriterAlphaAnimation(2);
  for (int f = 0; f < 4; f++) {
    EXPECT_FALSE(newest.finished());
    newest.draw(drawn);
    newest.step();
  }
  EXPECT_TRUE(newest.finished());

  TextAnimation ahead("AB\nCD", nullptr, font, 0, 0);
  ahead.setTypewriterAdvanceAlphaAnimation(1, 3);
  ASSERT_NE(ahead.windowPos, nullptr);
  EXPECT_EQ(std::vector<int>(ahead.windowPos, ahead.windowPos + 3), (std::vector<int>{0, 1, -1}));
  for (int f = 0; f < 10; f++) {
    ahead.draw(drawn);
    ahead.step();
  }
  EXPECT_EQ(ahead.windowPos, nullptr);  // freed at the end of the text
  EXPECT_EQ(ahead.pos, 5);
}

}  // namespace
