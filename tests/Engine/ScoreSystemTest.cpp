/*
 * Checks the points, damage points, break points and statistics that the engine derives from the
 * clear counters of a PuzzleBoard. The formula tests pass plain numbers to the score functions;
 * the fixture tests write counters into an inert board by hand, call scoreSystem, and read both
 * its return value and the totals in the global playerInfo. Scoring uses up chainBlocks,
 * allClearBlocks and timeComboCount, so the tests that want damage from a chain or a time combo
 * call damageSystem first. The global scoreSystemCount decides whether the statistics are written.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Engine/BoardFixture.h"
#include "Engine/PlayerInfo.h"
#include "Engine/ScoreSystem.h"

using qln_test::inertBoard;

namespace {

// A settled board with a fresh player record to count into.
class ScoreSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    *playerInfo = PlayerInfo{};
    scoreSystemCount = 1;
    inertBoard(&b, SKILL_ADVANCED, LEVEL_HARD);
  }
  // One test switches counting off; without this the global would stay off for later tests in the
  // same program.
  void TearDown() override { scoreSystemCount = 1; }

  // A plain combo of n blocks of one kind; all of that kind when whole.
  void combo(int kind, int n, bool whole = false) {
    b.comboSize += n;
    // A kind counts once however often it is added to, so this has to look at burstCount before
    // the addition below.
    if (b.burstCount[kind] == 0) b.kindsBurst++;
    b.burstCount[kind] += n;
    // Five blocks are left over unless whole is set; with equal counts a plain combo would turn
    // into a full combo and gain 50 points.
    b.blockCount[kind] = whole ? b.burstCount[kind] : b.burstCount[kind] + 5;
  }

  // The statistics arrays have three levels per skill, so the slot of a board is skill * 3 +
  // level.
  static const int i = SKILL_ADVANCED * 3 + LEVEL_HARD;
  PuzzleBoard b;
};

}  // namespace

// Inside a band the points rise by a fixed amount per block, and the cases sit at the band edges:
// 16 gives 220, 25 gives 220 + 9 * 100 = 1120, and 26 adds 400. A size of 80 has a value of its
// own, while 81 is back on the line from 71: 65120 + 10 * 5000 = 115120.
TEST(ScoreFormulas, ComboBands) {
  struct Case {
    int n, points;
  } cases[] = {{0, 0},      {-3, 0},     {4, 8},       {10, 20},     {11, 40},
               {15, 120},   {16, 220},   {25, 1120},   {26, 1520},   {35, 5120},
               {36, 6120},  {50, 20120}, {51, 22120},  {70, 60120},  {71, 65120},
               {79, 105120}, {80, 155120}, {81, 115120}};
  for (const Case& c : cases) EXPECT_EQ(scoreCombo(c.n), c.points) << c.n;
}

// Links 11 and 12 give the same points for 4 blocks: the growth per link has ended by then.
TEST(ScoreFormulas, ChainLinksByNumber) {
  struct Case {
    int blocks, link, points;
  } cases[] = {{4, 1, 13}, {4, 2, 26}, {8, 3, 68}, {4, 11, 560}, {4, 12, 560}, {10, 5, 180}};
  for (const Case& c : cases) EXPECT_EQ(scoreChain(c.blocks, c.link), c.points) << c.link;
}

// An elemental is worth its blocks as a combo plus a bonus for the number of kinds: 12 blocks are
// 60, and three kinds add 180.
TEST(ScoreFormulas, ElementalsTimeCombosAndSpecials) {
  EXPECT_EQ(scoreElemental(8, 2), 56);
  EXPECT_EQ(scoreElemental(12, 3), 60 + 180);
  EXPECT_EQ(scoreElemental(16, 4), 220 + 640);
  EXPECT_EQ(scoreElemental(20, 5), 620 + 100);
  // The skills part after 20 blocks. Above 70 a beginner gains 10000 per block, as 68570 to 78570
  // shows, where the others start with 50.
  struct Case {
    int n, advanced, beginner;
  } cases[] = {{10, 20, 20},       {20, 70, 70},          {30, 170, 570},
               {40, 270, 3570},    {50, 770, 8570},       {60, 1270, 18570},
               {70, 1770, 68570},  {71, 1820, 78570},     {80, 2270, 168570},
               {100, 3870, 368570}, {150, 8870, 868570},  {300, 31370, 2368570},
               {500, 71370, 4368570}, {501, 71670, 4378570}};
  for (const Case& c : cases) {
    EXPECT_EQ(scoreTimeCombo(c.n, SKILL_ADVANCED), c.advanced) << c.n;
    EXPECT_EQ(scoreTimeCombo(c.n, SKILL_EXPERT), c.advanced) << c.n;
    EXPECT_EQ(scoreTimeCombo(c.n, SKILL_BEGINNER), c.beginner) << c.n;
  }
  EXPECT_EQ(scoreFong(12), 124);
  EXPECT_EQ(scoreAllClear(70), 530);
  EXPECT_EQ(scoreFullCombo(), 50);
}

TEST_F(ScoreSystemTest, APlainComboScoresAndIsCounted) {
  combo(KIND_FIRE, 4);
  EXPECT_EQ(scoreSystem(&b), 8);
  EXPECT_EQ(playerInfo->TotalCombo[i], 1u);
  EXPECT_EQ(playerInfo->TotalClearedBlocks0[i], 4u);
  EXPECT_EQ(playerInfo->TotalCombo[0], 0u) << "only the board's skill and level";
}

TEST_F(ScoreSystemTest, SeveralKindsScoreAsAnElementalOnly) {
  combo(KIND_FIRE, 4);
  combo(KIND_WOOD, 4);
  // 16 for eight blocks as a combo plus 40 for two kinds; the same blocks must not be scored or
  // counted as a combo as well.
  EXPECT_EQ(scoreSystem(&b), 56);
  EXPECT_EQ(playerInfo->TotalElemental2[i], 1u);
  EXPECT_EQ(playerInfo->TotalCombo[i], 0u);
  EXPECT_EQ(b.hiElemental[0], 8);
}

TEST_F(ScoreSystemTest, FiveKindsCountAsFour) {
  for (int k = 0; k < 5; k++) combo(k, 4);
  EXPECT_EQ(scoreSystem(&b), scoreElemental(20, 5));
  EXPECT_EQ(playerInfo->TotalElemental4[i], 1u);
  // hiElemental starts at two kinds, so slot 2 holds four kinds and, as here, five.
  EXPECT_EQ(b.hiElemental[2], 20);
  EXPECT_EQ(breakSystem(&b), 800);
  EXPECT_EQ(damageSystem(&b), 5 * 20 + 400);
}

TEST_F(ScoreSystemTest, EveryBlockOfAKindInOneComboIsAFullCombo) {
  combo(KIND_WATER, 3, true);
  EXPECT_EQ(fullCombo(&b), 3);
  EXPECT_EQ(fullComboIndex(&b), KIND_WATER);
  EXPECT_EQ(scoreSystem(&b), 6 + 50);
  EXPECT_EQ(playerInfo->TotalFullCombo[i], 1u);
  EXPECT_EQ(b.hiFullCombo, 3);
}

TEST_F(ScoreSystemTest, AWindClearOfEveryWaterBlockIsNoFullCombo) {
  b.specialClearBlocks = 3;
  // The kind's two counts are equal, as in a full combo, but comboSize stays 0 because a special
  // clear took the blocks.
  b.burstCount[KIND_WATER] = b.blockCount[KIND_WATER] = 3;
  b.specialFlags = SPECIAL_WIND_CLEAR;
  EXPECT_EQ(fullCombo(&b), 0);
  EXPECT_EQ(scoreSystem(&b), 106);
  EXPECT_EQ(playerInfo->TotalFongClear[i], 1u);
  EXPECT_EQ(playerInfo->TotalFullCombo[i], 0u);
  // Only the flag changes on a board already scored, so it is specialFlags that picks the counter.
  b.specialFlags = SPECIAL_VOID_CLEAR;
  scoreSystem(&b);
  EXPECT_EQ(playerInfo->TotalKongClear[i], 1u);
}

TEST_F(ScoreSystemTest, OneBlockOfAKindIsNoFullCombo) {
  combo(KIND_EARTH, 1, true);
  EXPECT_EQ(fullCombo(&b), 0);
}

TEST_F(ScoreSystemTest, AllClearIsScoredOnce) {
  b.allClearBlocks = 70;
  EXPECT_EQ(scoreSystem(&b), 530);
  // Scoring zeroes the block count, which keeps a second call from adding points or another total.
  EXPECT_EQ(b.allClearBlocks, 0);
  EXPECT_EQ(scoreSystem(&b), 0);
  EXPECT_EQ(playerInfo->TotalFullClear[i], 1u);
}

TEST_F(ScoreSystemTest, ChainLinksAreScoredUnderTheirAnnouncedNumber) {
  b.chainCount = 3;
  b.chainsAnnounced = 2;
  b.chainBlocks = 8;
  // Damage is read first because scoreSystem sets chainBlocks to 0.
  EXPECT_EQ(damageSystem(&b), 5 * 3 + 2 * 8 + 40);
  EXPECT_EQ(scoreSystem(&b), 68);
  EXPECT_EQ(b.chainBlocks, 0);
  EXPECT_EQ(playerInfo->TotalChains[i], 1u);
  b.chainsAnnounced = 3;
  EXPECT_EQ(scoreSystem(&b), 0) << "an announced link scores nothing more";
}

TEST_F(ScoreSystemTest, TimeChainLinksAreCountedByLevel) {
  b.skill = SKILL_EXPERT;
  // In a time chain the link is scored under number 5, although chainCount is only 2. Its
  // statistic has one slot per level, not one per skill and level.
  b.timeChain = 5;
  b.chainCount = 2;
  b.chainsAnnounced = 4;
  b.chainBlocks = 4;
  EXPECT_EQ(damageSystem(&b), 4 * scoreChainMul[5] + 30);
  EXPECT_EQ(scoreSystem(&b), scoreChain(4, 5));
  EXPECT_EQ(playerInfo->TotalTimeChain[LEVEL_HARD], 1u);
  EXPECT_EQ(playerInfo->TotalChains[SKILL_EXPERT * 3 + LEVEL_HARD], 0u);
}

TEST_F(ScoreSystemTest, ATimeComboScoresOnceWhenItsTimerEnds) {
  b.comboTimer = 20;
  combo(KIND_FIRE, 5);
  b.timedComboSize = b.timeComboCount = 5;
  EXPECT_EQ(scoreSystem(&b), 0) << "combos while the timer runs wait";
  EXPECT_EQ(damageSystem(&b), 0);
  // Nothing advances the board in this test, so the first frame's burst is removed by hand; left
  // in place it could score beside the time combo.
  b.comboSize = b.timedComboSize = b.kindsBurst = 0;
  for (int& n : b.burstCount) n = 0;
  b.timeComboCount = 30;
  b.comboTimer = 0;
  EXPECT_EQ(damageSystem(&b), 4 * 30 + 20);
  EXPECT_EQ(scoreSystem(&b), scoreTimeCombo(30, SKILL_ADVANCED));
  EXPECT_EQ(b.lastTimeCombo, 30);
  EXPECT_EQ(b.hiTimeCombo, 30);
  EXPECT_EQ(b.timeComboCount, 0);
  EXPECT_EQ(playerInfo->TotalTimeCombo[i], 1u);
}

TEST_F(ScoreSystemTest, ABlueTimeComboCountsApart) {
  b.skill = SKILL_EXPERT;
  b.timeComboCount = 12;
  b.blueTimeCombo = true;
  scoreSystem(&b);
  EXPECT_EQ(b.hiBlueTimeCombo, 12);
  EXPECT_EQ(b.hiTimeCombo, 0);
  EXPECT_FALSE(b.blueTimeCombo);
  EXPECT_EQ(playerInfo->TotalBlueTimeCombo[LEVEL_HARD], 1u);
}

TEST_F(ScoreSystemTest, WithCountingOffThePointsStillCount) {
  scoreSystemCount = 0;
  combo(KIND_FIRE, 4);
  combo(KIND_WATER, 4);
  EXPECT_EQ(scoreSystem(&b), 56);
  b.hiCombo = 12;
  setHiScores(&b, false);
  PlayerInfo fresh{};
  // Comparing the bytes covers the whole record, so a statistic that is written without regard to
  // the switch shows up here too.
  EXPECT_EQ(memcmp(playerInfo, &fresh, sizeof fresh), 0);
}

TEST_F(ScoreSystemTest, BestValuesOnlyRiseAndStopAtTheirLimit) {
  // The limits are the largest 8-bit and 16-bit values; plain narrowing to those widths would turn
  // 300 into 44 and 70000 into 4464.
  b.hiCombo = 300;
  b.hiChain = 70000;
  b.hiTimeCombo = 1200;
  b.hiElemental[1] = 9;
  b.hiFullCombo = 7;
  playerInfo->HiFullCombo[i] = 20;
  setHiScores(&b, false);
  EXPECT_EQ(playerInfo->HiCombo[i], 255);
  EXPECT_EQ(playerInfo->HiChain[i], 65535);
  EXPECT_EQ(playerInfo->HiTimeCombo[i], 1200);
  EXPECT_EQ(playerInfo->HiElemental3[i], 9);
  EXPECT_EQ(playerInfo->HiFullCombo[i], 20);
}

TEST_F(ScoreSystemTest, TotalsStopAtTheirLimit) {
  // Sixteen below the end of the 32-bit range: adding 40 without a limit would wrap round to 24.
  playerInfo->TotalClearedBlocks2[i] = 0xFFFFFFF0u;
  playerInfo->TotalCombo[i] = 0xFFFFFFFFu;
  combo(KIND_WOOD, 40);
  scoreSystem(&b);
  EXPECT_EQ(playerInfo->TotalClearedBlocks2[i], 0xFFFFFFFFu);
  EXPECT_EQ(playerInfo->TotalCombo[i], 0xFFFFFFFFu);
}

TEST(DamageSystem, DamagePointsBySkill) {
  struct Case {
    const char* what;
    int comboSize, kinds, special, allClear;
    bool whole;
    // One value per skill number, 0 to 2. Elementals combine a rate per block with a fixed part: 8
    // blocks of two kinds give 5 * 8 + 100, 3 * 8 + 100 and 2 * 8 + 100.
    int damage[3];
  } cases[] = {
      {"wind or void clear", 0, 0, 3, 0, false, {200, 100, 100}},
      {"all clear", 0, 0, 0, 60, false, {400, 300, 300}},
      {"combo of 6", 6, 1, 0, 0, false, {48, 12, 12}},
      {"two kinds", 8, 2, 0, 0, false, {140, 124, 116}},
      {"three kinds", 12, 3, 0, 0, false, {260, 236, 224}},
      {"four kinds", 16, 4, 0, 0, false, {560, 480, 480}},
      {"full combo of 4", 4, 1, 0, 0, true, {32 + 200, 8 + 200, 8 + 200}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 3; s++) {
      PuzzleBoard b;
      inertBoard(&b, s, LEVEL_NORMAL);
      b.comboSize = c.comboSize;
      b.kindsBurst = c.kinds;
      for (int k = 0; k < c.kinds; k++) {
        // The blocks are split evenly, so comboSize has to be a multiple of kinds; with no kinds
        // the loop does not run and nothing is divided by zero.
        b.burstCount[k] = c.comboSize / c.kinds;
        b.blockCount[k] = c.whole ? b.burstCount[k] : 40;
      }
      b.specialClearBlocks = c.special;
      b.allClearBlocks = c.allClear;
      if (c.special) b.specialFlags = SPECIAL_VOID_CLEAR;
      EXPECT_EQ(damageSystem(&b), c.damage[s]) << c.what << ", skill " << s;
    }
  }
}

TEST(DamageSystem, BreakPoints) {
  struct Case {
    int special, allClear, kinds, points;
  } cases[] = {{3, 0, 0, 200}, {0, 60, 0, 600}, {0, 0, 1, 0},
               {0, 0, 2, 200}, {0, 0, 3, 400}, {0, 0, 4, 800}};
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    b.specialClearBlocks = c.special;
    b.allClearBlocks = c.allClear;
    // No burst counts are filled in, so kindsBurst alone decides the break points of an elemental.
    b.kindsBurst = c.kinds;
    EXPECT_EQ(breakSystem(&b), c.points);
  }
}
