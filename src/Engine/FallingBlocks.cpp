/*
 * Runs gravity on one board in a single bottom-up scan: bursts past the vanish point become empty
 * cells, what lies over them lifts off, and falling columns move down one cell while new kinds
 * enter at row 0. fallingPiece fixes the vanish point before the scan and reports vanished blocks
 * through dropRequest, which vanishPoint reads on a later step.
 */
#include "Engine/FallingBlocks.h"

#include <algorithm>

#include "Data/Globals.h"
#include "Sound/SoundEffects.h"

namespace {

const int VANISH_DEFAULT = -48;

bool reachedVanish(int32_t s, int vanish) { return isBursting(s) && s <= vanish; }

// The search starts below `row`, the cell the block is moving into; a gap at any depth keeps the
// block falling.
bool holeBelow(const PuzzleBoard* b, int row, int col) {
  for (int r = row + 1; r < b->rowEnd; r++) {
    if (b->kind[r][col] == KIND_EMPTY) return true;
  }
  return false;
}

// A pending special block outranks even an explicit spawnKind and is used up by one spawn. With
// both pending, wind comes first and void at the next spawn.
int spawnKindFor(PuzzleBoard* b, int spawnKind) {
  if (b->fongPending == 1) {
    b->fongPending = -1;
    return KIND_WIND;
  }
  if (b->kongPending == 1) {
    b->kongPending = -1;
    return KIND_VOID;
  }
  return spawnKind == -1 ? randomNumber(0, b->level + 4) : spawnKind;
}

}  // namespace

// A timer of 100 at the burst gives -200, one of 6000 is capped at -9998. Doubling 24 gives the
// default -48, hence the bound.
int vanishPoint(const PuzzleBoard* b) {
  // Expert's time chain holds bursts until the timer that was running at the burst
  // has run out; deeper than -9998 they would read as turning blocks.
  if (b->skill == SKILL_EXPERT && b->timeChainMode && b->dropRequest != 1 && b->timerAtBurst > 24)
    return std::max(-2 * b->timerAtBurst, -9998);
  return VANISH_DEFAULT;
}

int fallingPiece(PuzzleBoard* b, int spawnKind) {
  int vanish = vanishPoint(b);
  bool vanished = false, spawned = false, landingSoundPlayed = false;

  const int rowEnd = b->rowEnd, colEnd = b->colEnd;
  // Bottom up, because a block moves into the row already visited; top down it would overwrite the
  // block beneath before that one had moved.
  for (int r = rowEnd - 1; r >= 0; r--) {
    for (int c = 0; c < colEnd; c++) {
      int32_t s = b->state[r][c];
      // A resting block, most of the board, neither vanishes, falls nor lands.
      if (s == STATE_IDLE || isTurning(s)) continue;

      if (reachedVanish(s, vanish)) {
        b->kind[r][c] = KIND_EMPTY;
        b->state[r][c] = STATE_IDLE;
        b->settled = false;
        vanished = true;
        for (int above = r - 1; above >= 0; above--) {
          // Cells vanishing in this same step keep their state, as the scan reaches them later and
          // must still see the finished burst.
          if (!reachedVanish(b->state[above][c], vanish)) b->state[above][c] = STATE_LIFT;
        }
      } else if (s == STATE_FALL && r + 1 < rowEnd) {
        int32_t arrival = holeBelow(b, r + 1, c) ? STATE_FALLING : STATE_LAND;
        b->kind[r + 1][c] = b->kind[r][c];
        b->state[r + 1][c] = arrival;
        if (r > 0) {
          b->kind[r][c] = b->kind[r - 1][c];
          b->state[r][c] = b->state[r - 1][c];
        } else {
          b->state[r][c] = arrival;
          if (arrival == STATE_LAND && !landingSoundPlayed) {
            PlaySoundEffect(soundBlocksFall, 0);
            landingSoundPlayed = true;
          }
          b->kind[r][c] = spawnKindFor(b, spawnKind);
          spawned = true;
        }
      } else if (s == STATE_LANDED) {
        b->state[r][c] = STATE_LANDED_WAIT;
      }
    }
  }
  if (vanished) b->dropRequest = 2;
  return spawned ? 1 : 0;
}
