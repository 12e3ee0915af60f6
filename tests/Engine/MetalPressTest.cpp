/*
 * Runs the press frame by frame on a prepared board. pressHP is its strength, and each multiple of
 * 10000 that it newly falls below pushes the press up one row, which takes a row off rowEnd. The
 * call that notices the change loads pressStep with 100 for each row, negative when the press
 * recedes. Later calls work that off to 0 while follow records them. The last tests check how a
 * stored attack changes pressHP through metallicAttack and metallicRecover.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Engine/BoardFixture.h"
#include "Engine/MetalPress.h"

using qln_test::drawRows;
using qln_test::inertBoard;

namespace {

// Runs the press until it is at rest again; the frames (counted from the frame that
// started the move) at which rowEnd changed, and the frame it came to rest.
struct Motion {
  std::vector<int> rowFrames;
  int restFrame = -1;
};

// The caller starts the move with its own metallicPress call, so frame 1 here is the call after
// that. If the press does not rest within the limit, restFrame stays -1.
Motion follow(PuzzleBoard* b, int spawnKind = KIND_INERT, int limit = 200) {
  Motion m;
  int rowEnd = b->rowEnd;
  for (int f = 1; f <= limit; f++) {
    metallicPress(b, false, spawnKind);
    if (b->rowEnd != rowEnd) m.rowFrames.push_back(f);
    rowEnd = b->rowEnd;
    if (b->pressStep == 0) {
      m.restFrame = f;
      break;
    }
  }
  return m;
}

}  // namespace

TEST(MetalPress, RowBoundariesDecideWhetherThePressMoves) {
  struct Case {
    int loss, rows;
  } cases[] = {{9999, 0}, {10000, 1}, {19999, 1}, {20000, 2}, {29999, 2}, {30000, 3}};
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    b.pressHP -= c.loss;
    int moved = metallicPress(&b, false, KIND_INERT);
    EXPECT_EQ(moved, c.rows > 0) << c.loss;
    EXPECT_EQ(b.pressStep, 100 * c.rows) << c.loss;
    EXPECT_EQ(b.tremble, c.rows >= 3) << c.loss;
    follow(&b);
    EXPECT_EQ(b.rowEnd, 11 - c.rows) << c.loss;
    // Integer division rounds down to the next mark: a loss of 20000 leaves 79999, and 79999 /
    // 10000 * 10000 = 70000. A loss of 9999 leaves 90000, which crosses no mark.
    EXPECT_EQ(b.pressLevelHP, c.rows ? (99999 - c.loss) / 10000 * 10000 : 99999) << c.loss;
  }
}

TEST(MetalPress, RisingPushesTheStackAndTheCursorUpOnItsTimetable) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  drawRows(&b, 10, {"FWDMEFWD"});
  b.pressHP = 79999;  // two rows
  metallicPress(&b, false, KIND_INERT);
  Motion m = follow(&b);
  // Six frames of motion before the first row, the next 2 frames later, at rest 6
  // frames after that.
  EXPECT_EQ(m.rowFrames, (std::vector<int>{7, 9}));
  EXPECT_EQ(m.restFrame, 15);
  EXPECT_EQ(b.flipCooldown, 10);
  EXPECT_EQ(b.rowEnd, 9);
  EXPECT_EQ(b.cursorRow, 4);
  EXPECT_EQ(b.kind[8][0], KIND_FIRE);
  EXPECT_EQ(b.kind[8][7], KIND_WOOD);
}

TEST(MetalPress, TheCursorStaysOnItsTopRow) {
  struct Case {
    int col, row, expected;
  } cases[] = {{2, 1, 1}, {3, 2, 2}, {2, 2, 1}, {3, 3, 2}};
  // The top cursor row is 1 in an even column and 2 in an odd one. One row of press lifts the
  // cursor in column 3 from row 3 to 2, but leaves it alone when it is already on 2.
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    b.cursorCol = c.col;
    b.cursorRow = c.row;
    b.pressHP = 89999;
    metallicPress(&b, false, KIND_INERT);
    follow(&b);
    EXPECT_EQ(b.cursorRow, c.expected) << c.col << "," << c.row;
  }
}

TEST(MetalPress, TheLastTwoRowsGoTogetherAndTheBoardIsLostNextFrame) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  b.rowEnd = 3;
  b.pressLevelHP = 10000;
  // Only one mark is crossed, yet the move runs on until all three rows are gone.
  b.pressHP = 9999;
  b.attack = 500;
  metallicPress(&b, false, KIND_INERT);
  int rows = 0, emptiedAt = -1, lostAt = -1;
  for (int f = 1; f <= 40 && lostAt < 0; f++) {
    int rowEnd = b.rowEnd;
    metallicPress(&b, false, KIND_INERT);
    rows += b.rowEnd != rowEnd;
    if (b.rowEnd == 0 && emptiedAt < 0) emptiedAt = f;
    if (b.lost) lostAt = f;
  }
  EXPECT_EQ(rows, 3);
  // A board that never empties fails here too: lostAt would be -1 and emptiedAt + 1 would be 0.
  EXPECT_EQ(lostAt, emptiedAt + 1);
  EXPECT_FALSE(b.cursorEnabled);
  EXPECT_EQ(b.attack, 0);
}

TEST(MetalPress, APressSentOverAPushedOutBoardStaysOnTheBoard) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  b.rowEnd = 0;
  b.result = RESULT_LOSE;
  // Ten rows' worth of motion with no row left: rowEnd must stop at 0 while pressStep still runs
  // out.
  b.pressStep = 1000;
  Motion m = follow(&b);
  EXPECT_EQ(b.rowEnd, 0);
  EXPECT_NE(m.restFrame, -1);
}

TEST(MetalPress, RecedingLetsANewRowInAtTheTop) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  b.rowEnd = 10;
  b.pressLevelHP = 80000;
  drawRows(&b, 0, {"FWDMFWDM"});
  b.fongPending = 1;
  b.state[3][3] = 40;  // a stale state is reset with the shift
  // A rowEnd of 10 and a level of 80000 are what one lost row leaves; with the strength back above
  // 90000 that row returns.
  b.pressHP = 99999;
  EXPECT_EQ(metallicPress(&b, false, KIND_EARTH), 1);
  EXPECT_EQ(b.pressStep, -100);
  int cursorRow = b.cursorRow;
  // The spawn kind is passed again because the new top row comes in during the motion, at frame 7,
  // not in the starting call.
  Motion m = follow(&b, KIND_EARTH);
  EXPECT_EQ(m.rowFrames, (std::vector<int>{7}));
  EXPECT_EQ(m.restFrame, 15);
  EXPECT_EQ(b.rowEnd, 11);
  EXPECT_EQ(b.cursorRow, cursorRow + 1);
  EXPECT_EQ(b.kind[1][0], KIND_FIRE);
  EXPECT_EQ(b.kind[0][0], KIND_EARTH);
  EXPECT_EQ(b.kind[0][3], KIND_WIND);
  EXPECT_EQ(b.fongPending, -1);
  EXPECT_EQ(b.state[3][3], STATE_IDLE);
}

TEST(MetalPress, HeldWhileTheBoardIsBusyOrInDanger) {
  struct Case {
    const char* what;
    void (*set)(PuzzleBoard*);
  } cases[] = {
      {"unsettled", [](PuzzleBoard* b) { b->settled = false; }},
      {"timer", [](PuzzleBoard* b) { b->comboTimer = 5; }},
      {"cooldown", [](PuzzleBoard* b) { b->flipCooldown = 3; }},
      {"matched", [](PuzzleBoard* b) { b->matched = true; }},
      {"danger", [](PuzzleBoard* b) { b->dangerLatch = 90; }},
  };
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    // Enough loss for four rows, so only the field set below can keep the press at rest.
    b.pressHP = 50000;
    c.set(&b);
    EXPECT_EQ(metallicPress(&b, false, KIND_INERT), 0) << c.what;
    EXPECT_EQ(b.pressStep, 0) << c.what;
  }
}

TEST(MetalPress, AutomaticPressBySpeedLevel) {
  struct Case {
    int speed, hpTaken, countdown;
  } cases[] = {{0, 13000, 900}, {19, 13000, 630}, {25, 23000, 840}, {40, 33000, 900}};
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    b.speedLevel = c.speed;
    // The first call counts down to 1; the second finds the press due, takes the strength and
    // reloads the countdown.
    b.autoPressCountdown = 2;
    metallicPress(&b, true, KIND_INERT);
    EXPECT_EQ(b.pressHP, 99999) << "not due yet at speed " << c.speed;
    metallicPress(&b, true, KIND_INERT);
    EXPECT_EQ(b.pressHP, 99999 - c.hpTaken) << c.speed;
    EXPECT_EQ(b.autoPressCountdown, c.countdown) << c.speed;
  }
}

TEST(MetalPress, SpecialBlocksPushedOutComeAgain) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  b.kind[0][2] = KIND_WIND;
  b.kind[0][6] = KIND_VOID;
  b.fongPending = b.kongPending = -1;
  // Row 0 leaves the grid at the top and takes both special blocks with it, so their pending
  // fields turn from -1 to 1.
  moveRows(&b);
  EXPECT_EQ(b.fongPending, 1);
  EXPECT_EQ(b.kongPending, 1);
}

TEST(MetalPress, ABigMoveShakesTheScreen) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  // The offset is a global, so a value left by another test could be recorded as the first shake.
  g_DrawOffset = 0;
  b.pressHP = 69999;
  metallicPress(&b, false, KIND_INERT);
  std::vector<int> offsets;
  for (int f = 0; f < 30 && offsets.size() < 4; f++) {
    metallicPress(&b, false, KIND_INERT);
    drawOffset();
    // Zeros before the shake are skipped, but once it has begun a zero is kept, so the list shows
    // its end.
    if (g_DrawOffset != 0 || !offsets.empty()) offsets.push_back(g_DrawOffset);
  }
  EXPECT_EQ(offsets, (std::vector<int>{-2, 1, -1, 0}));
  EXPECT_FALSE(b.tremble);
}

TEST(MetalPress, ADirectAttackSplitsByTheStanceAndSpillsHealingPastTheTopIntoTheHit) {
  struct Case {
    const char* what;
    int attackShare, defenceShare, attack, ownHP, opponentHP;
    bool settled;
    int comboTimer;
    int ownAfter, opponentAfter, attackAfter;
  } cases[] = {
      {"even stance", 50, 50, 3000, 50000, 60000, true, 0, 51500, 58500, 0},
      {"defensive stance", 25, 75, 4001, 50000, 60000, true, 0, 53001, 59000, 0},
      {"shares short of 100", 30, 40, 1000, 50000, 60000, true, 0, 50400, 59700, 0},
      {"healing past the top", 50, 50, 4000, 99000, 60000, true, 0, 99999, 56999, 0},
      {"a hit below zero", 75, 25, 8000, 50000, 5000, true, 0, 52000, -1000, 0},
      {"not settled", 50, 50, 3000, 50000, 60000, false, 0, 50000, 60000, 3000},
      {"a combo running", 50, 50, 3000, 50000, 60000, true, 2, 50000, 60000, 3000},
      {"no attack", 50, 50, 0, 50000, 60000, true, 0, 50000, 60000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PuzzleBoard own, opponent;
    inertBoard(&own, SKILL_BEGINNER, LEVEL_NORMAL);
    inertBoard(&opponent, SKILL_BEGINNER, LEVEL_NORMAL);
    own.attackShare = c.attackShare;
    own.defenceShare = c.defenceShare;
    own.attack = c.attack;
    own.pressHP = c.ownHP;
    own.settled = c.settled;
    own.comboTimer = c.comboTimer;
    opponent.pressHP = c.opponentHP;
    // At 50/50 an attack of 4000 heals 2000 and hits for 2000. From 99000 only 999 fits under
    // 99999, so the other 1001 joins the hit: 60000 - 3001 = 56999. The opponent's strength may go
    // below zero, and an attack held back by an unsettled board or a running combo stays stored.
    metallicAttack(&own, &opponent);
    EXPECT_EQ(own.pressHP, c.ownAfter);
    EXPECT_EQ(opponent.pressHP, c.opponentAfter);
    EXPECT_EQ(own.attack, c.attackAfter);
  }
}

TEST(MetalPress, RecoveryHealsOnlyASettledBoard) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  b.pressHP = 50000;
  b.attack = 3000;
  b.comboTimer = 4;
  metallicRecover(&b);
  EXPECT_EQ(b.pressHP, 50000);
  b.comboTimer = 0;
  metallicRecover(&b);
  // The whole attack heals here, with no split by the shares.
  EXPECT_EQ(b.pressHP, 53000);
  EXPECT_EQ(b.attack, 0);
  b.attack = 90000;
  metallicRecover(&b);
  EXPECT_EQ(b.pressHP, 99999);
}
