// The processor clock of the handheld build, set on its first-start set-up and in its
// options: 200 to 300 MHz in steps of 5.
#pragma once

namespace HandheldSettings {

constexpr int kDefaultClock = 240;
constexpr int kMinClock = 200, kMaxClock = 300, kClockStep = 5;

// One step down or up, never leaving the range; an unset clock (-1) stays unset going
// down and starts at the bottom going up.
int lowerClock(int clock);
int raiseClock(int clock);

}  // namespace HandheldSettings
