// The rule stages of world 5.
#include <cstdio>

#include "Engine/ConfigFile.h"
#include "Engine/ScoreSystem.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"

namespace {

int stage_501_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchTimeChain(storyVars[0]);
  // The chain is ranked after the board has settled, so that its last steps count. Four steps
  // clear the stage, but 4 or 5 stay below all three rank limits of 9, 8 and 6.
  if (!b->settled || storyVars[0] < 4) return 0;
  rankAtLeast((int)storyVars[0], 9, 8, 6);
  return clearPlain(40);
}

// Word 0 latches the time chain; word 1 banks each chain's steps when the board settles.
int stage_502_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchTimeChain(storyVars[0]);
  // Emptying word 0 after banking keeps the next settled frame from adding the same chain twice.
  // Chains of 7, 5 and 3 steps bank 15. The goal is tested afterwards, so a chain banked in this
  // frame already counts.
  if (b->settled && storyVars[0] != 0) {
    storyVars[1] += storyVars[0];
    storyVars[0] = 0;
  }
  if (storyMatch.shownScore < 2000 || storyVars[1] < 15) return 0;
  setRankTime(storyRankView(), 30, 60, 100);
  return clearPlain(50);
}

// Shows one goal at a time: the points first, and from 2000 points on the time chains, or an empty
// line in Japanese. Singular wording is chosen at exactly one left, which is 14 banked steps or a
// score of 1999.
int stage_502_SetObjective() {
  const int score = storyMatch.shownScore;
  if (PuzzleLANG == 1) {
    if (score >= 2000) {
      sm_Objective1[0] = '\0';
    } else {
      writeProgress(ProgressLine{nullptr, nullptr, "\x01あと%s点とろう！"}, 2000 - score);
    }
    return 0;
  }
  if (score >= 2000) {
    if (storyVars[1] == 14) {
      snprintf(sm_Objective1, sizeof sm_Objective1, "Do 1 more Time Chain!");
    } else {
      snprintf(sm_Objective1, sizeof sm_Objective1, "Do %i more Time Chains!", 15 - (int)storyVars[1]);
    }
  } else if (score == 1999) {
    snprintf(sm_Objective1, sizeof sm_Objective1, "Score %i point!", 1);
  } else {
    snprintf(sm_Objective1, sizeof sm_Objective1, "Score %i more points!", 2000 - score);
  }
  return 0;
}

int stage_504_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchTimeChain(storyVars[0]);
  if (!b->settled || storyVars[0] < 3) return 0;
  rankAtLeast((int)storyVars[0], 7, 6, 5);
  return clearPlain(50);
}

// Stores the metal counter as it stands, because the goal is measured from there. With 840 stored,
// stage_505_CheckClear passes at 940, and at 910 the objective line shows 100 - 70 = 30 left.
void scratch505(int skill, int level) { storyVars[0] = clearedBlocks(KIND_METAL, skill, level); }

int stage_505_CheckClear() {
  if (storyMatch.board == nullptr || stageClearedBlocks(KIND_METAL) < storyVars[0] + 100) return 0;
  setRankTime(storyRankView(), 165, 210, 300);
  return clearPlain(75);
}

int stage_505_SetObjective() {
  writeProgress(ProgressLine{"Clear %i more block!\n", "Clear %i more blocks!\nYou can do it!",
                             "\x01あと%s個消そう！"},
                (int)(100 - (stageClearedBlocks(KIND_METAL) - storyVars[0])));
  return 0;
}

// Words 0 to 2 count the frames with a 3x Elemental, with a 15-block combo and with a
// full combo.
int stage_506_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // Has to be read before the words are raised. It is true while none of the three feats has been
  // seen, so the special clear needs all three in one frame. A 3x Elemental alone in an earlier
  // frame leaves word 0 at 1, and the later clear is plain.
  const bool noneBefore = storyVars[0] + storyVars[1] + storyVars[2] == 0;
  if (b->kindsBurst >= 3) storyVars[0]++;
  if (b->hiCombo >= 15) storyVars[1]++;
  if (fullCombo(b) != 0) storyVars[2]++;
  if (storyVars[0] == 0 || storyVars[1] == 0 || storyVars[2] == 0) return 0;
  if (noneBefore) {
    setRankTimeSpecial(storyRankView(), 45);
    return clearSpecial(50, 40);
  }
  setRankTimeNormal(storyRankView(), 90);
  return clearPlain(50);
}

// Word 0 follows the time chain up to three steps; a time combo that ends without the
// clear starts it over.
int stage_508_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchTimeChainUpTo(storyVars[0], 2);
  // While the timer is above 1 the combo is still running and word 0 is kept. After that, 10
  // blocks and 3 steps must both be there; 12 blocks with 2 steps start over.
  if (b->comboTimer > 1) return 0;
  if (b->timeComboCount >= 10 && storyVars[0] >= 3) {
    setRankTime(storyRankView(), 15, 25, 45);
    return clearPlain(50);
  }
  storyVars[0] = 0;
  return 0;
}

int stage_511_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchTimeChain(storyVars[0]);
  if (!b->settled || storyVars[0] < 5) return 0;
  setRankTimeNormal(storyRankView(), 15);
  clearPlain(80);
  // A settled chain of 7 steps stays a plain clear; one of 12 gets the special rank and mark on
  // top of it.
  if (storyVars[0] >= 10) {
    setRankTimeSpecial(storyRankView(), 25);
    markSpecial(70);
  }
  return 1;
}

}  // namespace

// Stage 505 alone has a function in the fourth entry. The other stages rely on finding their words
// at 0.
const RuleStage worldFiveStages[] = {
    {501, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_501_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {502, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_502_CheckClear, nullptr, stage_502_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {504, SKILL_EXPERT, LEVEL_HARD, nullptr, stage_504_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {505, SKILL_EXPERT, LEVEL_NORMAL, scratch505, stage_505_CheckClear, nullptr, stage_505_SetObjective, 0, true, 30, 45, 600, 0, nullptr},
    {506, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_506_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {508, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_508_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {511, SKILL_EXPERT, LEVEL_HARD, nullptr, stage_511_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
