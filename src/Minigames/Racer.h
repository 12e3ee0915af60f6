// The race of "Didero Zoviza": the player's car holds one of three lanes while the
// course sends cars and trucks through them, each announced by arrows over its lanes.
// One frame of play is: steering from the keys, the course's script, one more frame
// driven, the collision test; then what that frame shows moves on (the car out of its
// in-between state, the warnings and vehicles on their way).
#pragma once

constexpr int RACER_SLOTS = 8;
constexpr int RACER_KINDS = 5;
constexpr int RACER_GOAL = 1800;
// A vehicle is on the car's row at this frame of its run.
constexpr int RACER_HIT_FRAME = 8;
// A vehicle's last frame on the road.
constexpr int RACER_LAST_FRAME = 11;

enum RacerLane { LANE_LEFT = 1, LANE_CENTRE = 2, LANE_RIGHT = 4 };

// `carState`: the lane and the lane change of the player's car.
enum RacerCarState {
  CAR_CENTRE = 0,
  CAR_CENTRE_TO_LEFT = 1,
  CAR_CENTRE_TO_RIGHT = 2,
  CAR_LEFT = 3,
  CAR_LEFT_TO_CENTRE = 4,
  CAR_RIGHT = 5,
  CAR_RIGHT_TO_CENTRE = 6,
};

struct RacerObstacle {
  int kind;       // -1 free, else 0 to 4
  int frame;      // frames moved since the warning ended
  int arrowTime;  // frames of warning left
  int laneMask;
};

struct RacerRun {
  int level;
  int progress;
  int carState;
  RacerObstacle obstacles[RACER_SLOTS];
};

enum RacerOutcome { RACER_DRIVING, RACER_CRASH, RACER_GOAL_REACHED };

// The lanes a vehicle kind takes.
int racerKindLanes(int kind);
// The lanes the car touches in a state.
int racerCarLanes(int carState);

void racerReset(RacerRun& run, int level);
// Steering from the key table's states of the two keys (-1: not in the table).
void racerSteer(RacerRun& run, int leftState, int rightState);
// The course's script, one more frame driven, the collision test.
RacerOutcome racerPlay(RacerRun& run);
// What was shown moves on: the car always (but not while paused), the warnings and the
// vehicles only in play.
void racerMoveCar(RacerRun& run);
void racerMoveTraffic(RacerRun& run);

// A spawn: the first free slot, or -1 when all are taken (the vehicle is then dropped).
int racerFreeSlot(const RacerRun& run);
// Spawns a vehicle; false when it was dropped.
bool racerSpawn(RacerRun& run, int kind, int warning);
// How many slots are in use.
int racerSlotsInUse(const RacerRun& run);
// The distance shown: whole part and hundredths, 0.00 to 3.00.
void racerDistance(int progress, int& whole, int& hundredths);
