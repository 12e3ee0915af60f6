/*
 * Writes the play times and the nine sets of statistics in the player record, one set for each
 * skill and level, as text lines to the debug log; the record is only read.
 */
#include "Engine/SaveFileReport.h"

#include <cstdint>

#include "DebugLog.h"
#include "Engine/PlayerInfo.h"

namespace {

const char* const SKILL_NAMES[3] = {"Beginner", "Advanced", "Expert"};
const char* const LEVEL_NAMES[3] = {"Normal", "Hard", "Master"};
constexpr unsigned FRAMES_PER_SECOND = 30;

// Frames become whole seconds and a rest under 30 frames is dropped: 110000 frames are 3666 s,
// logged as 1 h 1 min 6 s.
void logPlayTime(const char* label, uint32_t frames) {
  unsigned seconds = frames / FRAMES_PER_SECOND;
  DEBUGS->log("%s\t%u h %u min %u s\n", label, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void printSaveFile(int slot) {
  // Without a log nothing is read; with one, playerInfo must already point to a record.
  if (DEBUGS == nullptr) return;
  const PlayerInfo& p = *playerInfo;
  // The slot appears only in this heading; the figures come from playerInfo whatever its number.
  DEBUGS->log("Save File - entry %i\n", slot);
  DEBUGS->log("====================\n\n");
  logPlayTime("Game time", p.GameHours);
  logPlayTime("Total time", p.TotalHours);
  logPlayTime("Story time", p.StoryHours);
  logPlayTime("Puzzle time", p.PuzzleHours);
  for (int s = 0; s < 3; s++) {
    for (int l = 0; l < 3; l++) {
      // The index scoreSystem counts under: Expert on Hard is 2 * 3 + 1 = 7.
      const int k = s * 3 + l;
      DEBUGS->log("%s - %s\n-----------------\n\n", SKILL_NAMES[s], LEVEL_NAMES[l]);
      const struct {
        const char* label;
        unsigned value;
      } lines[] = {
          {"Combos", p.TotalCombo[k]},
          {"Chains", p.TotalChains[k]},
          {"Time combos", p.TotalTimeCombo[k]},
          {"Full combos", p.TotalFullCombo[k]},
          {"Elementals of 2", p.TotalElemental2[k]},
          {"Elementals of 3", p.TotalElemental3[k]},
          {"Elementals of 4", p.TotalElemental4[k]},
          {"Wind clears", p.TotalFongClear[k]},
          {"Void clears", p.TotalKongClear[k]},
          {"Full clears", p.TotalFullClear[k]},
          {"Best combo", p.HiCombo[k]},
          {"Best chain", p.HiChain[k]},
          {"Best time combo", p.HiTimeCombo[k]},
          {"Best full combo", p.HiFullCombo[k]},
          {"Best Endless score", p.HiScoreEndless[k]},
          {"Best Practice score", p.HiScorePractice[k]},
          {"Best Time Battle score", p.HiScoreTimeAttack[k]},
      };
      for (const auto& line : lines) DEBUGS->log("%s\t%u\n", line.label, line.value);
    }
  }
}
