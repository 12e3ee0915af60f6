/*
 * Sets a board up for a round and offers the small grid helpers that the engine shares: neighbour
 * lookup, random or uniform fills, an idle test and the per-frame counter reset. Setup writes the
 * limits and level first, because the random fill reads them, and the fill asks the matcher to
 * turn down boards that already hold a match. Round wins live outside that setup.
 */
#include "Engine/PuzzleBoard.h"

#include <cstdio>
#include <cstdlib>

#include "Data/Globals.h"
#include "Engine/Matcher.h"

namespace {

// Row and column steps to the six neighbours of an odd and of an even column.
const Cell NEIGHBOURS_ODD[6] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 0}, {0, -1}};
// Side neighbours shift with parity: the upper left of (5, 2) is (5, 1), but that of (5, 3) is (4,
// 2).
const Cell NEIGHBOURS_EVEN[6] = {{0, -1}, {-1, 0}, {0, 1}, {1, 1}, {1, 0}, {1, -1}};

}  // namespace

void sixNeighbours(int row, int col, Cell out[6]) {
  const Cell* steps = col % 2 == 0 ? NEIGHBOURS_EVEN : NEIGHBOURS_ODD;
  for (int i = 0; i < 6; i++) out[i] = {row + steps[i].row, col + steps[i].col};
}

// Without randomFill the kinds and states stay as they were, so the caller has to supply them.
void initPuzzleBoard(PuzzleBoard* b, int player, int x, int y, int rowBegin, int rowEnd,
                     int colBegin, int colEnd, int cursorCol, int cursorRow, bool randomFill,
                     int skill, int level, int stance, bool resetTotals) {
  b->player = player;
  b->x = x;
  b->y = y;
  b->colBegin = colBegin;
  b->colEnd = colEnd;
  b->rowBegin = rowBegin;
  // With -1 the board keeps its earlier rowEnd and rowsMax, which must therefore already be set.
  if (rowEnd != -1) {
    b->rowEnd = rowEnd;
    b->rowsMax = rowEnd;
  }

  b->skill = skill;
  b->level = level;
  b->gauge = 0;
  b->gaugeMultiplier = 5;
  b->gaugeFrozen = false;
  b->attack = b->defence = 0;
  b->dangerTime = b->dangerLatch = b->pendingDamage = 0;
  b->dangerBreakUsed = false;

  b->stance = stance;
  // The shares add up to 100; a stance outside 0 to 2 keeps the previous ones.
  switch (stance) {
    case 0: b->attackShare = 25; b->defenceShare = 75; break;
    case 1: b->attackShare = 50; b->defenceShare = 50; break;
    case 2: b->attackShare = 75; b->defenceShare = 25; break;
    default: break;
  }

  b->cursorCol = cursorCol;
  b->cursorRow = cursorRow;
  b->flipCooldown = 0;
  b->cursorEnabled = false;
  b->flipCounter = 0;

  b->score = b->chainStep = b->comboSize = b->chainCount = b->chainsAnnounced = 0;
  b->chainBlocks = b->timeChain = b->timedComboSize = b->timeComboCount = 0;
  b->blueTimeCombo = false;
  b->lastTimeCombo = b->lastChainCount = b->lastTimeChain = b->kindsBurst = 0;
  b->specialClearBlocks = b->allClearBlocks = b->kongPending = b->fongPending = 0;

  b->autoGauge = AUTO_GAUGE_FULL;
  b->autoGaugeStep = 40;
  b->autoGaugeAnim = b->comboTimer = b->timerAtBurst = b->dropRequest = 0;
  b->timeChainMode = skill == SKILL_EXPERT;

  // When false, the result and these five highs carry over; the elemental and full combo highs
  // below are cleared either way.
  if (resetTotals) {
    b->result = RESULT_PLAYING;
    b->hiCombo = b->hiChain = b->hiTimeChain = b->hiTimeCombo = b->hiBlueTimeCombo = 0;
  }
  for (int& e : b->hiElemental) e = 0;
  b->hiFullCombo = 0;

  b->specialFlags = b->allClearAnim = b->voidTimerMode = b->pressStep = 0;
  b->justBursted = false;
  b->settled = true;
  b->matchReady = 1;
  b->tremble = false;

  b->pressHP = PRESS_HP_MAX;
  b->pressLevelHP = PRESS_HP_MAX;
  b->speedLevel = 0;
  b->autoPressCountdown = 2700;

  for (int c = b->colBegin; c < b->colEnd; c++) b->chainLine[c] = CHAIN_LINE_NONE;
  for (int k = 0; k < BLOCK_KINDS; k++) b->burstCount[k] = b->blockCount[k] = 0;

  if (randomFill) randomBlocks(b, true);

  // These animations lie outside the board, so setting up either board resets both slots.
  for (int slot = 0; slot < 2; slot++) {
    animKong.counter[slot] = animFong.counter[slot] = -1;
    AnimationReset(&animShinku, slot);
    AnimationReset(&animShinkuAllClear, slot);
  }
}

// initPuzzleBoard leaves both fields alone, so they last from round to round until this runs.
void initPuzzleRounds(PuzzleBoard* b) {
  b->roundWins = 0;
  b->lost = false;
}

// Refills until no match stands, at most 50 times; after that the last fill stays, match included.
// Kinds run from 0 to level + 4, so 0 to 4 on Normal.
void randomBlocks(PuzzleBoard* b, bool resetStates) {
  int savedRowEnd = b->rowEnd;
  for (int attempt = 0; attempt < 50; attempt++) {
    for (int r = 0; r < b->rowsMax; r++) {
      for (int c = 0; c < b->colEnd; c++) {
        b->kind[r][c] = randomNumber(0, b->level + 4);
        if (resetStates) b->state[r][c] = STATE_IDLE;
      }
    }
    // The match test runs with rowEnd at rowsMax. Success leaves it there; a rejected fill puts
    // the old value back.
    b->rowEnd = b->rowsMax;
    if (!checkMatches(b, false)) return;
    b->rowEnd = savedRowEnd;
  }
}

void fillBlocks(PuzzleBoard* b, bool resetStates, int kind) {
  for (int r = 0; r < b->rowsMax; r++) {
    for (int c = 0; c < b->colEnd; c++) {
      b->kind[r][c] = kind;
      if (resetStates) b->state[r][c] = STATE_IDLE;
    }
  }
}

void initBMask(PuzzleBoard* b, int value) {
  for (int r = 0; r < b->rowsMax; r++) {
    for (int c = 0; c < b->colEnd; c++) b->state[r][c] = value;
  }
}

// Both ends are included: (0, 4) takes rand() % 5. b must not be below a, as b = a - 1 would
// divide by zero.
int randomNumber(int a, int b) { return a + rand() % (b - a + 1); }

// An empty cell counts as not idle, so true also means the play area is full.
bool puzzleIsIdle(const PuzzleBoard* b) {
  for (int r = b->rowBegin; r < b->rowEnd; r++) {
    for (int c = b->colBegin; c < b->colEnd; c++) {
      if (b->kind[r][c] == KIND_EMPTY || b->state[r][c] != STATE_IDLE) return false;
    }
  }
  return true;
}

void printBlocks(const PuzzleBoard* b) {
  printf("BlOCKS");
  for (int r = 0; r < b->rowEnd; r++) {
    for (int c = 0; c < b->colEnd; c++) printf("[%i %i] ", b->kind[r][c], b->state[r][c]);
    printf("\n");
  }
}

void AI_SetJustBursted(PuzzleBoard* b, bool value) { b->justBursted = value; }

// blockCount is not touched here, unlike burstCount.
void clearFrameCounters(PuzzleBoard* b) {
  b->comboSize = b->timedComboSize = b->kindsBurst = b->specialClearBlocks = 0;
  for (int& n : b->burstCount) n = 0;
}
