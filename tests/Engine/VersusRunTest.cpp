/*
 * Plays whole matches between two boards in a HeadlessArena under seeded random keys and checks
 * what has to hold whatever the play. startVersus seeds rand and sets up both boards; after that
 * every frame takes keys from randomKeys and advances the arena. The first test checks the boards'
 * limits after each frame and the result at the end, while the second steps through the parts of a
 * frame, counts events itself and compares them with playerInfo. Both give up after 40000 frames,
 * so a match without an end fails instead of hanging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "Engine/BlockAnimation.h"
#include "Engine/PlayerInfo.h"
#include "Engine/ScoreSystem.h"
#include "Screens/Game/HeadlessArena.h"

namespace {

struct Side {
  int skill, level, stance;
};

// A versus match with the automatic press on, so that it ends, under random keys.
void startVersus(HeadlessArena* arena, unsigned seed, Side a, Side b) {
  // Seeding comes before the setup so that anything the setup draws repeats as well. The keys draw
  // from the same sequence, so one more rand call changes the rest of the match.
  srand(seed);
  alphaValue = 0;
  arena->start(2);
  arena->versus = true;
  arena->autoPress = true;
  arena->setUpBoard(0, a.skill, a.level, a.stance);
  arena->setUpBoard(1, b.skill, b.level, b.stance);
}

void randomKeys(HeadlessArena* arena) {
  for (int p = 0; p < 2; p++) {
    if (rand() % 3 == 0) arena->handleKey(rand() % 8, p);
  }
}

// Resting, k rows and a frame count while moving, or settling after a move.
bool legalPressStep(int s) {
  int a = std::abs(s);
  if (s == 0 || (s > 0 && s <= 10) || (s < 0 && s >= -12)) return true;
  // Two numbers packed into one, with the sign dropped: 305 splits into 3 and 5 and is legal, 307
  // and 1005 are not.
  return a >= 100 && a % 100 <= 6 && a / 100 <= 9;
}

// A failed ASSERT leaves only this function, so the caller has to ask HasFatalFailure to stop the
// match.
void checkBoard(const HeadlessArena& arena, int p, int frame) {
  const PuzzleBoard& b = arena.board[p];
  SCOPED_TRACE(testing::Message() << "board " << p << ", frame " << frame);
  ASSERT_TRUE(legalPressStep(b.pressStep)) << b.pressStep;
  ASSERT_GE(b.rowEnd, 0);
  ASSERT_LE(b.rowEnd, 11);
  ASSERT_LE(b.pressHP, 99999);
  ASSERT_GE(b.pressLevelHP, 0);
  ASSERT_LE(b.pressLevelHP, 99999);
  // Checked only at rest, as a moving press need not yet stand on its level's row. A level of
  // 35000 rests on row 2 + 3 = 5 and the highest, 99999, on row 11; row 0 is legal only below
  // 10000.
  if (b.pressStep == 0 && b.result == RESULT_PLAYING) {
    if (b.rowEnd == 0) {
      ASSERT_LT(b.pressLevelHP, 10000);
    } else {
      ASSERT_EQ(b.rowEnd, 2 + b.pressLevelHP / 10000) << "the press rests on its level's row";
    }
  }
  ASSERT_GE(b.attack, 0);
  ASSERT_GE(b.defence, 0);
  ASSERT_GE(b.dangerTime, 0);
  if (b.dangerLatch != 0) {
    // A latch of 1 still allows a danger time of 2.
    ASSERT_LE(b.dangerTime, std::max(b.dangerLatch, 2));
  }
}

// Attack a board put up that the other board took in this frame, while both play.
bool attackTaken(const PuzzleBoard& own, int attackBefore, bool playing) {
  return playing && attackBefore > 0 && own.attack < attackBefore;
}

}  // namespace

TEST(VersusRun, RandomMatchesEndWithALoserAndKeepTheBoardsLegal) {
  struct Case {
    unsigned seed;
    Side a, b;
  } cases[] = {
      {11, {SKILL_BEGINNER, LEVEL_NORMAL, 2}, {SKILL_BEGINNER, LEVEL_NORMAL, 0}},
      {23, {SKILL_ADVANCED, LEVEL_HARD, 1}, {SKILL_EXPERT, LEVEL_NORMAL, 2}},
      {37, {SKILL_EXPERT, LEVEL_MASTER, 2}, {SKILL_ADVANCED, LEVEL_NORMAL, 2}},
      {41, {SKILL_BEGINNER, LEVEL_HARD, 2}, {SKILL_EXPERT, LEVEL_HARD, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed);
    HeadlessArena arena;
    startVersus(&arena, c.seed, c.a, c.b);
    int ended = 0, frames = 0;
    int64_t attacks = 0;
    while (ended == 0 && frames < 40000) {
      randomKeys(&arena);
      // Taken after the keys and just before the frame, so that a fall in attack belongs to the
      // frame itself.
      const int before[2] = {arena.board[0].attack, arena.board[1].attack};
      ended = arena.runFrame();
      frames++;
      const bool playing = !arena.board[0].lost && !arena.board[1].lost;
      for (int p = 0; p < 2; p++) {
        checkBoard(arena, p, frames);
        attacks += attackTaken(arena.board[p], before[p], playing);
      }
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(ended, 1) << "after " << frames << " frames";
    // Board 1 is only assumed to have lost when board 0 has not; the two checks below confirm it
    // and also reject a match both lost.
    int loser = arena.board[0].lost ? 0 : 1;
    EXPECT_TRUE(arena.board[loser].lost);
    EXPECT_FALSE(arena.board[1 - loser].lost);
    EXPECT_EQ(arena.board[loser].result, RESULT_LOSE);
    EXPECT_EQ(arena.board[1 - loser].result, RESULT_WIN);
    EXPECT_EQ(arena.board[1 - loser].roundWins, 1);
    EXPECT_GT(attacks, 0) << "the boards exchanged damage";
  }
}

TEST(VersusRun, StatisticsMatchTheEventsOfTheMatch) {
  *playerInfo = PlayerInfo{};
  scoreSystemCount = 1;
  HeadlessArena arena;
  startVersus(&arena, 5, {SKILL_ADVANCED, LEVEL_NORMAL, 1}, {SKILL_BEGINNER, LEVEL_HARD, 2});
  // The boards differ in skill and level, so each has its own slot in the shared record; with
  // equal ones their totals would add up in one place.
  const int index[2] = {SKILL_ADVANCED * 3 + LEVEL_NORMAL, SKILL_BEGINNER * 3 + LEVEL_HARD};
  uint64_t cleared[2][BLOCK_KINDS] = {};
  uint32_t links[2] = {}, fullCombos[2] = {};
  int bestCombo[2] = {};
  for (int f = 0; f < 40000; f++) {
    randomKeys(&arena);
    arena.process();
    for (int p = 0; p < 2; p++) {
      const PuzzleBoard& b = arena.board[p];
      // Bursts are read between process and advanceBoards, once per frame, to match what the
      // statistics count.
      for (int k = 0; k < BLOCK_KINDS; k++) cleared[p][k] += b.burstCount[k];
      fullCombos[p] += fullCombo(&b) != 0;
      bestCombo[p] = std::max(bestCombo[p], b.comboSize);
    }
    arena.advanceBoards();
    int announced[2] = {arena.board[0].chainsAnnounced, arena.board[1].chainsAnnounced};
    int ended = arena.modeProcess();
    // Only a rise across modeProcess is a new link; a count that falls back when a chain is over
    // adds nothing.
    for (int p = 0; p < 2; p++) links[p] += arena.board[p].chainsAnnounced > announced[p];
    arena.headUpDisplay();
    arena.postProcess();
    if (ended) break;
  }
  ASSERT_TRUE(arena.board[0].lost || arena.board[1].lost);
  // Totals grow during the match, but the best values reach playerInfo through this call.
  for (int p = 0; p < 2; p++) setHiScores(&arena.board[p], false);

  uint64_t total = 0;
  for (int p = 0; p < 2; p++) {
    SCOPED_TRACE(testing::Message() << "board " << p);
    const int i = index[p];
    const uint32_t* byKind[BLOCK_KINDS] = {
        playerInfo->TotalClearedBlocks0, playerInfo->TotalClearedBlocks1,
        playerInfo->TotalClearedBlocks2, playerInfo->TotalClearedBlocks3,
        playerInfo->TotalClearedBlocks4, playerInfo->TotalClearedBlocks5,
        playerInfo->TotalClearedBlocks6, playerInfo->TotalClearedBlocks7};
    for (int k = 0; k < BLOCK_KINDS; k++) {
      EXPECT_EQ(byKind[k][i], cleared[p][k]) << "kind " << k;
      total += cleared[p][k];
    }
    EXPECT_EQ(playerInfo->TotalChains[i], links[p]);
    EXPECT_EQ(playerInfo->TotalFullCombo[i], fullCombos[p]);
    EXPECT_EQ(playerInfo->HiCombo[i], std::min(bestCombo[p], 255));
  }
  EXPECT_GT(total, 0u);
  // A slot that neither board uses has to stay empty.
  EXPECT_EQ(playerInfo->TotalChains[SKILL_EXPERT * 3 + LEVEL_NORMAL], 0u);
}
