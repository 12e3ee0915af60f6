// The rule stages of world 2, with the puzzle stage.
#include <cstdio>

#include "Engine/ConfigFile.h"
#include "Engine/ScoreSystem.h"
#include "Story/RuleStages.h"
#include "Story/StageFamilies.h"

namespace {

// The hidden button sequence of the world map that stage 201's hint names.
const char kMapSequence[6] = {'L', 'R', 'L', 'U', 'D', 'D'};

// Word 0: the shown score of the last settled frame, 0 until the first chain has scored.
int stage_201_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // Word 0 still being 0 means that no settled frame has shown a score yet, so the 1000 points
  // come from the first chain. With 400 points shown on a settled frame before, the same total
  // earns the plain clear.
  if (storyMatch.shownScore >= 1000 && b->chainCount > 0 && storyVars[0] == 0) {
    setRankTimeSpecial(storyRankView(), 30);
    return clearSpecial(15, 30);
  }
  if (storyMatch.shownScore >= 1000) {
    setRankTimeNormal(storyRankView(), 60);
    return clearPlain(15);
  }
  // Stored after both tests: done earlier, a settled frame with 1000 points would overwrite the 0
  // that the special clear looks for. Frames in mid-chain are left out.
  if (b->settled) storyVars[0] = (uint32_t)storyMatch.shownScore;
  return 0;
}

int stage_201_SetObjective() {
  // Takes the case of one missing point in every language but Japanese, which is why the line
  // below can leave its singular form null.
  if (PuzzleLANG != 1 && storyMatch.shownScore == 999) {
    const char* k = kMapSequence;
    snprintf(sm_Objective1, sizeof sm_Objective1, "Score %i point! @ World map:\n%c, %c, %c, %c, %c, %c, START", 1,
             k[0], k[1], k[2], k[3], k[4], k[5]);
    return 0;
  }
  writeProgress(ProgressLine{nullptr, "Score %i more points!", "\x01あと%s点とろう！"}, 1000 - storyMatch.shownScore);
  return 0;
}

bool blocksOfKindsLeft(const PuzzleBoard* b) {
  // Stops at KIND_EARTH, so blocks of later kinds may remain without blocking the solution.
  for (int k = 0; k <= KIND_EARTH; k++) {
    if (b->blockCount[k] > 0) return true;
  }
  return false;
}

// Word 0 latches the chain; the puzzle is solved by one chain of two links that leaves
// no fire, water, wood, metal or earth block.
int stage_202_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr || storyMatch.shownScore == 0) return 0;
  latchChain(storyVars[0]);
  // The chain must be exactly two links long; a chain of three that empties the board does not
  // solve the puzzle.
  if (blocksOfKindsLeft(b) || storyVars[0] != 2) return 0;
  setRankTime(storyRankView(), 5, 10, 20);
  return clearPlain(10);
}

int stage_202_CheckFail() {
  const PuzzleBoard* b = storyMatch.board;
  // Waits until something has scored and the board is at rest, so a chain in progress is not
  // judged. It reads the chain that stage_202_CheckClear latched in word 0, and reports through
  // storyStageFailed while returning 0 either way.
  if (b == nullptr || storyMatch.shownScore == 0 || !b->settled) return 0;
  if (storyVars[0] != 2 || blocksOfKindsLeft(b)) storyStageFailed = true;
  return 0;
}

int stage_203_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  latchChain(storyVars[0]);
  if (!b->settled || storyVars[0] < 2) return 0;
  setRankTimeNormal(storyRankView(), 10);
  clearPlain(15);
  // The plain clear is entered first and then raised. The second rank call replaces the first:
  // within 300 frames a chain of 5 goes from B to the top rank, while a chain of 2 to 4 keeps B.
  if (storyVars[0] >= 5) {
    setRankTimeSpecial(storyRankView(), 10);
    markSpecial(15);
  }
  return 1;
}

void scratch205(int skill, int level) { storyVars[0] = clearedBlocks(KIND_FIRE, skill, level); }

int stage_205_CheckClear() {
  // The goal is relative to the count stored by scratch205: with 70 fire blocks cleared before,
  // the stage needs 170.
  if (storyMatch.board == nullptr || stageClearedBlocks(KIND_FIRE) < storyVars[0] + 100) return 0;
  setRankTime(storyRankView(), 120, 180, 300);
  return clearPlain(25);
}

int stage_205_SetObjective() {
  writeProgress(ProgressLine{"Clear %i more block!\n", "Clear %i more blocks!\nYou can do it!",
                             "\x01あと%s個消そう！"},
                (int)(100 - (stageClearedBlocks(KIND_FIRE) - storyVars[0])));
  return 0;
}

int stage_206_CheckClear() {
  // The clear is given on this one frame, 180 seconds in, and the score only decides the rank:
  // 2600 points reach the A limit of 2500 but miss the 4000 for the top. The objective line below
  // uses the same 5400.
  if (storyMatch.board == nullptr || storyMatch.frame != 5400) return 0;
  setRankScore(storyRankView(), 4000, 2500, 1000);
  return clearPlain(25);
}

int stage_206_SetObjective() {
  writeSurvivalLine(5400);
  return 0;
}

int stage_207_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr || b->pressHP <= 90000 || b->pressStep != 0) return 0;
  setRankTime(storyRankView(), 17, 30, 60);
  return clearPlain(25);
}

// Words 0 to 4: a target per kind; word 6: frames with a full combo.
void scratch208(int skill, int level) {
  // Each kind gets its own target, 40 above what was cleared before: 130 earlier blocks give a
  // target of 170.
  for (int k = 0; k <= KIND_EARTH; k++) storyVars[k] = clearedBlocks(k, skill, level) + 40;
}

int stage_208_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // Counted before the test for missing kinds, so a full combo on the frame that completes the
  // goal is included. A combo that stays nonzero over several frames adds one for each.
  if (fullCombo(b) != 0) storyVars[6]++;
  if (kindsStillShort() != 0) return 0;
  setRankTimeNormal(storyRankView(), 100);
  clearPlain(20);
  // The special limit is longer than the plain one, so the regrade can lift a slow clear: at 120
  // seconds the plain rank is C, and ten counted frames turn it into the top rank.
  if (storyVars[6] >= 10) {
    setRankTimeSpecial(storyRankView(), 150);
    markSpecial(15);
  }
  return 1;
}

int stage_208_SetObjective() {
  writeProgress(ProgressLine{"Clear %i more element!", "Clear %i more elements!", "\x01あと%s種類の元素を消そう！"},
                kindsStillShort());
  return 0;
}

int stage_211_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return 0;
  // The higher combo is tested first because 40 also satisfies the limit of 30. A best combo of 35
  // goes on to the plain clear, and 29 clears nothing.
  if (b->hiCombo >= 40) {
    setRankTimeSpecial(storyRankView(), 180);
    return clearSpecial(100, 90);
  }
  if (b->hiCombo < 30) return 0;
  setRankTimeNormal(storyRankView(), 180);
  return clearPlain(100);
}

// A triple: exactly three of the kinds 0 to 4 burst whole, two blocks or more each.
bool tripleClear(const PuzzleBoard* b) {
  int whole = 0;
  for (int k = 0; k <= KIND_EARTH; k++) {
    // Whole means that as many blocks burst as the board counts for that kind: 3 of 3 qualifies, 3
    // of 4 does not, and a lone block, 1 of 1, is too few.
    if (b->burstCount[k] >= 2 && b->blockCount[k] == b->burstCount[k]) whole++;
  }
  return whole == 3;
}

int stage_212_CheckClear() {
  const PuzzleBoard* b = storyMatch.board;
  const int both = SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR;
  // Both clears must happen together and with no other special flag set, since the whole flag word
  // is compared.
  if (b == nullptr || b->specialFlags != both) return 0;
  setRankTimeNormal(storyRankView(), 80);
  clearPlain(80);
  if (tripleClear(b)) {
    setRankTimeSpecial(storyRankView(), 80);
    markSpecial(80);
  }
  return 1;
}

}  // namespace

// Ties each stage id to its functions, with the row of id 0 last. Stage 202 alone has a fail test
// and a puzzle file; its board is fixed, so a wrong move can make it unsolvable.
const RuleStage worldTwoStages[] = {
    {201, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_201_CheckClear, nullptr, stage_201_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {202, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_202_CheckClear, stage_202_CheckFail, nullptr, 0, false, 0, 0, 0, 0,
     "data/puzzles/story_B2.pm"},
    {203, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_203_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {205, SKILL_BEGINNER, LEVEL_NORMAL, scratch205, stage_205_CheckClear, nullptr, stage_205_SetObjective, 0, false, 0, 0, 0, 0, nullptr},
    {206, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_206_CheckClear, nullptr, stage_206_SetObjective, 0, true, 10, 45, 600, 0, nullptr},
    {207, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_207_CheckClear, nullptr, nullptr, 0, true, 0, 0, 0, 40000, nullptr},
    {208, SKILL_BEGINNER, LEVEL_NORMAL, scratch208, stage_208_CheckClear, nullptr, stage_208_SetObjective, 0, true, 0, 0, 0, 0, nullptr},
    {211, SKILL_EXPERT, LEVEL_MASTER, nullptr, stage_211_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {212, SKILL_BEGINNER, LEVEL_NORMAL, nullptr, stage_212_CheckClear, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
    {0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, false, 0, 0, 0, 0, nullptr},
};
