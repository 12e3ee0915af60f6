// The rule stages of world 6.
#include "Engine/ScoreSystem.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"

namespace {

int stage_601_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.board->kindsBurst < 4) return 0;
  setRankTime(storyRankView(), 30, 50, 120);
  return clearPlain(50);
}

// Word 0: a time combo of 50 blocks has happened in the match.
int stage_603_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // Has to run before the score test returns, since the combo may come long before the 2000
  // points. One in the very frame that reaches the score still counts.
  if (b->timeComboCount >= 50) storyVars[0] = 1;
  if (storyMatch.shownScore < 2000) return 0;
  setRankTimeNormal(storyRankView(), 300);
  clearPlain(60);
  // The combo is a bonus: without it the stage clears all the same, as a plain clear.
  if (storyVars[0] == 1) {
    setRankTimeSpecial(storyRankView(), 120);
    markSpecial(50);
  }
  return 1;
}

int stage_603_SetObjective() {
  writeProgress(pointsLeftLine, 2000 - storyMatch.shownScore);
  return 0;
}

// Words 0 to 6: a target per kind, wind and void included.
void scratch604(int skill, int level) {
  // A counter at 212 gives a target of 252. The targets are fixed at the start, so
  // stage_604_CheckClear needs no starting counters.
  for (int k = 0; k <= KIND_VOID; k++) storyVars[k] = clearedBlocks(k, skill, level) + 40;
}

int stage_604_CheckClear() {
  if (storyMatch.board == nullptr) return 0;
  for (int k = 0; k <= KIND_VOID; k++) {
    // The first kind that is short ends the test, so all seven have to be there; extra blocks of
    // one kind do not replace another.
    if (stageClearedBlocks(k) < storyVars[k]) return 0;
  }
  setRankTime(storyRankView(), 165, 210, 240);
  return clearPlain(60);
}

// The starting earth counter, which stage_605_CheckClear passes on to elementCombo.
void scratch605(int skill, int level) { storyVars[0] = clearedBlocks(KIND_EARTH, skill, level); }

int stage_605_CheckClear() {
  if (!elementCombo(storyVars[0], KIND_EARTH, 25, 25)) return 0;
  setRankTime(storyRankView(), 90, 120, 180);
  return clearPlain(60);
}

int stage_606_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchTimeChain(storyVars[0]);
  if (!b->settled || storyVars[0] < 6) return 0;
  const uint32_t latch = storyVars[0];
  // 6 steps give RANK_C, 7 RANK_B, 8 or 9 RANK_A, 10 or more RANK_TOP. The settled test above
  // keeps a chain that is still growing from being ranked at its sixth step.
  sm_rank = latch >= 10 ? RANK_TOP : latch >= 8 ? RANK_A : latch >= 7 ? RANK_B : RANK_C;
  return clearPlain(60);
}

// Words 0 to 4: a full combo of that kind has happened.
int stage_608_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // -1 stands for a frame without a full combo. The range check below also drops kinds above
  // KIND_EARTH, so a full combo of void blocks does not write a word past the five that are
  // counted.
  const int kind = fullCombo(b) != 0 ? fullComboIndex(b) : -1;
  if (kind >= 0 && kind <= KIND_EARTH) storyVars[kind] = 1;
  if (wordsStillZero(5) != 0) return 0;
  setRankTime(storyRankView(), 120, 180, 240);
  return clearPlain(60);
}

int stage_608_SetObjective() {
  writeProgress(elementsToGoLine, wordsStillZero(5));
  return 0;
}

int stage_609_CheckClear() {
  if (storyMatch.board == nullptr) return 0;
  // Adds to the total before the test, so the blocks of this frame already count towards the 20.
  addBlueTimeComboBlocks(storyVars[0]);
  if (storyVars[0] < 20) return 0;
  setRankTime(storyRankView(), 90, 120, 180);
  return clearPlain(60);
}

int stage_611_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr || b->kindsBurst < 4) return 0;
  setRankTimeNormal(storyRankView(), 30);
  clearPlain(80);
  // The bonus is read from the frame that clears the stage: a 30-block combo in another frame does
  // not make it special.
  if (b->comboSize >= 30) {
    setRankTimeSpecial(storyRankView(), 30);
    markSpecial(10);
  }
  return 1;
}

}  // namespace

// Stages 604 and 605 fill their words through the fourth entry. Stages 603, 606, 608 and 609 have
// nullptr there and need their words at 0 when play begins.
const RuleStage worldSixStages[] = {
    {601, SKILL_ADVANCED, LEVEL_MASTER, nullptr, stage_601_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {603, SKILL_ADVANCED, LEVEL_HARD, nullptr, stage_603_CheckClear, nullptr, stage_603_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {604, SKILL_BEGINNER, LEVEL_MASTER, scratch604, stage_604_CheckClear, nullptr, nullptr, 0, true, 30, 45, 600, 0, nullptr},
    {605, SKILL_ADVANCED, LEVEL_HARD, scratch605, stage_605_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {606, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_606_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {608, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_608_CheckClear, nullptr, stage_608_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {609, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_609_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {611, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_611_CheckClear, nullptr, nullptr, 1800, false, 0, 0, 0, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
