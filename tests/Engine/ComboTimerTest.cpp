/*
 * Checks the arithmetic of the combo timer and the two gauges around it. setSpecialP fills the
 * clear gauge and makes wind or void pending, setTimeLeft starts or feeds the timer, chainCancel
 * turns time-chain links into frames, and countDownComboTimer takes frames away. Most tests set a
 * few fields on an inertBoard, call one function and compare the result, so a table row is a
 * complete case. Skill decides much of the outcome: Beginner pays for its timer with the auto
 * gauge, while chain cancel and panel drop answer to Expert.
 */
#include <gtest/gtest.h>

#include "Engine/BoardFixture.h"
#include "Engine/ComboTimer.h"
#include "Engine/Cursor.h"
#include "Engine/ClearGauge.h"

using qln_test::inertBoard;

TEST(ClearGauge, ThresholdsMakeWindAndVoidPending) {
  // In fong and kong, 1 means pending and -1 that the block is already on the board. Multiplied
  // points count five times: 475 with 5 points gives 475 + 25 = 500, and 995 would give 1020 but
  // is clamped to 1000.
  const struct {
    int level, gauge, points;
    bool multiply;
    int fong, kong, gaugeAfter, fongAfter, kongAfter;
  } cases[] = {
      {0, 475, 5, true, 0, 0, 500, 0, 0},      // exactly 500: nothing
      {0, 480, 5, true, 0, 0, 505, 1, 0},      // 501 and more: wind
      {0, 990, 10, false, -1, 0, 1000, -1, 1}, // wind on the board: void at 1000
      {0, 990, 10, false, 0, 0, 1000, 1, 0},   // wind comes first, and only wind
      {1, 995, 5, true, 0, 0, 1000, 0, 1},     // clamped, void at Hard
      {1, 600, 5, true, 0, 0, 625, 0, 0},      // no wind at Hard
      {2, 995, 5, true, 0, 0, 1000, 0, 0},     // no specials at Master
      {0, 800, -500, false, 0, 0, 300, 0, 0},  // falling makes nothing pending
      {0, 100, -500, false, 0, 0, 0, 0, 0},
      {1, 990, 10, false, 0, -1, 1000, 0, -1}, // one void at a time
  };
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, 0, t.level);
    b.gauge = t.gauge;
    b.fongPending = t.fong;
    b.kongPending = t.kong;
    setSpecialP(&b, t.points, t.multiply);
    EXPECT_EQ(b.gauge, t.gaugeAfter) << t.level << " " << t.gauge << " " << t.points;
    EXPECT_EQ(b.fongPending, t.fongAfter) << t.level << " " << t.gauge << " " << t.points;
    EXPECT_EQ(b.kongPending, t.kongAfter) << t.level << " " << t.gauge << " " << t.points;
  }
  PuzzleBoard b;
  inertBoard(&b, 0, 0);
  b.gauge = 480;
  // A frozen gauge ignores even points that would have carried it past the wind threshold.
  b.gaugeFrozen = true;
  setSpecialP(&b, 100, true);
  EXPECT_EQ(b.gauge, 480);
  EXPECT_EQ(b.fongPending, 0);
}

TEST(ComboTimer, StartsAndFeeds) {
  // A stopped timer needs 5 blocks to start, and no unbroken danger. Beginner also needs a full
  // auto gauge, which the start spends: 8360 is not enough. A running timer is fed by block count:
  // ten blocks add 50 at Advanced and 40 at Expert, but 20 in a link and 10 in void slow mode.
  // Beginner's running timer is not fed.
  const struct {
    const char* what;
    int skill, n;
    bool special;
    int comboTimer, chainStep, autoGauge, dangerTime;
    bool breakUsed, timeChainMode;
    int voidTimerMode, timerAfter, autoGaugeAfter;
  } cases[] = {
      {"Advanced, 4 blocks", 1, 4, false, 0, 0, 8400, 0, false, false, 0, 0, 8400},
      {"Advanced, 5 blocks", 1, 5, false, 0, 0, 8400, 0, false, false, 0, 98, 8400},
      {"Expert, 5 blocks", 2, 5, false, 0, 0, 8400, 0, false, true, 0, 100, 8400},
      {"Beginner, full gauge", 0, 5, false, 0, 0, 8400, 0, false, false, 0, 460, 0},
      {"Beginner, special", 0, 5, true, 0, 0, 8400, 0, false, false, 0, 610, 0},
      {"Beginner, gauge refilling", 0, 9, false, 0, 0, 8360, 0, false, false, 0, 0, 8360},
      {"in danger", 1, 9, false, 0, 0, 8400, 40, false, false, 0, 0, 8400},
      {"danger broken", 1, 5, false, 0, 0, 8400, 1, true, false, 0, 98, 8400},
      {"danger ending unbroken", 1, 5, false, 0, 0, 8400, 1, false, false, 0, 0, 8400},
      {"running, Beginner", 0, 10, false, 50, 0, 0, 0, false, false, 0, 50, 0},
      {"running, Expert time chain", 2, 10, false, 50, -1, 8400, 0, false, true, 0, 100, 8400},
      {"running, void slow mode", 2, 10, false, 50, 0, 8400, 0, false, false, 1, 60, 8400},
      {"running, Advanced", 1, 10, false, 50, 0, 8400, 0, false, false, 0, 100, 8400},
      {"running, Advanced link", 1, 10, false, 50, -2, 8400, 0, false, false, 0, 70, 8400},
      {"running, Expert", 2, 10, false, 50, 0, 8400, 0, false, false, 0, 90, 8400},
      {"running, Expert link", 2, 10, false, 50, -1, 8400, 0, false, false, 0, 70, 8400},
      {"running, 1 block", 1, 1, false, 50, 0, 8400, 0, false, false, 0, 55, 8400},
  };
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, t.skill, 0);
    b.comboTimer = t.comboTimer;
    b.chainStep = t.chainStep;
    b.autoGauge = t.autoGauge;
    b.dangerTime = t.dangerTime;
    b.dangerBreakUsed = t.breakUsed;
    // Time-chain mode outranks the link rate. With chainStep -1, ten blocks bring Expert from 50
    // to 100 in this mode, but to 70 outside it.
    b.timeChainMode = t.timeChainMode;
    b.voidTimerMode = t.voidTimerMode;
    setTimeLeft(&b, t.n, t.special);
    EXPECT_EQ(b.comboTimer, t.timerAfter) << t.what;
    EXPECT_EQ(b.autoGauge, t.autoGaugeAfter) << t.what;
  }
}

TEST(ComboTimer, ChainCancelTurnsLinksIntoFrames) {
  // The extra frames fit falling rates: 30 a link up to 10 links, 21 up to 20, 15 up to 40, 9 up
  // to 70, then 6. So 12 links give 300 + 2 * 21 = 342, and 71 give 1080 + 6 = 1086.
  const struct { int links, extra; } cases[] = {
      {12, 342}, {1, 30}, {10, 300}, {20, 510}, {21, 525}, {40, 810}, {70, 1080}, {71, 1086},
      {0, 0}};
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_EXPERT, 0);
    b.comboTimer = 40;
    b.timeChain = t.links;
    EXPECT_EQ(chainCancel(&b), 0);
    EXPECT_EQ(b.comboTimer, 40 + t.extra) << t.links;
    EXPECT_FALSE(b.timeChainMode);
    // The first call left time-chain mode, so the same links cannot be paid out twice.
    EXPECT_EQ(chainCancel(&b), 0);
    EXPECT_EQ(b.comboTimer, 40 + t.extra) << "out of time-chain mode nothing is added";
  }
  PuzzleBoard b;
  inertBoard(&b, SKILL_EXPERT, 0);
  // With the timer at 0 there is nothing to extend: the call returns 1 and the mode stays on.
  b.timeChain = 12;
  EXPECT_EQ(chainCancel(&b), 1);
  EXPECT_EQ(b.comboTimer, 0);
  EXPECT_TRUE(b.timeChainMode);
}

TEST(ComboTimer, ExpertActionsOnlyForExpert) {
  for (int skill : {0, 1, 2}) {
    PuzzleBoard b;
    inertBoard(&b, skill, 0);
    // Both actions must be possible here, or a refusal would say nothing about skill. The drop
    // needs moving blocks and the cancel a running timer; one link then adds 30 to the 10 frames.
    b.matchReady = 0;
    b.comboTimer = 10;
    b.timeChain = 1;
    applyKeyType(&b, KEYTYPE_DROP_PANEL);
    applyKeyType(&b, KEYTYPE_CHAIN_CANCEL);
    EXPECT_EQ(b.dropRequest, skill == 2 ? 1 : 0);
    EXPECT_EQ(b.comboTimer, skill == 2 ? 40 : 10);
  }
}

TEST(ComboTimer, DropPanelOnlyWhileBlocksMove) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_EXPERT, 0);
  EXPECT_EQ(dropPanel(&b), 0);
  b.matchReady = 0;
  EXPECT_EQ(dropPanel(&b), 1);
  // A request already at 2 is reported as it stands and not set back to 1.
  b.dropRequest = 2;
  EXPECT_EQ(dropPanel(&b), 2);
}

TEST(ComboTimer, CountDown) {
  // A dropRequest of 2 holds the timer outside slow mode, except for Beginner. In slow mode the
  // timer moves when the frame is a multiple of the step: with step 15, frame 16 leaves 100 alone
  // and frame 30 takes one. Where the step would come out as 0, each frame counts, which also
  // avoids a division by zero.
  const struct {
    const char* what;
    int skill, timer, voidTimerMode, dropRequest, flipCooldown;
    uint32_t frame;
    int after;
  } cases[] = {
      {"plain", 1, 10, 0, 0, 0, 7, 9},
      {"stopped", 1, 0, 0, 0, 0, 7, 0},
      {"held while blocks vanished", 1, 10, 0, 2, 0, 7, 10},
      {"Beginner is never held", 0, 10, 0, 2, 0, 7, 9},
      {"slow mode, off step", 2, 100, 1, 2, 0, 16, 100},  // step 60 / 4 = 15
      {"slow mode, on step", 2, 100, 1, 2, 0, 30, 99},
      {"slow mode while turning", 2, 100, 1, 0, 3, 16, 99},
      {"slow mode, long timer", 2, 1800, 1, 0, 0, 7, 1799},  // step would be 0
      {"slow mode, very long timer", 2, 5000, 1, 0, 0, 7, 4999},
  };
  for (const auto& t : cases) {
    PuzzleBoard b;
    inertBoard(&b, t.skill, 0);
    b.comboTimer = t.timer;
    b.voidTimerMode = t.voidTimerMode;
    b.dropRequest = t.dropRequest;
    b.flipCooldown = t.flipCooldown;
    countDownComboTimer(&b, t.frame);
    EXPECT_EQ(b.comboTimer, t.after) << t.what;
  }
}

TEST(ComboTimer, BeginnerGaugeRefillsIn210Frames) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, 0);
  b.autoGauge = 0;
  int frames = 0;
  while (b.autoGauge < AUTO_GAUGE_FULL) {
    refillAutoGauge(&b);
    frames++;
    // Ends the loop if the gauge stops growing.
    ASSERT_LE(frames, 1000);
  }
  // A new board's gauge of 8400 filled in 210 calls means 40 a call, so 8360 in the table above is
  // one call short of full.
  EXPECT_EQ(frames, 210);
  EXPECT_EQ(b.autoGauge, AUTO_GAUGE_FULL);
  // One call more must not carry the gauge past full.
  refillAutoGauge(&b);
  EXPECT_EQ(b.autoGauge, AUTO_GAUGE_FULL);
  b.autoGauge = 0;
  b.comboTimer = 5;
  refillAutoGauge(&b);
  EXPECT_EQ(b.autoGauge, 0) << "no refill while the timer runs";
}
