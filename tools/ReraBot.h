// Players of "Rera To the Sky" that see only the drawn gauge: the pointer's place and
// whether the lock key's picture shows. Used to check that the game is fair.
#pragma once

#include "Minigames/ReraFreefall.h"

// What a player sees of a fall frame.
struct ReraSight {
  int pointerX;
  bool lockShown;
};

// The keys a player holds in the next frame.
struct ReraKeys {
  bool left, right, lock;
};

// Steers against the pointer it sees, gently near the centre, and locks as soon as the
// lock shows with the pointer inside the target.
ReraKeys reraSteeringBot(const ReraSight& seen, int frame);
// Holds no key.
ReraKeys reraIdleBot(const ReraSight& seen, int frame);

// Plays one throw of `level` from seed `seed` with a bot; true when Rera lands.
bool reraPlayThrow(int level, unsigned seed, ReraKeys (*bot)(const ReraSight&, int));
// The share of the seeds 0 to seeds - 1 on which the bot lands.
double reraLandingRate(int level, int seeds, ReraKeys (*bot)(const ReraSight&, int));
