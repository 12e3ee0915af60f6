/*
 * Decides whether fixed goals have been met, mostly by comparing counters in the player record
 * with thresholds. The predicates take no arguments, matching the condition pointer in
 * MakingOfEntry, and keep no result of their own. Small helpers reduce a counter array to its
 * total or its largest element, and the choice between them decides whether play spread over
 * several counters adds up. The last predicate looks at the gallery's working states in
 * EntriesData instead, so its answer depends on how far MOF_CheckForUpdates has got.
 */
#include "Extras/MakingOfConditions.h"

#include <cstddef>
#include <cstdint>

#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Story/StoryProgress.h"

namespace {

// 30 frames a second.
constexpr uint32_t kHour = 30u * 60u * 60u;

// The sum is 64 bits wide, so adding several large 32-bit values does not wrap before the
// comparison.
template <typename T, size_t N>
uint64_t sumOf(const T (&counters)[N]) {
  uint64_t sum = 0;
  for (T c : counters) sum += c;
  return sum;
}

// An array of zeros gives 0, so a goal with a positive threshold stays unmet.
template <typename T, size_t N>
uint32_t maxOf(const T (&counters)[N]) {
  uint32_t best = 0;
  for (T c : counters) best = c > best ? c : best;
  return best;
}

// playerInfo must point at a record before a predicate that uses it runs.
const PlayerInfo& record() { return *playerInfo; }

uint64_t blocksBurst() {
  const PlayerInfo& r = record();
  // Every kind counts here, the eighth included.
  return sumOf(r.TotalClearedBlocks0) + sumOf(r.TotalClearedBlocks1) + sumOf(r.TotalClearedBlocks2) +
         sumOf(r.TotalClearedBlocks3) + sumOf(r.TotalClearedBlocks4) + sumOf(r.TotalClearedBlocks5) +
         sumOf(r.TotalClearedBlocks6) + sumOf(r.TotalClearedBlocks7);
}

// With best values of 12, 25 and 18 in the three tables the result is 25, which meets the goals of
// 20 and 25 but not 30.
uint32_t bestElemental() {
  const PlayerInfo& r = record();
  const uint32_t two = maxOf(r.HiElemental2), three = maxOf(r.HiElemental3), four = maxOf(r.HiElemental4);
  const uint32_t best = two > three ? two : three;
  return best > four ? best : four;
}

}  // namespace

bool MOF_ClearedStoryB5() { return getStageStatus(205) != 0; }
bool MOF_ClearedStoryF10() { return getStageStatus(610) != 0; }
bool MOF_ClearedStoryH13() { return getStageStatus(813) != 0; }
bool MOF_ClearedF5() { return record().PuzzleClearedStage >= 55; }

// TotalHours is compared in frames: one hour is 30 * 60 * 60 = 108000 and five hours are 540000.
bool MOF_Play1Hour() { return record().TotalHours >= 1 * kHour; }
bool MOF_Play2Hour() { return record().TotalHours >= 2 * kHour; }
bool MOF_Play5Hour() { return record().TotalHours >= 5 * kHour; }

// The best single counter decides, so 1200 in one and 900 in another do not reach 2000.
bool MOF_EndlessScore2000() { return maxOf(record().HiScoreEndless) >= 2000; }
bool MOF_EndlessScore5000() { return maxOf(record().HiScoreEndless) >= 5000; }
bool MOF_TimeAttack1000() { return maxOf(record().HiScoreTimeAttack) >= 1000; }
bool MOF_TimeAttack2000() { return maxOf(record().HiScoreTimeAttack) >= 2000; }
bool MOF_TimeAttack4000() { return maxOf(record().HiScoreTimeAttack) >= 4000; }
bool MOF_Practice5000() { return maxOf(record().HiScorePractice) >= 5000; }
bool MOF_Practice12000() { return maxOf(record().HiScorePractice) >= 12000; }
bool MOF_Practice20000() { return maxOf(record().HiScorePractice) >= 20000; }

bool MOF_Clear1000Blocks() { return blocksBurst() >= 1000; }
bool MOF_Clear2000Blocks() { return blocksBurst() >= 2000; }
bool MOF_Clear5000Blocks() { return blocksBurst() >= 5000; }

bool MOF_Spend2000() { return record().UsedPoints >= 2000; }
bool MOF_Spend5000() { return record().UsedPoints >= 5000; }
bool MOF_Spend9999() { return record().UsedPoints >= 9999; }

bool MOF_Make20TimeCombo() { return maxOf(record().HiTimeCombo) >= 20; }
bool MOF_Make30TimeCombo() { return maxOf(record().HiTimeCombo) >= 30; }
bool MOF_Make50TimeCombo() { return maxOf(record().HiTimeCombo) >= 50; }
// Here the counters add up: 6 in one and 4 in another reach 10.
bool MOF_Make10BlueTimeCombo() { return sumOf(record().TotalBlueTimeCombo) >= 10; }
bool MOF_Make25BlueTimeCombo() { return sumOf(record().TotalBlueTimeCombo) >= 25; }
bool MOF_Make50TimeChain() { return sumOf(record().TotalTimeChain) >= 50; }
bool MOF_Make100TimeChain() { return sumOf(record().TotalTimeChain) >= 100; }

bool MOF_Make25FullCombos() { return sumOf(record().TotalFullCombo) >= 25; }
bool MOF_Make50FullCombos() { return sumOf(record().TotalFullCombo) >= 50; }
bool MOF_Make100FullCombos() { return sumOf(record().TotalFullCombo) >= 100; }
bool MOF_HiElemental20() { return bestElemental() >= 20; }
bool MOF_HiElemental25() { return bestElemental() >= 25; }
bool MOF_HiElemental30() { return bestElemental() >= 30; }

bool MOF_Make100Combos() { return sumOf(record().TotalCombo) >= 100; }
bool MOF_Make200Combos() { return sumOf(record().TotalCombo) >= 200; }
bool MOF_Make500Combos() { return sumOf(record().TotalCombo) >= 500; }
bool MOF_Make100Chains() { return sumOf(record().TotalChains) >= 100; }
bool MOF_Make200Chains() { return sumOf(record().TotalChains) >= 200; }
bool MOF_Make500Chains() { return sumOf(record().TotalChains) >= 500; }

bool MOF_Make5FullClear() { return sumOf(record().TotalFullClear) >= 5; }
bool MOF_Make10FullClear() { return sumOf(record().TotalFullClear) >= 10; }
bool MOF_Make25FullClear() { return sumOf(record().TotalFullClear) >= 25; }
bool MOF_Make10QuillonClear() { return sumOf(record().TotalFongClear) >= 10; }
bool MOF_Make25QuillonClear() { return sumOf(record().TotalFongClear) >= 25; }
bool MOF_Make50QuillonClear() { return sumOf(record().TotalFongClear) >= 50; }
bool MOF_Make10KongClear() { return sumOf(record().TotalKongClear) >= 10; }
bool MOF_Make25KongClear() { return sumOf(record().TotalKongClear) >= 25; }
bool MOF_Make50KongClear() { return sumOf(record().TotalKongClear) >= 50; }

// The bound leaves out the last entry, index 49, which would otherwise wait for itself to unlock.
// MOF_CheckForUpdates works upwards through EntriesData, so entries 0 to 48 already have this
// pass's result when entry 49 is tested.
bool MOF_ClearAllSlides() {
  for (int i = 0; i < MAKING_OF_ENTRIES - 1; i++) {
    if (EntriesData[i] == MAKING_OF_LOCKED) {
      return false;
    }
  }
  return true;
}
