/*
 * Turns raw counters of the player record into the numbers, clock texts and bar lengths to be
 * displayed. The array readers share one filter walk, forFiltered, on which sumOf and maxOf are
 * built; the public getters only choose the array and the element type. The completion figures
 * build on one another: storyCompletion's result is meant to be passed to overallCompletion, and
 * totals out of 200 go to longBar.
 */
#include "Extras/StatsFigures.h"

#include <algorithm>
#include <cstdio>

#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/ShopCatalogue.h"
#include "Story/StoryProgress.h"

namespace {

enum { FRAMES_PER_SECOND = 30, FRAMES_PER_MINUTE = 1800, FRAMES_PER_HOUR = 108000 };
enum { COMPLETION_FULL = 200, SHARE_FULL = 100 };

// Calls visit(index) for each element of a skill-by-level array the filters select.
template <class Visit>
void forFiltered(int s, int l, Visit visit) {
  for (int skill = 0; skill < 3; skill++) {
    if (s != STATS_ALL && s != skill) continue;
    for (int level = 0; level < 3; level++)
      if (l == STATS_ALL || l == level) visit(skill * 3 + level);
  }
}

template <class T>
int64_t sumOf(const T* array, int s, int l) {
  // Wide enough that nine 32-bit counters cannot overflow the sum.
  int64_t sum = 0;
  forFiltered(s, l, [&](int i) { sum += array[i]; });
  return sum;
}

template <class T>
T maxOf(const T* array, int s, int l) {
  T best = 0;
  forFiltered(s, l, [&](int i) { best = std::max(best, array[i]); });
  return best;
}

const uint32_t* clearedBlocks(const PlayerInfo& r, int kind) {
  // The index is not checked, so `kind` must be 0 to 7.
  const uint32_t* const kinds[8] = {r.TotalClearedBlocks0, r.TotalClearedBlocks1, r.TotalClearedBlocks2,
                                    r.TotalClearedBlocks3, r.TotalClearedBlocks4, r.TotalClearedBlocks5,
                                    r.TotalClearedBlocks6, r.TotalClearedBlocks7};
  return kinds[kind];
}

const uint32_t* elementalCounts(const PlayerInfo& r, int n) {
  const uint32_t* const counts[3] = {r.TotalElemental2, r.TotalElemental3, r.TotalElemental4};
  return counts[n];
}

const uint8_t* elementalBests(const PlayerInfo& r, int n) {
  const uint8_t* const bests[3] = {r.HiElemental2, r.HiElemental3, r.HiElemental4};
  return bests[n];
}

}  // namespace

char* formatTime(int frames, char* buf, bool steady) {
  // Callers may pass an unsigned count cast to int; casting back restores counts of 2^31 and above
  // instead of printing negative hours.
  const uint32_t f = (uint32_t)frames;
  const bool blank = !steady && f % FRAMES_PER_SECOND >= FRAMES_PER_SECOND / 2;
  // 100000 frames give 0 hours, 55 minutes and 3333 % 60 = 33 seconds: "00:55:33".
  std::snprintf(buf, FORMAT_TIME_SIZE, "%02u:%02u%c%02u", f / FRAMES_PER_HOUR, f / FRAMES_PER_MINUTE % 60,
                blank ? 'a' : ':', f / FRAMES_PER_SECOND % 60);
  return buf;
}

int64_t getDatum2(const uint32_t* array, int s, int l) { return sumOf(array, s, l); }
uint32_t getMax2(const uint32_t* array, int s, int l) { return maxOf(array, s, l); }
int getMax2_8B(const uint8_t* array, int s, int l) { return maxOf(array, s, l); }
int getMax2_16B(const uint16_t* array, int s, int l) { return maxOf(array, s, l); }

int64_t getDatum3(const PlayerInfo& record, int s, int l, int kind) {
  return sumOf(clearedBlocks(record, kind), s, l);
}

int64_t getDatum3_Elem(const PlayerInfo& record, int s, int l, int n) {
  return sumOf(elementalCounts(record, n), s, l);
}

int getMax3_Elem(const PlayerInfo& record, int s, int l, int n) { return maxOf(elementalBests(record, n), s, l); }

// Stray bits of a damaged save can own more extras than the shop sells; the figure
// still stops at complete.
int storyCompletion() { return std::min(getStoryPercentage() + NumExtras() * 78 / 52, (int)COMPLETION_FULL); }

int puzzlesSolved() {
  const int p = playerInfo->PuzzleClearedStage;
  // Each full ten stands for nine puzzles, so 23 gives 9 * 2 + 3 = 21.
  return 9 * (p / 10) + p % 10;
}

int overallCompletion(int storyCompletionValue) {
  // Halving brings the story's 200 down to a share of at most 100.
  return std::min(NumSlides() + puzzlesSolved() + storyCompletionValue / 2, (int)COMPLETION_FULL);
}

BarFill longBar(int value) {
  // Tested after halving, so a value of 1 draws nothing, while 57 shows 28 columns.
  if (value / 2 <= 0) return {false, false, 0};
  if (value >= COMPLETION_FULL) return {true, true, COMPLETION_FULL / 2};
  return {true, false, value / 2};
}

BarFill shortBar(int percent) {
  // Tested before dividing, unlike longBar: 1 to 9 percent count as drawn with 0 columns, which
  // leaves just the marker.
  if (percent <= 0) return {false, false, 0};
  if (percent >= SHARE_FULL) return {true, true, SHARE_FULL / 10};
  return {true, false, percent / 10};
}
