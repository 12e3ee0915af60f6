// Rera's throw without a screen: the pointer, the pushes, the wind, the lock and what
// each fall frame shows.
#include "Minigames/ReraFreefall.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "ReraBot.h"

namespace {

TEST(ReraPointer, FollowsTheSquareRootOfTheDriftWithinTheGauge) {
  // The values fit the square root of five times the drift, cut to a whole number: 24 gives 10.95,
  // so 10, and 25 gives 11.18, so 11. The sign follows the drift, and 69 is the end of the gauge
  // either way. A throw lands with the pointer at most 10 from the centre.
  const struct {
    int drift, pointer;
    bool lands;
  } cases[] = {{0, 0, true},       {1, 2, true},     {24, 10, true},    {25, 11, false}, {-24, -10, true},
               {-25, -11, false},  {952, 68, false}, {953, 69, false},  {1000000, 69, false},
               {-1000000, -69, false}};
  for (const auto& c : cases) {
    ReraThrow t{};
    t.drift = c.drift;
    t.pointerX = reraPointer(c.drift);
    EXPECT_EQ(t.pointerX, c.pointer) << "drift " << c.drift;
    EXPECT_EQ(reraLands(t), c.lands) << "drift " << c.drift;
  }
}

// The starting drift lies in 500 to 599, which puts the pointer at 50 to 54, well outside the
// landing range, so a throw always begins as a miss.
TEST(ReraThrowStart, StartsRightOfTheCentreAndRepeatsForASeed) {
  for (unsigned seed = 0; seed < 50; seed++) {
    std::srand(seed);
    ReraThrow t{};
    reraResetThrow(t);
    EXPECT_GE(t.drift, 500);
    EXPECT_LE(t.drift, 599);
    EXPECT_GE(t.pointerX, 50);
    EXPECT_LE(t.pointerX, 54);
    EXPECT_EQ(t.windDir, 1);
    EXPECT_TRUE(t.windSide == 1 || t.windSide == -1);
    EXPECT_FALSE(t.lockOpen || t.locked);
  }
  // Seeds again on every call, so a fall depends on its seed alone. Nobody steers, which leaves
  // the random start and the wind to shape the drifts. The frame that ends the fall isn't
  // recorded.
  auto fall = [](unsigned seed) {
    std::srand(seed);
    ReraThrow t{};
    reraResetThrow(t);
    std::vector<int> drifts;
    for (int f = 0; !reraFallFrame(t, 2, f); f++) drifts.push_back(t.drift);
    return drifts;
  };
  EXPECT_EQ(fall(7), fall(7));
  // Rules out that the equality above holds merely because all falls are alike.
  EXPECT_NE(fall(7), fall(8));
}

TEST(ReraSteering, PushGrowsWhileHeldAndRestartsOnAReversal) {
  ReraThrow t{};
  for (int n = 0; n < 10; n++) reraSteer(t, true, false);
  // The push grows by one each frame, so ten frames add 1 + 2 + ... + 10 = 55 to the left.
  EXPECT_EQ(t.drift, -55) << "n frames move the drift by n (n + 1) / 2";
  reraSteer(t, false, true);
  EXPECT_EQ(t.pushRight, 1);
  EXPECT_EQ(t.pushLeft, 0);
  // The first frame to the right moves by 1, not 11: turning round clears the push built up on the
  // other side.
  EXPECT_EQ(t.drift, -54);
  reraSteer(t, true, true);
  EXPECT_EQ(t.drift, -55) << "left wins, starting again at one";
  // Releasing both keys drops the push but leaves the drift where it is.
  reraSteer(t, false, false);
  EXPECT_EQ(t.pushLeft + t.pushRight, 0);
  EXPECT_EQ(t.drift, -55);
}

TEST(ReraLock, TakesOnlyOnceTheWindowIsOpenAndThenHoldsThePointer) {
  std::srand(3);
  ReraThrow t{};
  reraResetThrow(t);
  const ReraLevel& easy = kReraLevels[0];
  int f = 0;
  for (; f < easy.lockFrame; f++) {
    // The key is down from the first frame, yet an early press neither locks nor is remembered for
    // later.
    reraLock(t, true);
    ASSERT_FALSE(t.locked) << "frame " << f;
    reraFallFrame(t, 0, f);
  }
  // The fall frame numbered lockFrame opens the window, so the first lock that can take comes
  // after it.
  reraFallFrame(t, 0, f++);
  ASSERT_TRUE(t.lockOpen);
  reraLock(t, true);
  ASSERT_TRUE(t.locked);
  const int held = t.drift;
  for (; !reraFallFrame(t, 0, f); f++) EXPECT_EQ(t.drift, held) << "the wind moves nothing after the lock";
  // Locking doesn't shorten the fall; it still ends at fallEnd.
  EXPECT_EQ(f, easy.fallEnd);
}

TEST(ReraPause, EnterPausesTheFallButNotInItsLastFrame) {
  for (int level = 0; level < 3; level++) {
    // The frame just before the end is the last one that may pause.
    EXPECT_TRUE(reraMayPause(level, kReraLevels[level].fallEnd - 1));
    EXPECT_FALSE(reraMayPause(level, kReraLevels[level].fallEnd));
  }
}

// The parts as (layer, first row, rows, y).
std::vector<std::vector<int>> parts(const std::vector<ReraPart>& list) {
  // Plain lists of numbers can be compared and printed by the test library without operators for
  // ReraPart.
  std::vector<std::vector<int>> out;
  for (const ReraPart& p : list) out.push_back({p.layer, p.srcY, p.h, p.y});
  return out;
}

TEST(ReraSky, LayersFollowTheFallFrame) {
  using P = std::vector<std::vector<int>>;
  // A cycling layer is drawn as two copies 240 rows apart. At level 0, frame 100, the offset is
  // 100 * 100 / 20 = 500, and 500 % 240 = 20, so they sit at -20 and 220. Where one layer follows
  // another, the new one starts where the old one's rows end: at level 2, frame 100, BACK1 begins
  // at row 130 and its successor joins at y 70, which is row 200.
  const struct {
    int level, f;
    P expected;
  } cases[] = {
      {0, 100, {{RERA_BACK3_CYCLE, 0, 240, -20}, {RERA_BACK3_CYCLE, 0, 240, 220}}},
      {0, 277, {{RERA_BACK3_CYCLE, 0, 240, -(277 * 277 / 20 % 240)}, {RERA_BACK3_CYCLE, 0, 240, 240 - 277 * 277 / 20 % 240},
                {RERA_BACK4, 0, 640, 100}}},
      {1, 377, {{RERA_BACK3_CYCLE, 0, 240, -(377 * 377 / 20 % 240)}, {RERA_BACK3_CYCLE, 0, 240, 240 - 377 * 377 / 20 % 240},
                {RERA_BACK4, 0, 640, 100}}},
      {2, 5, {{RERA_BACK1, 0, 120, 0}}},
      {2, 89, {{RERA_BACK1, 79, 120, 0}}},
      {2, 100, {{RERA_BACK1, 130, 120, 0}, {RERA_BACK1_CYCLE, 0, 120, 70}}},
      {2, 120, {{RERA_BACK1_CYCLE, 0, 240, -120}, {RERA_BACK1_CYCLE, 0, 240, 120}}},
      {2, 200, {{RERA_BACK1_CYCLE, 0, 240, -40}, {RERA_BACK1_CYCLE, 0, 240, 200}, {RERA_BACK2, 0, 120, 1160}}},
      {2, 520, {{RERA_BACK2, 532, 120, 0}, {RERA_BACK3_CYCLE, 0, 120, 108}}},
      {2, 580, {{RERA_BACK3_CYCLE, 0, 240, -30}, {RERA_BACK3_CYCLE, 0, 240, 210}}},
      {2, 590, {{RERA_BACK3_CYCLE, 0, 240, -100}, {RERA_BACK3_CYCLE, 0, 240, 140}}},
      {2, 600, {{RERA_BACK3_CYCLE, 0, 240, -220}, {RERA_BACK3_CYCLE, 0, 240, 20}}},
      {2, 620, {{RERA_BACK3_CYCLE, 0, 240, -0}, {RERA_BACK3_CYCLE, 0, 240, 240}}},
      {2, 763, {{RERA_BACK3_CYCLE, 0, 240, -750}, {RERA_BACK4, 0, 640, -510}}},
  };
  for (const auto& c : cases) EXPECT_EQ(parts(reraSky(c.level, c.f)), c.expected) << c.level << " " << c.f;
}

TEST(ReraSky, CloudsAndTheClosingBlack) {
  int alpha = 0;
  EXPECT_TRUE(reraClouds(0, 199, alpha).empty());
  // With no clouds to draw the alpha is -1. Every call writes it, so each check belongs to the
  // call just before it.
  EXPECT_EQ(alpha, -1);
  EXPECT_EQ(parts(reraClouds(0, 210, alpha)), (std::vector<std::vector<int>>{{RERA_CLOUD_LEFT, 0, 240, -10},
                                                                              {RERA_CLOUD_LEFT, 0, 240, 230}}));
  EXPECT_EQ(alpha, 55);
  // Before frame 466 the band's dividend is negative: the remainder keeps its sign.
  EXPECT_EQ(parts(reraClouds(2, 460, alpha))[0][3], 150);
  EXPECT_EQ(parts(reraClouds(2, 600, alpha))[0][0], RERA_CLOUD_RIGHT);
  // Again -1 means no black. At level 0 the opening black fades by 25 a frame, from 230 at frame 0
  // to 5 at frame 9. The closing one begins with 25 and grows until it is held at 255; it starts
  // at frame 301, 401 or 754, depending on the level.
  const struct {
    int level, f, alpha;
  } blacks[] = {{0, 0, 230}, {0, 9, 5},    {0, 10, -1}, {0, 300, -1}, {0, 301, 25}, {0, 319, 255},
                {0, 320, 255}, {1, 400, -1}, {1, 401, 25}, {2, 753, -1}, {2, 754, 25}};
  for (const auto& b : blacks) EXPECT_EQ(reraFallBlack(b.level, b.f), b.alpha) << b.level << " " << b.f;
}

TEST(ReraFall, EachStagePlaysItsIntroOnceThenLoops) {
  // A picture lasts two frames, counted from the start of its part. At level 2 stage 5 begins at
  // frame 242, so frame 291 shows (291 - 242) / 2 = 24, the intro's last picture, and frame 292
  // starts the loop at 0. At frame 13 of level 0 the loop has run since frame 10, which gives
  // picture 1.
  const struct {
    int level, f, stage;
    bool intro;
    int picture;
  } cases[] = {{0, 0, 1, true, 0},    {0, 9, 1, true, 4},    {0, 10, 1, false, 0},  {0, 13, 1, false, 1},
               {0, 144, 2, true, 0},  {0, 240, 4, false, 0}, {0, 300, 4, false, 0}, {2, 242, 5, true, 0},
               {2, 291, 5, true, 24}, {2, 292, 5, false, 0}, {2, 434, 7, false, 0}, {2, 445, 7, false, 5},
               {2, 700, 8, false, (700 - 562) / 2 % 5}};
  for (const auto& c : cases) {
    const ReraFallPicture r = reraFallPicture(c.level, c.f);
    EXPECT_EQ(r.stage, c.stage) << c.f;
    EXPECT_EQ(r.intro, c.intro) << c.f;
    EXPECT_EQ(r.picture, c.picture) << c.f;
  }
}

// The second condition keeps the throw from being won by luck: the steering driver must beat one
// that does nothing by more than 0.4, over 200 throws each. Without it, a fall that nearly always
// lands would pass.
TEST(ReraBots, SteeringByTheGaugeLandsMostThrowsAndIdlingRarelyDoes) {
  for (int level = 0; level < 3; level++) {
    const double steering = reraLandingRate(level, 200, reraSteeringBot);
    const double idle = reraLandingRate(level, 200, reraIdleBot);
    EXPECT_GT(steering, 0.6) << "level " << level;
    EXPECT_GT(steering, idle + 0.4) << "level " << level;
  }
}

}  // namespace
