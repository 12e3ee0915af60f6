/*
 * Lays out a statistics page as two sets of placed texts, titles and values. statsPageLayout walks
 * the page's range of titles, adding up the pen moves of logicalOffset, then has pageValues build
 * the value lines and places them by the same vertical moves. Titles and values are matched by
 * position alone, so each page builder must yield exactly one line per title, in title order. The
 * page's largest total is found before any value is placed, because it sets the column of the
 * filtered figures.
 */
#include "Extras/StatsPages.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "Engine/PlayerInfo.h"
#include "Extras/StatsFigures.h"

// The order is shared with infoTitlesJPN, logicalOffset and focusLines, so a title added or moved
// here must be added or moved in all of them, and in the page's value builder. A colour set in one
// title can run on through the next ones: "`09`" before ARCADE MODE also covers STORY MODE and
// lasts until the "`00`" after PUZZLE MODE.
const char* const infoTitles[STATS_TITLES] = {
    "`00`TOTAL TIME PLAYED", "`09`ARCADE MODE", "STORY MODE", "PUZZLE MODE`00`", "`00`HIGH SCORES",
    "`09`TIME BATTLE", "ENDLESS", "PRACTICE`00`",
    "`00`TOTAL COMBOS", "HIGH COMBO", "TOTAL TIME COMBOS", "HIGH TIME COMBO", "TOTAL CHAINS", "HIGH CHAIN",
    "TOTAL TIME CHAINS", "HIGH TIME CHAIN",
    "`00`TOTAL FULL COMBOS", "HIGH FULL COMBO", "`06`QUILLON`00` CLEARS", "`07`VOID`00` CLEARS", "FULL CLEARS",
    "`02`BLUE`00` TIME COMBOS CLEARED", "HIGH `02`BLUE`00` TIME COMBO",
    "`00`TOTAL ELEMENTALS", "`09`ELEMENTAL X2", "ELEMENTAL X3", "ELEMENTAL X4", "`00`HIGH ELEMENTAL",
    "`09`HIGH ELEMENTAL X2", "HIGH ELEMENTAL X3", "HIGH ELEMENTAL X4`00`",
    "`00`TOTAL BLOCKS CLEARED", "`01`FIRE`09` ELEMENT", "`02`WATER`09` ELEMENT", "`03`WOOD`09` ELEMENT",
    "`04`METAL`09` ELEMENT", "`05`EARTH`09` ELEMENT", "`06`WIND`09` ELEMENT", "`07`VOID`09` ELEMENT`00`",
};

// A Japanese text's colour lasts only to its end, so each line of a coloured block
// names its colour again.
const char* const infoTitlesJPN[STATS_TITLES] = {
    "\x01`00プレイ時間の合計", "\x01`09アーケードモード", "\x01`09ストーリーモード", "\x01`09パズルモード`00",
    "\x01`00ハイスコア", "\x01`09タイムバトル", "\x01`09エンドレス", "\x01`09プラクティス`00",
    "\x01`00コンボの合計", "\x01最高コンボ", "\x01タイムコンボの合計", "\x01最高タイムコンボ",
    "\x01チェーンの合計", "\x01最高チェーン", "\x01タイムチェーンの合計", "\x01最高タイムチェーン",
    "\x01`00フルコンボの合計", "\x01最高フルコンボ", "\x01`06クィロン`00クリア", "\x01`07ボイド`00クリア",
    "\x01フルクリア", "\x01`02青い`00タイムコンボのクリア", "\x01最高`02青い`00タイムコンボ",
    "\x01`00エレメンタルの合計", "\x01`09エレメンタル　Ｘ２", "\x01`09エレメンタル　Ｘ３", "\x01`09エレメンタル　Ｘ４",
    "\x01`00最高エレメンタル", "\x01`09最高エレメンタル　Ｘ２", "\x01`09最高エレメンタル　Ｘ３",
    "\x01`09最高エレメンタル　Ｘ４`00",
    "\x01`00消したブロックの合計", "\x01`01火`09の元素", "\x01`02水`09の元素",
    "\x01`03木`09の元素", "\x01`04金`09の元素", "\x01`05土`09の元素",
    "\x01`06ウィンド`09の元素", "\x01`07ボイド`09の元素`00",
};

// The moves add up within a page: dx 1 indents a title and those after it until a -1 takes the pen
// back, and dy 2 leaves an empty row. On the first page the first five titles stand at y 8, 18,
// 28, 38 and 58.
const TitleOffset logicalOffset[STATS_TITLES] = {
    {0, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 1}, {-1, 2, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 1},
    {0, 0, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 2, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1},
    {0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 1, 1}, {0, 1, 1}, {0, 2, 1}, {0, 1, 1},
    {0, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 1}, {-1, 2, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 1},
    {0, 0, 1}, {1, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {0, 1, 1},
};

// Each range ends where the next begins, and the last ends at STATS_TITLES.
const int focusLines[STATS_PAGES][2] = {{0, 8}, {8, 16}, {16, 23}, {23, 31}, {31, 39}};

// Page p has its upper-case name at p + 1 and its mixed-case name at p + 7, so page 2 finds
// "SPECIAL CLEARS" at 3 and "Special Clears" at 9.
const char* const strPages[12] = {
    "GENERAL INFO", "TIME AND SCORES", "COMBOS AND CHAINS", "SPECIAL CLEARS", "ELEMENTALS", "BLOCKS CLEARED",
    "General Info", "Time and Scores", "Combos and Chains", "Special Clears", "Elementals", "Blocks Cleared",
};

const char* const strPagesJPN[6] = {
    "\x01全体データ", "\x01タイムとスコア", "\x01コンボとチェーン", "\x01スペシャルクリア", "\x01エレメンタル", "\x01消したブロック",
};

namespace {

// Marks a figure the filters do not apply to.
constexpr int64_t NOT_APPLICABLE = -1;

// One value line: a text, or a filtered figure and its total.
struct ValueLine {
  std::string text;
  // Meaningful only when `figure` is set; a text line leaves both at 0.
  int64_t filtered, total;
  bool figure;
};

ValueLine textLine(const std::string& text) { return {text, 0, 0, false}; }
ValueLine figureLine(int64_t filtered, int64_t total) { return {"", filtered, total, true}; }

struct PageValues {
  std::vector<ValueLine> lines;
  int64_t largestTotal = 0;
};

void addFigure(PageValues& page, int64_t filtered, int64_t total, bool setsShift = true) {
  page.lines.push_back(figureLine(filtered, total));
  // The parts of a sum or a maximum pass false: they cannot exceed the headline figure above them,
  // so they cannot need more digits.
  if (setsShift) page.largestTotal = std::max(page.largestTotal, total);
}

// The Expert-only records, kept by level: the level's element, or all three, for the
// Expert and all-skill filters.
template <class T, class Fold>
int64_t expertOnly(const T* byLevel, int skill, int level, Fold fold) {
  // Skill 2 is Expert. The other single skills have no such record, so they get the marker rather
  // than a misleading 0.
  if (skill != 2 && skill != STATS_ALL) return NOT_APPLICABLE;
  if (level != STATS_ALL) return byLevel[level];
  return fold(byLevel);
}

template <class T>
int64_t sumOfThree(const T* a) {
  // Widening the first term makes both additions 64-bit.
  return (int64_t)a[0] + a[1] + a[2];
}

template <class T>
int64_t maxOfThree(const T* a) {
  return std::max({a[0], a[1], a[2]});
}

std::string timeText(uint32_t frames) {
  char buf[FORMAT_TIME_SIZE];
  // Steady, so the colon does not blink here. The return copies the characters into a string
  // before `buf` goes out of scope.
  return formatTime((int)frames, buf, true);
}

PageValues timeAndScores(const PlayerInfo& r, int s, int l) {
  PageValues page;
  // The empty texts stand for the headings TOTAL TIME PLAYED and HIGH SCORES, which have no value
  // of their own; without them the later values would slide up a row. The filters do not affect
  // the times.
  page.lines = {textLine(""), textLine(timeText(r.GameHours)), textLine(timeText(r.StoryHours)),
                textLine(timeText(r.PuzzleHours)), textLine("")};
  for (const uint32_t* scores : {r.HiScoreTimeAttack, r.HiScoreEndless, r.HiScorePractice})
    addFigure(page, getMax2(scores, s, l), getMax2(scores, STATS_ALL, STATS_ALL));
  return page;
}

PageValues combosAndChains(const PlayerInfo& r, int s, int l) {
  const int A = STATS_ALL;
  PageValues page;
  addFigure(page, getDatum2(r.TotalCombo, s, l), getDatum2(r.TotalCombo, A, A));
  addFigure(page, getMax2_8B(r.HiCombo, s, l), getMax2_8B(r.HiCombo, A, A));
  addFigure(page, getDatum2(r.TotalTimeCombo, s, l), getDatum2(r.TotalTimeCombo, A, A));
  addFigure(page, getMax2_16B(r.HiTimeCombo, s, l), getMax2_16B(r.HiTimeCombo, A, A));
  addFigure(page, getDatum2(r.TotalChains, s, l), getDatum2(r.TotalChains, A, A));
  addFigure(page, getMax2_16B(r.HiChain, s, l), getMax2_16B(r.HiChain, A, A));
  // The total ignores the filters, so a skill other than Expert still reads "--/" followed by the
  // full total.
  addFigure(page, expertOnly(r.TotalTimeChain, s, l, sumOfThree<uint32_t>), sumOfThree(r.TotalTimeChain));
  addFigure(page, expertOnly(r.HiTimeChain, s, l, maxOfThree<uint16_t>), maxOfThree(r.HiTimeChain));
  return page;
}

PageValues specialClears(const PlayerInfo& r, int s, int l) {
  const int A = STATS_ALL;
  PageValues page;
  addFigure(page, getDatum2(r.TotalFullCombo, s, l), getDatum2(r.TotalFullCombo, A, A));
  addFigure(page, getMax2_8B(r.HiFullCombo, s, l), getMax2_8B(r.HiFullCombo, A, A));
  // Quillon clears happen only on Normal, void clears never on Master.
  const bool quillonLevel = l == 0 || l == A;
  // The all-levels filter passes too, since it is not 2.
  const bool voidLevel = l != 2;
  addFigure(page, quillonLevel ? getDatum2(r.TotalFongClear, s, l) : NOT_APPLICABLE, getDatum2(r.TotalFongClear, A, A));
  addFigure(page, voidLevel ? getDatum2(r.TotalKongClear, s, l) : NOT_APPLICABLE, getDatum2(r.TotalKongClear, A, A));
  addFigure(page, getDatum2(r.TotalFullClear, s, l), getDatum2(r.TotalFullClear, A, A));
  addFigure(page, expertOnly(r.TotalBlueTimeCombo, s, l, sumOfThree<uint32_t>), sumOfThree(r.TotalBlueTimeCombo));
  addFigure(page, expertOnly(r.HiBlueTimeCombo, s, l, maxOfThree<uint16_t>), maxOfThree(r.HiBlueTimeCombo));
  return page;
}

PageValues elementals(const PlayerInfo& r, int s, int l) {
  const int A = STATS_ALL;
  int64_t total = 0, totalAll = 0;
  int best = 0, bestAll = 0;
  // The headline figures are gathered first because their lines come before the breakdowns: counts
  // are added across the three sizes, while bests take the largest.
  for (int n = 0; n < 3; n++) {
    total += getDatum3_Elem(r, s, l, n);
    totalAll += getDatum3_Elem(r, A, A, n);
    best = std::max(best, getMax3_Elem(r, s, l, n));
    bestAll = std::max(bestAll, getMax3_Elem(r, A, A, n));
  }
  PageValues page;
  addFigure(page, total, totalAll);
  for (int n = 0; n < 3; n++) addFigure(page, getDatum3_Elem(r, s, l, n), getDatum3_Elem(r, A, A, n), false);
  addFigure(page, best, bestAll);
  for (int n = 0; n < 3; n++) addFigure(page, getMax3_Elem(r, s, l, n), getMax3_Elem(r, A, A, n), false);
  return page;
}

// The inert block (kind 7) is not an element and is left out.
PageValues blocksCleared(const PlayerInfo& r, int s, int l) {
  const int A = STATS_ALL;
  int64_t total = 0, totalAll = 0;
  // Kinds 0 to 6 with the total line make eight lines, matching the eight titles of this page.
  for (int kind = 0; kind < 7; kind++) {
    total += getDatum3(r, s, l, kind);
    totalAll += getDatum3(r, A, A, kind);
  }
  PageValues page;
  addFigure(page, total, totalAll);
  for (int kind = 0; kind < 7; kind++) addFigure(page, getDatum3(r, s, l, kind), getDatum3(r, A, A, kind), false);
  return page;
}

PageValues pageValues(const PlayerInfo& r, int page, int s, int l) {
  switch (page) {
    case 0:
      return timeAndScores(r, s, l);
    case 1:
      return combosAndChains(r, s, l);
    case 2:
      return specialClears(r, s, l);
    case 3:
      return elementals(r, s, l);
    // Page 4; statsPageLayout has already turned away pages out of range.
    default:
      return blocksCleared(r, s, l);
  }
}

int digitsOf(int64_t n) {
  // Starts at 1 so that 0 counts as one digit.
  int digits = 1;
  for (; n >= 10; n /= 10) digits++;
  return digits;
}

std::string numberText(int64_t n, const char* suffix) {
  char buf[32];
  // The marker cannot be mistaken for a real figure, as the figures come from unsigned counters
  // and are never negative.
  if (n == NOT_APPLICABLE) {
    std::snprintf(buf, sizeof buf, "--%s", suffix);
  } else {
    std::snprintf(buf, sizeof buf, "%" PRId64 "%s", n, suffix);
  }
  return buf;
}

}  // namespace

StatsPageLayout statsPageLayout(const PlayerInfo& record, int page, int skill, int level, int language) {
  // Any language but 1 falls back to English.
  const char* const* titles = language == 1 ? infoTitlesJPN : infoTitles;
  StatsPageLayout layout;
  // Returns an empty layout before `page` is used as an index into focusLines.
  if (page < 0 || page >= STATS_PAGES) return layout;
  const int first = focusLines[page][0], last = focusLines[page][1];
  int x = STATS_TITLE_X, y = STATS_TITLE_Y;
  for (int t = first; t < last; t++) {
    x += 10 * logicalOffset[t].dx;
    y += 10 * logicalOffset[t].dy;
    layout.titles.push_back({titles[t], x, y, logicalOffset[t].font});
  }
  const PageValues values = pageValues(record, page, skill, level);
  // A largest total of 1250 has 4 digits and shifts by 24 pixels, so the filtered figures end at x
  // 247 and the totals at 271. One shift for the whole page keeps the slashes in one column.
  const int shift = STATS_DIGIT_SHIFT * digitsOf(values.largestTotal);
  int valueY = STATS_VALUE_Y;
  int line = first;
  for (const ValueLine& v : values.lines) {
    // Advances for text lines as well, even empty ones, so the values stay level with their
    // titles. Both columns start at y 8.
    valueY += 10 * logicalOffset[line++].dy;
    if (!v.figure) {
      if (!v.text.empty()) layout.values.push_back({v.text, STATS_VALUE_X, valueY, 1});
      continue;
    }
    // The slash belongs to the filtered text, so right alignment puts it at the shifted edge
    // whatever the number's length.
    layout.values.push_back({numberText(v.filtered, "/"), STATS_VALUE_X - shift, valueY, 1});
    layout.values.push_back({numberText(v.total, ""), STATS_VALUE_X, valueY, 1});
  }
  return layout;
}
