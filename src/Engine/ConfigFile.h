// The start-up options kept in "qln_config.txt" in the game's folder: window scale,
// full screen and the language. The file is read once at start-up, written back at
// once in its fixed form, and written again when the options change. The launcher
// reads and writes the same file through these routines.
#pragma once

#include <cstdio>
#include <string>

enum {
  CONFIG_OVERCLOCK,
  CONFIG_USBJOY,
  CONFIG_COLORCORRECTION,
  CONFIG_SCALE,       // the window scale minus 1: 0 to 3
  CONFIG_FULLSCREEN,  // 0 window, 1 full screen
  CONFIG_LANGUAGE,    // -1 ask, 0 English, 1 Japanese
  CONFIG_OPTION_COUNT
};

// Size of the value buffer that parseLine fills (values are cut to 31 characters).
constexpr int CONFIG_VALUE_SIZE = 32;

extern int CONFIG_Options[CONFIG_OPTION_COUNT];
// The language of all text: 0 English, 1 Japanese, -1 while none has been chosen.
extern int PuzzleLANG;
// The index of a text by language: 1 for Japanese, else 0 (English also before a choice).
int languageIndex();

void resetConfigOptions();
// Reads the file into options. 1, or -1 (options untouched) when it cannot be opened or
// is no configuration (not a regular file, or far too large; said on standard output).
int parseIniFile(int* options);
// Opens a configuration file at `path` for reading, as parseIniFile opens its own: never
// waiting, only a regular file of a few kilobytes at most; a file refused as no
// configuration is said on standard output. NULL when it cannot be read.
FILE* openConfigForReading(const char* path);
// Writes the file in its fixed form with CR LF line ends. 0, or -1 when it cannot be
// written (the old file then stays as it was).
int createConfigFile(int* options);
// The one writer of the file's eight lines, shared with the launcher, which keeps the
// language word as it read it: scale 1 to 4, full screen or window, the language word.
// False, with the old file untouched, when it cannot be written.
bool writeConfigLines(const char* path, int scale, bool fullscreen, const std::string& language);

// Splits one line into key and value. The key index, or CONFIG_OPTION_COUNT for an
// unknown key; value (CONFIG_VALUE_SIZE bytes) is filled only for a known key.
int parseLine(char* line, char* value);
// Stores one value: 0 when stored, -1 for an unrecognised value (the option then takes
// its fallback), -2 for an unknown key.
int convertResult(int key, char* value, int* options);
// The number of characters before the first space or tab, or the whole length.
int findWord(char* text);

// Every option 0 and no language, as before the file is read.
void clearConfigState();
