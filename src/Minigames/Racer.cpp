/*
 * Advances a three-lane race by one frame per call, with all state in the caller's RacerRun.
 * Course steps become obstacle slots; each counts down its warning, then climbs through its frames
 * until the slot is freed. Car and vehicles meet as lane masks, so a crash is a shared bit at the
 * hit frame. racerPlay tests before racerMoveCar and racerMoveTraffic move things on.
 */
#include "Minigames/Racer.h"

#include "Minigames/MinigameCourses.h"

namespace {

const int kKindLanes[RACER_KINDS] = {LANE_LEFT, LANE_RIGHT, LANE_CENTRE, LANE_LEFT | LANE_CENTRE,
                                     LANE_CENTRE | LANE_RIGHT};
constexpr int DISTANCE_FACTOR = 300;

// A warning still standing over one of these lanes.
bool arrowInPlace(const RacerRun& run, int lanes) {
  for (const RacerObstacle& o : run.obstacles) {
    if (o.kind != -1 && o.arrowTime > 0 && (o.laneMask & lanes) != 0) return true;
  }
  return false;
}

void runScript(RacerRun& run) {
  const RacerCourse& course = racerCourse(run.level);
  // A step whose progress is not a multiple of `every` never spawns, and `every` must not be 0.
  if (run.progress % course.every != 0) return;
  for (int i = 0; i < course.count; i++) {
    const RacerStep& step = course.steps[i];
    if (step.progress != run.progress) continue;
    racerSpawn(run, step.first, step.warning);
    if (step.second >= 0) racerSpawn(run, step.second, step.warning);
    return;
  }
}

bool collides(const RacerRun& run) {
  const int car = racerCarLanes(run.carState);
  for (const RacerObstacle& o : run.obstacles) {
    // The frame is compared for equality, so a vehicle can hit during a single frame of its run.
    // While its warning stands, the frame is still 0.
    if (o.kind != -1 && o.frame == RACER_HIT_FRAME && (o.laneMask & car) != 0) return true;
  }
  return false;
}

}  // namespace

int racerKindLanes(int kind) { return kind >= 0 && kind < RACER_KINDS ? kKindLanes[kind] : 0; }

int racerCarLanes(int carState) {
  switch (carState) {
    case CAR_LEFT:
      return LANE_LEFT;
    case CAR_RIGHT:
      return LANE_RIGHT;
    case CAR_CENTRE_TO_LEFT:
    case CAR_LEFT_TO_CENTRE:
      return LANE_LEFT | LANE_CENTRE;
    case CAR_CENTRE_TO_RIGHT:
    case CAR_RIGHT_TO_CENTRE:
      return LANE_CENTRE | LANE_RIGHT;
    default:
      return LANE_CENTRE;
  }
}

void racerReset(RacerRun& run, int level) {
  run.level = level;
  run.progress = 0;
  run.carState = CAR_CENTRE;
  for (RacerObstacle& o : run.obstacles) o = RacerObstacle{-1, 0, 0, 0};
}

void racerSteer(RacerRun& run, int leftState, int rightState) {
  int& s = run.carState;
  // Left wins over right: while left is in the table, right is not looked at.
  if (leftState != -1) {
    if (leftState >= 1) {
      // Crossing from right to left takes two lane changes, with racerMoveCar settling the car in
      // the centre between them. In-between states ignore the keys.
      if (s == CAR_RIGHT) s = CAR_RIGHT_TO_CENTRE;
      else if (s == CAR_CENTRE) s = CAR_CENTRE_TO_LEFT;
    }
  } else if (rightState != -1) {
    if (rightState >= 1) {
      if (s == CAR_LEFT) s = CAR_LEFT_TO_CENTRE;
      else if (s == CAR_CENTRE) s = CAR_CENTRE_TO_RIGHT;
    }
  } else if (s == CAR_LEFT) {
    s = CAR_LEFT_TO_CENTRE;
  } else if (s == CAR_RIGHT) {
    s = CAR_RIGHT_TO_CENTRE;
  }
}

RacerOutcome racerPlay(RacerRun& run) {
  const bool goal = run.progress == racerCourse(run.level).goal;
  if (!goal) runScript(run);
  run.progress++;
  // The crash is tested first, so a hit in the goal frame loses the race.
  if (collides(run)) return RACER_CRASH;
  return goal ? RACER_GOAL_REACHED : RACER_DRIVING;
}

void racerMoveCar(RacerRun& run) {
  int& s = run.carState;
  if (s == CAR_CENTRE_TO_LEFT) s = CAR_LEFT;
  else if (s == CAR_CENTRE_TO_RIGHT) s = CAR_RIGHT;
  else if (s == CAR_LEFT_TO_CENTRE || s == CAR_RIGHT_TO_CENTRE) s = CAR_CENTRE;
}

void racerMoveTraffic(RacerRun& run) {
  for (RacerObstacle& o : run.obstacles) {
    if (o.kind == -1) continue;
    // With a warning of 20, a vehicle needs 20 calls to start and 8 more to reach the hit frame,
    // 28 in all.
    if (o.arrowTime > 0) {
      o.arrowTime--;
    } else if (o.frame == RACER_LAST_FRAME) {
      o.kind = -1;
    } else {
      o.frame++;
    }
  }
}

int racerFreeSlot(const RacerRun& run) {
  for (int i = 0; i < RACER_SLOTS; i++) {
    if (run.obstacles[i].kind == -1) return i;
  }
  return -1;
}

bool racerSpawn(RacerRun& run, int kind, int warning) {
  const int slot = racerFreeSlot(run);
  if (slot < 0) return false;
  RacerObstacle& o = run.obstacles[slot];
  // The lane mask stays 0 until the check below is done; otherwise the new warning would find
  // itself and be dropped.
  o = RacerObstacle{kind, 0, warning, 0};
  const int lanes = racerKindLanes(kind);
  if (arrowInPlace(run, lanes)) {
    o.kind = -1;
    return false;
  }
  o.laneMask = lanes;
  return true;
}

int racerSlotsInUse(const RacerRun& run) {
  int n = 0;
  for (const RacerObstacle& o : run.obstacles) n += o.kind != -1;
  return n;
}

void racerDistance(int progress, int& whole, int& hundredths) {
  // Multiplying first keeps the fraction: progress 900 gives 270000, so 1 whole and 150 % 100 = 50
  // hundredths.
  whole = progress * DISTANCE_FACTOR / 180000;
  hundredths = progress * DISTANCE_FACTOR / 1800 % 100;
}
