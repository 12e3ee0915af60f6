// The five pages of play statistics: their title lines, where each title and value
// goes, and what each value line shows for the chosen skill and level filters. Each
// figure reads "filtered/total"; "--" stands before the slash where the filter does not
// apply to the figure (the Expert-only records, the clears a level cannot have).
#pragma once

#include <string>
#include <vector>

struct PlayerInfo;

enum { STATS_TITLES = 39, STATS_PAGES = 5 };

// Pen moves before a title, in steps of 10 pixels, and its font (1 black, 0 white).
struct TitleOffset {
  int dx, dy, font;
};

// The titles in page order, with the fonts' palette escapes; the Japanese ones begin
// with 0x01 and write an escape as one 3-byte unit ("`09").
extern const char* const infoTitles[STATS_TITLES];
extern const char* const infoTitlesJPN[STATS_TITLES];
extern const TitleOffset logicalOffset[STATS_TITLES];
// Per page its first title and the one after its last.
extern const int focusLines[STATS_PAGES][2];
// The page names of pages -1 to 4: upper case for the arrows, then mixed case for the
// heading.
extern const char* const strPages[12];
// The same names in Japanese, one for both uses.
extern const char* const strPagesJPN[6];

// Where the page's texts start on the board.
enum { STATS_TITLE_X = 9, STATS_TITLE_Y = 8, STATS_VALUE_X = 271, STATS_VALUE_Y = 8 };
// Pixels per digit of the page's largest total, so the slashes line up.
enum { STATS_DIGIT_SHIFT = 6 };

struct PlacedText {
  std::string text;
  int x, y;
  int font;  // the title's font; values are always in the black font
};

struct StatsPageLayout {
  std::vector<PlacedText> titles;  // drawn from the pen position
  std::vector<PlacedText> values;  // drawn right-aligned at x
};

// What page 0 to 4 shows for the filters (0 to 2, or STATS_ALL) on the record, with the
// titles of the language (0 English, 1 Japanese).
StatsPageLayout statsPageLayout(const PlayerInfo& record, int page, int skill, int level, int language = 0);
