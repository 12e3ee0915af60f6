// The samurai's focus meter without a screen: how long it is full, the slash, the fill.
#include "Minigames/Samurai.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The gauge as drawn frame by frame from empty, until it is empty again.
std::vector<int> oneSwing(int fullWindow) {
  SamuraiMeter m{0, 0, 0};
  std::vector<int> shown;
  // The gauge is 0 before the first step as well as at the end, so the check has to come after the
  // step. The 500 frames stop a meter that never empties.
  do {
    samuraiMeterStep(m, true, fullWindow);
    shown.push_back(m.gauge);
  } while (m.gauge != 0 && shown.size() < 500);
  return shown;
}

TEST(SamuraiMeter, IsFullForTheWindowOfEachLevelAndEnemyAndTakes25FramesEachWay) {
  const int full[3][SAMURAI_ENEMIES] = {{13, 11, 9}, {7, 5, 3}, {3, 1, 1}};
  for (int level = 0; level < 3; level++)
    for (int enemy = 0; enemy < SAMURAI_ENEMIES; enemy++) {
      SCOPED_TRACE("level " + std::to_string(level) + ", enemy " + std::to_string(enemy));
      const std::vector<int> shown = oneSwing(kSamuraiFullWindow[level][enemy]);
      int first = -1, frames = 0;
      for (size_t f = 0; f < shown.size(); f++)
        if (shown[f] == SAMURAI_GAUGE_FULL) {
          if (first < 0) first = int(f);
          frames++;
        }
      // Indexes count from 0, so 24 is the 25th frame: 25 steps of 4 reach 100.
      EXPECT_EQ(first, 24) << "25 frames to fill";
      EXPECT_EQ(frames, full[level][enemy]);
      EXPECT_EQ(shown[first + frames], SAMURAI_GAUGE_LEFT_FULL);
      // 99 down to 3 in 25 frames, then empty.
      EXPECT_EQ(int(shown.size()) - first - frames, 26);
      EXPECT_EQ(shown[shown.size() - 2], 3);
    }
}

TEST(SamuraiMeter, ASlashOnEachFullFrameHitsAndOneFrameLaterMissesShowingTheMeterLower) {
  for (int level = 0; level < 3; level++)
    for (int enemy = 0; enemy < SAMURAI_ENEMIES; enemy++) {
      const int window = kSamuraiFullWindow[level][enemy];
      const std::vector<int> swing = oneSwing(window);
      // k starts at 0, so window + 1 slashes must hit, and the last one, at k = window + 1, must
      // miss.
      for (int k = 0; k <= window + 1; k++) {
        SCOPED_TRACE("level " + std::to_string(level) + ", enemy " + std::to_string(enemy) + ", frame " +
                     std::to_string(k));
        // The meter as drawn on the k-th frame after it first showed full.
        SamuraiMeter m{0, 0, 0};
        // Takes 25 + k steps, which brings the meter to the same state as entry 24 + k of the
        // recorded swing.
        for (int f = 0; f <= 24 + k; f++) samuraiMeterStep(m, true, window);
        ASSERT_EQ(m.gauge, swing[24 + k]);
        const bool hit = samuraiSlash(m);
        EXPECT_EQ(hit, k <= window);
        if (!hit) {
          EXPECT_EQ(m.gauge, SAMURAI_GAUGE_MISS_SHOWN);
        }
        // The meter stands still from the slash on, lit for its next three drawings.
        const int at = m.gauge;
        std::vector<bool> lit;
        for (int f = 0; f < 5; f++) {
          // The light is read before the step, as a drawing would see it, so the first entry is
          // the frame of the slash itself.
          lit.push_back(samuraiMeterHighlighted(m));
          samuraiMeterStep(m, true, window);
        }
        EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));
        EXPECT_EQ(m.gauge, at);
      }
    }
}

TEST(SamuraiMeter, OnlyAFullMeterReachesTheTopRowOfTheFill) {
  EXPECT_EQ(samuraiFillHeight(100), SAMURAI_FILL_ROWS);
  // The bottom row plus one less the height gives the topmost filled row. It is 11 for a full
  // meter and 12 for 99, so a near miss is drawn one row lower.
  EXPECT_EQ(SAMURAI_FILL_BOTTOM + 1 - samuraiFillHeight(100), 11);
  EXPECT_EQ(SAMURAI_FILL_BOTTOM + 1 - samuraiFillHeight(99), 12);
  EXPECT_EQ(SAMURAI_FILL_BOTTOM + 1 - samuraiFillHeight(96), 13);
  EXPECT_EQ(samuraiFillHeight(0), 0);
}

TEST(SamuraiWind, AGustCrossesEvery138FramesAndIsSeenFor88) {
  int windX = SAMURAI_WIND_START, seen = 0, period = 0;
  std::vector<int> pictures;
  do {
    // A negative picture means that no gust is in view, which holds for 138 - 88 = 50 frames of
    // each round.
    const int p = samuraiWindPicture(windX);
    if (p >= 0) {
      seen++;
      // Only changes of picture are kept, so the final list proves that the ten pictures come in
      // order and that none returns.
      if (pictures.empty() || pictures.back() != p) pictures.push_back(p);
    }
    samuraiWindStep(windX);
    period++;
  } while (windX != SAMURAI_WIND_START && period < 1000);
  EXPECT_EQ(period, 138);
  EXPECT_EQ(seen, 88);
  EXPECT_EQ(pictures, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
