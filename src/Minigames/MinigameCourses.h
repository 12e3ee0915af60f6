// The fixed courses of the racer and of the roller, one per difficulty, compiled from
// their text sources.
#pragma once

// A row of a racer course: at `progress`, one vehicle `first` (or two, `second` >= 0)
// warned `warning` frames ahead.
struct RacerStep {
  int progress;
  int warning;
  int first;
  int second;
};

struct RacerCourse {
  const RacerStep* steps;
  int count;
  int every;  // the script is read on multiples of this
  int goal;
};

// A row of a roller course: at `progress`, the blocks' speed from then on (-1 unchanged)
// and a block of element `kind` (-1 none) starting at `x`.
struct RollerStep {
  int progress;
  int speed;
  int kind;
  int x;
};

struct RollerCourse {
  const RollerStep* steps;
  int count;
  int speed;  // the speed the course starts at
  int goal;
};

// Level 0 Easy, 1 Normal, any other value Hard.
const RacerCourse& racerCourse(int level);
const RollerCourse& rollerCourse(int level);
