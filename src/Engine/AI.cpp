/*
 * Turns the state of one board into at most one key per call. ProcessState first serves the
 * throttle and the waits, then cycles through searching, walking the cursor and playing moves;
 * PatternSearch fills the target and the move list that the other two steps read. A burst, a
 * moving press or the end of a plan sends the cycle back to searching. aiFrame counts the calls
 * that pass the throttle, and cursor steps and moves fall on its multiples.
 */
#include "Engine/AI.h"

#include <cstdlib>

#include "Engine/Cursor.h"

namespace {

struct Speed {
  int patternsPerFrame, cursorDelay, moveDelay, wait;
};

// Levels -1 to 5.
const Speed SPEEDS[7] = {
    {4, 1, 2, 1}, {2, 60, 60, 150}, {2, 30, 20, 60}, {2, 10, 10, 10},
    {2, 6, 6, 6}, {3, 4, 4, 6},     {4, 3, 3, 5},
};

// At 2 patterns per frame this is reached after 13 searching frames without a new plan.
const int FAILED_SEARCHES_BEFORE_RANDOM = 26;
const int THROTTLE_FRAMES = 5;

}  // namespace

AI::AI(PuzzleBoard* playerBoard, int playerIndex)
    : player(playerIndex),
      blockList{},
      nextPattern(1),
      patternsPerFrame(2),
      currentPattern(-1),
      failedSearches(0),
      targetCol(0),
      targetRow(0),
      cursorDelay(10),
      moves{},
      moveIndex(0),
      moveDelay(10),
      waitCounter(0),
      wait(10),
      aiState(AI_SEARCHING),
      throttle(true),
      enabled(true),
      useDrop(false),
      dropped(false),
      lastPattern(-1),
      throttleCount(THROTTLE_FRAMES),
      board(playerBoard),
      ownBoard(playerBoard),
      aiFrame(0) {
  RestartBlocks();
  // moves{} fills the list with 0, which is not the end mark; -1 makes it an empty plan.
  moves[0] = -1;
}

void AI::RestartBlocks() {
  for (int i = 0; i < 20; i++) blockList[i] = {0, 0};
  blockListCount = 0;
  centroidCol = centroidRow = -1;
  blocksFound = 0;
  farCol = farRow = farIndex = -1;
}

void AI::reset() {
  RestartBlocks();
  aiState = AI_SEARCHING;
  enabled = true;
  aiFrame = 0;
  moveIndex = 0;
  moves[0] = -1;
  waitCounter = 0;
  failedSearches = 0;
  dropped = false;
  lastPattern = -1;
  throttle = false;
  throttleCount = THROTTLE_FRAMES;
}

void AI::SetDifficulty(int level) {
  nextPattern = 1;
  if (level < -1 || level > 5) return;
  const Speed& s = SPEEDS[level + 1];
  patternsPerFrame = s.patternsPerFrame;
  cursorDelay = s.cursorDelay;
  moveDelay = s.moveDelay;
  wait = s.wait;
}

int AI::ProcessState() {
  if (throttle) {
    // Counting from 5, four calls return -1 and the fifth acts.
    if (--throttleCount != 0) return -1;
    throttleCount = THROTTLE_FRAMES;
  }
  aiFrame++;
  int r = -1;
  if (!enabled) return r;

  // Nothing found for a while: stir the board while it rests, or end a time chain
  // that keeps it busy.
  if (failedSearches >= FAILED_SEARCHES_BEFORE_RANDOM && aiFrame % moveDelay == 0 &&
      aiState == AI_SEARCHING && board->settled)
    r = rand() % 6;
  if (board->timeChainMode && failedSearches >= FAILED_SEARCHES_BEFORE_RANDOM &&
      aiState == AI_SEARCHING && !board->settled) {
    r = KEYTYPE_CHAIN_CANCEL;
    failedSearches = 0;
  }

  if (waitCounter != 0) {
    waitCounter--;
    return r;
  }

  // A burst or a moving press changes the board under any plan.
  if (board->justBursted || board->pressStep != 0) {
    dropped = false;
    aiState = AI_SEARCHING;
    nextPattern = 1;
    failedSearches = 0;
    board->justBursted = false;
    // A press still moving when this wait has run out leads here again and starts a new one.
    waitCounter = wait;
    return r;
  }

  // The plan is played out and the board has come to rest. Index 0 is left out, because a fresh
  // plan starts there.
  if (board->settled && moveIndex != 0 && moves[moveIndex] == -1) {
    aiState = AI_SEARCHING;
    nextPattern = 1;
    currentPattern = -1;
    moveIndex = 0;
    lastPattern = -1;
    failedSearches = 0;
  }

  switch (aiState) {
    case AI_SEARCHING:
      for (int p = nextPattern; p < nextPattern + patternsPerFrame; p++) {
        if (PatternSearch(p) != 0) {
          if (p != lastPattern) {
            aiState = AI_MOVING_CURSOR;
            currentPattern = p;
            failedSearches = 0;
            break;
          }
          // The plan just dropped was found again. It counts as a failure, so the random keys
          // still come if nothing else turns up.
          moveIndex = 0;
        }
        failedSearches++;
      }
      // Moves past the whole batch even when a plan was found early in it; after a dropped plan
      // the search goes on from there.
      nextPattern += patternsPerFrame;
      if (nextPattern >= PATTERN_COUNT + 1) nextPattern = 1;
      return r;

    case AI_MOVING_CURSOR: {
      if (aiFrame % cursorDelay != 0) return r;
      int k = PatternSetCursor();
      if (k != -1) return k;
      aiState = AI_PLAYING_MOVES;
      return -1;
    }

    case AI_PLAYING_MOVES: {
      if (aiFrame % moveDelay != 0) return r;
      int k = PatternExecMoves();
      if (k == -1) {
        if (useDrop && !dropped && board->timeChainMode) {
          // One drop key until a burst, a moving press or reset clears dropped.
          dropped = true;
          return KEYTYPE_DROP_PANEL;
        }
        if (board->settled) waitCounter = wait;
        return -1;
      }
      moveIndex++;
      return k;
    }

    default:
      return r;
  }
}

int AI::PatternSearch(int index) {
  PatternPlan plan;
  int result = patternSearchByIndex(board, index, &plan);
  if (result == 0) return 0;
  targetCol = plan.targetCol;
  targetRow = plan.targetRow;
  moveIndex = 0;
  for (int i = 0; i < PLAN_MOVES; i++) moves[i] = plan.moves[i];
  return result;
}

int AI::PatternSetCursor() {
  // Column first, then row: from column 2, row 5 to column 4, row 4 the keys are right, right, up.
  if (board->cursorCol < targetCol) return KEYTYPE_RIGHT;
  if (board->cursorCol > targetCol) return KEYTYPE_LEFT;
  if (board->cursorRow < targetRow) return KEYTYPE_DOWN;
  if (board->cursorRow > targetRow) return KEYTYPE_UP;
  return -1;
}

int AI::PatternExecMoves() {
  // moveIndex is not advanced here; ProcessState does that after each key and stays on the -1 at
  // the end.
  int m = moves[moveIndex];
  if (m != KEYTYPE_TURN_LEFT && m != KEYTYPE_TURN_RIGHT) return m;
  Cell cells[4];
  diamondCells(board->cursorRow, board->cursorCol, cells);
  for (const Cell& cell : cells) {
    // A lost board's cursor stands off the grid: nothing there is free.
    bool onGrid = cell.row >= 0 && cell.row < BOARD_ROWS && cell.col >= 0 && cell.col < BOARD_COLS;
    int32_t s = onGrid ? board->state[cell.row][cell.col] : STATE_BURST;
    if (s != STATE_IDLE && !isTurning(s)) {
      // The plan's blocks are no longer free: drop it, and let the arena refuse the
      // turn returned here; the caller's step past it brings the index back to 0.
      aiState = AI_SEARCHING;
      moveIndex = -1;
      lastPattern = currentPattern;
      return KEYTYPE_TURN_LEFT;
    }
  }
  return m;
}
