/*
 * Checks what one scan by checkMatches finds and changes on a board. Each test starts from the
 * fixture's inert board, writes a small pattern of blocks and a few fields, scans, and compares
 * the bursting cells, the counters and the gauge. A call with false only asks whether something
 * would burst, while true carries it out, so tests that use both ask first. A burst sets
 * matchReady to 0, which holds back the next scan.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "Engine/BoardFixture.h"
#include "Engine/Matcher.h"
#include "Engine/PuzzleBoard.h"

using qln_test::drawRows;
using qln_test::inertBoard;

namespace {

typedef std::set<std::pair<int, int>> CellSet;

// Looks at the whole grid, rows outside play included, so a burst in a row that should stay
// untouched also fails the comparison.
CellSet burstCells(const PuzzleBoard& b) {
  CellSet cells;
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      if (isBursting(b.state[r][c])) cells.insert({r, c});
    }
  }
  return cells;
}

// Also works after a scan, because a bursting block keeps its kind.
CellSet cellsOfKind(const PuzzleBoard& b, int kind) {
  CellSet cells;
  for (int r = b.rowBegin; r < b.rowEnd; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      if (b.kind[r][c] == kind) cells.insert({r, c});
    }
  }
  return cells;
}

}  // namespace

TEST(Matcher, PlainMatchBurstsTheConnectedGroup) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
  // Even diamond at (5,2): L (5,2), T (5,3), R (5,4), B (6,3); (6,4) touches R and B,
  // (8,0) stands apart.
  drawRows(&b, 5, {"--FFF---", "---FF---", "--------", "F-------"});
  checkMatches(&b, true);
  EXPECT_EQ(burstCells(b), (CellSet{{5, 2}, {5, 3}, {5, 4}, {6, 3}, {6, 4}}));
  EXPECT_EQ(b.comboSize, 5);
  EXPECT_EQ(b.burstCount[KIND_FIRE], 5);
  EXPECT_EQ(b.kindsBurst, 1);
  EXPECT_EQ(b.hiCombo, 5);
  EXPECT_EQ(b.gauge, 25);
  EXPECT_EQ(b.chainCount, 0) << "the first burst is no chain link";
  // The chain line of a column is the row of its lowest burst: (6,3) gives 6 for column 3, while
  // column 0 has none because (8,0) stayed.
  EXPECT_EQ(b.chainLine[3], 6);
  EXPECT_EQ(b.chainLine[0], CHAIN_LINE_NONE);
  EXPECT_FALSE(b.settled);
  EXPECT_EQ(b.matchReady, 0);
  EXPECT_TRUE(b.matched);
  EXPECT_TRUE(b.justBursted);
  EXPECT_EQ(b.comboTimer, 98) << "Advanced: 8n + 58";

  // Nothing more happens until the board is ready again.
  b.kind[1][0] = b.kind[1][1] = b.kind[1][2] = b.kind[2][1] = KIND_WOOD;
  // The wood now forms a full diamond at (1,0), yet the scan must pass it by while matchReady is
  // 0.
  checkMatches(&b, true);
  EXPECT_EQ(burstCells(b).size(), 5u);
}

TEST(Matcher, DiamondsOnEveryCursorRowMatch) {
  // Odd diamonds reach the bottom play row; even ones the first play row.
  const struct { int row, col; } cases[] = {{10, 1}, {10, 5}, {2, 1}, {1, 0}, {9, 4}, {1, 4}};
  // An even diamond covers its own row and the one below, an odd one its own row and the one
  // above. So (9,4) and (10,1) both fill rows 9 and 10, and (1,0) and (2,1) both fill rows 1 and
  // 2.
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, 0, 0);
    Cell d[4];
    diamondCells(t.row, t.col, d);
    for (const Cell& cell : d) b.kind[cell.row][cell.col] = KIND_EARTH;
    EXPECT_TRUE(checkMatches(&b, false)) << t.row << "," << t.col;
    checkMatches(&b, true);
    EXPECT_EQ(burstCells(b).size(), 4u) << t.row << "," << t.col;
  }
}

TEST(Matcher, InertEmptyAndBusyDiamondsNeverMatch) {
  PuzzleBoard b;
  inertBoard(&b, 0, 0);
  EXPECT_FALSE(checkMatches(&b, false));
  drawRows(&b, 5, {"--.-.---", "---.----"});
  b.kind[5][3] = KIND_EMPTY;
  EXPECT_FALSE(checkMatches(&b, false));

  inertBoard(&b, 0, 0);
  // A complete fire diamond this time, so that only the busy fields set below can hold the match
  // back.
  drawRows(&b, 5, {"--FFF---", "---F----"});
  b.pressStep = 3;
  EXPECT_FALSE(checkMatches(&b, false)) << "the press moves";
  b.pressStep = 0;
  b.matchReady = 0;
  EXPECT_FALSE(checkMatches(&b, false)) << "blocks still move";

  inertBoard(&b, 0, 0);
  b.rowEnd = 0;  // a lost board has no play rows left
  EXPECT_FALSE(checkMatches(&b, false));
}

// Fire at (3,0) and water at (3,4) burst in the same scan. Together they lift the chain by one
// link, from 1 to 2, while all eight blocks go into chainBlocks and none into comboSize.
TEST(Matcher, MatchesOfAnUnsettledBoardCountOneChainLinkPerScan) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  drawRows(&b, 3, {"FFF-WWW-", "-F---W--"});
  b.settled = false;
  b.chainStep = 1;  // one link already counted
  b.chainCount = 1;
  checkMatches(&b, true);
  EXPECT_EQ(b.chainCount, 2);
  EXPECT_EQ(b.hiChain, 2);
  EXPECT_EQ(b.chainStep, 2);
  EXPECT_EQ(b.chainBlocks, 8);
  EXPECT_EQ(b.comboSize, 0);
  EXPECT_EQ(b.burstCount[KIND_FIRE], 4);
  EXPECT_EQ(b.burstCount[KIND_WATER], 4);
}

// Each case bursts one fire diamond, which adds a link either to timeChain or to chainCount, not
// to both. With the mode on and the timer at 50, a chain of 3 starts the time chain at 3 + 1 = 4
// and stays 3 itself. With the timer at 0 and no time chain yet, chainCount goes from 3 to 4.
TEST(Matcher, ExpertChainLinksGrowTheTimeChainWhileTheTimerRuns) {
  const struct { bool timeChainMode; int comboTimer, timeChain, chainCount;
                 int timeChainAfter, chainCountAfter; } cases[] = {
      {true, 50, 0, 3, 4, 3},    // a time chain starts at the chain so far
      {true, 50, 6, 3, 7, 3},
      {true, 0, 6, 3, 7, 3},     // a time chain goes on after the timer
      {false, 50, 0, 3, 0, 4},   // no time-chain mode: a plain chain link
      {true, 0, 0, 3, 0, 4},
  };
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_EXPERT, LEVEL_NORMAL);
    drawRows(&b, 3, {"FFF-----", "-F------"});
    b.settled = false;
    b.timeChainMode = t.timeChainMode;
    b.comboTimer = t.comboTimer;
    b.timerAtBurst = t.comboTimer;
    b.timeChain = t.timeChain;
    b.chainCount = t.chainCount;
    checkMatches(&b, true);
    EXPECT_EQ(b.timeChain, t.timeChainAfter) << t.timeChainMode << " " << t.comboTimer;
    EXPECT_EQ(b.chainCount, t.chainCountAfter) << t.timeChainMode << " " << t.comboTimer;
  }
}

// The wind at (4,2) completes an even diamond whose other three cells are water. At Normal this
// also bursts the lone water at (3,0) and (6,6). The wind bursts too, but the counts of 5 leave it
// out.
TEST(Matcher, WindClearBurstsEveryWaterBlockAtNormalOnly) {
  for (int level : {LEVEL_NORMAL, LEVEL_HARD}) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_ADVANCED, level);
    drawRows(&b, 3, {"W-------", "--wWW---", "---W----", "------W-", "-------F"});
    b.gauge = 800;
    // A pending field is 1 while its special block is still to come, -1 once the block is in the
    // grid, and 0 after a clear has used it.
    b.fongPending = -1;
    CellSet water = cellsOfKind(b, KIND_WATER);
    checkMatches(&b, true);
    if (level == LEVEL_HARD) {
      EXPECT_TRUE(burstCells(b).empty());
      continue;
    }
    CellSet expected = water;
    expected.insert({4, 2});
    EXPECT_EQ(burstCells(b), expected);
    EXPECT_EQ(b.specialClearBlocks, 5);
    EXPECT_EQ(b.burstCount[KIND_WATER], 5);
    EXPECT_EQ(b.gauge, 300);
    EXPECT_EQ(b.fongPending, 0);
    EXPECT_EQ(b.specialFlags, SPECIAL_WIND_CLEAR);
    EXPECT_EQ(b.comboSize, 0);
    EXPECT_FALSE(b.settled);
  }
}

TEST(Matcher, FullGaugeIsKeptByAWindClear) {
  PuzzleBoard b;
  inertBoard(&b, 0, LEVEL_NORMAL);
  drawRows(&b, 4, {"--wWW---", "---W----"});
  // A gauge of 800 pays 500 for the same clear, but one standing at 1000 pays nothing.
  b.gauge = 1000;
  checkMatches(&b, true);
  EXPECT_EQ(b.gauge, 1000);
}

TEST(Matcher, VoidAllClearBurstsAllButInert) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_EXPERT, LEVEL_HARD);
  // Void at (5,3), an odd column: its neighbours are (4,2) (4,3) (4,4) (5,4) (6,3) (5,2).
  drawRows(&b, 4, {"--FWD---", "--wvM---", "---E----", "-------F"});
  b.gauge = 1000;
  b.kongPending = -1;
  b.fongPending = 1;
  b.timeChainMode = true;
  // The void has six neighbours of six different kinds, and this ring sets off the all clear. It
  // reaches the lone fire at (7,7) too, so the total is 8, with the void and the wind counted.
  checkMatches(&b, true);
  CellSet expected{{4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 3}, {5, 4}, {6, 3}, {7, 7}};
  EXPECT_EQ(burstCells(b), expected);
  EXPECT_EQ(b.allClearBlocks, 8);
  EXPECT_EQ(b.allClearAnim, 1);
  EXPECT_EQ(b.gauge, 0);
  EXPECT_EQ(b.kongPending, 0);
  EXPECT_EQ(b.fongPending, 0);
  EXPECT_EQ(b.burstCount[KIND_FIRE], 2);
  // Expert: the timer goes into its slow mode and a blue time combo begins.
  EXPECT_EQ(b.voidTimerMode, 1);
  EXPECT_TRUE(b.blueTimeCombo);
  EXPECT_EQ(b.comboTimer, 31);
  EXPECT_FALSE(b.timeChainMode);
  EXPECT_EQ(b.timerAtBurst, 31);
}

TEST(Matcher, VoidAllClearOnAnEdgeDoesNothing) {
  // The void stands in the first or last play row or column; every neighbour inside the
  // grid holds another kind of 0..5.
  const struct { int row, col; } cases[] = {{1, 2}, {1, 3}, {10, 3}, {10, 4}, {5, 0}, {6, 7}};
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, 0, LEVEL_NORMAL);
    b.kind[t.row][t.col] = KIND_VOID;
    const Cell around[6] = {{t.row - 1, t.col}, {t.row + 1, t.col}, {t.row, t.col - 1},
                            {t.row, t.col + 1},
                            {t.row + (t.col % 2 == 0 ? 1 : -1), t.col - 1},
                            {t.row + (t.col % 2 == 0 ? 1 : -1), t.col + 1}};
    int k = 0;
    for (const Cell& cell : around) {
      if (cell.row >= 0 && cell.row < 11 && cell.col >= 0 && cell.col < 8)
        b.kind[cell.row][cell.col] = k;
      // Counts on for a cell outside the grid too, so no two neighbours share a kind. For the void
      // at (5,0) the four cells inside get 0, 1, 3 and 5.
      k++;
    }
    checkMatches(&b, true);
    EXPECT_TRUE(burstCells(b).empty()) << t.row << "," << t.col;
    EXPECT_EQ(b.allClearAnim, 0);
  }
}

TEST(Matcher, TwoVoidClearsInOneScanPayOnce) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
  // The void at (5,3) is R of the odd diamond at (5,1) (water) and L of the one at
  // (5,3) (fire).
  drawRows(&b, 4, {"--W-F---", "-WWvFF--", "--------", "W-------"});
  b.gauge = 1000;
  b.fongPending = 1;
  b.kongPending = -1;
  checkMatches(&b, true);
  CellSet expected = cellsOfKind(b, KIND_WATER);
  CellSet fire = cellsOfKind(b, KIND_FIRE);
  expected.insert(fire.begin(), fire.end());
  expected.insert({5, 3});
  EXPECT_EQ(burstCells(b), expected);
  // Four water and three fire blocks; the shared void bursts as an eighth cell but is not counted.
  EXPECT_EQ(b.specialClearBlocks, 7);
  EXPECT_EQ(b.burstCount[KIND_WATER], 4);
  EXPECT_EQ(b.burstCount[KIND_FIRE], 3);
  EXPECT_EQ(b.gauge, 500) << "only the first clear costs gauge (500 while wind is pending)";
  EXPECT_EQ(b.kongPending, 0);
  EXPECT_EQ(b.specialFlags, SPECIAL_VOID_CLEAR);
}

TEST(Matcher, TwoVoidClearsOfOneKindCountItsBlocksOnce) {
  PuzzleBoard b;
  inertBoard(&b, 0, LEVEL_HARD);
  drawRows(&b, 4, {"--F-F---", "-FFvFF--"});
  checkMatches(&b, true);
  // Both diamonds clear fire, but the second clear must not add the same six blocks again.
  EXPECT_EQ(b.specialClearBlocks, 6);
  EXPECT_EQ(b.burstCount[KIND_FIRE], 6);
  EXPECT_EQ(burstCells(b).size(), 7u);
}

// Each diamond has its own void: (3,3) completes the water, (6,3) the wood. The count of 6 is
// three blocks of each kind, without the voids.
TEST(Matcher, EveryVoidOfAOneKindClearBursts) {
  PuzzleBoard b;
  inertBoard(&b, 0, LEVEL_NORMAL);
  drawRows(&b, 2, {"--W-----", "-WWv----", "--------", "----D---", "---vDD--"});
  checkMatches(&b, true);
  EXPECT_TRUE(isBursting(b.state[3][3]));
  EXPECT_TRUE(isBursting(b.state[6][3]));
  EXPECT_EQ(b.specialClearBlocks, 6);
}

// A special block in the bottom left play cell (10,0) needs no diamond to burst. The wind pays 500
// of the gauge for it at Normal, while the void at Hard takes it from 800 to 0.
TEST(Matcher, BottomLeftSpecialBurstsWithItsConnectedBlocks) {
  const struct { const char* what; int kind, level; bool bursts; int gaugeAfter; } cases[] = {
      {"wind at Normal", KIND_WIND, LEVEL_NORMAL, true, 300},
      {"wind at Hard", KIND_WIND, LEVEL_HARD, false, 800},
      {"void at Hard", KIND_VOID, LEVEL_HARD, true, 0},
      {"void at Master", KIND_VOID, LEVEL_MASTER, false, 800},
  };
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, 0, t.level);
    b.kind[10][0] = b.kind[9][0] = t.kind;  // connected
    // This block must stay, which tells the burst apart from a clear of the whole kind.
    b.kind[5][5] = t.kind;                   // apart
    b.gauge = 800;
    EXPECT_EQ(checkMatches(&b, false), t.bursts) << t.what;
    checkMatches(&b, true);
    if (t.bursts) {
      EXPECT_EQ(burstCells(b), (CellSet{{9, 0}, {10, 0}})) << t.what;
      EXPECT_EQ(b.comboSize, 2) << t.what;
      EXPECT_EQ(b.matchReady, 0) << t.what;
    } else {
      EXPECT_TRUE(burstCells(b).empty()) << t.what;
    }
    EXPECT_EQ(b.gauge, t.gaugeAfter) << t.what;
  }
}

TEST(Matcher, BottomLeftBlockAlreadyBurstingCostsNothing) {
  PuzzleBoard b;
  inertBoard(&b, 0, LEVEL_NORMAL);
  b.kind[10][0] = KIND_WIND;
  // The state marks the block as bursting already, so the scan must neither start it again nor
  // charge the gauge for it.
  b.state[10][0] = -6;
  b.gauge = 800;
  EXPECT_FALSE(checkMatches(&b, false));
  checkMatches(&b, true);
  EXPECT_EQ(b.gauge, 800);
  EXPECT_EQ(b.matchReady, 1);
  EXPECT_TRUE(b.settled);
}
