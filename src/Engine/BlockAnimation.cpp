/*
 * Moves one board's block states on by a frame and judges the board in the same pass over its
 * cells. advancePuzzle counts the blocks, steps each state and notes the smallest falling or
 * landing one; settle then runs if every cell is idle, finishLanding once that smallest state is
 * the landed wait. alphaValue is shared, so board 0 has to be stepped before board 1.
 * nextAlphaValue and blocksAdvance change nothing, which lets the drawing look one frame ahead and
 * get the same answers.
 */
#include "Engine/BlockAnimation.h"

#include <algorithm>
#include <cstdio>

#include "Data/Globals.h"
#include "Engine/Cursor.h"

int alphaValue = 0;

namespace {

void settle(PuzzleBoard* b) {
  b->settled = true;
  b->matchReady = 1;
  b->matched = false;
  b->justBursted = false;
  b->chainStep = 0;
  if (b->skill == SKILL_EXPERT && b->timeChainMode) {
    b->comboTimer = 0;
    b->timerAtBurst = 0;
  }
  b->lastChainCount = b->chainCount;
  b->lastTimeChain = b->timeChain;
  b->chainCount = b->timeChain = b->chainsAnnounced = 0;
  for (int c = b->colBegin; c < b->colEnd; c++) b->chainLine[c] = CHAIN_LINE_NONE;
}

// Every moving block has landed: the board may look for chain links.
void finishLanding(PuzzleBoard* b) {
  b->matchReady = 1;
  b->dropRequest = 0;
  for (int r = 0; r < b->rowEnd; r++) {
    for (int c = b->colBegin; c < b->colEnd; c++) {
      // A turn under way keeps its state and runs to its end; all other cells, empty ones
      // included, go idle.
      if (!isTurning(b->state[r][c])) b->state[r][c] = STATE_IDLE;
    }
  }
}

// The wind and void flash and the all-clear burst: the blocks stand still until they end.
void advanceClearEffects(PuzzleBoard* b) {
  int p = b->player;
  if (b->specialFlags != 0) {
    NextFrameArray(&animShinku, p);
    if (AnimationEndedArray(&animShinku, p)) {
      b->specialFlags = 0;
      AnimationReset(&animShinku, p);
    }
  }
  if (b->allClearAnim != 0) {
    if (allClearBurstRuns(b->allClearAnim)) NextFrameArray(&animShinkuAllClear, p);
    b->allClearAnim++;
    if (allClearBurstEnded(&animShinkuAllClear, p)) {
      b->allClearAnim = 0;
      // Without this the counter would stay at its end and stop the next all-clear in its first
      // frame.
      AnimationReset(&animShinkuAllClear, p);
    }
  }
}

}  // namespace

// While running, 0 reaches 255 in eleven steps (250, then capped), and -1 becomes 24.
int nextAlphaValue(bool running) {
  if (running) return std::min(alphaValue + 25, 255);
  if (alphaValue != -1) return std::max(alphaValue - 25, 0);
  return alphaValue;
}

bool blocksAdvance(const PuzzleBoard* b, bool running) {
  return running && b->specialFlags == 0 && b->allClearAnim == 0;
}

void stepWindVoidBlocks(const PuzzleBoard* b, bool advance, Animation* kong, Animation* fong) {
  if (!advance) return;
  if (b->level < LEVEL_MASTER) NextFrameArray(kong, b->player);
  if (b->level < LEVEL_HARD) NextFrameArray(fong, b->player);
}

bool allClearBurstRuns(int t) { return t / 2 > 20; }

bool allClearBurstEnded(const Animation* burst, int slot) {
  return burst->counter[slot] >= burst->frames * burst->ticks;
}

void advancePuzzle(PuzzleBoard* b, bool running, bool firstBoard) {
  for (int& n : b->blockCount) n = 0;
  if (firstBoard) alphaValue = nextAlphaValue(running);
  // Taken before advanceClearEffects, so the frame that ends an effect still holds the blocks.
  const bool advance = blocksAdvance(b, running);
  stepWindVoidBlocks(b, advance, &animKong, &animFong);
  if (alphaValue == 0) return;

  int cells = 0, idle = 0;
  int smallestMoving = 500;
  // Read once: the loop writes counts and states, which the compiler cannot tell apart
  // from the bounds.
  const int rowEnd = b->rowEnd, colBegin = b->colBegin, colEnd = b->colEnd;
  const bool pressing = b->pressStep != 0;
  for (int r = 0; r < rowEnd; r++) {
    for (int c = colBegin; c < colEnd; c++) {
      // Empty cells count here but never as idle, so a board with a gap does not settle.
      cells++;
      int k = b->kind[r][c];
      int32_t& s = b->state[r][c];
      if (k == KIND_EMPTY) {
        if (s >= STATE_FALL && s <= STATE_FALLING)
          fprintf(stderr, "BLOCKS CHOCHO!!! BL: %i BM: %i\n", k, s);
        continue;
      }
      if (r > 0 && k >= 0 && k < BLOCK_KINDS) b->blockCount[k]++;
      if (pressing) continue;

      if (s == STATE_IDLE) {
        // States are read before they step, so a turn that ends now counts as idle from the next
        // frame.
        idle++;
      } else if (s >= STATE_LANDED) {
        smallestMoving = std::min(smallestMoving, s);
      } else if (s < -10000) {  // turning; -10000 itself matches no step
        if (advance) s = turnFinished(s) ? STATE_IDLE : s - 1;
      } else if (isBursting(s)) {
        if (advance) s -= 2;
      } else if (s >= STATE_LIFT_LAST && s <= STATE_LIFT) {
        if (advance) s -= 1;
      } else if (s >= STATE_FALL && s <= STATE_FALLING) {
        smallestMoving = std::min(smallestMoving, s);
        // drawBlock shows the block STATE_FALLING - s pixels lower, so a fall runs 0, 8, 16 and
        // on.
        if (advance) s -= 8;
      } else if (s >= STATE_LAND && s < STATE_LANDED) {
        smallestMoving = std::min(smallestMoving, s);
        if (advance) s += 1;
      }
    }
  }

  advanceClearEffects(b);
  if (idle == cells && b->pressStep == 0) settle(b);
  if (smallestMoving == STATE_LANDED_WAIT) finishLanding(b);
}

// At 0 the boards stand still until board 0's first running frame raises it to 25.
void resetBlockAnimationState() { alphaValue = 0; }
