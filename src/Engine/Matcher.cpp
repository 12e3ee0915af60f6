/*
 * Finds and bursts matches by moving the cursor diamond over the play field. For each diamond
 * checkMatches tries the wind clear, then the two void clears, then four of a kind. The clears
 * mark blocks through explodeAll, a plain match through the flood fill chainReaction; both change
 * states and counters but not kinds, so later diamonds of the scan still see the blocks. The sign
 * of chainStep links the steps: chainReaction makes it negative when a burst continues a chain,
 * countBurst reads it, and the end of a firing scan makes it positive again.
 */
#include "Engine/Matcher.h"

#include <algorithm>
#include <cstdlib>

#include "Data/Globals.h"
#include "DebugLog.h"
#include "Engine/ClearGauge.h"
#include "Engine/ComboTimer.h"
#include "Sound/SoundEffects.h"

namespace {

// A block in STATE_BURST fails this test, which ends the recursion of chainReaction and keeps a
// block from being counted twice.
bool canMark(int32_t s) { return s == STATE_IDLE || s >= STATE_LAND; }

// The kinds of the diamond's cells, in the order of diamondCells.
void diamondKinds(const PuzzleBoard* b, int row, int col, int k[4]) {
  Cell cells[4];
  diamondCells(row, col, cells);
  // Written out, so that the cells stay in registers.
  k[0] = b->kind[cells[0].row][cells[0].col];
  k[1] = b->kind[cells[1].row][cells[1].col];
  k[2] = b->kind[cells[2].row][cells[2].col];
  k[3] = b->kind[cells[3].row][cells[3].col];
}

bool holds(const int k[4], int kind) { return k[0] == kind || k[1] == kind || k[2] == kind || k[3] == kind; }

// Finds the first idle block of kind in the diamond, in the order L, T, R, B.
bool findIdleInDiamond(const PuzzleBoard* b, const Cell cells[4], int kind, int* outRow,
                       int* outCol) {
  for (int i = 0; i < 4; i++) {
    const Cell& cell = cells[i];
    if (b->kind[cell.row][cell.col] == kind && b->state[cell.row][cell.col] == STATE_IDLE) {
      *outRow = cell.row;
      *outCol = cell.col;
      return true;
    }
  }
  return false;
}

int countKind(const int kinds[4], int kind) {
  int n = 0;
  for (int i = 0; i < 4; i++) n += kinds[i] == kind;
  return n;
}

void resetChainLine(PuzzleBoard* b) {
  for (int c = b->colBegin; c < b->colEnd; c++) b->chainLine[c] = CHAIN_LINE_NONE;
}

// The counting shared by a plain match and the bottom-left rule.
void countBurst(PuzzleBoard* b, int kind, int n) {
  // Needs chainReaction to have run first: a negative chainStep means that the burst belongs to a
  // chain link, whose blocks go to chainBlocks and leave the combo counters alone.
  if (b->chainStep < 0) {
    b->chainBlocks += n;
    b->burstCount[kind] += n;
    return;
  }
  b->comboSize += n;
  b->hiCombo = std::max(b->hiCombo, b->comboSize);
  // Must come before the addition, since a kind's first burst is recognised by its zero count.
  if (b->burstCount[kind] == 0) b->kindsBurst++;
  b->burstCount[kind] += n;
  if (b->comboTimer > 0) {
    b->timedComboSize += n;
    b->timeComboCount += n;
  }
}

void countChainLink(PuzzleBoard* b) {
  if (b->skill != SKILL_EXPERT) {
    b->chainCount++;
    b->hiChain = std::max(b->hiChain, b->chainCount);
  } else if (b->timeChainMode && b->comboTimer >= 1) {
    // A timed chain takes over the links counted so far: with chainCount 2 it starts at 2, and
    // this link makes it 3.
    if (b->timeChain == 0) b->timeChain = b->chainCount;
    b->timeChain++;
    b->hiTimeChain = std::max(b->hiTimeChain, b->timeChain);
  } else if (b->timeChain != 0) {
    // A timed chain that has started goes on here even when the timer has run out.
    b->timeChain++;
    b->hiTimeChain = std::max(b->hiTimeChain, b->timeChain);
  } else {
    b->chainCount++;
    b->hiChain = std::max(b->hiChain, b->chainCount);
  }
}

}  // namespace

bool checkFong(int l, int t, int r, int bt, int row, int col, int* outRow, int* outCol,
               PuzzleBoard* b) {
  Cell cells[4];
  diamondCells(row, col, cells);
  const int kinds[4] = {l, t, r, bt};
  if (!findIdleInDiamond(b, cells, KIND_WIND, outRow, outCol)) return false;
  // The wind block takes one of the four cells, so three water blocks means all the others.
  return countKind(kinds, KIND_WATER) == 3;
}

int checkKongNormal(int l, int t, int r, int bt, int row, int col, int* outRow,
                    int* outCol, PuzzleBoard* b) {
  Cell cells[4];
  diamondCells(row, col, cells);
  const int kinds[4] = {l, t, r, bt};
  if (!findIdleInDiamond(b, cells, KIND_VOID, outRow, outCol)) return -1;
  int k = l == KIND_VOID ? t : l;
  // An empty cell's kind must never stand for "every block".
  if (k < 0 || k == KIND_INERT) return -1;
  return countKind(kinds, k) == 3 ? k : -1;
}

bool checkKong(int l, int t, int r, int bt, int row, int col, int* outRow, int* outCol,
               PuzzleBoard* b) {
  (void)l, (void)t, (void)r, (void)bt;
  Cell cells[4];
  diamondCells(row, col, cells);
  int vr = -1, vc = -1;
  if (!findIdleInDiamond(b, cells, KIND_VOID, &vr, &vc)) return false;
  *outRow = vr;
  *outCol = vc;
  // A void block on the border does not have all six neighbours inside the play field, so it is
  // turned down before they are read.
  if (vr == b->rowBegin || vr == b->rowEnd - 1 || vc == b->colBegin || vc == b->colEnd - 1)
    return false;
  Cell around[6];
  sixNeighbours(vr, vc, around);
  int seen[6] = {0, 0, 0, 0, 0, 0};
  for (const Cell& cell : around) {
    int k = b->kind[cell.row][cell.col];
    // seen[k]++ is nonzero from a kind's second appearance on, so only six different kinds around
    // the void block pass.
    if (k < KIND_FIRE || k > KIND_WIND || seen[k]++) return false;
  }
  return true;
}

int explodeAll(PuzzleBoard* b, int kind) {
  int n = 0;
  for (int r = b->rowBegin; r < b->rowEnd; r++) {
    for (int c = b->colBegin; c < b->colEnd; c++) {
      int k = b->kind[r][c];
      if (k == KIND_EMPTY || k == KIND_INERT || (kind != -1 && k != kind)) continue;
      // A block already marked by this scan is not burst or counted twice.
      if (isBursting(b->state[r][c])) continue;
      b->state[r][c] = STATE_BURST;
      n++;
      // For a single kind the callers add the returned count themselves; adding it here too would
      // count it twice.
      if (kind == -1) b->burstCount[k]++;
    }
  }
  return n;
}

int chainReaction(PuzzleBoard* b, int kind, int col, int row) {
  if (!canMark(b->state[row][col])) return 0;
  b->state[row][col] = STATE_BURST;
  // Passes once per scan: chainStep 0 becomes -1 here and 1 at the end of the scan. The recursion
  // and further matches of the same scan find it negative and add no second link.
  if (!b->settled && b->chainStep >= 0) {
    b->chainStep = -(b->chainStep + 1);
    countChainLink(b);
  }
  // Rows grow downwards, so this keeps the lowest burst row of the column. Bursts in rows 4 and 6
  // give 6, and patternCellUsable then accepts only cells from row 7 on in that column.
  b->chainLine[col] = std::max(b->chainLine[col], row);

  int n = 1;
  forEachNeighbourWithin(b->rowBegin, b->rowEnd, b->colBegin, b->colEnd, row, col, [&](int r, int c) {
    if (b->kind[r][c] == kind) n += chainReaction(b, kind, c, r);
  });
  return n;
}

bool checkMatches(PuzzleBoard* b, bool fire) {
  if (!b->matchReady || b->pressStep != 0) return false;

  bool markedAny = false;
  bool voidClearPaid = false;
  // Each cursor cell adds at most one entry, so one place per board cell is enough, even when the
  // same void block is entered several times.
  Cell voidsToBurst[BOARD_ROWS * BOARD_COLS];
  int voidCount = 0;

  // The scan changes blocks' states and counters, never the board's bounds or level.
  const int rowBegin = b->rowBegin, rowEnd = b->rowEnd, colBegin = b->colBegin, lastCol = b->colEnd - 3;
  const bool windCounts = b->level == LEVEL_NORMAL, voidCounts = b->level <= LEVEL_HARD;
  for (int row = rowBegin; row < rowEnd; row++) {
    for (int col = colBegin; col <= lastCol; col++) {
      if (row < cursorRowMin(b, col) || row > cursorRowMax(b, col)) continue;
      int k[4];
      diamondKinds(b, row, col, k);
      // The special clears need their block in the diamond, a plain match four of a
      // kind; most diamonds hold neither, and nothing happens in them.
      const bool windIn = windCounts && holds(k, KIND_WIND);
      const bool voidIn = voidCounts && holds(k, KIND_VOID);
      if (!windIn && !voidIn && !(k[0] == k[1] && k[0] == k[2] && k[0] == k[3])) continue;
      int sr = -1, sc = -1;

      if (windIn && checkFong(k[0], k[1], k[2], k[3], row, col, &sr, &sc, b)) {
        if (!fire) return true;
        int n = explodeAll(b, KIND_WATER);
        b->specialClearBlocks += n;
        b->burstCount[KIND_WATER] += n;
        // explodeAll took only the water, so the wind block is marked here. No longer idle, it
        // cannot start a second clear in a later diamond.
        b->state[sr][sc] = STATE_BURST;
        if (DEBUGS) DEBUGS->log("T-fong! >> %i\t PieceType >> %i\n", n, k[DIAMOND_L]);
        setTimeLeft(b, n, true);
        b->fongPending = 0;
        if (b->gauge != GAUGE_MAX) setSpecialP(b, -500, false);
        b->specialFlags |= SPECIAL_WIND_CLEAR;
        b->matched = true;
        PlaySoundEffect(soundFong, 0);
        markedAny = true;
        continue;
      }

      if (voidIn) {
        sr = sc = -1;
        int kind = checkKongNormal(k[0], k[1], k[2], k[3], row, col, &sr, &sc, b);
        if (kind != -1) {
          if (!fire) return true;
          int n = explodeAll(b, kind);
          // n is 0 when an earlier diamond of this scan has already burst this kind, so the totals
          // do not count it again.
          b->specialClearBlocks += n;
          b->burstCount[kind] += n;
          setTimeLeft(b, n, true);
          // Several diamonds can each clear a kind in one scan, but the gauge, the flag and the
          // sound are dealt with only for the first.
          if (!voidClearPaid) {
            voidClearPaid = true;
            if (DEBUGS) DEBUGS->log("T-kong normal! >> %i\t PieceType >> %i\n", n, kind);
            b->kongPending = 0;
            // fongPending is also nonzero, at -1, once moveRowsDown has placed the wind block, so
            // the smaller amount applies then too.
            setSpecialP(b, b->fongPending != 0 ? -500 : -1000, false);
            b->specialFlags |= SPECIAL_VOID_CLEAR;
            b->matched = true;
            PlaySoundEffect(soundFong, 0);
          }
          // The void block stays idle until the scan ends, because checkKongNormal accepts only an
          // idle one. With three fire blocks in one diamond and three water blocks in another, the
          // same void block clears both kinds.
          voidsToBurst[voidCount++] = {sr, sc};
          markedAny = true;
          continue;
        }

        sr = sc = -1;
        if (checkKong(k[0], k[1], k[2], k[3], row, col, &sr, &sc, b)) {
          if (!fire) return true;
          int n = explodeAll(b, -1);
          b->allClearBlocks = n;
          b->fongPending = b->kongPending = 0;
          setSpecialP(b, -1000, false);
          if (DEBUGS) DEBUGS->log("T-kong! >> %i\n", n);
          b->allClearAnim = 1;
          b->matched = true;
          setTimeLeft(b, n, true);
          if (b->skill == SKILL_EXPERT) {
            // Only the first all-clear drops the time that is running: a comboTimer of 12 becomes
            // 31. While voidTimerMode stays set, a further one adds 31 to what is left.
            if (b->voidTimerMode == 0) {
              b->comboTimer = 0;
              b->voidTimerMode = 1;
            }
            b->blueTimeCombo = true;
            b->comboTimer += 31;
          }
          PlaySoundEffect(soundKong, 0);
          markedAny = true;
          continue;
        }
      }

      int l = k[DIAMOND_L];
      // The flood fill starts at the cursor cell, so that cell must be idle. If an earlier match
      // of this scan has burst it, the overlapping diamond is passed over and its blocks are not
      // counted again.
      if (b->state[row][col] == STATE_IDLE && l != KIND_EMPTY && l != KIND_INERT &&
          l == k[DIAMOND_T] && l == k[DIAMOND_R] && l == k[DIAMOND_B]) {
        if (!fire) return true;
        // Clears the lines of the previous chain step. Once chainReaction has made chainStep
        // negative, further matches of the same link add to the lines instead.
        if (b->chainStep >= 0) resetChainLine(b);
        int n = chainReaction(b, l, col, row);
        setSpecialP(b, n, true);
        countBurst(b, l, n);
        setTimeLeft(b, n, false);
        b->matched = true;
        markedAny = true;
      }
    }
  }

  for (int i = 0; i < voidCount; i++) {
    const Cell& v = voidsToBurst[i];
    b->state[v.row][v.col] = STATE_BURST;
  }

  // The bottom-left play cell belongs to no diamond, so a special block resting there
  // bursts on its own.
  int br = b->rowEnd - 1, bc = b->colBegin;
  // When the press has pushed every row out, rowEnd is 0 and br is -1, which must not index the
  // board.
  int bk = br >= b->rowBegin ? b->kind[br][bc] : KIND_EMPTY;
  bool windHere = bk == KIND_WIND && b->level == LEVEL_NORMAL;
  bool voidHere = bk == KIND_VOID && b->level <= LEVEL_HARD;
  // A special block that a clear of this scan has already burst fails canMark and is not charged
  // or counted again.
  if ((windHere || voidHere) && canMark(b->state[br][bc])) {
    if (!fire) return true;
    if (b->chainStep >= 0) resetChainLine(b);
    int n = chainReaction(b, bk, bc, br);
    if (windHere) {
      b->fongPending = 0;
      if (b->gauge != GAUGE_MAX) setSpecialP(b, -500, false);
    } else {
      b->kongPending = 0;
      setSpecialP(b, b->fongPending != 0 ? -500 : -1000, false);
    }
    countBurst(b, bk, n);
    setTimeLeft(b, n, false);
    b->matched = true;
    markedAny = true;
  }

  if (fire && markedAny) {
    // Until the board is settled again, the next plain match counts as a chain link instead of a
    // new combo.
    b->settled = false;
    b->matchReady = 0;
    b->chainStep = std::abs(b->chainStep);
    if (b->skill == SKILL_EXPERT) b->timerAtBurst = b->comboTimer;
    if (b->voidTimerMode) {
      b->timeChainMode = false;
      b->blueTimeCombo = true;
    }
    b->justBursted = true;
  }
  // With fire true the result is false even after bursts; b->matched tells that something burst.
  return false;
}
