/*
 * Gives the rule stages shared helpers that read the match through storyMatch and write their
 * outcome to the sm_ globals. storyMatch must be filled before a stage is polled; without a board,
 * counts come out as 0 and latches keep their value. Latches and snapshots belong to the caller
 * and are passed by reference, so they carry over from frame to frame. Goals and marks are read
 * from storyVars.
 */
#include "Story/StageFamilies.h"

#include <cstdio>

#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Story/JapaneseNumbers.h"
#include "Story/RuleStages.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

StoryMatchView storyMatch = {nullptr, 0, 0};

namespace {

// Member pointers let a kind number select its counter array; the order here must follow the kind
// numbers.
uint32_t (PlayerInfo::*const kCleared[BLOCK_KINDS])[9] = {
    &PlayerInfo::TotalClearedBlocks0, &PlayerInfo::TotalClearedBlocks1, &PlayerInfo::TotalClearedBlocks2,
    &PlayerInfo::TotalClearedBlocks3, &PlayerInfo::TotalClearedBlocks4, &PlayerInfo::TotalClearedBlocks5,
    &PlayerInfo::TotalClearedBlocks6, &PlayerInfo::TotalClearedBlocks7,
};

bool japanese() { return PuzzleLANG == 1; }

// Skips the marker of a Japanese literal: a progress line is appended to a marked help
// text and carries none of its own.
const char* unmarked(const char* text) { return text[0] == '\x01' ? text + 1 : text; }

}  // namespace

StoryArenaView storyRankView() { return StoryArenaView{storyMatch.frame, storyMatch.shownScore}; }

uint32_t clearedBlocks(int kind, int skill, int level) {
  if (playerInfo == nullptr || kind < 0 || kind >= BLOCK_KINDS) return 0;
  if (skill < 0 || skill > 2 || level < 0 || level > 2) return 0;
  // Nine counters, three levels to a skill: skill 2 at level 1 is entry 7.
  return (playerInfo->*kCleared[kind])[skill * 3 + level];
}

uint32_t stageClearedBlocks(int kind) {
  const PuzzleBoard* b = storyMatch.board;
  return b != nullptr ? clearedBlocks(kind, b->skill, b->level) : 0;
}

uint32_t stageClearedSum(int first, int last) {
  uint32_t sum = 0;
  for (int k = first; k <= last; k++) sum += stageClearedBlocks(k);
  return sum;
}

void latchChain(uint32_t& latch) {
  if (storyMatch.board != nullptr && storyMatch.board->chainCount > 0) latch = storyMatch.board->chainCount;
}

void latchTimeChain(uint32_t& latch) {
  if (storyMatch.board != nullptr && storyMatch.board->timeChain > 0) latch = storyMatch.board->timeChain;
}

bool timeComboEnds(int count) {
  const PuzzleBoard* b = storyMatch.board;
  return b != nullptr && b->timeComboCount >= count && b->comboTimer <= 1;
}

int clearPlain(int points) {
  sm_clearedStage = true;
  sm_ClearTime = (int)storyMatch.frame;
  sm_ClearIlvo = points;
  sm_SpecialIlvo = 0;
  return 1;
}

int clearSpecial(int points, int specialPoints) {
  // The order matters: clearPlain sets the special points to 0, so markSpecial has to follow it.
  clearPlain(points);
  markSpecial(specialPoints);
  return 1;
}

void markSpecial(int specialPoints) {
  sm_specialStage = 1;
  sm_SpecialIlvo = specialPoints;
}

void writeProgress(const ProgressLine& line, int n) {
  if (japanese()) {
    char digits[32];
    getNumbersJap(digits, n);
    // The digits go in as text, which is why the Japanese form takes "%s" where the English ones
    // take "%i".
    snprintf(sm_Objective1, sizeof sm_Objective1, unmarked(line.japanese), digits);
  } else {
    snprintf(sm_Objective1, sizeof sm_Objective1, n == 1 && line.one != nullptr ? line.one : line.many, n);
  }
}

void writeProgressJapanese2(const char* text, int a, int b) {
  char first[32], second[32];
  getNumbersJap(first, a);
  getNumbersJap(second, b);
  snprintf(sm_Objective1, sizeof sm_Objective1, unmarked(text), first, second);
}

void writeSurvivalLine(uint32_t goalFrame) {
  // Thirty frames make a second and 1800 a minute: 3750 frames left give m = 2 and s = 5, shown as
  // 2:05. The goal must not lie before the current frame, since the unsigned difference would wrap
  // to a huge time.
  const uint32_t r = goalFrame - storyMatch.frame;
  const int m = (int)(r / 1800), s = (int)((r / 30) % 60);
  if (japanese()) {
    if (m == 0) {
      writeProgress(ProgressLine{nullptr, nullptr, "\x01あと%s秒たえよう！"}, s);
    } else {
      writeProgressJapanese2("\x01あと%s分%s秒たえよう！", m, s);
    }
  } else if (m == 0) {
    snprintf(sm_Objective1, sizeof sm_Objective1, "Survive %i more seconds!\n", s);
  } else {
    snprintf(sm_Objective1, sizeof sm_Objective1, s <= 9 ? "Survive %i:0%i more minutes!\n" : "Survive %i:%i more minutes!\n",
             m, s);
  }
}

int kindsStillShort() {
  int n = 0;
  for (int k = 0; k <= KIND_EARTH; k++) {
    // Without a match the counters read 0, so each kind with a goal above 0 counts as short.
    if (stageClearedBlocks(k) < storyVars[k]) n++;
  }
  return n;
}

void resetStageFamilies() {
  storyMatch = StoryMatchView{nullptr, 0, 0};
  storyStageFailed = false;
}

int rankAtLeast(int value, int top, int a, int b) {
  // Thresholds are tested from the highest down, so they must not increase from top to b. With 10,
  // 7 and 4, a value of 7 earns A and 3 earns C.
  sm_rank = value >= top ? RANK_TOP : value >= a ? RANK_A : value >= b ? RANK_B : RANK_C;
  return sm_rank;
}

void latchTimeChainUpTo(uint32_t& latch, uint32_t cap) {
  // The cap is compared with the latch, not with the counter: with a cap of 3, a latch of 3 can
  // still take a chain of 5, and after that it stays at 5.
  if (latch <= cap) latchTimeChain(latch);
}

bool elementCombo(uint32_t& snapshot, int kind, int combo, uint32_t rise) {
  const PuzzleBoard* b = storyMatch.board;
  if (b == nullptr) return false;
  const uint32_t now = stageClearedBlocks(kind);
  // The rise must fall between two calls, so this has to run every frame. With a snapshot of 40
  // and a rise of 6, 46 clears; 45 does not and becomes the new snapshot, so the next frame needs
  // 51. A clearing frame leaves the snapshot as it was.
  if (b->hiCombo >= combo && now >= snapshot + rise) return true;
  snapshot = now;
  return false;
}

void addBlueTimeComboBlocks(uint32_t& count) {
  const PuzzleBoard* b = storyMatch.board;
  // Each call adds the current size again, so one call a frame keeps the count right.
  if (b != nullptr && b->blueTimeCombo && b->timedComboSize > 0) count += (uint32_t)b->timedComboSize;
}

int wordsStillZero(int n) {
  int left = 0;
  for (int k = 0; k < n; k++) {
    // A stage marks a kind by making its word non-zero; n must stay within the length of
    // storyVars.
    if (storyVars[k] == 0) left++;
  }
  return left;
}

const ProgressLine elementsToGoLine = {"%i more element to go!", "%i more elements to go!", "\x01あと%s種類の元素だ！"};
const ProgressLine pointsLeftLine = {"Score %i point!", "Score %i more points!", "\x01あと%s点とろう！"};
