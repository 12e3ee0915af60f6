/*
 * Checks where the cursor may go, how a turn moves the four blocks of its diamond, and when a turn
 * is refused. The first tests call the cursor functions directly on an inertBoard. The timing
 * tests send keys through a HeadlessArena and run its frames, because cooldown, lock-out and the
 * end of a turn come about frame by frame. There the board is made inert after start, so that a
 * refused key can be laid to the turns alone.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <vector>

#include "Engine/BlockAnimation.h"
#include "Engine/BoardFixture.h"
#include "Engine/Cursor.h"
#include "Engine/PuzzleBoard.h"
#include "Screens/Game/HeadlessArena.h"

using qln_test::inertBoard;

// Sideways moves swing between two rows: from column 3, row 6 the cursor goes to column 4, row 5,
// then to column 5, row 6. Even columns allow rows 1 to 9 and odd ones 2 to 10, so the shift by
// one maps each range exactly onto the other and needs no clamping.
TEST(Cursor, MovesFollowTheParityRowRules) {
  const struct {
    int col, row, dir, moved, colAfter, rowAfter;
  } cases[] = {
      {3, 6, 2, 1, 4, 5},  // right from odd: one row up
      {4, 5, 2, 1, 5, 6},  // right from even: one row down
      {3, 6, 1, 1, 2, 5},  // left from odd
      {2, 5, 1, 1, 1, 6},  // left from even
      {0, 4, 1, 0, 0, 4},  // left edge
      {5, 4, 2, 0, 5, 4},  // colEnd - 3 is the last cursor column
      {3, 2, 3, 0, 3, 2},  // odd column at rowBegin + 1: no further up
      {2, 1, 3, 0, 2, 1},  // even column at rowBegin
      {2, 2, 3, 1, 2, 1},
      {3, 10, 4, 0, 3, 10},  // odd column at rowEnd - 1
      {2, 9, 4, 0, 2, 9},    // even column at rowEnd - 2
      {2, 8, 4, 1, 2, 9},
      {3, 6, 5, 0, 3, 6},  // not a direction
  };
  PuzzleBoard b;
  inertBoard(&b, 0, 0);
  for (const auto& t : cases) {
    b.cursorCol = t.col;
    b.cursorRow = t.row;
    EXPECT_EQ(moveCursor(&b, t.dir), t.moved) << t.col << "," << t.row << " dir " << t.dir;
    EXPECT_EQ(b.cursorCol, t.colAfter) << t.col << "," << t.row << " dir " << t.dir;
    EXPECT_EQ(b.cursorRow, t.rowAfter) << t.col << "," << t.row << " dir " << t.dir;
  }
}

TEST(Cursor, EveryWalkStaysInsideTheRowRange) {
  PuzzleBoard b;
  inertBoard(&b, 0, 0);
  unsigned seed = 12345;
  for (int i = 0; i < 5000; i++) {
    // A small generator of its own makes the walk independent of rand. The direction comes from
    // the bits above the lowest 16, because the low bits of such a generator repeat after few
    // steps; the result is 1 to 4.
    seed = seed * 1103515245u + 12345u;
    moveCursor(&b, 1 + (seed >> 16) % 4);
    ASSERT_GE(b.cursorCol, b.colBegin);
    ASSERT_LE(b.cursorCol, b.colEnd - 3);
    ASSERT_GE(b.cursorRow, cursorRowMin(&b, b.cursorCol));
    ASSERT_LE(b.cursorRow, cursorRowMax(&b, b.cursorCol));
  }
}

TEST(Cursor, TurnsMoveTheKindsAroundTheDiamond) {
  // One even and one odd column, as their diamonds take different rows.
  for (int col : {2, 3}) {
    PuzzleBoard b;
    inertBoard(&b, 0, 0);
    b.cursorCol = col;
    b.cursorRow = 5;
    Cell d[4];
    diamondCells(5, col, d);
    const int kinds[4] = {KIND_FIRE, KIND_WATER, KIND_WOOD, KIND_METAL};  // L T R B
    // Four different kinds, so that any block in the wrong place shows.
    for (int i = 0; i < 4; i++) b.kind[d[i].row][d[i].col] = kinds[i];
    BlockKind before[BOARD_ROWS][BOARD_COLS];
    memcpy(before, b.kind, sizeof before);

    // A right turn goes clockwise: left to top, top to right, right to bottom, bottom to left. The
    // kinds change places at once, while the states mark the cells as turning.
    cursorFlipR(&b);
    EXPECT_EQ(b.kind[d[DIAMOND_L].row][d[DIAMOND_L].col], KIND_METAL);
    EXPECT_EQ(b.kind[d[DIAMOND_T].row][d[DIAMOND_T].col], KIND_FIRE);
    EXPECT_EQ(b.kind[d[DIAMOND_R].row][d[DIAMOND_R].col], KIND_WATER);
    EXPECT_EQ(b.kind[d[DIAMOND_B].row][d[DIAMOND_B].col], KIND_WOOD);
    EXPECT_EQ(b.state[d[DIAMOND_L].row][d[DIAMOND_L].col], -20040);
    EXPECT_EQ(b.state[d[DIAMOND_B].row][d[DIAMOND_B].col], -20030);
    EXPECT_EQ(b.state[d[DIAMOND_R].row][d[DIAMOND_R].col], -20020);
    EXPECT_EQ(b.state[d[DIAMOND_T].row][d[DIAMOND_T].col], -20010);

    // This turn starts while the blocks still carry the states of the right turn, which it
    // replaces with its own.
    cursorFlipL(&b);
    // The whole grid is compared, so a change outside the diamond fails too.
    EXPECT_EQ(0, memcmp(before, b.kind, sizeof before)) << "left undoes right, col " << col;
    EXPECT_EQ(b.state[d[DIAMOND_R].row][d[DIAMOND_R].col], -10040);
    EXPECT_EQ(b.state[d[DIAMOND_T].row][d[DIAMOND_T].col], -10030);
    EXPECT_EQ(b.state[d[DIAMOND_L].row][d[DIAMOND_L].col], -10020);
    EXPECT_EQ(b.state[d[DIAMOND_B].row][d[DIAMOND_B].col], -10010);

    for (int i = 0; i < 4; i++) cursorFlipR(&b);
    EXPECT_EQ(0, memcmp(before, b.kind, sizeof before)) << "four right turns, col " << col;
    for (int i = 0; i < 4; i++) cursorFlipL(&b);
    EXPECT_EQ(0, memcmp(before, b.kind, sizeof before)) << "four left turns, col " << col;
  }
}

TEST(Cursor, TurnTableSteps) {
  // Groups start ten apart and count five states down, from step 4 to step 0. So -20040 is group
  // 0, step 4, and -20044 is its step 0, while -20039 falls between two groups and has no entry.
  const struct { int32_t state; bool inTable; int group, step; } cases[] = {
      {-20040, true, 0, 4}, {-20044, true, 0, 0}, {-20010, true, 3, 4}, {-20014, true, 3, 0},
      {-10040, true, 0, 4}, {-10030, true, 1, 4}, {-10034, true, 1, 0}, {-20039, false, 0, 0},
      {-20001, false, 0, 0}, {-10005, false, 0, 0}, {-20050, false, 0, 0},
  };
  for (const auto& t : cases) {
    int group = -1, step = -1;
    EXPECT_EQ(turnTableEntry(t.state, &group, &step), t.inTable) << t.state;
    if (t.inTable) {
      EXPECT_EQ(group, t.group) << t.state;
      EXPECT_EQ(step, t.step) << t.state;
    }
    // A turn is finished at step 0 of a state in the table; a state outside it must not count as
    // finished.
    EXPECT_EQ(turnFinished(t.state), t.inTable && t.step == 0) << t.state;
  }
}

namespace {

// Turns every `spacing` frames and reports which of `turns` attempts succeeded.
std::vector<bool> turnEvery(HeadlessArena* arena, int spacing, int turns) {
  std::vector<bool> done;
  for (int i = 0; i < turns; i++) {
    // The key comes before the frames, so after the last attempt another `spacing` frames have
    // already run.
    done.push_back(arena->handleKey(KEYTYPE_TURN_RIGHT, 0));
    for (int f = 0; f < spacing; f++) arena->runFrame();
  }
  return done;
}

}  // namespace

TEST(Cursor, SeventhRapidTurnLocksTurningFor15Frames) {
  HeadlessArena arena;
  arena.start(1);
  alphaValue = 0;
  inertBoard(&arena.board[0], 0, 0);
  // Two frames is the shortest wait between turns, so this is the fastest turning possible, and
  // the seventh turn itself still succeeds.
  std::vector<bool> done = turnEvery(&arena, 2, 7);
  EXPECT_EQ(done, std::vector<bool>(7, true));
  // Two frames have run since the seventh turn; 15 frames of lock-out in all.
  int refused = 2;
  while (!arena.handleKey(KEYTYPE_TURN_RIGHT, 0)) {
    // Each refused key costs one frame. Starting from 2, thirteen refusals bring the count to 15,
    // and then the key is taken.
    refused++;
    arena.runFrame();
    ASSERT_LT(refused, 100);
  }
  EXPECT_EQ(refused, 15);
}

TEST(Cursor, TurnsSixFramesApartNeverLock) {
  HeadlessArena arena;
  arena.start(1);
  alphaValue = 0;
  inertBoard(&arena.board[0], 0, 0);
  // Thirty turns are far more than the seven that lock when made in haste, so slower turning must
  // not add up to a lock.
  EXPECT_EQ(turnEvery(&arena, 6, 30), std::vector<bool>(30, true));
}

TEST(Cursor, ATurnWaitsTwoFramesAndTheMatcherWaitsSix) {
  HeadlessArena arena;
  arena.start(1);
  alphaValue = 0;
  inertBoard(&arena.board[0], 0, 0);
  PuzzleBoard& b = arena.board[0];
  ASSERT_TRUE(arena.handleKey(KEYTYPE_TURN_LEFT, 0));
  arena.runFrame();
  // One frame after a turn is too early; after the second frame the key is accepted.
  EXPECT_FALSE(arena.handleKey(KEYTYPE_TURN_LEFT, 0));
  arena.runFrame();
  EXPECT_TRUE(arena.handleKey(KEYTYPE_TURN_LEFT, 0));
  // The matcher's first chance is the sixth frame, once the turn has been shown.
  for (int frame = 1; frame <= 6; frame++) {
    arena.runFrame();
    // The count runs from the second turn, made just above: false for frames 1 to 5, true on frame
    // 6.
    EXPECT_EQ(cursorCanFire(&b), frame == 6) << frame;
  }
  // All 88 cells are idle, so the turned blocks have come to rest by the time the matcher may
  // look.
  EXPECT_EQ(qln_test::countState(&b, STATE_IDLE), 11 * 8) << "no block is still turning";
}

TEST(Cursor, TurnRefusedOnBusyCellsOrMovingPress) {
  const struct { const char* what; int32_t state; int kind; int pressStep; } cases[] = {
      {"bursting", -2, KIND_FIRE, 0},   {"falling", 8, KIND_FIRE, 0},
      {"lifting", 20, KIND_FIRE, 0},    {"landing", 27, KIND_FIRE, 0},
      {"landed", 33, KIND_FIRE, 0},     {"empty", STATE_IDLE, KIND_EMPTY, 0},
      {"press rising", STATE_IDLE, KIND_FIRE, 105},
      {"press receding", STATE_IDLE, KIND_FIRE, -3},
  };
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, 0, 0);
    Cell d[4];
    diamondCells(b.cursorRow, b.cursorCol, d);
    // One cell of the four is enough to refuse the turn, so just the bottom one is changed.
    b.kind[d[DIAMOND_B].row][d[DIAMOND_B].col] = t.kind;
    b.state[d[DIAMOND_B].row][d[DIAMOND_B].col] = t.state;
    // A press that moves either way blocks turning, hence one step above 0 and one below.
    b.pressStep = t.pressStep;
    EXPECT_FALSE(cursorCanFlip(&b)) << t.what;
  }
  PuzzleBoard b;
  inertBoard(&b, 0, 0);
  cursorFlipR(&b);
  EXPECT_TRUE(cursorCanFlip(&b)) << "blocks still turning can turn again";
  b.cursorCol = 0;
  // Row -3 lies outside the grid, so the call has to refuse it by range and not by what the cells
  // hold.
  b.cursorRow = -3;  // where a lost board's cursor is put
  EXPECT_FALSE(cursorCanFlip(&b));
  b.cursorCol = 3;
  // Row 11 is rowEnd, one below the last row allowed in an odd column.
  b.cursorRow = 11;
  EXPECT_FALSE(cursorCanFlip(&b));
}
