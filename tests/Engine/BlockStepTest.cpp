/*
 * Runs a one-board arena frame by frame and checks when bursts are marked, vanish, let blocks fall
 * and settle, and what delays them: the expert timer, the wind flash, the all-clear, a pause. Most
 * tests fill the board with inert blocks, draw a small pattern over them and count frames from 1,
 * the first runFrame after that. follow turns such a run into a Timeline, while other tests step
 * the arena themselves to look at single frames. alphaValue and the picture counters are globals
 * shared between tests, so the set-up has to reset them.
 */
#include <gtest/gtest.h>

#include "Data/Globals.h"
#include "Engine/BlockAnimation.h"
#include "Engine/BoardFixture.h"
#include "Engine/Cursor.h"
#include "Engine/FallingBlocks.h"
#include "Screens/Game/HeadlessArena.h"

using qln_test::drawRows;
using qln_test::inertBoard;

namespace {

// An arena of one inert board that spawns inert blocks, so nothing matches by chance.
void inertArena(HeadlessArena* arena, int skill, int level) {
  arena->start(1);
  arena->inertSpawns = true;
  // The pause test leaves this global at 25, so each arena starts it afresh.
  alphaValue = 0;
  inertBoard(&arena->board[0], skill, level);
}

// Frame numbers counted from 1; -1 means the event was not seen within the limit.
struct Timeline {
  int marked = -1, vanished = -1, fallingAt16 = -1, landed = -1, settled = -1;
};

// Runs until the board settles again and notes when the burst cell at (row, col) was
// marked and vanished, when the cell above it first fell, and when landing was done.
Timeline follow(HeadlessArena* arena, int row, int col, int limit = 200) {
  Timeline t;
  PuzzleBoard& b = arena->board[0];
  // A board at rest is already settled and ready to match, so each event counts only once the
  // earlier one it depends on has been noted. Without that order the loop would end on its first
  // frame. The cell above is read as well, so row must be at least 1.
  for (int f = 1; f <= limit && t.settled < 0; f++) {
    arena->runFrame();
    if (t.marked < 0 && isBursting(b.state[row][col])) t.marked = f;
    if (t.marked >= 0 && t.vanished < 0 && b.kind[row][col] == KIND_EMPTY) t.vanished = f;
    if (t.vanished >= 0 && t.fallingAt16 < 0 && b.state[row - 1][col] == STATE_FALLING)
      t.fallingAt16 = f;
    if (t.marked >= 0 && t.landed < 0 && b.matchReady) t.landed = f;
    if (t.landed >= 0 && b.settled) t.settled = f;
  }
  return t;
}

}  // namespace

TEST(BlockStep, BurstVanishFallAndLandingTimings) {
  // The fire diamond at (7,2) bursts, two cells deep in column 3; extra fire below it
  // deepens the hole there by `extra` cells. Falling takes 2 frames per cell.
  const struct { int extra, landedAfterVanish; } cases[] = {{0, 19}, {1, 21}, {2, 23}};
  for (const auto& t : cases) {
    HeadlessArena arena;
    inertArena(&arena, SKILL_ADVANCED, LEVEL_NORMAL);
    PuzzleBoard& b = arena.board[0];
    drawRows(&b, 7, {"--FFF---", "---F----"});
    // With extra 2 this reaches row 10, the bottom one, and the hole in column 3 is four cells
    // deep.
    for (int i = 0; i < t.extra; i++) b.kind[9 + i][3] = KIND_FIRE;
    // With no extra fire the events fall on frames 1, 24, 32, 43 and 44; each extra cell moves the
    // last two by 2.
    Timeline tl = follow(&arena, 7, 2);
    EXPECT_EQ(tl.marked, 1) << t.extra;
    EXPECT_EQ(tl.vanished - tl.marked, 23) << "a burst lasts 23 frames";
    EXPECT_EQ(tl.fallingAt16 - tl.vanished, 8) << "blocks above lift off for 9 frames";
    EXPECT_EQ(tl.landed - tl.vanished, t.landedAfterVanish) << t.extra;
    EXPECT_EQ(tl.settled - tl.landed, 1) << "landing is done one frame before settling";
    // All 11 x 8 cells are idle again, and the refill is inert because the arena spawns nothing
    // else.
    EXPECT_EQ(qln_test::countState(&b, STATE_IDLE), 88);
    for (int r = 0; r < 11; r++) {
      for (int c = 0; c < 8; c++) ASSERT_EQ(b.kind[r][c], KIND_INERT) << r << "," << c;
    }
  }
}

TEST(BlockStep, FallingBlocksMakeAChainLink) {
  HeadlessArena arena;
  inertArena(&arena, SKILL_BEGINNER, LEVEL_NORMAL);
  PuzzleBoard& b = arena.board[0];
  // Six fire blocks burst; the water at (4,3) drops into (5,3) and completes the water
  // diamond at (5,2).
  drawRows(&b, 4, {"---WF-F-", "--WFWFFF", "---W----"});
  bool chainSeen = false;
  // The board may count as settled before the burst begins, so the loop also waits for the chain.
  for (int f = 0; f < 200 && !(chainSeen && b.settled); f++) {
    arena.runFrame();
    if (b.chainCount == 1 && !chainSeen) {
      chainSeen = true;
      EXPECT_EQ(b.score, 12 + 13) << "a combo of 6, then the chain link of 4 scored at once";
      EXPECT_EQ(b.comboSize, 0);
      EXPECT_EQ(b.gauge, 50) << "6 + 4 blocks, 5 points each";
    }
  }
  EXPECT_TRUE(chainSeen);
  EXPECT_TRUE(b.settled);
  // Settling closes the chain: the running count returns to 0, while the last and highest counts
  // keep the 1.
  EXPECT_EQ(b.lastChainCount, 1);
  EXPECT_EQ(b.chainCount, 0);
  EXPECT_EQ(b.hiChain, 1);
}

TEST(BlockStep, AnEmptyCellNeverSettles) {
  HeadlessArena arena;
  inertArena(&arena, 0, 0);
  PuzzleBoard& b = arena.board[0];
  // No burst happens here to unsettle the board, so the flag is cleared by hand.
  b.settled = false;
  b.kind[0][5] = KIND_EMPTY;
  for (int f = 0; f < 100; f++) arena.runFrame();
  EXPECT_FALSE(b.settled);
}

TEST(BlockStep, NothingMovesWhilePausedOrFadedOut) {
  HeadlessArena arena;
  inertArena(&arena, 0, 0);
  PuzzleBoard& b = arena.board[0];
  b.state[5][5] = -10;
  b.settled = false;
  arena.paused = true;
  alphaValue = -1;  // shown in full while paused
  for (int f = 0; f < 20; f++) arena.runFrame();
  EXPECT_EQ(b.state[5][5], -10);
  EXPECT_EQ(alphaValue, -1);
  // Each frame takes 25 off, even while paused.
  alphaValue = 50;  // fades out: two frames to 0
  arena.runFrame();
  arena.runFrame();
  EXPECT_EQ(alphaValue, 0);
  arena.paused = false;
  arena.runFrame();
  EXPECT_EQ(alphaValue, 25);
  // One step of 2 from -10: the 22 paused frames did not move the burst, and the first frame after
  // the pause already does, while the board is still fading in.
  EXPECT_EQ(b.state[5][5], -12);
}

TEST(BlockStep, ExpertTimeChainHoldsBurstsUntilTheTimerRunsOut) {
  HeadlessArena arena;
  inertArena(&arena, SKILL_EXPERT, LEVEL_NORMAL);
  PuzzleBoard& b = arena.board[0];
  drawRows(&b, 7, {"--FFF---", "---F----", "---F----"});
  // A burst sinks by 2 a frame, so hanging until -200 instead of -48 adds 76 frames to the usual
  // 23, which gives the 99 below.
  Timeline tl = follow(&arena, 7, 2, 400);
  // Five blocks start the timer at 2n + 90 = 100, and the burst hangs until -200.
  EXPECT_EQ(tl.vanished - tl.marked, 99);
  EXPECT_GE(tl.settled, 0);
  EXPECT_EQ(b.comboTimer, 0);
}

TEST(BlockStep, DropPanelEndsAHangingBurst) {
  HeadlessArena arena;
  inertArena(&arena, SKILL_EXPERT, LEVEL_NORMAL);
  PuzzleBoard& b = arena.board[0];
  drawRows(&b, 7, {"--FFF---", "---F----", "---F----"});
  // Longer than the 23 frames of an ordinary burst but short of the 99 this one would hang, so
  // only the timer is still holding it.
  for (int f = 0; f < 40; f++) arena.runFrame();
  ASSERT_EQ(b.kind[7][2], KIND_FIRE);
  arena.handleKey(KEYTYPE_DROP_PANEL, 0);
  EXPECT_EQ(b.dropRequest, 1);
  // The request moves the vanish point up to -48, which the burst has already passed, so it ends
  // in this very frame. The request then reads 2, meaning it has been acted on.
  arena.runFrame();
  EXPECT_EQ(b.kind[7][2], KIND_EMPTY);
  EXPECT_EQ(b.dropRequest, 2);
}

TEST(BlockStep, VanishPointStaysClearOfTheTurningRange) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_EXPERT, 0);
  // The point is minus twice the timer, but 9000 would give -18000, so it stops at -9998.
  b.timerAtBurst = 9000;
  EXPECT_EQ(vanishPoint(&b), -9998);
  b.timerAtBurst = 24;
  EXPECT_EQ(vanishPoint(&b), -48);
  b.timerAtBurst = 100;
  EXPECT_EQ(vanishPoint(&b), -200);
  // The timer is still 100 here; the request overrides it.
  b.dropRequest = 1;
  EXPECT_EQ(vanishPoint(&b), -48);
}

TEST(BlockStep, WindFlashHoldsTheBurstsFor17Frames) {
  HeadlessArena arena;
  inertArena(&arena, SKILL_ADVANCED, LEVEL_NORMAL);
  PuzzleBoard& b = arena.board[0];
  drawRows(&b, 4, {"--wWW---", "---W----"});
  Timeline tl = follow(&arena, 4, 3);
  EXPECT_EQ(tl.marked, 1);
  // The flash comes first and the burst then runs its full length, so the cell marked in frame 1
  // empties in frame 41.
  EXPECT_EQ(tl.vanished - tl.marked, 17 + 23);
  EXPECT_EQ(b.specialFlags, 0);
  EXPECT_GE(tl.settled, 0);
}

TEST(BlockStep, WindFlashEndsAfter17DrawnFrames) {
  HeadlessArena arena;
  inertArena(&arena, SKILL_ADVANCED, LEVEL_NORMAL);
  PuzzleBoard& b = arena.board[0];
  drawRows(&b, 4, {"--wWW---", "---W----"});
  for (int f = 1; f <= 17; f++) {
    arena.runFrame();
    EXPECT_EQ(b.state[4][3], STATE_BURST) << "frame " << f;
    // The flag drops within frame 17, yet the burst has not moved by then; its first step comes in
    // frame 18.
    EXPECT_EQ(b.specialFlags != 0, f < 17) << "frame " << f;
  }
  arena.runFrame();
  EXPECT_EQ(b.state[4][3], STATE_BURST - 2);
}

TEST(BlockStep, AllClearHoldsTheBoardFor74Frames) {
  HeadlessArena arena;
  inertArena(&arena, SKILL_ADVANCED, LEVEL_HARD);
  PuzzleBoard& b = arena.board[0];
  drawRows(&b, 4, {"--FWD---", "--wvM---", "---E----"});
  for (int f = 1; f <= 74; f++) {
    arena.runFrame();
    // (5, 3) is the middle of the seven drawn blocks. As with the wind flash, the hold ends within
    // its last frame and the burst first moves in the next, frame 75.
    EXPECT_EQ(b.state[5][3], STATE_BURST) << "frame " << f;
    EXPECT_EQ(b.allClearAnim != 0, f < 74) << "frame " << f;
  }
  arena.runFrame();
  EXPECT_EQ(b.state[5][3], STATE_BURST - 2);
}

TEST(BlockStep, WindAndVoidPicturesTurnOnlyWhereTheyAreSpecial) {
  const struct { int level, kongAfter, fongAfter; } cases[] = {{0, 4, 4}, {1, 4, -1}, {2, -1, -1}};
  for (const auto& t : cases) {
    HeadlessArena arena;
    inertArena(&arena, 0, t.level);
    // A counter that runs goes up by one a frame from -1, so five frames bring it to 4; one that
    // stays at -1 belongs to a picture that does not turn at this level.
    for (int f = 0; f < 5; f++) arena.runFrame();
    EXPECT_EQ(animKong.counter[0], t.kongAfter) << t.level;
    EXPECT_EQ(animFong.counter[0], t.fongAfter) << t.level;
    // The counters outlive the arena, so setting up a board must put them back to -1 or the next
    // case would start from 4.
    inertBoard(&arena.board[0], 0, t.level);
    EXPECT_EQ(animKong.counter[0], -1) << "a new round restarts them";
    EXPECT_EQ(animFong.counter[0], -1);
  }
}
