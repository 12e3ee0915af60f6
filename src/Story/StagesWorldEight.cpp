// The rule stages of world 8.
#include "Engine/ScoreSystem.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"

namespace {

// Survival stage: the test is for equality, so the call made on frame 3600 decides it, and one on
// 3599 or 3601 returns 0. That is two minutes at the 30 frames a second that stage 405's countdown
// uses. The score sets the rank but not the clear, so a low score still passes.
int stage_801_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.frame != 3600) return 0;
  setRankScore(storyRankView(), 7000, 4000, 2000);
  return clearPlain(80);
}

int stage_801_SetObjective() {
  writeSurvivalLine(3600);
  return 0;
}

// Word 0 latches the time chain only up to 4 steps, and lets go whenever a frame ends
// without a running time combo: the chain has to be made inside the time combo.
int stage_802_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  if (storyVars[0] <= 3) latchTimeChain(storyVars[0]);
  if (b->comboTimer > 1) return 0;
  // Judged once the timer is down to 1 or less. A combo of 23 blocks with word 0 at 4 clears; with
  // 19 blocks, or with word 0 at 3, the word goes back to 0 and the next combo has to build its
  // chain anew.
  if (b->timeComboCount < 20 || storyVars[0] < 4) {
    storyVars[0] = 0;
    return 0;
  }
  setRankTime(storyRankView(), 20, 30, 60);
  return clearPlain(80);
}

int stage_804_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.shownScore < 4000) return 0;
  setRankTime(storyRankView(), 40, 60, 120);
  return clearPlain(80);
}

int stage_804_SetObjective() {
  writeProgress(pointsLeftLine, 4000 - storyMatch.shownScore);
  return 0;
}

// Words 0 to 4: that kind has burst in a frame of a void clear.
int stage_805_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // The words are set here and not taken back, so the five kinds can be gathered over several void
  // clears. Kinds above KIND_EARTH are not asked for.
  if ((b->specialFlags & SPECIAL_VOID_CLEAR) != 0) {
    for (int k = 0; k <= KIND_EARTH; k++) {
      if (b->burstCount[k] > 0) storyVars[k] = 1;
    }
  }
  if (wordsStillZero(5) != 0) return 0;
  setRankTime(storyRankView(), 330, 420, 540);
  return clearPlain(80);
}

int stage_805_SetObjective() {
  writeProgress(elementsToGoLine, wordsStillZero(5));
  return 0;
}

int stage_807_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.board->allClearAnim == 0) return 0;
  setRankTime(storyRankView(), 75, 85, 95);
  return clearPlain(80);
}

int stage_809_CheckClear() {
  if (storyMatch.board == nullptr) return 0;
  addBlueTimeComboBlocks(storyVars[0]);
  if (storyVars[0] < 40) return 0;
  setRankTimeNormal(storyRankView(), 300);
  // The clear is first made as a plain one. Up to frame 5400, three minutes in, the special rank
  // and mark follow it, so the return value is written out for both cases.
  clearPlain(80);
  if (storyMatch.frame <= 5400) {
    setRankTimeSpecial(storyRankView(), 120);
    markSpecial(80);
  }
  return 1;
}

// Word 0: frames with a 4x elemental; word 1: frames with a full combo of 25 blocks.
int stage_810_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  if (b->kindsBurst >= 4) storyVars[0]++;
  if (fullCombo(b) >= 25) storyVars[1]++;
  // The two feats may come in different frames and in either order, because each word keeps its
  // count.
  if (storyVars[0] == 0 || storyVars[1] == 0) return 0;
  setRankTime(storyRankView(), 120, 180, 240);
  return clearPlain(80);
}

int stage_812_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchTimeChain(storyVars[0]);
  const uint32_t latch = storyVars[0];
  // Waiting for a settled board lets the chain finish before it is ranked; otherwise the stage
  // would clear at the tenth step while the chain could still grow.
  if (!b->settled || latch < 10) return 0;
  // 10 to 12 steps give RANK_C, 13 or 14 give RANK_B. From 15 the rank is overwritten below:
  // RANK_A up to 19, RANK_TOP from 20.
  sm_rank = latch >= 13 ? RANK_B : RANK_C;
  clearPlain(100);
  if (latch >= 15) {
    sm_rank = latch >= 20 ? RANK_TOP : RANK_A;
    markSpecial(70);
  }
  return 1;
}

int stage_814_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.frame != 18000) return 0;
  setRankScore(storyRankView(), 10000, 8000, 6000);
  return clearPlain(120);
}

int stage_814_SetObjective() {
  writeSurvivalLine(18000);
  return 0;
}

// A deadzone clear: one single void block bursts, with no special clear and no full clear.
int stage_815_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  // The void count must be exactly 1, so two void blocks in one frame fail. Other kinds bursting
  // in that frame are not tested.
  if (b == nullptr || b->specialFlags != 0 || b->allClearAnim != 0 || b->burstCount[KIND_VOID] != 1) return 0;
  setRankTime(storyRankView(), 75, 105, 150);
  return clearPlain(80);
}

int stage_816_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.shownScore < 10000) return 0;
  setRankTime(storyRankView(), 120, 180, 300);
  return clearPlain(120);
}

int stage_816_SetObjective() {
  writeProgress(pointsLeftLine, 10000 - storyMatch.shownScore);
  return 0;
}

}  // namespace

// In each stage row the fifth entry is the clear test and the seventh the objective function, or
// nullptr. The fourth, where other worlds name a function that fills storyVars, is nullptr
// throughout, so stages that count in the words need them to start at 0. An all-zero row closes
// the table.
const RuleStage worldEightStages[] = {
    {801, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_801_CheckClear, nullptr, stage_801_SetObjective, 0, true, 80, 45, 2, 0, nullptr},
    {802, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_802_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {804, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_804_CheckClear, nullptr, stage_804_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {805, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_805_CheckClear, nullptr, stage_805_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {807, SKILL_ADVANCED, LEVEL_HARD, nullptr, stage_807_CheckClear, nullptr, nullptr, 3600, false, 0, 0, 0, 0, nullptr},
    {809, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_809_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {810, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_810_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {812, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_812_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {814, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_814_CheckClear, nullptr, stage_814_SetObjective, 0, true, 20, 45, 600, 0, nullptr},
    {815, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_815_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {816, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_816_CheckClear, nullptr, stage_816_SetObjective, 0, false, 20, 45, 600, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
