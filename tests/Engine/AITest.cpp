#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AI.h"
#include "Engine/BlockAnimation.h"
#include "Engine/BoardFixture.h"
#include "Engine/BoardInvariants.h"
#include "Engine/Cursor.h"
#include "Screens/Game/AIMatch.h"

namespace {

// Fire in L, T and R of the diamond at (4, 2) and in the left cell of the diamond
// below: one right turn there completes the upper diamond.
void firstPatternBoard(PuzzleBoard* b, int skill) {
  qln_test::inertBoard(b, skill, LEVEL_NORMAL);
  qln_test::drawRows(b, 4, {"--FFF---", "--F-----"});
}

// The opponent on a board that nothing else moves: each frame's key is applied and the
// turn cooldown runs, nothing bursts or falls. Returns (frame, key) of every key.
std::vector<std::pair<int, int>> keysOnStillBoard(AI* ai, PuzzleBoard* b, int frames) {
  std::vector<std::pair<int, int>> keys;
  for (int f = 1; f <= frames; f++) {
    int key = ai->ProcessState();
    if (key >= 0) {
      keys.push_back({f, key});
      applyKeyType(b, key);
    }
    cursorCooldown(b);
  }
  return keys;
}

std::string brokenAIInvariant(const AI& ai, int key) {
  if (key < -1 || key > 7) return "key " + std::to_string(key);
  if (ai.moveIndex < 0 || ai.moveIndex >= PLAN_MOVES) return "move index";
  if (std::find(ai.moves + ai.moveIndex, ai.moves + PLAN_MOVES, -1) == ai.moves + PLAN_MOVES)
    return "plan without its end";
  const PuzzleBoard* b = ai.board;
  if (ai.aiState == AI_MOVING_CURSOR &&
      (ai.targetCol < b->colBegin || ai.targetCol > b->colEnd - 3 ||
       ai.targetRow < cursorRowMin(b, ai.targetCol) || ai.targetRow > cursorRowMax(b, ai.targetCol)))
    return "target off the board";
  return "";
}

}  // namespace

TEST(AI, EveryLevelPlaysMinutesOfABoardWithoutBreakingIt) {
  const int minutes = 3, frames = minutes * 60 * 30;
  int specialClears = 0;
  for (int level = -1; level <= 5; level++) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    srand(300 + level);
    alphaValue = 0;
    AIMatch match;
    HeadlessArena& arena = match.arena;
    arena.start(1);
    int skill = (level + 1) % 3, boardLevel = (level + 1) / 3 % 3;
    arena.setUpBoard(0, skill, boardLevel, 1);
    AI& ai = match.ai[0];
    ai.reset();
    ai.SetDifficulty(level);
    ai.useDrop = skill == SKILL_EXPERT;
    // Where both delays are equal no two moves come closer than that.
    int spacing = ai.cursorDelay == ai.moveDelay ? ai.cursorDelay : 1;
    int bursts = 0, lastMove = -1000;
    for (int f = 0; f < frames; f++) {
      const PuzzleBoard& b = arena.board[0];
      bool ready = b.matchReady != 0, special = b.specialFlags != 0;
      match.step();
      bursts += ready && b.matchReady == 0;
      specialClears += !special && b.specialFlags != 0;
      int key = match.lastKey[0];
      ASSERT_EQ(qln_test::brokenInvariant(b), "") << "frame " << f;
      ASSERT_EQ(brokenAIInvariant(ai, key), "") << "frame " << f;
      if (key >= KEYTYPE_UP && key <= KEYTYPE_TURN_RIGHT) {
        ASSERT_GE(f - lastMove, spacing) << "frame " << f;
        lastMove = f;
      }
    }
    EXPECT_GT(bursts, 10);
  }
  EXPECT_GT(specialClears, 0) << "wind and void blocks came into play";
}

TEST(AI, PlaysTheFirstPatternAndTheUpperDiamondBursts) {
  alphaValue = 0;
  AIMatch match;
  match.arena.start(1);
  firstPatternBoard(&match.arena.board[0], SKILL_ADVANCED);
  AI& ai = match.ai[0];
  ai.reset();
  ai.SetDifficulty(2);
  const PuzzleBoard& b = match.arena.board[0];
  std::vector<int> keys;
  int f = 0;
  for (; f < 200 && b.matchReady != 0; f++) {
    match.step();
    if (match.lastKey[0] >= 0) keys.push_back(match.lastKey[0]);
  }
  // One step left from (6, 3) reaches (5, 2); one right turn there.
  EXPECT_EQ(keys, (std::vector<int>{KEYTYPE_LEFT, KEYTYPE_TURN_RIGHT}));
  ASSERT_LT(f, 200) << "no burst";
  for (Cell cell : {Cell{4, 2}, Cell{4, 3}, Cell{4, 4}, Cell{5, 3}}) {
    EXPECT_TRUE(isBursting(b.state[cell.row][cell.col])) << cell.row << "," << cell.col;
    EXPECT_EQ(b.kind[cell.row][cell.col], KIND_FIRE);
  }
}

TEST(AI, APlanWhoseBlocksTurnBusyIsDroppedAndNotTakenAgainAtOnce) {
  PuzzleBoard b;
  firstPatternBoard(&b, SKILL_ADVANCED);
  b.cursorCol = 2;
  b.cursorRow = 5;  // already on the target
  AI ai(&b, 0);
  ai.reset();
  ai.SetDifficulty(2);
  keysOnStillBoard(&ai, &b, 19);
  ASSERT_EQ(ai.aiState, AI_PLAYING_MOVES);
  ASSERT_EQ(ai.currentPattern, 1);
  // The lower diamond's bottom block starts bursting before the turn.
  b.state[6][3] = -10;
  EXPECT_EQ(ai.ProcessState(), KEYTYPE_TURN_LEFT);
  EXPECT_FALSE(applyKeyType(&b, KEYTYPE_TURN_LEFT)) << "the arena refuses that turn";
  EXPECT_EQ(ai.aiState, AI_SEARCHING);
  EXPECT_EQ(ai.moveIndex, 0);
  EXPECT_EQ(ai.lastPattern, 1);
  // The block is free again, but the next lap of the search passes the same pattern.
  b.state[6][3] = STATE_IDLE;
  for (int f = 0; f < PATTERN_COUNT; f++) {
    ai.ProcessState();
    ASSERT_FALSE(ai.aiState == AI_MOVING_CURSOR && ai.currentPattern == 1) << "frame " << f;
  }
}

TEST(AI, ABurstOrAMovingPressInterruptsThePlanAndTheOpponentWaits) {
  for (bool burst : {true, false}) {
    SCOPED_TRACE(testing::Message() << (burst ? "burst" : "press"));
    PuzzleBoard b;
    firstPatternBoard(&b, SKILL_ADVANCED);
    AI ai(&b, 0);
    ai.reset();
    ai.SetDifficulty(2);
    keysOnStillBoard(&ai, &b, 3);
    ASSERT_EQ(ai.aiState, AI_MOVING_CURSOR);
    if (burst) {
      b.justBursted = true;
    } else {
      b.pressStep = 105;
    }
    EXPECT_EQ(ai.ProcessState(), -1);
    EXPECT_EQ(ai.aiState, AI_SEARCHING);
    EXPECT_FALSE(b.justBursted);
    EXPECT_EQ(ai.nextPattern, 1);
    b.pressStep = 0;
    // No search while it waits; then it finds the plan again from the first pattern.
    keysOnStillBoard(&ai, &b, ai.wait);
    EXPECT_EQ(ai.aiState, AI_SEARCHING);
    EXPECT_EQ(ai.failedSearches, 0);
    ai.ProcessState();
    EXPECT_EQ(ai.aiState, AI_MOVING_CURSOR);
    EXPECT_EQ(ai.currentPattern, 1);
  }
}

TEST(AI, AnExpertSidePressesDropOnceAfterEachPlanInTimeChainMode) {
  for (bool useDrop : {true, false}) {
    SCOPED_TRACE(testing::Message() << "useDrop " << useDrop);
    PuzzleBoard b;
    firstPatternBoard(&b, SKILL_EXPERT);
    b.cursorCol = 2;
    b.cursorRow = 5;
    b.settled = false;  // a time chain keeps the board busy
    AI ai(&b, 0);
    ai.reset();
    ai.SetDifficulty(2);
    ai.useDrop = useDrop;
    std::vector<std::pair<int, int>> expected = {{20, KEYTYPE_TURN_RIGHT}};
    if (useDrop) expected.push_back({30, KEYTYPE_DROP_PANEL});
    EXPECT_EQ(keysOnStillBoard(&ai, &b, 100), expected);
  }
}

TEST(AI, WithoutPatternsItStirsARestingBoardOrCancelsARunningTimeChain) {
  // 26 fruitless searches take 13 frames at two patterns a frame; a cancel starts the
  // count again within its own frame.
  struct Case {
    int skill;
    bool settled;
    std::vector<int> frames;
    bool cancels;
  } cases[] = {
      {SKILL_ADVANCED, true, {20, 30, 40, 50, 60}, false},
      {SKILL_ADVANCED, false, {}, false},
      {SKILL_EXPERT, false, {14, 27, 40, 53}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", settled " << c.settled);
    srand(9);
    PuzzleBoard b;
    qln_test::inertBoard(&b, c.skill, LEVEL_NORMAL);
    b.settled = c.settled;
    AI ai(&b, 0);
    ai.reset();
    ai.SetDifficulty(2);
    std::vector<int> frames;
    for (auto [frame, key] : keysOnStillBoard(&ai, &b, 60)) {
      frames.push_back(frame);
      if (c.cancels) {
        EXPECT_EQ(key, KEYTYPE_CHAIN_CANCEL);
      } else {
        EXPECT_LE(key, KEYTYPE_TURN_RIGHT);
      }
    }
    EXPECT_EQ(frames, c.frames);
  }
}

TEST(AI, SlowLevelsWaitLongerBetweenActions) {
  // Level: frames between cursor steps, between moves, and the wait after a plan.
  const int levels[][4] = {{-1, 1, 2, 1}, {0, 60, 60, 150}, {1, 30, 20, 60}, {2, 10, 10, 10},
                           {3, 6, 6, 6},  {4, 4, 4, 6},     {5, 3, 3, 5}};
  PuzzleBoard b;
  qln_test::inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
  AI ai(&b, 0);
  for (const auto& l : levels) {
    ai.SetDifficulty(l[0]);
    EXPECT_EQ(ai.cursorDelay, l[1]);
    EXPECT_EQ(ai.moveDelay, l[2]);
    EXPECT_EQ(ai.wait, l[3]);
  }
  ai.SetDifficulty(6);
  EXPECT_EQ(ai.moveDelay, 3) << "an unknown level changes nothing";
}

TEST(AITournament, AHigherLevelBeatsALowerOneMoreOftenThanNot) {
  // Versus rounds with the automatic press, at each skill in turn. Each pairing plays from the same seeds with the sides swapped every other match.
  // Neighbouring levels, ending with the fastest, -1, above 5.
  const int pairings[][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, -1}};
  const int matches = 24;
  for (const auto& pairing : pairings) {
    int higherWins = 0, lowerWins = 0;
    for (int m = 0; m < matches; m++) {
      srand(500 + m);
      alphaValue = 0;
      AIMatch match;
      int side = m % 2;  // the higher level's board
      int difficulty[2];
      difficulty[side] = pairing[1];
      difficulty[1 - side] = pairing[0];
      match.start(m / 2 % 3, LEVEL_NORMAL, difficulty);
      // The boards stay legal under the press and the exchange while both play.
      int ended = 0;
      while (ended == 0 && match.frames < 40000) {
        ended = match.step();
        for (const PuzzleBoard& b : match.arena.board) {
          if (b.lost || b.result != RESULT_PLAYING || b.rowEnd <= 2) continue;  // pushed out
          ASSERT_EQ(qln_test::brokenInvariant(b), "") << "match " << m << " frame " << match.frames;
        }
      }
      int winner = match.winner(ended);
      higherWins += winner == side;
      lowerWins += winner == 1 - side;
    }
    printf("level %d against %d: %d to %d\n", pairing[1], pairing[0], higherWins, lowerWins);
    EXPECT_GT(higherWins, lowerWins) << "level " << pairing[1] << " against " << pairing[0];
    EXPECT_EQ(higherWins + lowerWins, matches) << "every round ends with a winner";
  }
}

TEST(AI, RestartingTheBlockListEmptiesItsFirstTwentyEntriesAndItsCells) {
  PuzzleBoard b;
  qln_test::inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
  AI ai(&b, 0);
  EXPECT_EQ(ai.blockListCount, 0);
  EXPECT_EQ(ai.centroidCol, -1);
  EXPECT_EQ(ai.farIndex, -1);
  for (AIBlockCell& cell : ai.blockList) cell = {5, 7};
  ai.blockListCount = 30;
  ai.centroidCol = ai.centroidRow = ai.blocksFound = 3;
  ai.farCol = ai.farRow = ai.farIndex = 4;
  ai.reset();
  for (int i = 0; i < AI_BLOCK_LIST; i++) {
    int expected = i < 20 ? 0 : 5;
    EXPECT_EQ(ai.blockList[i].col, expected) << "entry " << i;
  }
  EXPECT_EQ(ai.blockListCount, 0);
  EXPECT_EQ(ai.centroidCol, -1);
  EXPECT_EQ(ai.centroidRow, -1);
  EXPECT_EQ(ai.blocksFound, 0);
  EXPECT_EQ(ai.farCol, -1);
  EXPECT_EQ(ai.farRow, -1);
  EXPECT_EQ(ai.farIndex, -1);
}
