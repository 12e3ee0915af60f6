/*
 * Checks the debug text: how line breaks are counted, what reaches the log file, and how messages
 * expire and are drawn. Message tests put strdup'd strings straight into the slots, without going
 * through the logging calls. Drawing tests use a 16-bit surface filled with one known colour, so a
 * pixel that changes shows where something was drawn.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Drawing/Font.h"
#include "Drawing/FontTables.h"
#include "Screens/ScreenDebug.h"

namespace {

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A line feed after a carriage return joins it, but not the reverse: "\n\r" gives 2 breaks where
// "\r\n" gives 1.
TEST(ScreenDebugTest, CountNewLinesTakesCrLfAsOneBreak) {
  const struct {
    const char* text;
    int breaks;
  } cases[] = {
      {"", 0}, {"abc", 0}, {"a\r\nb", 1}, {"a\n\rb", 2}, {"a\rb", 1}, {"a\nb", 1}, {"a\r\n\r\nb\n", 3}, {"\r", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenDebug::countNewLines(c.text), c.breaks) << c.text;
}

TEST(ScreenDebugTest, TheGamesInstanceLogsNothingAndCreatesNoFile) {
  ScreenDebug debug(10, 100, false);
  debug.log("Score %d\n", 10);
  debug.write("ignored %d", true, 3);
  EXPECT_FALSE(std::filesystem::exists("debug_log.txt"));
}

TEST(ScreenDebugTest, OpenLogTruncatesTheFileAndWritesEachLineAtOnce) {
  {
    // The scope closes the old file before the log opens it under the same name.
    std::ofstream old("debug_log.txt");
    old << "old contents";
  }
  ScreenDebug debug(10, 100, true);
  debug.log("board %d: %s\n", 2, "chain");
  EXPECT_EQ(readFile("debug_log.txt"), "board 2: chain\n");  // flushed, not only at close

  const std::string longText(2000, 'x');
  debug.log("%s", longText.c_str());
  // The 2000 characters are cut to 1023; with the 15 of the first line the file holds 1038 bytes.
  EXPECT_EQ(readFile("debug_log.txt").size(), std::strlen("board 2: chain\n") + 1023);
}

TEST(ScreenDebugTest, TheLastMessageIsErasedEveryIntervalPlusOneFrames) {
  ScreenDebug debug(3, 100);
  debug.messages[0] = strdup("first");
  debug.messages[1] = strdup("second");
  // With an interval of 100, the first hundred calls leave both messages, and call 101 takes the
  // one in the highest used slot.
  for (int frame = 1; frame <= 100; frame++) debug.process();
  EXPECT_NE(debug.messages[1], nullptr);
  debug.process();  // frame 101
  EXPECT_EQ(debug.messages[1], nullptr);
  EXPECT_NE(debug.messages[0], nullptr);
  for (int frame = 1; frame <= 101; frame++) debug.process();
  EXPECT_EQ(debug.messages[0], nullptr);
  debug.eraseLastMessage();  // nothing left: nothing happens
}

Uint16 pixelAt(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x];
}

class ScreenDebugDrawTest : public testing::Test {
 protected:
  void SetUp() override {
    frame = SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(frame, nullptr, 0x1234);
  }
  void TearDown() override { SDL_FreeSurface(frame); }

  // A debug font whose every glyph is a solid white cell, so a message's top row shows
  // where it was drawn.
  static Font* solidDebugFont() {
    SDL_Surface* sheet = SDL_CreateRGBSurface(SDL_SWSURFACE, 16 * 94, 16, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(sheet, nullptr, 0xFFFF);
    // The sheet is one row of 94 cells, 16 pixels wide and high, while lines advance by 12, so
    // consecutive lines overlap.
    return new Font{16, 255, &DEBUG_FONT_TABLE, 12, sheet};
  }

  SDL_Surface* frame = nullptr;
};

TEST_F(ScreenDebugDrawTest, WithoutMessagesTheFrameIsUnchanged) {
  ScreenDebug debug(10, 100, false);
  debug.draw(frame);
  for (int y = 0; y < 240; y += 3)
    for (int x = 0; x < 320; x += 3) ASSERT_EQ(pixelAt(frame, x, y), 0x1234);
  debug.setUseBackground(true);
  EXPECT_TRUE(debug.getUseBackground());
  debug.draw(frame);
  EXPECT_EQ(pixelAt(frame, 100, 100), 0);
}

TEST_F(ScreenDebugDrawTest, MessagesStackByTheirLineCountAndTheFirstGapEndsTheList) {
  ScreenDebug debug(10, 100, false);
  // The font made by the constructor is released first, since the assignment drops the last
  // pointer the test has to it.
  FreeFont(debug.debugFont);
  debug.debugFont = solidDebugFont();
  debug.messages[0] = strdup("AB\r\nCD");
  debug.messages[1] = strdup("EF\nGH");
  debug.messages[3] = strdup("never drawn");
  debug.draw(frame);
  EXPECT_EQ(pixelAt(frame, 6, 4), 0x1234);
  EXPECT_EQ(pixelAt(frame, 6, 5), 0xFFFF);   // first message at y = 5
  // The first message's second line starts at 17 and its 16-pixel cells end at row 32, so 33 still
  // shows the background.
  EXPECT_EQ(pixelAt(frame, 6, 33), 0x1234);
  EXPECT_EQ(pixelAt(frame, 6, 34), 0xFFFF);  // second at 5 + 5 + 2 lines x 12
  // Slot 2 is empty, so slot 3 is not reached. The second message's last line starts at 46 and
  // ends at row 61, which makes 62 the first row that must be unchanged.
  for (int y = 62; y < 240; y++) ASSERT_EQ(pixelAt(frame, 6, y), 0x1234) << y;  // the gap ends the list
}

}  // namespace
