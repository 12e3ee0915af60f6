/*
 * Changes the gauge and, only when it rises, flags a pending block.
 */
#include "Engine/ClearGauge.h"

#include <algorithm>

void setSpecialP(PuzzleBoard* b, int points, bool multiply) {
  if (b->gaugeFrozen) return;
  int before = b->gauge;
  b->gauge = std::clamp(b->gauge + (multiply ? points * b->gaugeMultiplier : points), 0, GAUGE_MAX);
  if (b->gauge <= before) return;
  // While fongPending is still set, a normal board goes on to the kong test.
  if (b->level == LEVEL_NORMAL && b->gauge >= 501 && b->fongPending == 0) {
    b->fongPending = 1;
  } else if (b->level <= LEVEL_HARD && b->gauge >= GAUGE_MAX && b->kongPending == 0) {
    b->kongPending = 1;
  }
}
