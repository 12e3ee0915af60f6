// The rule stages of world 7.
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"

namespace {

// Word 0: the blocks burst in frames of an elemental, of every kind but the inert one.
int stage_701_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // A frame with one kind adds nothing. When two or more burst, the whole frame counts: 12 blocks
  // of one kind and 9 of another add 21. The running total in word 0 needs one call per frame.
  if (b->kindsBurst >= 2) {
    for (int k = 0; k <= KIND_VOID; k++) {
      if (b->burstCount[k] > 0) storyVars[0] += (uint32_t)b->burstCount[k];
    }
  }
  if (storyVars[0] < 200) return 0;
  setRankTime(storyRankView(), 420, 540, 720);
  return clearPlain(70);
}

int stage_701_SetObjective() {
  // At or below 0 the stage has cleared, since the test passes from a total of 200.
  writeProgress(ProgressLine{nullptr, "%i more blocks to go!", "\x01あと%s個だ！"}, (int)(200 - storyVars[0]));
  return 0;
}

int stage_703_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.frame != 5400) return 0;
  setRankScore(storyRankView(), 6000, 4000, 2000);
  return clearPlain(70);
}

int stage_703_SetObjective() {
  // Must name the frame that stage_703_CheckClear tests for equality, three minutes in.
  writeSurvivalLine(5400);
  return 0;
}

void scratch705(int skill, int level) { storyVars[0] = clearedBlocks(KIND_WIND, skill, level); }

int stage_705_CheckClear() {
  // Word 0 holds the wind counter stored by scratch705. elementCombo alone decides the clear here,
  // so this stage has no board test of its own.
  if (!elementCombo(storyVars[0], KIND_WIND, 30, 25)) return 0;
  setRankTime(storyRankView(), 150, 210, 300);
  return clearPlain(70);
}

int stage_706_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr || !timeComboEnds(50)) return 0;
  const int count = b->timeComboCount;
  // Read from the highest limit down, so the first match is the best rank: 50 to 64 blocks give
  // RANK_C, 65 to 79 RANK_B, 80 to 99 RANK_A, 100 or more RANK_TOP.
  sm_rank = count >= 100 ? RANK_TOP : count >= 80 ? RANK_A : count >= 65 ? RANK_B : RANK_C;
  return clearPlain(70);
}

int stage_707_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  // Only the wind bit is looked at, so other special flags in the same frame do no harm.
  if (b == nullptr || (b->specialFlags & SPECIAL_WIND_CLEAR) == 0) return 0;
  setRankTimeNormal(storyRankView(), 45);
  clearPlain(70);
  // Within 30 seconds the plain clear just made is raised to a special one; from frame 901 on it
  // stays plain.
  if (storyMatch.frame <= 900) {
    setRankTimeSpecial(storyRankView(), 25);
    markSpecial(60);
  }
  return 1;
}

int stage_708_CheckClear() {
  if (!timeComboEnds(120)) return 0;
  setRankTime(storyRankView(), 90, 180, 360);
  return clearPlain(100);
}

}  // namespace

// Stage 705 needs its fourth entry, which stores the starting wind counter; stage 701 counts up
// from a word 0 of 0.
const RuleStage worldSevenStages[] = {
    {701, SKILL_ADVANCED, LEVEL_MASTER, nullptr, stage_701_CheckClear, nullptr, stage_701_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {703, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_703_CheckClear, nullptr, stage_703_SetObjective, 0, true, 60, 45, 600, 0, nullptr},
    {705, SKILL_ADVANCED, LEVEL_MASTER, scratch705, stage_705_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {706, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_706_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {707, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_707_CheckClear, nullptr, nullptr, 1350, false, 0, 0, 0, 0, nullptr},
    {708, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_708_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
