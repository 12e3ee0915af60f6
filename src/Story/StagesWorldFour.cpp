// The rule stages of world 4.
#include <cstdio>

#include "Engine/ConfigFile.h"
#include "Engine/ScoreSystem.h"
#include "Story/JapaneseNumbers.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"

namespace {

// The larger combo is tested first, since one of 30 blocks also meets the lower goal of 15 and
// would otherwise end as a plain clear. Ranks by blocks: 15 to 24 RANK_C, 25 to 29 RANK_B, 30 to
// 49 RANK_A, 50 or more RANK_TOP.
int stage_401_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  if (timeComboEnds(30)) {
    sm_rank = b->timeComboCount >= 50 ? RANK_TOP : RANK_A;
    return clearSpecial(30, 20);
  }
  if (timeComboEnds(15)) {
    sm_rank = b->timeComboCount >= 25 ? RANK_B : RANK_C;
    return clearPlain(30);
  }
  return 0;
}

int stage_402_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.board->allClearAnim == 0) return 0;
  setRankTime(storyRankView(), 65, 90, 150);
  return clearPlain(30);
}

int stage_404_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchChain(storyVars[0]);
  // A chain of 3 clears the stage but lies under the lowest rank limit, 4.
  if (!b->settled || storyVars[0] < 3) return 0;
  rankAtLeast((int)storyVars[0], 8, 6, 4);
  return clearPlain(40);
}

// Keeps the wood counter as a starting point: with 340 stored, the stage clears at 390.
void scratch405(int skill, int level) { storyVars[0] = clearedBlocks(KIND_WOOD, skill, level); }

int stage_405_CheckClear() {
  if (storyMatch.board == nullptr || stageClearedBlocks(KIND_WOOD) < storyVars[0] + 50) return 0;
  setRankTime(storyRankView(), 120, 135, 150);
  return clearPlain(40);
}

// Japanese literals carry their marker; the progress line is written without it.
const char* const kLeftMinutes = "\x01のこり%s分%s秒！";
const char* const kLeftSeconds = "\x01のこり%s秒！";
// Takes the block count and then a finished time line, which may be empty.
const char* const kBlocksAndTime = "\x01あと%s個消そう！\n\n\n%s";

// The blocks still to burst and the time left of the three minutes; once the goal is
// passed the line stays as it was.
int stage_405_SetObjective() {
  const int r = 5400 - (int)storyMatch.frame;
  // 1800 frames make a minute and 30 a second. At frame 3530, 1870 frames are left: m is 1 and s
  // is 62 % 60 = 2, shown as 1:02. Past frame 5400 both become -1, so no branch below writes a
  // time and the line shows the blocks alone.
  const int m = r < 0 ? -1 : r / 1800, s = r < 0 ? -1 : (r / 30) % 60;
  const int b = (int)(50 - (stageClearedBlocks(KIND_WOOD) - storyVars[0]));
  // Exactly 0 still goes on and is written; the line is kept from the first block beyond the goal.
  if (b < 0) return 0;
  char time[128] = "";
  if (PuzzleLANG == 1) {
    char blocks[32], minutes[32], seconds[32];
    getNumbersJap(blocks, b);
    getNumbersJap(minutes, m);
    getNumbersJap(seconds, s);
    if (m > 0) {
      // The + 1 steps over the leading \x01 of the literal. The numbers go in as text, which is
      // why these formats take %s where the English ones take %i.
      snprintf(time, sizeof time, kLeftMinutes + 1, minutes, seconds);
    } else if (s >= 1) {
      snprintf(time, sizeof time, kLeftSeconds + 1, seconds);
    }
    snprintf(sm_Objective1, sizeof sm_Objective1, kBlocksAndTime + 1, blocks, time);
    return 0;
  }
  if (m > 0) {
    // Seconds up to 9 get a zero in front, so 62 seconds read 1:02 and not 1:2.
    snprintf(time, sizeof time, s <= 9 ? "You have %i:0%i minutes left!" : "You have %i:%i minutes left!", m, s);
  } else if (s == 1) {
    snprintf(time, sizeof time, "You have %i second left!", s);
  } else if (s > 1) {
    snprintf(time, sizeof time, "You have %i more seconds left!", s);
  }
  snprintf(sm_Objective1, sizeof sm_Objective1, b == 1 ? "Burst %i more block!\n%s" : "Burst %i more blocks!\n%s", b,
           time);
  return 0;
}

int stage_406_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.frame != 5400) return 0;
  setRankScore(storyRankView(), 6000, 4000, 2000);
  return clearPlain(40);
}

int stage_406_SetObjective() {
  writeSurvivalLine(5400);
  return 0;
}

int stage_407_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.board->hiCombo < 20) return 0;
  setRankTimeNormal(storyRankView(), 60);
  clearPlain(40);
  // 900 frames are 30 seconds. A 20-block combo after that still clears, but without the special
  // rank and mark.
  if (storyMatch.frame <= 900) {
    setRankTimeSpecial(storyRankView(), 15);
    markSpecial(30);
  }
  return 1;
}

void scratch409(int skill, int level) {
  // The loop adds to word 0, so it has to be emptied first. The sum covers kinds 0 to KIND_EARTH,
  // the same range stage_409_CheckClear sums, and any mix of them fills the 150: a start of 1200
  // clears at 1350.
  storyVars[0] = 0;
  for (int k = 0; k <= KIND_EARTH; k++) storyVars[0] += clearedBlocks(k, skill, level);
}

int stage_409_CheckClear() {
  if (storyMatch.board == nullptr || stageClearedSum(0, KIND_EARTH) < storyVars[0] + 150) return 0;
  setRankTime(storyRankView(), 60, 75, 90);
  return clearPlain(40);
}

int stage_409_SetObjective() {
  writeProgress(ProgressLine{"Burst %i more block!", "Burst %i more blocks!", "\x01あと%s個消そう！"},
                (int)(storyVars[0] + 150 - stageClearedSum(0, KIND_EARTH)));
  return 0;
}

int stage_411_CheckClear() {
  if (storyMatch.board == nullptr || !timeComboEnds(50)) return 0;
  setRankTime(storyRankView(), 60, 80, 120);
  return clearPlain(50);
}

int stage_412_CheckClear() {
  if (storyMatch.board == nullptr || !timeComboEnds(80)) return 0;
  setRankTime(storyRankView(), 100, 130, 180);
  return clearPlain(80);
}

}  // namespace

// The 5400 in the row of 405 is the same number its objective counts down from, so the two have to
// change together. Stages 405 and 409 store their starting counters through the fourth entry
// before their tests can mean anything.
const RuleStage worldFourStages[] = {
    {401, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_401_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {402, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_402_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {404, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_404_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {405, SKILL_ADVANCED, LEVEL_HARD, scratch405, stage_405_CheckClear, nullptr, stage_405_SetObjective, 5400, false, 0, 0, 0, 0, nullptr},
    {406, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_406_CheckClear, nullptr, stage_406_SetObjective, 0, true, 22, 45, 600, 0, nullptr},
    {407, SKILL_ADVANCED, LEVEL_HARD, nullptr, stage_407_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {409, SKILL_ADVANCED, LEVEL_HARD, scratch409, stage_409_CheckClear, nullptr, stage_409_SetObjective, 3600, false, 0, 0, 0, 0, nullptr},
    {411, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_411_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {412, SKILL_ADVANCED, LEVEL_NORMAL, nullptr, stage_412_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
