#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "Engine/BlockAnimation.h"
#include "Engine/BoardFixture.h"
#include "Engine/Cursor.h"
#include "Engine/PuzzlePlay.h"
#include "Engine/PuzzleSolver.h"

using qln_test::drawRows;

namespace {

// A puzzle board at rest with rows drawn from firstRow down over inert blocks.
PuzzleBoard puzzle(std::initializer_list<const char*> rows, int firstRow = 8) {
  alphaValue = 255;
  PuzzleBoard b;
  preparePuzzleBoard(&b);
  for (auto& row : b.kind) {
    for (int32_t& k : row) k = KIND_INERT;
  }
  drawRows(&b, firstRow, rows);
  EXPECT_TRUE(settlePuzzle(&b));
  return b;
}

bool sameBlocks(const PuzzleBoard& a, const PuzzleBoard& b) {
  return std::memcmp(a.kind, b.kind, sizeof a.kind) == 0 && std::memcmp(a.state, b.state, sizeof a.state) == 0;
}

// The turn at (3, 9) moves the block at (9, 4) to (9, 3) and the one at (9, 3) to
// (8, 4): the four cells of the diamond at (8, 2) then hold the same kind.
const char* const ONE_TURN[] = {"--ab----", "---cd---"};

PuzzleBoard oneTurn(char a, char b, char c, char d) {
  std::string top = ONE_TURN[0], bottom = ONE_TURN[1];
  top[2] = a;
  top[3] = b;
  bottom[3] = c;
  bottom[4] = d;
  return puzzle({top.c_str(), bottom.c_str()});
}

}  // namespace

TEST(PuzzleSolver, FindsTheOneTurnThatSolvesIt) {
  PuzzleReport r = solvePuzzle(oneTurn('F', 'F', 'F', 'F'), 3, true);
  EXPECT_EQ(r.least, 1);
  ASSERT_EQ(r.shortest.size(), 1u);
  EXPECT_EQ(r.shortest[0].col, 3);
  EXPECT_EQ(r.shortest[0].row, 9);
  EXPECT_EQ(r.shortest[0].key, KEYTYPE_TURN_RIGHT);
  EXPECT_FALSE(r.restless);
}

// Every special clear that bursts a kind of fewer than four blocks is found, so giving
// up on kinds that can no longer burst never loses one of them.
TEST(PuzzleSolver, SolvesThroughEachClearOfAShortKind) {
  struct Case {
    const char* what;
    PuzzleBoard board;
  } cases[] = {
      {"three earth beside a void block", oneTurn('v', 'E', 'E', 'E')},
      {"three water beside a wind block", oneTurn('w', 'W', 'W', 'W')},
      // The void at (9, 3) lacks water above it; the turn at (2, 7) brings it from (7, 4).
      {"one block of each kind around a void block", puzzle({"----W---", "--F#D---", "--wvM---", "---E----"}, 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PuzzleReport r = solvePuzzle(c.board, 2, true);
    EXPECT_EQ(r.least, 1);
    EXPECT_GE(r.firstTurns, 1);
  }
}

TEST(PuzzleSolver, CountsTheFirstTurnsThatStillSolveIt) {
  // Two fire and water copies of the one-turn puzzle: either may go first.
  PuzzleBoard both = puzzle({"FF--WW--", "-FF--WW-"});
  PuzzleReport r = solvePuzzle(both, 2, true);
  EXPECT_EQ(r.least, 2);
  EXPECT_EQ(r.firstTurns, 2);
  EXPECT_EQ(r.shortest.size(), 2u);

  // With one move to spare a turn elsewhere first still leaves time for both.
  PuzzleReport loose = solvePuzzle(both, 3, true);
  EXPECT_EQ(loose.least, 2);
  EXPECT_GT(loose.firstTurns, 2);
}

TEST(PuzzleSolver, GivesUpOnKindsThatCanNeverBurst) {
  // Three fire blocks and nothing special: no clear can ever take them.
  PuzzleReport r = solvePuzzle(puzzle({"-FF-----", "---F----"}), 4, true);
  EXPECT_EQ(r.least, 0);
  EXPECT_EQ(r.firstTurns, 0);
  EXPECT_EQ(r.boards, 0);
}

TEST(PuzzleSolver, ReportsNoSolutionWithinTooFewMoves) {
  PuzzleReport r = solvePuzzle(puzzle({"FF--WW--", "-FF--WW-"}), 1, true);
  EXPECT_EQ(r.least, 0);
  EXPECT_TRUE(r.shortest.empty());
  EXPECT_GT(r.boards, 0);
}

TEST(PuzzleSolver, LeavesOutTurnsThatChangeNoBlock) {
  PuzzleBoard b = oneTurn('F', 'F', 'F', 'F');
  for (const PuzzleTurn& t : puzzleTurns(b)) {
    PuzzleBoard after;
    ASSERT_TRUE(boardAfterTurn(b, t, &after));
    EXPECT_NE(std::memcmp(after.kind, b.kind, sizeof b.kind), 0) << t.col << " " << t.row;
  }
  // A diamond whose opposite blocks are equal turns the same either way: once.
  PuzzleBoard pairs = puzzle({"--W-----", "-FWF----"});
  int atPair = 0;
  for (const PuzzleTurn& t : puzzleTurns(pairs)) atPair += t.col == 1 && t.row == 9;
  EXPECT_EQ(atPair, 1);
}

// The board after a turn is the one the frames give, also where the turn is quiet and
// is not played out.
TEST(PuzzleSolver, BoardAfterATurnIsTheOneItsFramesGive) {
  PuzzleBoard b = puzzle({"FvWWDF--", "-FWEDDM-", "MMFWEDvM"});
  int quiet = 0, bursting = 0;
  for (const PuzzleTurn& t : puzzleTurns(b)) {
    SCOPED_TRACE(testing::Message() << t.col << " " << t.row << " " << t.key);
    PuzzleBoard fast, played = b;
    ASSERT_TRUE(boardAfterTurn(b, t, &fast));
    ASSERT_TRUE(playPuzzleTurn(&played, t));
    EXPECT_TRUE(sameBlocks(fast, played));
    PuzzleBoard same = b;
    ASSERT_TRUE(boardAfterTurn(same, t, &same));
    EXPECT_TRUE(sameBlocks(same, played)) << "the board turned in place";
    EXPECT_TRUE(puzzleJudgeable(&fast));
    bool moved = std::memcmp(fast.kind, b.kind, sizeof b.kind) != 0;
    (played.blockCount[KIND_INERT] > b.blockCount[KIND_INERT] ? bursting : quiet) += moved;
  }
  EXPECT_GT(quiet, 0);
  EXPECT_GT(bursting, 0);
}
