/*
 * Drives one or two boards through a match without drawing. start sets the board count, which
 * setUpBoard needs to pick positions. Each runFrame then does matching and gravity, the blocks'
 * own step and the combo countdown, in that order.
 */
#include "Engine/HeadlessArena.h"

#include "Engine/BlockAnimation.h"
#include "Engine/ComboTimer.h"
#include "Engine/Cursor.h"
#include "Engine/FallingBlocks.h"
#include "Engine/Matcher.h"

void HeadlessArena::start(int n) {
  numBoards = n;
  frame = 0;
  initPuzzleRounds(&board[0]);
  initPuzzleRounds(&board[1]);
}

void HeadlessArena::setUpBoard(int p, int skill, int level, int stance) {
  static const int origins[3][2] = {{96, 40}, {16, 48}, {176, 48}};
  // Of two boards, p = 1 takes row 2, {176, 48}.
  const int* origin = numBoards == 1 ? origins[0] : origins[1 + p];
  initPuzzleBoard(&board[p], p, origin[0], origin[1], 1, 11, 0, 8, 3, 6, true, skill, level,
                  stance, true);
  board[p].cursorEnabled = true;
}

bool HeadlessArena::handleKey(int key, int player) { return applyKeyType(&board[player], key); }

void HeadlessArena::runFrame() {
  process();
  advanceBoards();
  postProcess();
}

void HeadlessArena::process() {
  if (paused) return;
  if (!frameFrozen) frame++;
  for (int p = 0; p < numBoards; p++) {
    PuzzleBoard* b = &board[p];
    refillAutoGauge(b);
    cursorCooldown(b);
    // Matching comes before gravity, so it judges the cells as they stand before this frame's
    // fall.
    if (cursorCanFire(b)) checkTetris(b, true);
    fallingPiece(b, inertSpawns ? KIND_INERT : -1);
  }
}

void HeadlessArena::advanceBoards() {
  // Called during a pause too, with the pause handed on as a flag.
  for (int p = 0; p < numBoards; p++) advancePuzzle(&board[p], !paused, p == 0);
}

void HeadlessArena::postProcess() {
  if (paused) return;
  for (int p = 0; p < numBoards; p++) {
    clearFrameCounters(&board[p]);
    countDownComboTimer(&board[p], frame);
  }
}
