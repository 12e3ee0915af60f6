/*
 * Checks how two boards trade damage and how the danger period that follows a big hit starts,
 * holds and ends. Damage is first split into a board's attack and defence; receiveDamage then sets
 * the opponent's attack against the board's own defence, changes pressHP and empties both. A hit
 * of 20000 or more also sets dangerTime, which counts down, and dangerLatch, which stays set until
 * the display step sees that the danger is over. Most tests call these steps directly on prepared
 * boards, while the arena tests run whole frames to check their order.
 */
#include <gtest/gtest.h>

#include "Engine/ArenaRules.h"
#include "Engine/BoardFixture.h"
#include "Engine/DamageExchange.h"
#include "Engine/HudLogic.h"
#include "Screens/Game/HeadlessArena.h"

using qln_test::inertBoard;

namespace {

// A versus arena of two settled inert boards that spawn inert blocks.
void versusArena(HeadlessArena* arena) {
  arena->start(2);
  arena->versus = true;
  arena->inertSpawns = true;
  inertBoard(&arena->board[0], SKILL_BEGINNER, LEVEL_NORMAL);
  inertBoard(&arena->board[1], SKILL_BEGINNER, LEVEL_NORMAL);
  arena->board[1].player = 1;
}

// Two settled inert boards, one hitting the other.
struct Pair {
  PuzzleBoard own, opponent;
  Pair() {
    inertBoard(&own, SKILL_BEGINNER, LEVEL_NORMAL);
    inertBoard(&opponent, SKILL_BEGINNER, LEVEL_NORMAL);
  }
};

}  // namespace

TEST(DamageExchange, BigHitsStartDangerAndAllHitsLandAtOnce) {
  struct Case {
    int hit, dangerTime;
  } cases[] = {{19999, 0}, {20000, 90}, {29999, 179}, {30000, 180}, {50000, 360}};
  for (const Case& c : cases) {
    Pair pair;
    PuzzleBoard& own = pair.own;
    PuzzleBoard& opponent = pair.opponent;
    opponent.attack = c.hit;
    // The expected times fit 90 frames for every 10000 points above the first 10000, rounded down:
    // 29999 gives 19999 * 90 / 10000 = 179, and 50000 gives 360. Below 20000 there is no danger at
    // all.
    EXPECT_EQ(receiveDamage(&own, &opponent), c.hit);
    EXPECT_EQ(own.pressHP, 99999 - c.hit) << c.hit;
    EXPECT_EQ(own.dangerTime, c.dangerTime) << c.hit;
    EXPECT_EQ(own.dangerLatch, c.dangerTime) << c.hit;
    EXPECT_EQ(own.pendingDamage, 0);
    EXPECT_EQ(opponent.attack, 0);
  }
}

TEST(DamageExchange, ASecondBigHitKeepsTheDangerTimeButCostsItsPoints) {
  Pair pair;
  PuzzleBoard& own = pair.own;
  PuzzleBoard& opponent = pair.opponent;
  opponent.attack = 20000;
  receiveDamage(&own, &opponent);
  own.dangerTime = 40;
  opponent.attack = 30000;
  // Alone, 30000 points would start 180 frames of danger. As danger is already running, both the
  // 40 frames left and the latch of 90 stay, and only the points are taken.
  receiveDamage(&own, &opponent);
  EXPECT_EQ(own.dangerTime, 40);
  EXPECT_EQ(own.dangerLatch, 90);
  EXPECT_EQ(own.pressHP, 99999 - 50000);
}

TEST(DamageExchange, DefenceHealsAndSendsTheBlockedAttackBack) {
  struct Case {
    int attack, defence, hpChange, ownAttack;
  } cases[] = {{300, 500, 200, 300}, {500, 300, -200, 0}, {400, 400, 0, 0}};
  for (const Case& c : cases) {
    Pair pair;
    PuzzleBoard& own = pair.own;
    PuzzleBoard& opponent = pair.opponent;
    own.pressHP = 50000;
    own.defence = c.defence;
    opponent.attack = c.attack;
    // With 300 against 500, the surplus of 200 heals and the blocked 300 becomes the board's own
    // attack. An equal defence blocks everything but sends nothing back.
    receiveDamage(&own, &opponent);
    EXPECT_EQ(own.pressHP, 50000 + c.hpChange) << c.attack << " against " << c.defence;
    EXPECT_EQ(own.attack, c.ownAttack) << c.attack << " against " << c.defence;
    EXPECT_EQ(own.defence, 0);
    EXPECT_EQ(opponent.attack, 0);
  }
}

TEST(DamageExchange, ABusyBoardExchangesNothing) {
  Pair pair;
  PuzzleBoard& own = pair.own;
  PuzzleBoard& opponent = pair.opponent;
  opponent.attack = 5000;
  own.comboTimer = 3;
  // A running combo timer or an unsettled board puts the exchange off. The opponent's attack is
  // kept, not lost, so it can land later.
  EXPECT_EQ(receiveDamage(&own, &opponent), 0);
  own.comboTimer = 0;
  own.settled = false;
  EXPECT_EQ(receiveDamage(&own, &opponent), 0);
  EXPECT_EQ(opponent.attack, 5000);
  EXPECT_EQ(own.pressHP, 99999);
}

TEST(DamageExchange, StancesSplitDamageIntoAttackAndDefence) {
  struct Case {
    int attackShare, defenceShare, attack, defence;
  } cases[] = {{25, 75, 250, 750}, {50, 50, 500, 500}, {75, 25, 750, 250}, {30, 30, 300, 300}};
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    b.attackShare = c.attackShare;
    b.defenceShare = c.defenceShare;
    // The shares are percentages of 1000 points here, so 25 gives 250. They need not add up to
    // 100: with 30 and 30 the remaining 400 points go nowhere.
    setDamage(&b, 10);
    EXPECT_EQ(b.attack, c.attack) << c.attackShare;
    EXPECT_EQ(b.defence, c.defence) << c.attackShare;
  }
}

TEST(DamageExchange, ABreakRestoresNoMoreThanTheRowsTheHitCosts) {
  struct Case {
    int hp, points, expected;
  } cases[] = {{75000, 100, 85000}, {75000, 200, 90000}, {90000, 200, 90000}};
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    b.pressLevelHP = 90000;
    b.pressHP = c.hp;
    // A point restores 100 HP, up to pressLevelHP: 75000 + 100 * 100 = 85000, while 200 points
    // would reach 95000 and stop at 90000.
    dangerBreak(&b, c.points);
    EXPECT_EQ(b.pressHP, c.expected) << c.hp << " + " << c.points;
  }
}

TEST(DamageExchange, ThePressHoldsDuringDangerAndRisesOnceItEnds) {
  HeadlessArena arena;
  versusArena(&arena);
  PuzzleBoard& b = arena.board[0];
  arena.board[1].attack = 20000;
  int dangerEnded = -1, moved = -1;
  // The limit of 200 frames makes the test fail instead of hang if the press never moves.
  for (int f = 1; f <= 200 && moved < 0; f++) {
    arena.runFrame();
    if (f == 1) {
      EXPECT_EQ(b.dangerLatch, 90);
    }
    if (b.dangerLatch == 0 && dangerEnded < 0) dangerEnded = f;
    if (b.pressStep != 0) moved = f;
  }
  // 90 frames of danger; the display lets go of the press the frame after it ends.
  EXPECT_EQ(dangerEnded, 91);
  EXPECT_EQ(moved, 92);
  EXPECT_EQ(b.pressStep, 200);
}

TEST(DamageExchange, ADangerBreakHoldsTheDangerUntilItsPictureHasFaded) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  b.pressLevelHP = 90000;
  b.pressHP = 70000;
  b.dangerLatch = 90;
  b.dangerTime = 1;
  b.kindsBurst = 3;
  EXPECT_TRUE(breakOrDamage(&b, false));
  EXPECT_EQ(b.pressHP, 90000);
  EXPECT_TRUE(b.dangerBreakUsed);
  EXPECT_EQ(b.dangerTime, 2) << "the ending danger holds on for the break";
  EXPECT_EQ(b.attack + b.defence, 0) << "a break deals no damage";

  // With 14 frames at two draws each, the last frame first shows on draw 13 * 2 + 1 = 27. The fade
  // starts on that same draw, so the break lasts 27 + 17 - 1 = 43 frames.
  Animation strip = newAnimation(nullptr, 14, 90, 37, 1, 0, 0, 2);
  int32_t alpha = 255;
  int frames = 0;
  // An unsettled board keeps dangerTime from falling below 1, so the loop can stop there.
  b.settled = false;
  while (b.dangerTime > 1 && frames < 100) {
    EXPECT_EQ(dangerDisplayStep(&b, &strip, 0, &alpha), DANGER_BREAKING);
    countDownDanger(&b);
    frames++;
  }
  // The picture's 27 draws, of which the last starts the 17-frame fade.
  EXPECT_EQ(frames, 43);
  EXPECT_EQ(dangerDisplayStep(&b, &strip, 0, &alpha), DANGER_HELD);
  countDownDanger(&b);
  EXPECT_EQ(b.dangerTime, 1) << "danger ends only on a settled board";
  b.settled = true;
  // The countdown has to reach 0 before the display step can clear the latch, the break flag, the
  // alpha and the strip.
  countDownDanger(&b);
  EXPECT_EQ(dangerDisplayStep(&b, &strip, 0, &alpha), DANGER_CLEARED);
  EXPECT_EQ(b.dangerLatch, 0);
  EXPECT_FALSE(b.dangerBreakUsed);
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(strip.counter[0], -1);
}

TEST(DamageExchange, NoDamageOnceABoardHasLost) {
  HeadlessArena arena;
  versusArena(&arena);
  arena.board[1].lost = true;
  arena.board[0].pressHP = 85000;
  arena.board[0].kindsBurst = 0;
  arena.runFrame();
  EXPECT_EQ(arena.board[0].pressHP, arena.board[0].pressLevelHP)
      << "the presses stop between levels";
  PuzzleBoard& b = arena.board[0];
  b.comboSize = 10;
  // The second argument is what withholds the damage: the same combo of 10 deals nothing with true
  // and 8000 points, attack and defence together, with false.
  EXPECT_FALSE(breakOrDamage(&b, true));
  EXPECT_EQ(b.attack + b.defence, 0);
  EXPECT_FALSE(breakOrDamage(&b, false));
  EXPECT_EQ(b.attack + b.defence, 8000);
}
