/*
 * Reads and writes the text file of start-up options. parseIniFile goes through it line by line:
 * parseLine finds the key and cuts out the value, and convertResult turns that value into an int
 * in the caller's array. Writing builds the whole text in memory before writeFileReplacing gets
 * it. An option without a line in the file keeps what the array already held, so a caller who
 * wants defaults runs resetConfigOptions first.
 */
#include "Engine/ConfigFile.h"

#include <strings.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FileReplace.h"
#include "ReadableFile.h"

int CONFIG_Options[CONFIG_OPTION_COUNT];
int PuzzleLANG = -1;

int languageIndex() { return PuzzleLANG == 1 ? 1 : 0; }

namespace {

const char* const CONFIG_FILE = "qln_config.txt";
// The order must match the CONFIG_ enum, because parseLine returns the position in this table as
// the key; DEFAULTS is indexed the same way.
const char* const KEY_NAMES[CONFIG_OPTION_COUNT] = {"OVERCLOCK", "USBJOY", "COLORCORRECTION",
                                                    "SCALE",     "FULLSCREEN", "LANGUAGE"};
const int DEFAULTS[CONFIG_OPTION_COUNT] = {-1, 0, -1, 0, 0, -1};
// The file the game writes is some 200 bytes; one this large is not a configuration.
constexpr long long CONFIG_FILE_LIMIT = 8192;
// One line read at a time, as 1023 characters at most; the rest comes as a further line.
constexpr int LINE_SIZE = 1024;
constexpr int WORD_LIMIT = CONFIG_VALUE_SIZE - 1;

bool is(const char* value, const char* word) { return strcasecmp(value, word) == 0; }

// The leading decimal number of the value, as atoi reads it; false when it does not fit
// an int, so an overlong number never counts as being in range.
bool leadingNumber(const char* value, int* number) {
  // strtol reports an overflow through errno but never clears it, so an old ERANGE would reject a
  // good number. Text without digits reads as 0, which both ranges used below exclude, and "2x"
  // reads as 2.
  errno = 0;
  long n = std::strtol(value, nullptr, 10);
  if (errno == ERANGE || n < INT_MIN || n > INT_MAX) return false;
  *number = (int)n;
  return true;
}

// Stores 1 for YES and 0 for NO; false, storing nothing, for any other value.
bool readYesNo(const char* value, int* option) {
  if (!is(value, "YES") && !is(value, "NO")) return false;
  *option = is(value, "YES") ? 1 : 0;
  return true;
}

bool numberInRange(const char* value, int low, int high, int* number) {
  return leadingNumber(value, number) && *number >= low && *number <= high;
}

// Copies at most WORD_LIMIT characters of text and terminates the copy.
void copyWord(char* dst, const char* text, int length) {
  // The 31 characters and the terminator exactly fill a buffer of CONFIG_VALUE_SIZE.
  if (length > WORD_LIMIT) length = WORD_LIMIT;
  std::memcpy(dst, text, (size_t)length);
  dst[length] = '\0';
}

}  // namespace

void resetConfigOptions() {
  for (int i = 0; i < CONFIG_OPTION_COUNT; i++) CONFIG_Options[i] = DEFAULTS[i];
}

// A line end is not a separator here, so the last word of a line keeps its CR LF until
// convertResult cuts it off.
int findWord(char* text) { return (int)std::strcspn(text, " \t"); }

int parseLine(char* line, char* value) {
  char key[CONFIG_VALUE_SIZE];
  int keyLength = findWord(line);
  copyWord(key, line, keyLength);
  char* rest = line + keyLength;
  while (*rest == ' ') rest++;
  for (int i = 0; i < CONFIG_OPTION_COUNT; i++) {
    if (is(key, KEY_NAMES[i])) {
      copyWord(value, rest, findWord(rest));
      return i;
    }
  }
  return CONFIG_OPTION_COUNT;
}

int convertResult(int key, char* value, int* options) {
  value[std::strcspn(value, "\r\n")] = '\0';
  int n;
  switch (key) {
    case CONFIG_OVERCLOCK:
      // ASK and an unusable value both store -1; only the return value tells them apart.
      if (is(value, "ASK")) {
        options[key] = -1;
      } else if (numberInRange(value, 200, 300, &n)) {
        options[key] = n;
      } else {
        options[key] = -1;
        return -1;
      }
      return 0;
    case CONFIG_USBJOY:
      if (readYesNo(value, &options[key])) return 0;
      options[key] = 0;
      return -1;
    case CONFIG_COLORCORRECTION:
      if (readYesNo(value, &options[key])) return 0;
      options[key] = -1;
      return is(value, "ASK") ? 0 : -1;
    case CONFIG_SCALE:
      if (numberInRange(value, 1, 4, &n)) {
        // SCALE 3 is stored as 2, and createConfigFile adds the 1 back when writing.
        options[key] = n - 1;
        return 0;
      }
      options[key] = 0;
      return -1;
    case CONFIG_FULLSCREEN:
      // An unreadable value keeps what an earlier line set.
      return readYesNo(value, &options[key]) ? 0 : -1;
    case CONFIG_LANGUAGE:
      if (is(value, "ENGLISH") || is(value, "JAPANESE")) {
        options[key] = is(value, "JAPANESE") ? 1 : 0;
        return 0;
      }
      options[key] = -1;
      return is(value, "ASK") ? 0 : -1;
    default:
      return -2;
  }
}

FILE* openConfigForReading(const char* path) {
  const OpenedFile opened = openRegularFile(path, CONFIG_FILE_LIMIT);
  // Only these two refusals are reported; any other failure to open, such as a missing file,
  // passes without a message.
  if (opened.refusal == ReadRefusal::NotRegular || opened.refusal == ReadRefusal::TooLarge) {
    std::printf("%s %s: the settings are the defaults.\n", path, refusalReason(opened, CONFIG_FILE_LIMIT).c_str());
    std::fflush(stdout);
  }
  return opened.fp;
}

int parseIniFile(int* options) {
  FILE* fp = openConfigForReading(CONFIG_FILE);
  if (fp == nullptr) return -1;
  char line[LINE_SIZE];
  char value[CONFIG_VALUE_SIZE];
  while (std::fgets(line, sizeof line, fp) != nullptr) {
    char first = line[0];
    if (first == '/' || first == '\r' || first == '\n' || first == '\0') continue;
    // parseLine leaves value alone for an unknown key, yet convertResult scans it before looking
    // at the key, so it must hold a terminated string.
    value[0] = '\0';
    int key = parseLine(line, value);
    // The result is ignored: a bad line affects at most its own option and reading goes on.
    convertResult(key, value, options);
  }
  std::fclose(fp);
  return 1;
}

int createConfigFile(int* options) {
  const char* language = options[CONFIG_LANGUAGE] == 0   ? "ENGLISH"
                         : options[CONFIG_LANGUAGE] == 1 ? "JAPANESE"
                                                         : "ASK";
  return writeConfigLines(CONFIG_FILE, options[CONFIG_SCALE] + 1, options[CONFIG_FULLSCREEN] != 0, language)
             ? 0
             : -1;
}

bool writeConfigLines(const char* path, int scale, bool fullscreen, const std::string& language) {
  // OVERCLOCK, USBJOY and COLORCORRECTION are not written, so lines for them are gone after a
  // rewrite.
  std::string text = "// Scale (Zoom) x1, x2, x3, x4 (1,2,3,4)\r\n";
  text += "SCALE " + std::to_string(scale) + "\r\n";
  text += "\r\n";
  text += "// Fullscreen (YES,NO)\r\n";
  text += std::string("FULLSCREEN ") + (fullscreen ? "YES" : "NO") + "\r\n";
  text += "\r\n";
  text += "// Language (ENGLISH,JAPANESE)\r\n";
  text += "LANGUAGE " + language + "\r\n";
  return writeFileReplacing(path, text.data(), text.size());
}

void clearConfigState() {
  // These are zeros and not DEFAULTS, which hold -1 for three of the options.
  std::memset(CONFIG_Options, 0, sizeof CONFIG_Options);
  PuzzleLANG = -1;
}
