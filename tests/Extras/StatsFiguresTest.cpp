// The statistics screen's figures: clock texts, completion and bars, and every page's
// values under all sixteen skill and level filters.
#include "Extras/StatsFigures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/ShopCatalogue.h"
#include "Extras/StatsPages.h"
#include "Story/StoryProgress.h"

namespace {

std::string timeOf(int frames, bool steady) {
  char buf[FORMAT_TIME_SIZE];
  return formatTime(frames, buf, steady);
}

TEST(StatsFigures, FormatTimeSplitsFramesAndBlinksTheSecondColon) {
  struct Case {
    int frames;
    bool steady;
    const char* text;
  };
  // 30 frames make a second, 1800 a minute and 108000 an hour. Without steady the second colon
  // turns to 'a' once 15 frames of a second have passed. For -1 the clock reads 4294967295: 39768
  // hours leave 23295 frames, 12 minutes leave 1695, 56 seconds leave 15, hence the 'a'.
  const Case cases[] = {
      {0, true, "00:00:00"},          {29, true, "00:00:00"},          {30, true, "00:00:01"},
      {1800, true, "00:01:00"},       {108000, true, "01:00:00"},      {15, true, "00:00:00"},
      {14, false, "00:00:00"},        {15, false, "00:00a00"},         {29, false, "00:00a00"},
      {30, false, "00:00:01"},        {108000 * 123 + 1800 * 59 + 30 * 59 + 20, false, "123:59a59"},
      {-1, false, "39768:12a56"},  // a clock past 2^31 frames reads on as unsigned
  };
  for (const Case& c : cases) EXPECT_EQ(timeOf(c.frames, c.steady), c.text) << c.frames;
}

// Stages cleared with the special objective give 2 points each.
void storyPoints(int points) {
  // Walks round the hundreds 100 to 800 and moves up one stage each round, so i = 9 gives stage
  // 201. No two values of i share a stage, which would lose points. The odd point is one plain
  // clear of 831, out of this loop's reach for the points used here.
  for (int i = 0; i < points / 2; i++) setStageStatus(100 + i % 8 * 100 + i / 8, 2);
  if (points % 2) setStageStatus(831, 1);
}

TEST(StatsFigures, CompletionStopsAtTwoHundredAndSetsTheBars) {
  struct Case {
    int story;
    uint32_t collect, museum;
    int slides, puzzle;
    int c, t;
  };
  // The first figure is the story points plus 3 for every 2 extras, rounded down: 60 + 4 is 64.
  // The second is half of that plus slides plus puzzles: 32 + 7 + 21 is 60. A puzzle number counts
  // nine to every ten, so 55 gives 50 and 54 gives 49, one short of the full 200.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 1, 0},
      {122, 0x0fffffff, 0x00ffffff, 0, 0, 200, 100},  // the whole story and every extra
      {122, 0x0fffffff, 0x00ffffff, 50, 55, 200, 200},
      {122, 0x0fffffff, 0x00ffffff, 50, 54, 200, 199},
      {122, 0xffffffff, 0xffffffff, 0, 0, 200, 100},  // stray bits past the catalogues
      {60, 3, 1, 7, 23, 64, 60},  // 3 extras give 4; 23 is 9 * 2 + 3 puzzles
  };
  for (const Case& c : cases) {
    resetPlayerRecord();
    storyPoints(c.story);
    playerInfo->ownedCollectItems = c.collect;
    playerInfo->ownedMuseumItems = c.museum;
    for (int i = 0; i < c.slides; i++) MOF_SetSlide(i, MAKING_OF_SEEN);
    playerInfo->PuzzleClearedStage = (uint8_t)c.puzzle;
    EXPECT_EQ(storyCompletion(), c.c) << c.story;
    EXPECT_EQ(overallCompletion(storyCompletion()), c.t) << c.story;
  }

  struct Bar {
    int value;
    bool drawn, whole;
    int columns;
  };
  // A column stands for two points, so 1 draws nothing, 199 gives 99 and 250 is held at the 100 of
  // a full bar.
  const Bar longBars[] = {{0, false, false, 0},  {1, false, false, 0},  {2, true, false, 1},
                          {199, true, false, 99}, {200, true, true, 100}, {250, true, true, 100}};
  for (const Bar& b : longBars) {
    const BarFill f = longBar(b.value);
    EXPECT_EQ(f.drawn, b.drawn) << b.value;
    if (!f.drawn) continue;
    EXPECT_EQ(f.whole, b.whole) << b.value;
    EXPECT_EQ(f.columns, b.columns) << b.value;
  }
  const Bar shortBars[] = {{0, false, false, 0}, {5, true, false, 0}, {59, true, false, 5},
                           {100, true, true, 10}, {133, true, true, 10}};
  for (const Bar& b : shortBars) {
    const BarFill f = shortBar(b.value);
    EXPECT_EQ(f.drawn, b.drawn) << b.value;
    if (!f.drawn) continue;
    EXPECT_EQ(f.whole, b.whole) << b.value;
    EXPECT_EQ(f.columns, b.columns) << b.value;
  }
}

// ---- the pages -------------------------------------------------------------------

// Each array holds 100 * skill + 10 * level + n, with its own n; the by-level
// Expert-only arrays 10 * level + n.
void fill(uint32_t* a, int n) {
  // Index i is 3 * skill + level: element 5 with n = 4 is skill 1, level 2 and holds 124.
  for (int i = 0; i < 9; i++) a[i] = (uint32_t)(100 * (i / 3) + 10 * (i % 3) + n);
}
void fill(uint16_t* a, int n) {
  for (int i = 0; i < 9; i++) a[i] = (uint16_t)(100 * (i / 3) + 10 * (i % 3) + n);
}
void fill(uint8_t* a, int n) {
  // A byte is the tightest fit: the top element is 220 + n, so n may go up to 35. The highest in
  // use is 33, giving 253.
  for (int i = 0; i < 9; i++) a[i] = (uint8_t)(100 * (i / 3) + 10 * (i % 3) + n);
}
template <class T>
void fillByLevel(T* a, int n) {
  for (int l = 0; l < 3; l++) a[l] = (T)(10 * l + n);
}

void seedRecord(PlayerInfo& r) {
  fill(r.HiScoreTimeAttack, 1), fill(r.HiScoreEndless, 2), fill(r.HiScorePractice, 3);
  fill(r.TotalCombo, 4), fill(r.HiCombo, 5), fill(r.TotalTimeCombo, 6), fill(r.HiTimeCombo, 7);
  fill(r.TotalChains, 8), fill(r.HiChain, 9);
  fillByLevel(r.TotalTimeChain, 11), fillByLevel(r.HiTimeChain, 12);
  fill(r.TotalFullCombo, 13), fill(r.HiFullCombo, 14), fill(r.TotalFongClear, 15), fill(r.TotalKongClear, 16);
  fill(r.TotalFullClear, 17), fillByLevel(r.TotalBlueTimeCombo, 18), fillByLevel(r.HiBlueTimeCombo, 19);
  fill(r.TotalElemental2, 20), fill(r.TotalElemental3, 21), fill(r.TotalElemental4, 22);
  fill(r.HiElemental2, 23), fill(r.HiElemental3, 24), fill(r.HiElemental4, 25);
  uint32_t* blocks[8] = {r.TotalClearedBlocks0, r.TotalClearedBlocks1, r.TotalClearedBlocks2, r.TotalClearedBlocks3,
                         r.TotalClearedBlocks4, r.TotalClearedBlocks5, r.TotalClearedBlocks6, r.TotalClearedBlocks7};
  for (int k = 0; k < 8; k++) fill(blocks[k], 26 + k);
  // Frames despite the names: one second, one minute and one hour at 30 frames a second, so each
  // time text differs in a different place.
  r.GameHours = 30, r.StoryHours = 1800, r.PuzzleHours = 108000;
}

// The expected figures in closed form: the filter's skills and levels.
struct Pick {
  int count, sum, top;
};
// A filter of 3 means all: three indices, 0 + 1 + 2 = 3 as their sum and 2 as the highest. Another
// value picks just itself.
Pick pick(int f) { return f == 3 ? Pick{3, 3, 2} : Pick{1, f, f}; }
long long sumOf(int n, int s, int l) {
  const Pick S = pick(s), L = pick(l);
  // Each term is counted once per element it occurs in. For n = 4, all skills and level 1 this is
  // 300 + 30 + 12 = 342, the same as 14 + 114 + 214.
  return 100LL * S.sum * L.count + 10LL * L.sum * S.count + (long long)n * S.count * L.count;
}
long long maxOf(int n, int s, int l) { return 100 * pick(s).top + 10 * pick(l).top + n; }
// The Expert arrays have no skill index, so filters 2 and 3 give the same figure and other skills
// give -1, which figureText turns into dashes. Over all levels 0 + 10 + 20 makes the 30.
long long expertSum(int n, int s, int l) {
  if (s != 2 && s != 3) return -1;
  return l == 3 ? 30 + 3 * n : 10 * l + n;
}
long long expertMax(int n, int s, int l) {
  if (s != 2 && s != 3) return -1;
  return 10 * pick(l).top + n;
}

struct Figure {
  long long f, a;
};

std::vector<Figure> expectedFigures(int page, int s, int l) {
  auto sum = [&](int n) { return Figure{sumOf(n, s, l), sumOf(n, 3, 3)}; };
  auto max = [&](int n) { return Figure{maxOf(n, s, l), maxOf(n, 3, 3)}; };
  switch (page) {
    case 0:
      return {max(1), max(2), max(3)};
    case 1:
      return {sum(4), max(5), sum(6), max(7), sum(8), max(9), {expertSum(11, s, l), expertSum(11, 3, 3)},
              {expertMax(12, s, l), expertMax(12, 3, 3)}};
    case 2:
      // The third and fourth lines hang on the level, not the skill: the third has a figure at
      // level 0 or all levels, the fourth at any but level 2. The last two lines follow Expert.
      return {sum(13),
              max(14),
              {l == 0 || l == 3 ? sumOf(15, s, l) : -1, sumOf(15, 3, 3)},
              {l != 2 ? sumOf(16, s, l) : -1, sumOf(16, 3, 3)},
              sum(17),
              {expertSum(18, s, l), expertSum(18, 3, 3)},
              {expertMax(19, s, l), expertMax(19, 3, 3)}};
    case 3:
      // The fifth line is the best of all three sizes. It is max(25) because HiElemental4 was
      // seeded with the highest n; a change of seeds must keep that.
      return {{sumOf(20, s, l) + sumOf(21, s, l) + sumOf(22, s, l), sumOf(20, 3, 3) + sumOf(21, 3, 3) + sumOf(22, 3, 3)},
              sum(20), sum(21), sum(22), max(25), max(23), max(24), max(25)};
    default: {
      std::vector<Figure> out(1, Figure{0, 0});
      // Seven of the eight seeded kinds are listed and summed; the eighth array must not enter
      // these figures.
      for (int k = 0; k < 7; k++) {
        out[0].f += sumOf(26 + k, s, l), out[0].a += sumOf(26 + k, 3, 3);
        out.push_back(sum(26 + k));
      }
      return out;
    }
  }
}

// The totals that set the page's slash column.
long long largestTotal(int page, const std::vector<Figure>& figures) {
  long long most = 0;
  for (size_t i = 0; i < figures.size(); i++) {
    // Pages 0 to 2 measure every line. Page 3 looks at the total and the best of all sizes, page 4
    // at the total alone, as these are at least as large as the lines they cover.
    const bool counts = page < 3 || i == 0 || (page == 3 && i == 4);
    if (counts) most = std::max(most, figures[i].a);
  }
  return most;
}

std::string figureText(long long n) { return n == -1 ? "--" : std::to_string(n); }

TEST(StatsPages, EveryFigureOfEveryPageForAllSixteenFilters) {
  PlayerInfo& r = *playerInfo;
  seedRecord(r);
  for (int s = 0; s <= 3; s++) {
    for (int l = 0; l <= 3; l++) {
      for (int page = 0; page < STATS_PAGES; page++) {
        SCOPED_TRACE("skill " + std::to_string(s) + " level " + std::to_string(l) + " page " + std::to_string(page));
        const StatsPageLayout layout = statsPageLayout(r, page, s, l);
        ASSERT_EQ((int)layout.titles.size(), focusLines[page][1] - focusLines[page][0]);
        std::vector<PlacedText> values = layout.values;
        if (page == 0) {
          // The three mode times, steady, on the lines after the total's.
          ASSERT_GE(values.size(), 3u);
          EXPECT_EQ(values[0].text, "00:00:01");
          EXPECT_EQ(values[1].text, "00:01:00");
          EXPECT_EQ(values[2].text, "01:00:00");
          for (int i = 0; i < 3; i++) EXPECT_EQ(values[i].y, layout.titles[i + 1].y);
          // With the times gone, values holds pairs, filtered at 2 * i and overall at 2 * i + 1.
          values.erase(values.begin(), values.begin() + 3);
        }
        const std::vector<Figure> figures = expectedFigures(page, s, l);
        ASSERT_EQ(values.size(), 2 * figures.size());
        const int shift = 6 * (int)std::to_string(largestTotal(page, figures)).size();
        for (size_t i = 0; i < figures.size(); i++) {
          const PlacedText& f = values[2 * i];
          const PlacedText& a = values[2 * i + 1];
          EXPECT_EQ(f.text, figureText(figures[i].f) + "/") << "line " << i;
          EXPECT_EQ(a.text, figureText(figures[i].a)) << "line " << i;
          EXPECT_EQ(f.x, 271 - shift) << "line " << i;
          EXPECT_EQ(a.x, 271) << "line " << i;
          EXPECT_EQ(f.y, a.y);
          if (s == 3 && l == 3) {
            EXPECT_EQ(f.text, a.text + "/");
          }
        }
      }
    }
  }
}

TEST(StatsPages, DashesStandWhereTheFilterDoesNotApply) {
  struct Case {
    int page, skill, level;
    std::vector<int> dashed;  // value lines with "--/"
  };
  const Case cases[] = {
      {1, 1, 3, {6, 7}}, {1, 0, 0, {6, 7}}, {1, 2, 1, {}}, {1, 3, 2, {}},
      {2, 3, 2, {2, 3}}, {2, 3, 1, {2}},    {2, 2, 0, {}}, {2, 0, 3, {5, 6}},
      {0, 0, 2, {}},     {3, 1, 2, {}},     {4, 0, 1, {}},
  };
  for (const Case& c : cases) {
    const StatsPageLayout layout = statsPageLayout(*playerInfo, c.page, c.skill, c.level);
    std::vector<int> dashed;
    // Page 0 opens with three time texts that have no partner. From there every second text is a
    // filtered one, and half the distance is its line.
    const size_t first = c.page == 0 ? 3 : 0;
    for (size_t i = first; i < layout.values.size(); i += 2)
      if (layout.values[i].text == "--/") dashed.push_back((int)(i - first) / 2);
    EXPECT_EQ(dashed, c.dashed) << "page " << c.page << " skill " << c.skill << " level " << c.level;
  }
}

TEST(StatsPages, TheSlashColumnMovesSixPixelsPerDigitOfTheLargestTotal) {
  // Element 4 is skill 1, level 1, outside the filter 0/0: the filtered side stays 0 while the
  // overall 12345 still moves the column by 5 * 6 = 30 for every line.
  playerInfo->TotalCombo[4] = 12345;
  playerInfo->HiCombo[0] = 7;
  const StatsPageLayout layout = statsPageLayout(*playerInfo, 1, 0, 0);
  for (size_t i = 0; i < layout.values.size(); i += 2) EXPECT_EQ(layout.values[i].x, 271 - 30);
  EXPECT_EQ(layout.values[0].text, "0/");
  EXPECT_EQ(layout.values[1].text, "12345");
  EXPECT_EQ(layout.values[2].text, "7/");
}

TEST(StatsPages, AFreshRecordShowsZeroesAndZeroTimes) {
  for (int page = 0; page < STATS_PAGES; page++) {
    for (const PlacedText& v : statsPageLayout(*playerInfo, page, 0, 0).values) {
      if (v.text.find(':') != std::string::npos) {
        EXPECT_EQ(v.text, "00:00:00");
      } else if (v.text != "--/") {
        EXPECT_TRUE(v.text == "0" || v.text == "0/") << page << ": " << v.text;
      }
    }
  }
}

TEST(StatsPages, TitlesFollowTheirOffsetsInBothLanguages) {
  for (int language : {0, 1}) {
    const StatsPageLayout layout = statsPageLayout(*playerInfo, 0, 3, 3, language);
    ASSERT_EQ(layout.titles.size(), 8u);
    // TOTAL TIME PLAYED at the pen's start, ARCADE MODE a step in and down, HIGH SCORES
    // back out two lines lower.
    const int at[][3] = {{0, 9, 8}, {1, 19, 18}, {4, 9, 58}};
    for (const auto& a : at) {
      EXPECT_EQ(layout.titles[a[0]].x, a[1]);
      EXPECT_EQ(layout.titles[a[0]].y, a[2]);
    }
    // The first title starts with the byte 1 in language 1 and without it in language 0, so the
    // comparison checks both ways.
    EXPECT_EQ(layout.titles[0].text[0] == '\x01', language == 1);
  }
}

}  // namespace
