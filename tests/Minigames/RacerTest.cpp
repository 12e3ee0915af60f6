#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "Minigames/MinigameCourses.h"
#include "Minigames/Racer.h"
#include "MinigameBots.h"

namespace {

// The run's frame as the screen plays it: the keys, the play step, the picture, then
// what the picture showed moves on.
RacerOutcome frame(RacerRun& run, int left, int right) {
  racerSteer(run, left, right);
  const RacerOutcome out = racerPlay(run);
  racerMoveCar(run);
  racerMoveTraffic(run);
  return out;
}

struct CourseFacts {
  int spawns = 0, dropped = 0, mostInUse = 0;
  int lastHitProgress = -1;  // `progress` as the script read it, on the last vehicle's hit frame
  int fewestWarningFrames = 1 << 30;
};

// Drives a whole course without being hit (every vehicle taken out of the road's lanes)
// and gathers what the course does.
CourseFacts survey(int level) {
  CourseFacts f;
  RacerRun run;
  racerReset(run, level);
  const RacerCourse& course = racerCourse(level);
  for (int i = 0; i < course.count; i++) {
    f.spawns += course.steps[i].second >= 0 ? 2 : 1;
    f.fewestWarningFrames = std::min(f.fewestWarningFrames, course.steps[i].warning + RACER_HIT_FRAME);
  }
  int spawned = 0;
  while (run.progress <= course.goal) {
    const int before = run.progress;
    const int inUse = racerSlotsInUse(run);
    racerPlay(run);
    // Count what the script placed in this frame.
    spawned += std::max(0, racerSlotsInUse(run) - inUse);
    f.mostInUse = std::max(f.mostInUse, racerSlotsInUse(run));
    for (const RacerObstacle& o : run.obstacles) {
      if (o.kind != -1 && o.frame == RACER_HIT_FRAME) f.lastHitProgress = before;
    }
    racerMoveTraffic(run);
  }
  f.dropped = f.spawns - spawned;
  return f;
}

TEST(RacerCourses, TranscribedAsWritten) {
  struct Case {
    int level, spawns, mostInUse, lastHit;
  } cases[] = {{0, 55, 2, 1794}, {1, 62, 3, 1786}, {2, 117, 3, 1789}};
  for (const Case& c : cases) {
    const CourseFacts f = survey(c.level);
    EXPECT_EQ(f.spawns, c.spawns) << c.level;
    EXPECT_EQ(f.dropped, 0) << c.level;
    EXPECT_EQ(f.mostInUse, c.mostInUse) << c.level;
    EXPECT_EQ(f.lastHitProgress, c.lastHit) << c.level;
    EXPECT_EQ(racerCourse(c.level).goal, RACER_GOAL) << c.level;
    std::printf("racer course %d: at least %d frames from a warning's first sight to its hit\n", c.level,
                f.fewestWarningFrames);
  }
  EXPECT_EQ(&racerCourse(7), &racerCourse(2)) << "any other level is Hard";
}

// Holding left, right or nothing for the whole run; the do-nothing driver loses each course.
TEST(RacerCourses, StandingStillCrashes) {
  for (int level = 0; level < 3; level++) {
    RacerRun run;
    racerReset(run, level);
    RacerOutcome out = RACER_DRIVING;
    while (out == RACER_DRIVING) out = frame(run, -1, -1);
    EXPECT_EQ(out, RACER_CRASH) << level;
  }
}

// A driver that sees only what is drawn, the arrows over the lanes and the vehicles on
// the road (MinigameBots.h), wins each course.
TEST(RacerCourses, DriverByTheWarningsWinsEachCourse) {
  for (int level = 0; level < 3; level++) {
    RacerRun run;
    racerReset(run, level);
    RacerOutcome out = RACER_DRIVING;
    while (out == RACER_DRIVING) {
      const RacerKeys keys = racerDriverKeys(run);
      out = frame(run, keys.left ? 1 : -1, keys.right ? 1 : -1);
    }
    EXPECT_EQ(out, RACER_GOAL_REACHED) << level;
    EXPECT_EQ(run.progress, RACER_GOAL + 1) << level;
  }
}

TEST(RacerSteering, KeysAndInBetweenStates) {
  RacerRun run;
  racerReset(run, 0);
  racerSteer(run, 1, -1);
  EXPECT_EQ(run.carState, CAR_CENTRE_TO_LEFT);
  racerMoveCar(run);
  racerSteer(run, 3, -1);
  EXPECT_EQ(run.carState, CAR_LEFT) << "held: stays in the lane";
  racerSteer(run, -1, -1);
  EXPECT_EQ(run.carState, CAR_LEFT_TO_CENTRE) << "released: in between in that very frame";
  racerMoveCar(run);
  EXPECT_EQ(run.carState, CAR_CENTRE) << "and centred from the next";
  racerSteer(run, 1, 1);
  EXPECT_EQ(run.carState, CAR_CENTRE_TO_LEFT) << "both keys: left";
  racerMoveCar(run);
  racerSteer(run, 0, 1);
  EXPECT_EQ(run.carState, CAR_LEFT) << "left in the table at state 0 still hides right";
}

// A car changing lanes on the collision frame touches both lanes.
TEST(RacerSteering, ChangeOnTheHitFrameIsHitInBothLanes) {
  struct Case {
    int kind, carState;
    bool hit;
  } cases[] = {
      {0, CAR_CENTRE_TO_LEFT, true},   {2, CAR_CENTRE_TO_LEFT, true},   {1, CAR_CENTRE_TO_LEFT, false},
      {1, CAR_RIGHT_TO_CENTRE, true},  {2, CAR_RIGHT_TO_CENTRE, true},  {0, CAR_RIGHT_TO_CENTRE, false},
      {3, CAR_RIGHT, false},           {4, CAR_LEFT, false},            {3, CAR_CENTRE, true},
      {4, CAR_CENTRE_TO_RIGHT, true},  {0, CAR_CENTRE, false},          {2, CAR_LEFT, false},
  };
  for (const Case& c : cases) {
    RacerRun run;
    racerReset(run, 0);
    run.progress = 1;  // a frame the script never reads
    run.obstacles[0] = RacerObstacle{c.kind, RACER_HIT_FRAME, 0, racerKindLanes(c.kind)};
    run.carState = c.carState;
    EXPECT_EQ(racerPlay(run) == RACER_CRASH, c.hit) << c.kind << " " << c.carState;
  }
}

TEST(RacerTraffic, SpawnsAndTheirLives) {
  RacerRun run;
  racerReset(run, 0);
  ASSERT_TRUE(racerSpawn(run, 3, 2));
  EXPECT_FALSE(racerSpawn(run, 2, 2)) << "a lane still warned drops the new vehicle";
  EXPECT_TRUE(racerSpawn(run, 1, 2)) << "another lane is free";
  EXPECT_EQ(racerSlotsInUse(run), 2);
  // Warning 2 frames, then 12 frames on the road.
  for (int i = 0; i < 2 + 11; i++) racerMoveTraffic(run);
  EXPECT_EQ(run.obstacles[0].frame, RACER_LAST_FRAME);
  racerMoveTraffic(run);
  EXPECT_EQ(racerSlotsInUse(run), 0);

  // With every slot taken a spawn is dropped and nothing is written outside the slots.
  for (RacerObstacle& o : run.obstacles) o = RacerObstacle{2, 9, 0, 0};
  EXPECT_EQ(racerFreeSlot(run), -1);
  EXPECT_FALSE(racerSpawn(run, 0, 20));
  for (const RacerObstacle& o : run.obstacles) EXPECT_EQ(o.kind, 2);
}

TEST(RacerTraffic, DistanceRunsFromZeroToThree) {
  struct Case {
    int progress, whole, hundredths;
  } cases[] = {{0, 0, 0}, {5, 0, 0}, {6, 0, 1}, {599, 0, 99}, {600, 1, 0}, {1799, 2, 99}, {1800, 3, 0}};
  for (const Case& c : cases) {
    int whole, hundredths;
    racerDistance(c.progress, whole, hundredths);
    EXPECT_EQ(whole, c.whole) << c.progress;
    EXPECT_EQ(hundredths, c.hundredths) << c.progress;
  }
}

}  // namespace
