// The rule stages of world 1.
#include "Engine/ScoreSystem.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"
#include "Story/StoryProgress.h"

namespace {

// English singular, English plural, then Japanese with its \x01 marker. The Japanese text takes
// its number as %s, the English ones as %i.
const ProgressLine kElementsLeft = {"Clear %i more element!", "Clear %i more elements!", "\x01あと%s種類の元素を消そう！"};
const ProgressLine kBurstLeft = {"Burst %i more block!", "Burst %i more blocks!", "\x01あと%s個消そう！"};
const ProgressLine kClearLeft = {"Clear %i more block!", "Clear %i more blocks!", "\x01あと%s個消そう！"};

// Every kind 0 to 4 gets its own target: its counter now plus `more`.
void targetPerKind(int skill, int level, uint32_t more) {
  // These words hold finished targets, not starting counters as in stages 103 and 104. With `more`
  // at 4, a counter at 57 gives a target of 61, and each kind has to get there by itself: a
  // surplus of one does not help another.
  for (int k = 0; k <= KIND_EARTH; k++) storyVars[k] = clearedBlocks(k, skill, level) + more;
}

// Uses the same count that the objective line shows, so the stage clears when the line would read
// 0.
bool everyKindReached() { return kindsStillShort() == 0; }

int objectiveElementsLeft() {
  writeProgress(kElementsLeft, kindsStillShort());
  return 0;
}

void scratch101(int skill, int level) { targetPerKind(skill, level, 4); }

int stage_101_CheckClear() {
  if (storyMatch.board == nullptr || !everyKindReached()) return 0;
  setRankTime(storyRankView(), 5, 10, 20);
  return clearPlain(10);
}

int stage_102_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // 16 is tested before 8, because a combo of 16 also meets the plain goal and would be taken by
  // it.
  if (b->hiCombo >= 16) {
    setRankTimeSpecial(storyRankView(), 5);
    return clearSpecial(10, 10);
  }
  if (b->hiCombo >= 8) {
    setRankTimeNormal(storyRankView(), 5);
    return clearPlain(10);
  }
  return 0;
}

// One shared total for kinds 0 to KIND_EARTH, so any mix of them counts towards the 100. Word 0 is
// emptied first because the loop adds to it.
void scratch103(int skill, int level) {
  storyVars[0] = 0;
  for (int k = 0; k <= KIND_EARTH; k++) storyVars[0] += clearedBlocks(k, skill, level);
}

int stage_103_CheckClear() {
  if (storyMatch.board == nullptr || stageClearedSum(0, KIND_EARTH) < storyVars[0] + 100) return 0;
  setRankTime(storyRankView(), 25, 30, 50);
  clearPlain(10);
  // The rank stays that of the plain clear.
  if (storyMatch.frame <= 900) markSpecial(10);
  return 1;
}

int stage_103_SetObjective() {
  writeProgress(kBurstLeft, (int)(storyVars[0] + 100 - stageClearedSum(0, KIND_EARTH)));
  return 0;
}

void scratch104(int skill, int level) { storyVars[0] = clearedBlocks(KIND_WATER, skill, level); }

int stage_104_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // Water blocks burst since scratch104 stored the counter. With 300 stored and 325 now, this is
  // 25. A full combo of 25 water blocks in this frame makes the clear special; one of 21 after 4
  // earlier blocks makes it plain.
  const uint32_t water = stageClearedBlocks(KIND_WATER) - storyVars[0];
  if (water < 20) return 0;
  // Special only when this frame's water full combo made up every water block since Init.
  if (fullComboIndex(b) == KIND_WATER && (uint32_t)fullCombo(b) == water) {
    setRankTimeSpecial(storyRankView(), 15);
    return clearSpecial(10, 10);
  }
  setRankTimeNormal(storyRankView(), 20);
  return clearPlain(10);
}

int stage_104_SetObjective() {
  writeProgress(ProgressLine{nullptr, "Clear %i more to go!", "\x01あと%s個！"},
                (int)(20 - (stageClearedBlocks(KIND_WATER) - storyVars[0])));
  return 0;
}

int stage_105_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.shownScore < 500) return 0;
  setRankTime(storyRankView(), 10, 20, 30);
  return clearPlain(15);
}

int stage_105_SetObjective() {
  // Stays at or above 1 until the clear: 499 points show 1 left, and 500 clears the stage.
  writeProgress(ProgressLine{"Score %i more point!", "Score %i more points!", "\x01あと%s点とろう！"},
                500 - storyMatch.shownScore);
  return 0;
}

// The same rule as stage 101 with 30 blocks of each kind in place of 4; both share
// objectiveElementsLeft, which counts kinds and not blocks.
void scratch107(int skill, int level) { targetPerKind(skill, level, 30); }

int stage_107_CheckClear() {
  if (storyMatch.board == nullptr || !everyKindReached()) return 0;
  setRankTime(storyRankView(), 50, 80, 120);
  return clearPlain(15);
}

int stage_108_CheckClear() {
  if (storyMatch.board == nullptr || fullCombo(storyMatch.board) == 0) return 0;
  setRankTime(storyRankView(), 10, 20, 40);
  return clearPlain(15);
}

int stage_109_CheckClear() {
  if (storyMatch.board == nullptr || storyMatch.board->kindsBurst < 2) return 0;
  setRankTime(storyRankView(), 5, 10, 30);
  return clearPlain(15);
}

int stage_111_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // The higher goal comes first, as a combo of 50 also passes 30. Ranks by blocks: 30 to 39
  // RANK_C, 40 to 49 RANK_B, 50 to 54 RANK_A, 55 or more RANK_TOP.
  if (timeComboEnds(50)) {
    sm_rank = b->timeComboCount >= 55 ? RANK_TOP : RANK_A;
    return clearSpecial(80, 70);
  }
  if (timeComboEnds(30)) {
    sm_rank = b->timeComboCount >= 40 ? RANK_B : RANK_C;
    return clearPlain(80);
  }
  return 0;
}

int stage_112_CheckClear() {
  if (storyMatch.board == nullptr) return 0;
  const int blocks = fullCombo(storyMatch.board);
  // Sums the sizes of the full combos, so a call must come once per frame: a second call in the
  // same frame would add the combo again. A total of 180 and a full combo of 28 give 208, which
  // clears.
  if (blocks != 0) storyVars[0] += (uint32_t)blocks;
  if (storyVars[0] < 200) return 0;
  setRankTime(storyRankView(), 240, 300, 420);
  return clearPlain(80);
}

int stage_112_SetObjective() {
  writeProgress(kClearLeft, (int)(200 - storyVars[0]));
  return 0;
}

int stage_113_CheckClear() {
  // Frame 9000 is five minutes in. Since the test is for equality, the objective line below has to
  // be given the same number.
  if (storyMatch.board == nullptr || storyMatch.frame != 9000) return 0;
  setRankScore(storyRankView(), 8000, 6000, 4000);
  return clearPlain(80);
}

int stage_113_SetObjective() {
  writeSurvivalLine(9000);
  return 0;
}

int stage_114_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  if (b->kindsBurst >= 2) storyVars[0]++;
  if (fullCombo(b) != 0) storyVars[1]++;
  // Each word remembers its feat, so an elemental in one frame and a full combo in another are
  // enough.
  if (storyVars[0] == 0 || storyVars[1] == 0) return 0;
  setRankTime(storyRankView(), 20, 30, 45);
  return clearPlain(80);
}

// Word 0: the shown score of the last settled frame; word 1: the time-chain steps since.
int stage_115_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  const bool fong = (b->specialFlags & SPECIAL_WIND_CLEAR) != 0;
  // Comes before the words are updated, because a settled frame would overwrite word 0 below. A
  // word 0 of 0 means no settled frame has yet shown any points, so the wind clear belongs to the
  // first scoring chain, and there a chain of one step is enough.
  if (fong && b->timeChain > 0 && storyVars[0] == 0) {
    setRankTimeSpecial(storyRankView(), 60);
    return clearSpecial(80, 70);
  }
  // A frame with timeChain at 0 leaves the last value in place, so the steps survive until the
  // board settles.
  if (b->timeChain != 0) storyVars[1] = (uint32_t)b->timeChain;
  if (b->settled) {
    storyVars[0] = (uint32_t)storyMatch.shownScore;
    storyVars[1] = 0;
  }
  // Word 1 was emptied above if the board is settled, so the wind clear has to come while the
  // chain is still going: at 5 steps it passes, at 4 it does not.
  if (!fong || storyVars[1] < 5) return 0;
  setRankTimeNormal(storyRankView(), 60);
  return clearPlain(80);
}

}  // namespace

// Stages 101, 103, 104 and 107 fill their words through the fourth entry. Stages 112, 114 and 115
// have nullptr there and count up from 0.
const RuleStage worldOneStages[] = {
    {101, SKILL_BEGINNER, LEVEL_NORMAL, scratch101, stage_101_CheckClear, nullptr, objectiveElementsLeft, 0, false, 0, 0, 0, 0, nullptr},
    {102, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_102_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {103, SKILL_BEGINNER, LEVEL_NORMAL, scratch103, stage_103_CheckClear, nullptr, stage_103_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {104, SKILL_BEGINNER, LEVEL_NORMAL, scratch104, stage_104_CheckClear, nullptr, stage_104_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {105, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_105_CheckClear, nullptr, stage_105_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {107, SKILL_BEGINNER, LEVEL_NORMAL, scratch107, stage_107_CheckClear, nullptr, objectiveElementsLeft, 0, false, 0, 0, 0, 0, nullptr},
    {108, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_108_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {109, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_109_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {111, SKILL_BEGINNER, LEVEL_HARD, nullptr, stage_111_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {112, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_112_CheckClear, nullptr, stage_112_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {113, SKILL_ADVANCED, LEVEL_HARD, nullptr, stage_113_CheckClear, nullptr, stage_113_SetObjective, 0, true, 40, 45, 600, 0, nullptr},
    {114, SKILL_BEGINNER, LEVEL_HARD, nullptr, stage_114_CheckClear, nullptr, nullptr, 900, false, 0, 0, 0, 0, nullptr},
    {115, SKILL_EXPERT, LEVEL_NORMAL, nullptr, stage_115_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
