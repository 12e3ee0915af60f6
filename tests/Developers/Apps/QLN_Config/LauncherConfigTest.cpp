// The launcher's reading of "qln_config.txt" field by field, and its writing through the
// game's writer: what each file text selects, and what Run then writes.
#include "LauncherConfig.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Engine/ConfigFile.h"
#include "support/ChildExit.h"
#include "support/NoConfigurationFiles.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string eightLines(int scale, const char* fullscreen, const std::string& language) {
  return "// Scale (Zoom) x1, x2, x3, x4 (1,2,3,4)\r\nSCALE " + std::to_string(scale) +
         "\r\n\r\n// Fullscreen (YES,NO)\r\nFULLSCREEN " + fullscreen +
         "\r\n\r\n// Language (ENGLISH,JAPANESE)\r\nLANGUAGE " + language + "\r\n";
}

struct ReadCase {
  const char* what;
  const char* text;  // NULL: no file
  int scaleItem;
  bool fullscreen;
  const char* language;
};

// "SCALE 2" first shows which lines leave the selection as it was.
const ReadCase READ_CASES[] = {
    {"no file", nullptr, 0, false, "ASK"},
    {"the game's file", "// Scale (Zoom) x1, x2, x3, x4 (1,2,3,4)\r\nSCALE 3\r\n\r\n// Fullscreen (YES,NO)\r\n"
                        "FULLSCREEN YES\r\n\r\n// Language (ENGLISH,JAPANESE)\r\nLANGUAGE JAPANESE\r\n",
     2, true, "JAPANESE"},
    {"scale 3 in lower case", "scale 3\r\n", 2, false, "ASK"},
    {"scale 0", "SCALE 2\r\nSCALE 0\r\n", 1, false, "ASK"},
    {"scale 7", "SCALE 2\r\nSCALE 7\r\n", 1, false, "ASK"},
    {"scale x", "SCALE 2\r\nSCALE x\r\n", 1, false, "ASK"},
    {"scale alone", "SCALE 2\r\nSCALE\r\n", 1, false, "ASK"},
    {"scale with two blanks", "SCALE 2\r\nSCALE  3\r\n", 1, false, "ASK"},
    {"scale with a blank after it", "SCALE 4 \r\n", 3, false, "ASK"},
    {"fullscreen yes in lower case", "FULLSCREEN yes\r\n", 0, false, "ASK"},
    {"fullscreen YES", "FULLSCREEN YES\r\n", 0, true, "ASK"},
    {"fullscreen NO keeps an earlier YES", "FULLSCREEN YES\r\nFULLSCREEN NO\r\n", 0, true, "ASK"},
    {"language JAPANESE", "LANGUAGE JAPANESE\r\n", 0, false, "JAPANESE"},
    {"language as written", "language japanese\r\n", 0, false, "japanese"},
    {"language alone", "LANGUAGE\r\n", 0, false, "ASK"},
    {"comma pieces with leading blanks", "SCALE 2,   FULLSCREEN YES,LANGUAGE ENGLISH\r\n", 1, true, "ENGLISH"},
    {"comments", "/SCALE 4\r\n// FULLSCREEN YES\r\n", 0, false, "ASK"},
    {"the first key word counts", "FULLSCREEN YES SCALE\r\nLANGUAGE 3 SCALE\r\n", 2, false, "ASK"},
    {"line feeds only and no last line end", "SCALE 2\nLANGUAGE ENGLISH", 1, false, "ENGLISH"},
};

class LauncherRead : public testing::TestWithParam<ReadCase> {};

TEST_P(LauncherRead, SelectsWhatTheFileSaysAndRunWritesIt) {
  const ReadCase& c = GetParam();
  if (c.text != nullptr) std::ofstream("qln_config.txt", std::ios::binary) << c.text;
  LauncherChoices choices;
  readLauncherConfig("qln_config.txt", choices);
  EXPECT_EQ(choices.scaleItem, c.scaleItem);
  EXPECT_EQ(choices.fullscreen, c.fullscreen);
  EXPECT_EQ(choices.language, c.language);

  ASSERT_TRUE(writeLauncherConfig("qln_config.txt", choices));
  EXPECT_EQ(readFile("qln_config.txt"), eightLines(c.scaleItem + 1, c.fullscreen ? "YES" : "NO", c.language));
}

INSTANTIATE_TEST_SUITE_P(Files, LauncherRead, testing::ValuesIn(READ_CASES),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                           std::string name;
                           for (const char* p = info.param.what; *p; p++) {
                             if (std::isalnum((unsigned char)*p)) name += *p;
                           }
                           return name;
                         });

// Whatever the game writes, the launcher reads back and, with the same choices, writes
// again byte for byte.
TEST(LauncherConfig, TheGamesFileIsWrittenAgainByteForByte) {
  for (int scale = 0; scale < 4; scale++) {
    for (int fullscreen = 0; fullscreen < 2; fullscreen++) {
      for (int language = -1; language < 2; language++) {
        int options[CONFIG_OPTION_COUNT] = {-1, 0, -1, scale, fullscreen, language};
        ASSERT_EQ(createConfigFile(options), 0);
        const std::string game = readFile("qln_config.txt");
        LauncherChoices choices;
        readLauncherConfig("qln_config.txt", choices);
        ASSERT_TRUE(writeLauncherConfig("qln_config.txt", choices));
        EXPECT_EQ(readFile("qln_config.txt"), game) << scale << " " << fullscreen << " " << language;
      }
    }
  }
}

TEST(LauncherConfig, AnUnreadableFileKeepsTheChoices) {
  std::filesystem::create_directory("qln_config.txt");
  LauncherChoices choices;
  choices.scaleItem = 2;
  readLauncherConfig("qln_config.txt", choices);
  EXPECT_EQ(choices.scaleItem, 2);
  EXPECT_EQ(choices.language, "ASK");
  EXPECT_FALSE(writeLauncherConfig("qln_config.txt", choices));
  EXPECT_TRUE(std::filesystem::is_directory("qln_config.txt"));
}

// Reads the file in a child process that must end within the time: a read that waits
// for ever fails here instead of holding the whole test program. The child's exit
// status (0 when the choices read are `expected`), or -1 when it was still reading.
int readInChildWithin(std::chrono::seconds limit, const LauncherChoices& start, const LauncherChoices& expected) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = fork();
  if (child == 0) {
    LauncherChoices choices = start;
    readLauncherConfig("qln_config.txt", choices);
    const bool same = choices.scaleItem == expected.scaleItem && choices.fullscreen == expected.fullscreen &&
                      choices.language == expected.language;
    _exit(same ? 0 : 1);
  }
  return qln_test::exitStatusWithin(child, limit);
}

// What no configuration can be under its name is refused at once as the game refuses
// it: the choices stay, and the launcher says why.
TEST(LauncherConfig, ANameThatIsNoConfigurationIsRefusedAtOnce) {
  LauncherChoices chosen;
  chosen.scaleItem = 1;
  for (const auto& c : qln_test::kNoConfigurationFiles) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("qln_config.txt");
    c.plant();
    testing::internal::CaptureStdout();
    EXPECT_EQ(readInChildWithin(std::chrono::seconds(5), chosen, chosen), 0);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, std::string("qln_config.txt ") + c.said + ": the settings are the defaults.\n");
  }
}

}  // namespace
