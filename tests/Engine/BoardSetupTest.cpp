/*
 * Checks what initPuzzleBoard puts on a board, what it keeps for a further round, and the geometry
 * of diamonds and neighbours that the other board code builds on. Random boards come from
 * freshBoard, which seeds rand first, so a failing seed can be replayed. Each is then searched
 * twice, by a plain scan written here and by checkMatches. The geometry tests compare one even and
 * one odd column with cells written out by hand, since the two parities use different row offsets.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "Engine/Cursor.h"
#include "Engine/Matcher.h"
#include "Engine/PuzzleBoard.h"

namespace {

void freshBoard(PuzzleBoard* b, unsigned seed, int skill, int level) {
  // The fill draws from rand, so the seed must be set before initPuzzleBoard runs.
  srand(seed);
  *b = PuzzleBoard{};
  // The arguments give rows 1 to 11 and columns 0 to 8, both ends exclusive, with the cursor at
  // column 3, row 6. The final true asks for a first round, which clears result and totals.
  initPuzzleBoard(b, 0, 96, 40, 1, 11, 0, 8, 3, 6, true, skill, level, 1, true);
}

// Four equal blocks in some cursor diamond, found without the matcher.
bool anyFourEqual(const PuzzleBoard& b) {
  for (int c = 0; c <= 5; c++) {
    // The limits keep the whole diamond within rows 1 to 10. In column 1 at row 10, the middle
    // cells are rows 9 and 10; in column 0 they reach row 10 from row 9 already.
    int top = c % 2 == 0 ? 1 : 2, bottom = c % 2 == 0 ? 9 : 10;
    for (int r = top; r <= bottom; r++) {
      // Row r holds the left and right cells, mid the top one. For row 5, column 2 has its middle
      // cells at rows 5 and 6, column 3 at rows 4 and 5.
      int mid = c % 2 == 0 ? r : r - 1;
      int k = b.kind[r][c];
      if (k == b.kind[r][c + 2] && k == b.kind[mid][c + 1] && k == b.kind[mid + 1][c + 1])
        return true;
    }
  }
  return false;
}

}  // namespace

TEST(BoardSetup, RandomFillHoldsNoMatchAtAnyLevel) {
  for (int level = 0; level <= 2; level++) {
    for (unsigned seed = 1; seed <= 200; seed++) {
      PuzzleBoard b;
      freshBoard(&b, seed, 0, level);
      ASSERT_FALSE(anyFourEqual(b)) << "level " << level << " seed " << seed;
      // The matcher must agree with the scan above, which shares no code with it.
      ASSERT_FALSE(checkMatches(&b, false)) << "level " << level << " seed " << seed;
      for (int r = 0; r < 11; r++) {
        for (int c = 0; c < 8; c++) {
          // Row 0 lies above rowBegin, yet it must hold ordinary idle blocks too.
          ASSERT_GE(b.kind[r][c], 0);
          ASSERT_LE(b.kind[r][c], level + 4);
          ASSERT_EQ(b.state[r][c], STATE_IDLE);
        }
      }
    }
  }
}

TEST(BoardSetup, SameSeedGivesSameBoard) {
  PuzzleBoard a, b;
  freshBoard(&a, 77, 1, 1);
  freshBoard(&b, 77, 1, 1);
  EXPECT_EQ(0, memcmp(a.kind, b.kind, sizeof a.kind));
}

TEST(BoardSetup, InitialValues) {
  PuzzleBoard b;
  freshBoard(&b, 5, SKILL_EXPERT, LEVEL_NORMAL);
  EXPECT_EQ(b.rowBegin, 1);
  EXPECT_EQ(b.rowEnd, 11);
  EXPECT_EQ(b.rowsMax, 11);
  EXPECT_EQ(b.cursorCol, 3);
  EXPECT_EQ(b.cursorRow, 6);
  EXPECT_EQ(b.autoGauge, 8400);
  EXPECT_EQ(b.autoPressCountdown, 2700);
  EXPECT_EQ(b.pressHP, 99999);
  EXPECT_EQ(b.pressLevelHP, 99999);
  EXPECT_EQ(b.gaugeMultiplier, 5);
  EXPECT_TRUE(b.settled);
  EXPECT_EQ(b.matchReady, 1);
  EXPECT_TRUE(b.timeChainMode);
  EXPECT_EQ(b.attackShare, 50);
  EXPECT_EQ(b.defenceShare, 50);
  for (int c = 0; c < 8; c++) EXPECT_EQ(b.chainLine[c], CHAIN_LINE_NONE);

  // The player cannot turn blocks until the arena enables the cursor.
  EXPECT_FALSE(b.cursorEnabled);
  EXPECT_FALSE(cursorCanFlip(&b));
  b.cursorEnabled = true;
  EXPECT_TRUE(cursorCanFlip(&b));
}

TEST(BoardSetup, StancesSplitAttackAndDefence) {
  const struct { int stance, attack, defence; } cases[] = {
      {0, 25, 75}, {1, 50, 50}, {2, 75, 25}, {7, 75, 25}};  // 7 keeps the last shares
  // One board serves all cases in turn, so the row for stance 7 depends on stance 2 having run
  // just before it.
  PuzzleBoard b{};
  for (const auto& t : cases) {
    initPuzzleBoard(&b, 0, 96, 40, 1, 11, 0, 8, 3, 6, false, 0, 0, t.stance, true);
    EXPECT_EQ(b.attackShare, t.attack) << t.stance;
    EXPECT_EQ(b.defenceShare, t.defence) << t.stance;
  }
}

TEST(BoardSetup, FurtherRoundKeepsTotalsAndRowEnd) {
  PuzzleBoard b;
  freshBoard(&b, 9, 1, 0);
  b.result = RESULT_WIN;
  b.hiCombo = 11;
  b.hiChain = 3;
  b.hiTimeChain = 4;
  b.hiTimeCombo = 5;
  b.hiBlueTimeCombo = 6;
  b.hiElemental[1] = 8;
  b.hiFullCombo = 2;
  b.rowEnd = 7;
  b.rowsMax = 9;
  // A final false marks a further round. The -1 for the row end leaves 7 and 9 in place, and the
  // totals stay, but hiElemental and hiFullCombo are cleared even so.
  initPuzzleBoard(&b, 0, 16, 48, 1, -1, 0, 8, 3, 6, false, 1, 0, 1, false);
  EXPECT_EQ(b.result, RESULT_WIN);
  EXPECT_EQ(b.hiCombo, 11);
  EXPECT_EQ(b.hiChain, 3);
  EXPECT_EQ(b.hiTimeChain, 4);
  EXPECT_EQ(b.hiTimeCombo, 5);
  EXPECT_EQ(b.hiBlueTimeCombo, 6);
  EXPECT_EQ(b.hiElemental[1], 0);
  EXPECT_EQ(b.hiFullCombo, 0);
  EXPECT_EQ(b.rowEnd, 7);
  EXPECT_EQ(b.rowsMax, 9);

  // With true, the same board loses its result and totals and takes 11 as its row end.
  initPuzzleBoard(&b, 0, 16, 48, 1, 11, 0, 8, 3, 6, false, 1, 0, 1, true);
  EXPECT_EQ(b.result, RESULT_PLAYING);
  EXPECT_EQ(b.hiCombo, 0);
  EXPECT_EQ(b.rowEnd, 11);
}

TEST(BoardSetup, RandomNumberRange) {
  srand(3);
  for (int i = 0; i < 100; i++) {
    // Both bounds are inclusive, so a range of one value must give that value.
    EXPECT_EQ(randomNumber(3, 3), 3);
    int n = randomNumber(0, 4);
    EXPECT_GE(n, 0);
    EXPECT_LE(n, 4);
  }
}

TEST(BoardSetup, DiamondCellsFollowTheColumnParity) {
  Cell even[4], odd[4];
  diamondCells(5, 2, even);
  diamondCells(5, 3, odd);
  // The cells come in the order left, top, right, bottom.
  const int evenExpected[4][2] = {{5, 2}, {5, 3}, {5, 4}, {6, 3}};
  const int oddExpected[4][2] = {{5, 3}, {4, 4}, {5, 5}, {5, 4}};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(even[i].row, evenExpected[i][0]);
    EXPECT_EQ(even[i].col, evenExpected[i][1]);
    EXPECT_EQ(odd[i].row, oddExpected[i][0]);
    EXPECT_EQ(odd[i].col, oddExpected[i][1]);
  }
}

TEST(BoardSetup, SixNeighboursGoClockwiseAndEachSeesTheOtherBack) {
  Cell even[6], odd[6];
  sixNeighbours(5, 2, even);
  sixNeighbours(5, 3, odd);
  // Clockwise from the upper left; even columns sit half a block lower.
  const int evenExpected[6][2] = {{5, 1}, {4, 2}, {5, 3}, {6, 3}, {6, 2}, {6, 1}};
  const int oddExpected[6][2] = {{4, 2}, {4, 3}, {4, 4}, {5, 4}, {6, 3}, {5, 2}};
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(even[i].row, evenExpected[i][0]) << i;
    EXPECT_EQ(even[i].col, evenExpected[i][1]) << i;
    EXPECT_EQ(odd[i].row, oddExpected[i][0]) << i;
    EXPECT_EQ(odd[i].col, oddExpected[i][1]) << i;
  }
  for (int col = 2; col <= 3; col++) {
    Cell around[6];
    sixNeighbours(5, col, around);
    for (const Cell& n : around) {
      Cell back[6];
      sixNeighbours(n.row, n.col, back);
      int seen = 0;
      // Counts how often the starting cell turns up among its neighbour's neighbours. For (5, 2),
      // the neighbour (5, 1) is in an odd column and lists (5, 2) as its lower right. A wrong
      // offset for either parity would give 0 here.
      for (const Cell& m : back) seen += m.row == 5 && m.col == col;
      EXPECT_EQ(seen, 1) << "(" << n.row << ", " << n.col << ") around column " << col;
    }
  }
}
