#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "Engine/AI.h"
#include "Engine/BoardFixture.h"
#include "Engine/Cursor.h"
#include "Engine/Matcher.h"
#include "Engine/PatternSearch.h"

namespace {

std::string describe(const PuzzleBoard& b, const PatternPlan& plan) {
  std::ostringstream out;
  out << "target " << plan.targetRow << "," << plan.targetCol << " moves";
  for (int i = 0; i < PLAN_MOVES && plan.moves[i] != -1; i++) out << " " << plan.moves[i];
  out << "\ncursor " << b.cursorRow << "," << b.cursorCol << " rowEnd " << b.rowEnd << "\n";
  for (int r = 0; r < b.rowEnd; r++) {
    for (int c = 0; c < BOARD_COLS; c++) {
      out << b.kind[r][c] << (b.state[r][c] == STATE_IDLE ? ' ' : '*')
          << (b.chainLine[c] >= r ? '^' : ' ');
    }
    out << "\n";
  }
  return out.str();
}

// A board as a match may leave it: a random fill, sometimes a risen press, a few blocks
// bursting, running chain lines, and the cursor anywhere.
void randomBoard(PuzzleBoard* b, std::mt19937& rng) {
  *b = PuzzleBoard{};
  initPuzzleBoard(b, 0, 96, 40, 1, 11, 0, 8, 3, 6, true, SKILL_ADVANCED, int(rng() % 3), 1,
                  true);
  b->cursorEnabled = true;
  if (rng() % 3 == 0) b->rowEnd = 6 + int(rng() % 5);
  int playRows = b->rowEnd - b->rowBegin;
  for (int n = int(rng() % 4) * 2; n > 0; n--)
    b->state[b->rowBegin + rng() % playRows][rng() % BOARD_COLS] = -2 * (1 + int(rng() % 10));
  if (rng() % 3 == 0) b->chainLine[rng() % BOARD_COLS] = b->rowBegin + int(rng() % playRows);
  b->cursorCol = int(rng() % 6);
  b->cursorRow = cursorRowMin(b, b->cursorCol) +
                 int(rng() % (cursorRowMax(b, b->cursorCol) - cursorRowMin(b, b->cursorCol) + 1));
}

// Plays a plan on a board through the engine's own actions, as the opponent would: its
// cursor walk, then its moves, each turn once the previous turn's cooldown is over.
// Then lets the turns finish.
testing::AssertionResult playPlan(PuzzleBoard* b, const PatternPlan& plan) {
  AI player(b, 0);
  player.targetCol = plan.targetCol;
  player.targetRow = plan.targetRow;
  for (int i = 0; i < PLAN_MOVES; i++) player.moves[i] = plan.moves[i];
  for (int steps = 0;; steps++) {
    int k = player.PatternSetCursor();
    if (k == -1) break;
    int col = b->cursorCol, row = b->cursorRow;
    applyKeyType(b, k);
    if (steps > 20 || (col == b->cursorCol && row == b->cursorRow))
      return testing::AssertionFailure() << "cursor step " << k << " refused";
  }
  player.aiState = AI_PLAYING_MOVES;
  for (player.moveIndex = 0;; player.moveIndex++) {
    int k = player.PatternExecMoves();
    if (player.aiState != AI_PLAYING_MOVES) return testing::AssertionFailure() << "plan dropped";
    if (k == -1) break;
    if (k == KEYTYPE_TURN_LEFT || k == KEYTYPE_TURN_RIGHT) {
      b->flipCooldown = 0;
      if (!applyKeyType(b, k)) return testing::AssertionFailure() << "turn " << k << " refused";
    } else {
      int col = b->cursorCol, row = b->cursorRow;
      applyKeyType(b, k);
      if (col == b->cursorCol && row == b->cursorRow)
        return testing::AssertionFailure() << "step " << k << " refused";
    }
  }
  for (auto& row : b->state) {
    for (int32_t& s : row) {
      if (isTurning(s)) s = STATE_IDLE;
    }
  }
  return testing::AssertionSuccess();
}

// The variants each scanner can report.
std::set<int> variantsOf(int scanner) {
  if (scanner <= 14) return {1, 2, 3};
  if (scanner <= 18) return {1, 2};
  return {10};
}

}  // namespace

TEST(PatternSearch, EveryPlanOnRandomBoardsMakesTheMatchItPromises) {
  std::mt19937 rng(2024);
  // Per scanner, the variants found with the target in an even and an odd column.
  std::set<std::pair<int, int>> seen[PATTERN_COUNT + 1];
  int boards = 0;
  for (int n = 0; n < 4000; n++) {
    srand(n + 1);
    PuzzleBoard b;
    randomBoard(&b, rng);
    if (checkMatches(&b, false)) continue;  // a fill that kept a match
    boards++;
    for (int scanner = 1; scanner <= PATTERN_COUNT; scanner++) {
      PatternPlan plan;
      int result = patternScanner(&b, scanner, &plan);
      if (result == 0) continue;
      SCOPED_TRACE(testing::Message() << "scanner " << scanner << ", board " << n << "\n"
                                      << describe(b, plan));
      ASSERT_EQ(variantsOf(scanner).count(result), 1u) << result;
      PuzzleBoard copy = b;
      ASSERT_TRUE(playPlan(&copy, plan));
      ASSERT_TRUE(checkMatches(&copy, false)) << "no match after the plan";
      seen[scanner].insert({result, plan.targetCol % 2});
    }
  }
  EXPECT_GT(boards, 3900);
  for (int scanner = 1; scanner <= PATTERN_COUNT; scanner++) {
    for (int variant : variantsOf(scanner)) {
      for (int parity = 0; parity < 2; parity++) {
        EXPECT_EQ(seen[scanner].count({variant, parity}), 1u)
            << "scanner " << scanner << " variant " << variant << " parity " << parity
            << " never found";
      }
    }
  }
}

TEST(PatternSearch, ThreeInADiamondAndOneBelowMakeTheFirstPattern) {
  PuzzleBoard b;
  qln_test::inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
  // Fire in L, T and R of the diamond at (4, 2); one more in the left cell below.
  qln_test::drawRows(&b, 4, {"--FFF---", "--F-----"});
  PatternPlan plan;
  ASSERT_EQ(patternScanner(&b, 1, &plan), 1);
  EXPECT_EQ(plan.targetCol, 2);
  EXPECT_EQ(plan.targetRow, 5);
  EXPECT_EQ(plan.moves[0], KEYTYPE_TURN_RIGHT);
  EXPECT_EQ(plan.moves[1], -1);
  // The index of the first pattern and its twin a lap later find the same.
  AI ai(&b, 0);
  EXPECT_EQ(ai.PatternSearch(1), 1);
  EXPECT_EQ(ai.PatternSearch(27), 1);
  EXPECT_EQ(ai.PatternSearch(53), 0);
  EXPECT_EQ(ai.PatternSearch(0), 0);
}

TEST(PatternSearch, BlocksAboveARunningChainAreNotUsed) {
  // Fire in L, B and R of the diamond at (5, 2), and in the left cell of the diamond
  // above, whose bottom is the missing top.
  struct Case {
    int chainLine;
    int expected;
  } cases[] = {{CHAIN_LINE_NONE, 1}, {3, 1}, {4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "chain line " << c.chainLine);
    PuzzleBoard b;
    qln_test::inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
    qln_test::drawRows(&b, 4, {"--F-----", "--F-F---", "---F----"});
    b.chainLine[2] = c.chainLine;
    PatternPlan plan;
    EXPECT_EQ(patternScanner(&b, 2, &plan), c.expected);
  }
}

TEST(PatternSearch, InertBlocksMakeNoPattern) {
  PuzzleBoard b;
  qln_test::inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
  PatternPlan plan;
  for (int scanner = 1; scanner <= PATTERN_COUNT; scanner++)
    EXPECT_EQ(patternScanner(&b, scanner, &plan), 0) << "scanner " << scanner;
}
