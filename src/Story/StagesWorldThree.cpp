// The rule stages of world 3.
#include <cstdio>

#include "Engine/ConfigFile.h"
#include "Engine/ScoreSystem.h"
#include "Story/JapaneseNumbers.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"

namespace {

// Tests a single bit, so a burst that also sets SPECIAL_VOID_CLEAR still counts here; stage 305
// compares the whole flag word instead.
bool fongClear(const PuzzleBoard* b) { return (b->specialFlags & SPECIAL_WIND_CLEAR) != 0; }
bool kongClear(const PuzzleBoard* b) { return (b->specialFlags & SPECIAL_VOID_CLEAR) != 0; }

// Adds the blocks the running time combo took this frame to word `word`.
void addTimedCombo(int word) {
  const int blocks = storyMatch.board->timedComboSize;
  // The size is checked while still signed, because a negative value cast to uint32_t would add a
  // huge number to the word.
  if (blocks > 0) storyVars[word] += (uint32_t)blocks;
}

int stage_301_CheckClear() {
  if (storyMatch.board == nullptr || !fongClear(storyMatch.board)) return 0;
  // The limits are inclusive at 30 frames a second: frame 1200 still earns the top rank, 1201 to
  // 1800 earn A, up to 3600 B, and later clears C.
  setRankTime(storyRankView(), 40, 60, 120);
  return clearPlain(25);
}

int stage_302_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.board->kindsBurst < 3) return 0;
  setRankTime(storyRankView(), 15, 30, 60);
  return clearPlain(25);
}

int stage_303_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr || !kongClear(b)) return 0;
  // The special goal is tested first and returns, because a void clear of 25 or more blocks also
  // meets the plain goal. A clear at second 70 thus ranks top with 25 blocks, but only B with 24.
  if (b->specialClearBlocks >= 25) {
    setRankTimeSpecial(storyRankView(), 75);
    return clearSpecial(25, 15);
  }
  setRankTimeNormal(storyRankView(), 120);
  return clearPlain(25);
}

int stage_305_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // Equality, not a bit test: a wind clear joined by another special flag does not count. A wind
  // clear of 19 blocks is not lost either, as it falls through to the water test below.
  if (b->specialFlags == SPECIAL_WIND_CLEAR && b->specialClearBlocks >= 20) {
    setRankTimeSpecial(storyRankView(), 50);
    return clearSpecial(30, 20);
  }
  if (fullComboIndex(b) != KIND_WATER || fullCombo(b) < 20) return 0;
  setRankTimeNormal(storyRankView(), 100);
  return clearPlain(30);
}

int stage_306_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // The larger size is asked first, so a combo that meets both sizes is taken as the special
  // clear. The rank is written straight to sm_rank because it depends on the combo count, not on
  // the clock or the score.
  if (timeComboEnds(30)) {
    sm_rank = b->timeComboCount >= 40 ? RANK_TOP : RANK_A;
    return clearSpecial(30, 20);
  }
  if (timeComboEnds(15)) {
    sm_rank = b->timeComboCount >= 25 ? RANK_B : RANK_C;
    return clearPlain(30);
  }
  return 0;
}

// Word 0: the blocks of kinds 0 to 4 cleared before the stage; word 1: the blocks its
// time combos took.
void scratch307(int skill, int level) {
  storyVars[0] = 0;
  // The earlier total is kept as a baseline so the goal counts this stage alone: with 250 blocks
  // cleared before, the check waits for a sum of 350. The range of kinds must match the one given
  // to stageClearedSum.
  for (int k = 0; k <= KIND_EARTH; k++) storyVars[0] += clearedBlocks(k, skill, level);
  storyVars[1] = 0;
}

// The match runs out at 3600 frames; the goal is judged in its last frames.
int stage_307_CheckClear() {
  if (storyMatch.board == nullptr) return 0;
  // Runs ahead of the frame test, so that combos from the whole match are added up and not just
  // those of the last frames.
  addTimedCombo(1);
  // Reaching 100 blocks early does not end the stage; before frame 3598 the check returns 0
  // whatever the count.
  if (storyMatch.frame < 3598 || stageClearedSum(0, KIND_EARTH) < storyVars[0] + 100) return 0;
  if (storyVars[1] >= 100) {
    setRankScoreSpecial(storyRankView(), 3000);
    return clearSpecial(30, 20);
  }
  setRankScoreNormal(storyRankView(), 2000);
  return clearPlain(30);
}

int stage_307_SetObjective() {
  // Whole seconds, rounded down: at frame 600 there are 3000 frames left, shown as 100 seconds.
  const int t = (int)((3600 - storyMatch.frame) / 30);
  // Turns negative once the goal is passed, which selects the lines without a count: a baseline of
  // 250 and a sum of 360 give -10.
  const int b = (int)(storyVars[0] + 100 - stageClearedSum(0, KIND_EARTH));
  if (PuzzleLANG == 1) {
    if (b < 0) {
      writeProgress(ProgressLine{nullptr, nullptr, "\x01できるだけ多く消そう！"}, b);
    } else {
      writeProgressJapanese2("\x01のこり%s秒で\n\n\nあと%s個消そう！", t, b);
    }
    return 0;
  }
  if (b < 0) {
    snprintf(sm_Objective1, sizeof sm_Objective1, "Burst as many blocks as you \ncan!");
    return 0;
  }
  char prefix[64];
  // Seconds and blocks each need their own singular, so the text is built in two parts and the
  // first is passed to the second as a string.
  snprintf(prefix, sizeof prefix, t > 1 ? "You have %i more seconds to\n" : "You have %i more second to\n", t);
  snprintf(sm_Objective1, sizeof sm_Objective1, b == 1 ? "%sburst %i more block!" : "%sburst %i more blocks!", prefix,
           b);
  return 0;
}

int stage_309_CheckClear() {
  if (storyMatch.board == nullptr) return 0;
  // This stage keeps its running total in word 0, which the objective line subtracts from 200.
  addTimedCombo(0);
  if (storyVars[0] < 200) return 0;
  setRankTime(storyRankView(), 120, 180, 240);
  return clearPlain(30);
}

int stage_309_SetObjective() {
  writeProgress(ProgressLine{"Burst %i more block!", "Burst %i more blocks!", "\x01あと%s個消そう！"},
                (int)(200 - storyVars[0]));
  return 0;
}

int stage_311_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // Latched before the settled test, so the chain is recorded while the board still moves and is
  // judged once it has come to rest.
  latchChain(storyVars[0]);
  if (!b->settled || storyVars[0] < 5) return 0;
  setRankTime(storyRankView(), 10, 30, 60);
  return clearPlain(50);
}

int stage_312_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  // The limit is exclusive: a pressHP of exactly 90000 does not clear the stage, and neither does
  // a higher value while pressStep is not 0.
  if (b == nullptr || b->pressHP <= 90000 || b->pressStep != 0) return 0;
  setRankTime(storyRankView(), 40, 60, 120);
  return clearPlain(50);
}

// A deadzone clear: a single wind block bursts, with no wind or void clear and no full clear.
int stage_313_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr || b->specialFlags != 0 || b->allClearAnim != 0 || b->burstCount[KIND_WIND] != 1) return 0;
  setRankTime(storyRankView(), 40, 60, 90);
  return clearPlain(80);
}

int stage_314_CheckClear() {
  if (storyMatch.board == nullptr || fullCombo(storyMatch.board) < 20) return 0;
  setRankTime(storyRankView(), 30, 40, 50);
  return clearPlain(80);
}

}  // namespace

// Ties each stage id to its functions, which are local to this file and reached through these
// pointers. The row with id 0 comes last. The 3600 in row 307 is repeated in that stage's check
// and objective, so the three must change together.
const RuleStage worldThreeStages[] = {
    {301, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_301_CheckClear, nullptr, nullptr, 0, true, 0, 0, 0, 0, nullptr},
    {302, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_302_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {303, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_303_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {305, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_305_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {306, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_306_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {307, SKILL_BEGINNER, LEVEL_NORMAL, scratch307, stage_307_CheckClear, nullptr, stage_307_SetObjective, 3600, false, 0, 0, 0, 0, nullptr},
    {309, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_309_CheckClear, nullptr, stage_309_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {311, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_311_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {312, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_312_CheckClear, nullptr, nullptr, 0, true, 40, 30, 240, 30000, nullptr},
    {313, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_313_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {314, SKILL_BEGINNER, LEVEL_MASTER, nullptr, stage_314_CheckClear, nullptr, nullptr, 1800, false, 0, 0, 0, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
