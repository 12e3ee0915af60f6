#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Screens/ScreenDebug.h"

namespace {

std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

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
    std::ofstream old("debug_log.txt");
    old << "old contents";
  }
  ScreenDebug debug(10, 100, true);
  debug.log("board %d: %s\n", 2, "chain");
  EXPECT_EQ(readFile("debug_log.txt"), "board 2: chain\n");  // flushed, not only at close

  const std::string longText(2000, 'x');
  debug.log("%s", longText.c_str());
  EXPECT_EQ(readFile("debug_log.txt").size(), std::strlen("board 2: chain\n") + 1023);
}

TEST(ScreenDebugTest, TheLastMessageIsErasedEveryIntervalPlusOneFrames) {
  ScreenDebug debug(3, 100);
  debug.messages[0] = strdup("first");
  debug.messages[1] = strdup("second");
  for (int frame = 1; frame <= 100; frame++) debug.process();
  EXPECT_NE(debug.messages[1], nullptr);
  debug.process();  // frame 101
  EXPECT_EQ(debug.messages[1], nullptr);
  EXPECT_NE(debug.messages[0], nullptr);
  for (int frame = 1; frame <= 101; frame++) debug.process();
  EXPECT_EQ(debug.messages[0], nullptr);
  debug.eraseLastMessage();  // nothing left: nothing happens
}

}  // namespace
