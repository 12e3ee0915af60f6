#include "ReraBot.h"

#include <cstdlib>

ReraKeys reraSteeringBot(const ReraSight& seen, int frame) {
  const int off = seen.pointerX;
  // Away from the centre it holds on and its push grows; near it, it taps, so the
  // push stays small and the pointer does not swing past.
  const bool push = off >= 6 || off <= -6 || frame % 2 == 0;
  ReraKeys keys{false, false, seen.lockShown && off > -9 && off < 9};
  if (off > 2 && push) keys.left = true;
  if (off < -2 && push) keys.right = true;
  return keys;
}

ReraKeys reraIdleBot(const ReraSight&, int) { return ReraKeys{false, false, false}; }

bool reraPlayThrow(int level, unsigned seed, ReraKeys (*bot)(const ReraSight&, int)) {
  std::srand(seed);
  ReraThrow t{};
  reraResetThrow(t);
  ReraSight seen{t.pointerX, false};
  for (int f = 0;; f++) {
    const ReraKeys keys = bot(seen, f);
    reraLock(t, keys.lock);
    if (!t.locked) reraSteer(t, keys.left, keys.right);
    if (reraFallFrame(t, level, f)) return reraLands(t);
    seen = ReraSight{t.pointerX, t.lockOpen && !t.locked};
  }
}

double reraLandingRate(int level, int seeds, ReraKeys (*bot)(const ReraSight&, int)) {
  int landed = 0;
  for (int s = 0; s < seeds; s++) landed += reraPlayThrow(level, static_cast<unsigned>(s), bot);
  return static_cast<double>(landed) / seeds;
}
