// "qln_config.txt": what each kind of file text reads as, and the exact bytes that are
// written back, the way start-up reads the file and rewrites it at once.
#include "Engine/ConfigFile.h"
#include "support/NoConfigurationFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Binary mode keeps the carriage returns, which text mode would drop on Windows. A file that
// cannot be opened reads as an empty string.
std::string readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// caller goes on to parse it.
void writeFile(const char* path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The expected file is spelled out here and not built by the code under test. The scale is the
// number as written in the file, 1 to 4.
std::string canonical(int scale, const char* fullscreen, const char* language) {
  return "// Scale (Zoom) x1, x2, x3, x4 (1,2,3,4)\r\nSCALE " + std::to_string(scale) +
         "\r\n\r\n// Fullscreen (YES,NO)\r\nFULLSCREEN " + fullscreen +
         "\r\n\r\n// Language (ENGLISH,JAPANESE)\r\nLANGUAGE " + language + "\r\n";
}

// One file text and the options it must produce. The text is a std::string so that it can hold a
// NUL, and the description also becomes the test's name.
struct ReadCase {
  const char* what;
  std::string text;
  // The scale is stored one lower than it is written, so "SCALE 3" gives 2; a language of -1 means
  // ask.
  int scale, fullscreen, language;  // options 3 to 5 after reading
};

// Bad scales follow a good "SCALE 4", so the expected 0 proves a fall back to the default and not
// a line that was skipped. 4294967298 is 2 to the power 32 plus 2 and would pass as scale 2 if it
// wrapped. The 1023 letters fill one read of a line, so "SCALE 3" starts the next. The NUL text
// needs its length of 17, since a plain C string would end at the NUL.
const ReadCase READ_CASES[] = {
    {"the game's own file", canonical(3, "YES", "JAPANESE"), 2, 1, 1},
    {"key and words in any case", "scale 3\r\nFullScreen yes\r\nlanguage English\r\n", 2, 1, 0},
    {"line feeds only, no final line end", "SCALE 2\nFULLSCREEN YES\nLANGUAGE ENGLISH", 1, 1, 0},
    {"several spaces between key and value", "SCALE     4\r\n", 3, 0, -1},
    {"text after the value", "SCALE 2 times\r\nLANGUAGE JAPANESE\t# mine\r\n", 1, 0, 1},
    {"scale out of range", "SCALE 4\r\nSCALE 7\r\n", 0, 0, -1},
    {"scale not a number", "SCALE 4\r\nSCALE abc\r\n", 0, 0, -1},
    {"scale empty", "SCALE 4\r\nSCALE \r\n", 0, 0, -1},
    {"a tab alone leaves the value empty", "SCALE 4\r\nSCALE\t3\r\n", 0, 0, -1},
    {"an overlong number is out of range", "SCALE 4\r\nSCALE 4294967298\r\n", 0, 0, -1},
    {"bad full-screen value keeps the earlier one", "FULLSCREEN YES\r\nFULLSCREEN maybe\r\n", 0, 1, -1},
    {"language line without a value is ignored", "LANGUAGE JAPANESE\r\nLANGUAGE\r\n", 0, 0, 1},
    {"language with an empty value asks", "LANGUAGE JAPANESE\r\nLANGUAGE \r\n", 0, 0, -1},
    {"language ask", "LANGUAGE ENGLISH\r\nLANGUAGE ASK\r\n", 0, 0, -1},
    {"the last occurrence holds", "SCALE 2\r\nLANGUAGE ENGLISH\r\nSCALE 3\r\n", 2, 0, 0},
    {"comments, blank lines and other text", "/SCALE 4\r\n// x\r\n\r\n\nSCALE 2\r\nhello world\r\n", 1, 0, -1},
    {"a line that begins with a space", " SCALE 4\r\n", 0, 0, -1},
    {"an overlong line goes on as a further line", std::string(1023, 'x') + "SCALE 3\r\n", 2, 0, -1},
    {"an embedded NUL ends the line", std::string("SCALE 3\0SCALE 4\r\n", 17), 2, 0, -1},
};

class ConfigRead : public testing::TestWithParam<ReadCase> {};

TEST_P(ConfigRead, ReadsTheOptionsAndRewritesTheFixedForm) {
  const ReadCase& c = GetParam();
  writeFile("qln_config.txt", c.text);
  // CONFIG_Options is shared by the tests in this program, so values from an earlier case must go
  // first.
  resetConfigOptions();
  // The result says that the file was read, not that its lines were good: cases full of bad values
  // return 1 too.
  EXPECT_EQ(parseIniFile(CONFIG_Options), 1);
  EXPECT_EQ(CONFIG_Options[CONFIG_SCALE], c.scale);
  EXPECT_EQ(CONFIG_Options[CONFIG_FULLSCREEN], c.fullscreen);
  EXPECT_EQ(CONFIG_Options[CONFIG_LANGUAGE], c.language);

  ASSERT_EQ(createConfigFile(CONFIG_Options), 0);
  const char* language = c.language == 0 ? "ENGLISH" : c.language == 1 ? "JAPANESE" : "ASK";
  // The rewrite adds back the 1 that reading took off the scale.
  EXPECT_EQ(readFile("qln_config.txt"), canonical(c.scale + 1, c.fullscreen ? "YES" : "NO", language));
}

INSTANTIATE_TEST_SUITE_P(Files, ConfigRead, testing::ValuesIn(READ_CASES),
                         [](const testing::TestParamInfo<ReadCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique. "scale not a number" becomes
                           // "scalenotanumber", so two descriptions must differ in more than
                           // spaces and punctuation.
                           std::string name;
                           for (const char* p = info.param.what; *p; p++) {
                             // The cast matters because isalnum is undefined for a negative char.
                             if (std::isalnum((unsigned char)*p)) name += *p;
                           }
                           return name;
                         });

TEST(ConfigFile, MissingFileKeepsTheDefaultsAndIsWrittenWithThem) {
  resetConfigOptions();
  // The result -1 needs a working directory in which no qln_config.txt exists yet.
  EXPECT_EQ(parseIniFile(CONFIG_Options), -1);
  // In index order. The -1 entries are the options that can be left to ask, and the last three are
  // scale, full screen and language.
  const int defaults[] = {-1, 0, -1, 0, 0, -1};
  for (int i = 0; i < CONFIG_OPTION_COUNT; i++) EXPECT_EQ(CONFIG_Options[i], defaults[i]) << i;
  ASSERT_EQ(createConfigFile(CONFIG_Options), 0);
  std::string written = readFile("qln_config.txt");
  EXPECT_EQ(written, canonical(1, "NO", "ASK"));
  // A count taken apart from canonical(), with two bytes for each line end.
  EXPECT_EQ(written.size(), 140u);
  // No temporary file may stay behind after a successful write.
  EXPECT_FALSE(std::filesystem::exists("qln_config.txt.tmp"));
}

// What is no configuration under its name keeps the defaults, says why, and is replaced
// by the file the start writes.
TEST(ConfigFile, ANameThatIsNoConfigurationKeepsTheDefaults) {
  namespace fs = std::filesystem;
  for (const auto& c : qln_test::kNoConfigurationFiles) {
    SCOPED_TRACE(c.what);
    // The previous case ended with a regular file under this name, which must make way for what
    // plant() puts there.
    fs::remove("qln_config.txt");
    c.plant();
    int options[CONFIG_OPTION_COUNT];
    resetConfigOptions();
    // The defaults are copied to a local array, and both calls below work on that copy instead of
    // the shared options.
    std::memcpy(options, CONFIG_Options, sizeof options);
    // Standard output is held back so that the message can be compared whole, down to its line
    // end.
    testing::internal::CaptureStdout();
    EXPECT_EQ(parseIniFile(options), -1);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, std::string("qln_config.txt ") + c.said + ": the settings are the defaults.\n");
    EXPECT_EQ(options[CONFIG_SCALE], 0);
    EXPECT_EQ(createConfigFile(options), 0);
    // symlink_status does not follow links, so a link left under the name fails here even if it
    // leads to a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("qln_config.txt")));
  }
}

TEST(ConfigFile, OnlyFullScreenYesIsRewrittenWithTheOtherDefaults) {
  writeFile("qln_config.txt", "FULLSCREEN YES");
  resetConfigOptions();
  parseIniFile(CONFIG_Options);
  createConfigFile(CONFIG_Options);
  EXPECT_EQ(readFile("qln_config.txt"), canonical(1, "YES", "ASK"));
}

// Every written form reads back as the same options and is written again byte for byte.
TEST(ConfigFile, WrittenFileReadsBackAndRewritesIdentically) {
  // Covers the 4 * 2 * 3 = 24 combinations that the file can express.
  for (int scale = 0; scale < 4; scale++) {
    for (int fullscreen = 0; fullscreen < 2; fullscreen++) {
      for (int language = -1; language < 2; language++) {
        int options[CONFIG_OPTION_COUNT] = {-1, 0, -1, scale, fullscreen, language};
        ASSERT_EQ(createConfigFile(options), 0);
        std::string first = readFile("qln_config.txt");
        // Without the reset, options left from the round before could hide a line that was not
        // read.
        resetConfigOptions();
        ASSERT_EQ(parseIniFile(CONFIG_Options), 1);
        for (int i = 0; i < CONFIG_OPTION_COUNT; i++) EXPECT_EQ(CONFIG_Options[i], options[i]) << i;
        ASSERT_EQ(createConfigFile(CONFIG_Options), 0);
        EXPECT_EQ(readFile("qln_config.txt"), first);
      }
    }
  }
}

TEST(ConfigFile, AnyLanguageButEnglishOrJapaneseIsWrittenAsAsk) {
  // Any full-screen value but 0 is written as YES, so 7 serves here. The language 5 is neither 0
  // nor 1 and becomes ASK, and scale 1 is written as 2.
  int options[CONFIG_OPTION_COUNT] = {-1, 0, -1, 1, 7, 5};
  ASSERT_EQ(createConfigFile(options), 0);
  EXPECT_EQ(readFile("qln_config.txt"), canonical(2, "YES", "ASK"));
}

TEST(ConfigFile, AFileThatCannotBeWrittenIsLeftAsItIs) {
  std::filesystem::create_directory("qln_config.txt");
  // The file inside keeps the directory from being replaced or removed as an empty one would be.
  writeFile("qln_config.txt/keep", "x");
  int options[CONFIG_OPTION_COUNT] = {-1, 0, -1, 0, 0, -1};
  EXPECT_EQ(createConfigFile(options), -1);
  EXPECT_TRUE(std::filesystem::is_directory("qln_config.txt"));
  EXPECT_EQ(readFile("qln_config.txt/keep"), "x");
  EXPECT_FALSE(std::filesystem::exists("qln_config.txt.tmp"));
}

// The options the file never stores are still read, with their own fallbacks.
TEST(ConfigFile, HandheldOptionsAreReadButNeverWritten) {
  writeFile("qln_config.txt", "OVERCLOCK 250\r\nUSBJOY yes\r\nCOLORCORRECTION no\r\n");
  resetConfigOptions();
  parseIniFile(CONFIG_Options);
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 250);
  EXPECT_EQ(CONFIG_Options[CONFIG_USBJOY], 1);
  EXPECT_EQ(CONFIG_Options[CONFIG_COLORCORRECTION], 0);
  // Rewriting drops the three lines, so the next start finds the defaults for these options.
  createConfigFile(CONFIG_Options);
  EXPECT_EQ(readFile("qln_config.txt"), canonical(1, "NO", "ASK"));
}

// The value before the call differs from the fallback in most failing cases, which tells a reset
// from an option left alone.
struct ValueCase {
  int key;
  const char* value;
  int before, after, result;
};

TEST(ConfigFile, EachValueIsStoredOrFallsBack) {
  // The result is 0 for a stored value, -1 for a bad one and -2 for an unknown key. A bad value
  // sets most options to their default, as 301 does to the overclock, where 300 still passes; a
  // bad full-screen value leaves the option as it was.
  const ValueCase cases[] = {
      {CONFIG_OVERCLOCK, "ask", 250, -1, 0},       {CONFIG_OVERCLOCK, "200", -1, 200, 0},
      {CONFIG_OVERCLOCK, "300\r\n", -1, 300, 0},   {CONFIG_OVERCLOCK, "301", 250, -1, -1},
      {CONFIG_OVERCLOCK, "fast", 250, -1, -1},     {CONFIG_USBJOY, "No", 1, 0, 0},
      {CONFIG_USBJOY, "on", 1, 0, -1},             {CONFIG_COLORCORRECTION, "YES", -1, 1, 0},
      {CONFIG_COLORCORRECTION, "Ask", 1, -1, 0},   {CONFIG_COLORCORRECTION, "2", 1, -1, -1},
      {CONFIG_SCALE, "1", 3, 0, 0},                {CONFIG_SCALE, "0", 3, 0, -1},
      {CONFIG_SCALE, "-3", 3, 0, -1},              {CONFIG_FULLSCREEN, "no\n", 1, 0, 0},
      {CONFIG_FULLSCREEN, "", 1, 1, -1},           {CONFIG_LANGUAGE, "japanese\r", -1, 1, 0},
      {CONFIG_LANGUAGE, "FRENCH", 1, -1, -1},      {CONFIG_OPTION_COUNT, "YES", 0, 0, -2},
  };
  for (const ValueCase& c : cases) {
    // The extra slot is for the unknown key, whose index is CONFIG_OPTION_COUNT itself.
    int options[CONFIG_OPTION_COUNT + 1] = {};
    options[c.key] = c.before;
    char value[CONFIG_VALUE_SIZE];
    std::snprintf(value, sizeof value, "%s", c.value);
    EXPECT_EQ(convertResult(c.key, value, options), c.result) << c.key << " " << c.value;
    EXPECT_EQ(options[c.key], c.after) << c.key << " " << c.value;
  }
}

// Keys and values are cut to 31 characters; a cut word matches nothing.
TEST(ConfigFile, OverlongKeysAndValuesAreCut) {
  char value[CONFIG_VALUE_SIZE];
  std::string line = "LANGUAGE " + std::string(40, 'J') + "\r\n";
  EXPECT_EQ(parseLine(line.data(), value), CONFIG_LANGUAGE);
  EXPECT_EQ(std::string(value), std::string(31, 'J'));

  std::string longKey = "SCALE" + std::string(40, 'E') + " 3\r\n";
  // An unknown key must leave the caller's buffer alone, which this marker text shows. The cut key
  // still has its extra letters, so it must not pass as SCALE.
  std::snprintf(value, sizeof value, "%s", "untouched");
  EXPECT_EQ(parseLine(longKey.data(), value), CONFIG_OPTION_COUNT);
  EXPECT_STREQ(value, "untouched");
}

}  // namespace
