// Prints how often a player who steers by the gauge lands Rera, and how often one who
// does nothing does, on each level over 200 throws.
#include <cstdio>

#include "ReraBot.h"

int main() {
  const char* names[3] = {"Easy", "Normal", "Hard"};
  for (int level = 0; level < 3; level++) {
    std::printf("%-6s  steering %5.1f%%  doing nothing %5.1f%%\n", names[level],
                100.0 * reraLandingRate(level, 200, reraSteeringBot), 100.0 * reraLandingRate(level, 200, reraIdleBot));
  }
  return 0;
}
