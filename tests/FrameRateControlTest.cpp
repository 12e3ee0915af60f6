/*
 * Runs the frame pacer against a fake clock, so that its waits can be checked to the millisecond
 * without real time passing. The fixture installs the two clock functions, runFrames plays frames
 * of a given work time, and the tests compare the recorded sleeps and the final tick with the due
 * times. The fake tick must be set before FrameRateControl_Init, since the first due time counts
 * from it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrameRateControl.h"

namespace {

// A clock that only moves when the pacer sleeps or a test says time passed.
Uint32 fakeNow = 0;
std::vector<Uint32> sleeps;

Uint32 fakeTicks() { return fakeNow; }
// Sleeps exactly as long as asked, so every deviation in a result comes from the pacer.
void fakeDelay(Uint32 ms) {
  sleeps.push_back(ms);
  fakeNow += ms;
}

class FrameRateControlTest : public testing::Test {
 protected:
  void SetUp() override {
    fakeNow = 0;
    sleeps.clear();
    FrameRateControl_SetClock(fakeTicks, fakeDelay);
  }
  void TearDown() override { FrameRateControl_SetClock(nullptr, nullptr); }

  // Work comes before the wait, so a frame's work time counts against its own period.
  void runFrames(FrameRateControl* frc, int n, Uint32 workMs) {
    for (int i = 0; i < n; i++) {
      fakeNow += workMs;
      FrameRateControl_WaitNextFrame(frc);
    }
  }
};

// Due times are about 33.3, 66.7 and 100. Whole waits of 33 reach ticks 33 and 66, and the third
// needs 34 to reach 100, so the fractions add up and 30 frames take exactly one second.
TEST_F(FrameRateControlTest, ThirtyFramesPerSecondWaitThirtyThreeThirtyThreeThirtyFour) {
  FrameRateControl frc;
  FrameRateControl_Init(&frc, 30);
  EXPECT_EQ(FrameRateControl_GetFPS(&frc), 30);
  EXPECT_EQ(frc.msPerFrame, 33.333332f);  // the period in single precision
  runFrames(&frc, 30, 0);
  ASSERT_EQ(sleeps.size(), 30u);
  for (size_t i = 0; i < sleeps.size(); i++) {
    EXPECT_EQ(sleeps[i], i % 3 == 2 ? 34u : 33u) << "frame " << i;
  }
  EXPECT_EQ(fakeNow, 1000u);
}

TEST_F(FrameRateControlTest, FrameTimeSpentWorkingIsSubtractedFromTheWait) {
  FrameRateControl frc;
  FrameRateControl_Init(&frc, 30);
  runFrames(&frc, 3, 10);
  EXPECT_EQ(sleeps, (std::vector<Uint32>{23, 23, 24}));
}

TEST_F(FrameRateControlTest, LateFrameIsFollowedByAFullPeriodWithoutCatchingUp) {
  fakeNow = 500;
  FrameRateControl frc;
  FrameRateControl_Init(&frc, 30);
  runFrames(&frc, 1, 50);  // due at 533, seen late at 550
  EXPECT_TRUE(sleeps.empty());
  runFrames(&frc, 1, 0);
  ASSERT_EQ(sleeps.size(), 1u);
  EXPECT_EQ(fakeNow, 583u);  // 550 + 33.3
  // Due at about 616.7 and 650; a period cut to 33 would end at 649.
  runFrames(&frc, 2, 0);
  EXPECT_EQ(fakeNow, 650u);  // 550 + 100: the period stays fractional after a reset
}

TEST_F(FrameRateControlTest, ExactlyOnTimeCountsAsLate) {
  FrameRateControl frc;
  FrameRateControl_Init(&frc, 40);
  runFrames(&frc, 1, 25);
  EXPECT_TRUE(sleeps.empty());
  // The next period counts from tick 25, just as it does after a late frame.
  EXPECT_EQ(frc.nextFrame, 25.0);
}

TEST_F(FrameRateControlTest, SwitchToFortyRestartsFromTheCurrentTick) {
  FrameRateControl frc;
  FrameRateControl_Init(&frc, 30);
  runFrames(&frc, 2, 0);
  fakeNow += 7;  // mid-frame switch, as the logo screen does it
  FrameRateControl_Init(&frc, 40);
  EXPECT_EQ(FrameRateControl_GetFPS(&frc), 40);
  // Drops the two waits at 30 frames per second, which ended at tick 66; with the 7 added, the new
  // rate starts at 73.
  sleeps.clear();
  runFrames(&frc, 4, 0);
  EXPECT_EQ(sleeps, (std::vector<Uint32>{25, 25, 25, 25}));
  EXPECT_EQ(fakeNow, 73u + 100u);
}

// Twelve days are 1,036,800,000 ms, which still fits the 32-bit counter, so no wrap takes part
// here.
TEST_F(FrameRateControlTest, KeepsPacingAfterDaysOfTicks) {
  // Single-precision due times would round every period to 0 ms by now.
  fakeNow = 12u * 24 * 3600 * 1000;
  FrameRateControl frc;
  FrameRateControl_Init(&frc, 30);
  runFrames(&frc, 3, 0);
  EXPECT_EQ(sleeps, (std::vector<Uint32>{33, 33, 34}));
}

// The counter wraps after 11 ms, so the first wait of 33 crosses it and ends at tick 22.
TEST_F(FrameRateControlTest, WaitsAcrossTheTickCounterWrap) {
  fakeNow = 0xFFFFFFFFu - 10;
  FrameRateControl frc;
  FrameRateControl_Init(&frc, 30);
  runFrames(&frc, 2, 0);
  EXPECT_EQ(sleeps, (std::vector<Uint32>{33, 33}));
}

}  // namespace
