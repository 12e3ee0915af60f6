// What must hold for a board after every frame, for runs of whole matches.
#pragma once

#include <sstream>
#include <string>

#include "Engine/Cursor.h"
#include "Engine/PuzzleBoard.h"

namespace qln_test {

// States are sorted by the helper that claims them, and the first match decides. A bursting state
// must be even and no lower than -9998, a turning state must have an entry in the turn table;
// group and step are filled for the call and dropped.
inline bool legalState(int32_t s) {
  int group, step;
  if (s == STATE_IDLE) return true;
  if (isBursting(s)) return s % 2 == 0 && s >= -9998;
  if (isTurning(s)) return turnTableEntry(s, &group, &step);
  if (s == 0 || s == 8 || s == 16) return true;
  return s >= STATE_LIFT_LAST && s <= STATE_LANDED_WAIT;
}

// Empty when all is well.
inline std::string brokenInvariant(const PuzzleBoard& b) {
  // Faults are collected instead of stopping at the first, so one message shows all that broke in
  // a frame.
  std::ostringstream out;
  int counted[BLOCK_KINDS] = {};
  bool still = true;  // turning blocks do not unsettle a board
  for (int r = 0; r < b.rowEnd; r++) {
    for (int c = b.colBegin; c < b.colEnd; c++) {
      int k = b.kind[r][c];
      int32_t s = b.state[r][c];
      // Ordinary kinds end at level + 4. Beyond that, wind is legal at level 0 alone, and void at
      // levels 0 and 1.
      bool special = (k == KIND_WIND && b.level == 0) || (k == KIND_VOID && b.level <= 1);
      if (k != KIND_EMPTY && (k < 0 || (k > b.level + 4 && !special)))
        out << "kind " << k << " at " << r << "," << c << "; ";
      if (!legalState(s)) out << "state " << s << " at " << r << "," << c << "; ";
      if (k == KIND_EMPTY && s != STATE_IDLE) out << "empty cell in state " << s << "; ";
      // Row 0 is left out of blockCount. The range test keeps a bad kind, reported above, from
      // indexing outside counted.
      if (k >= 0 && k < BLOCK_KINDS && r > 0) counted[k]++;
      still = still && k != KIND_EMPTY && (s == STATE_IDLE || isTurning(s));
    }
  }
  for (int k = 0; k < BLOCK_KINDS; k++) {
    if (counted[k] != b.blockCount[k]) out << "blockCount[" << k << "] " << b.blockCount[k]
                                           << " of " << counted[k] << "; ";
  }
  // The cursor's diamond spans three columns, hence colEnd - 3.
  if (b.cursorCol < b.colBegin || b.cursorCol > b.colEnd - 3 ||
      b.cursorRow < cursorRowMin(&b, b.cursorCol) || b.cursorRow > cursorRowMax(&b, b.cursorCol))
    out << "cursor at " << b.cursorRow << "," << b.cursorCol << "; ";
  if (b.comboTimer < 0 || b.timerAtBurst < 0 || b.flipCooldown < 0 || b.flipCooldown > 10 ||
      b.flipCounter < 0 || b.flipCounter > 115 || b.autoGauge < 0 ||
      b.autoGauge > AUTO_GAUGE_FULL || b.gauge < 0 || b.gauge > GAUGE_MAX ||
      b.dropRequest < 0 || b.dropRequest > 2 || b.chainCount < 0 || b.timeChain < 0 ||
      b.fongPending < -1 || b.fongPending > 1 || b.kongPending < -1 || b.kongPending > 1)
    out << "counter out of range; ";
  // This holds one way: a still board that is not yet marked settled passes.
  if (b.settled && (!still || b.matchReady != 1)) out << "settled while blocks move; ";
  return out.str();
}

}  // namespace qln_test
