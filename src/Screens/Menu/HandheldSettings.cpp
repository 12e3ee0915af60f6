/*
 * Moves the clock by 5 and clamps the result, so 298 goes up to 300, not 303.
 */
#include "Screens/Menu/HandheldSettings.h"

#include <algorithm>

namespace HandheldSettings {

int lowerClock(int clock) { return clock > kMinClock ? std::clamp(clock - kClockStep, kMinClock, kMaxClock) : clock; }

int raiseClock(int clock) { return clock < kMaxClock ? std::clamp(clock + kClockStep, kMinClock, kMaxClock) : clock; }

}  // namespace HandheldSettings
