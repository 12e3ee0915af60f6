/*
 * Runs the focus meter on a single number whose parity tells rising from falling, and moves the
 * wind gust. A slash sets gaugeFlash, and from then on samuraiMeterStep leaves the gauge where it
 * is until samuraiResetMeter clears the flash.
 */
#include "Minigames/Samurai.h"

#include <algorithm>

const int kSamuraiFullWindow[3][SAMURAI_ENEMIES] = {{12, 10, 8}, {6, 4, 2}, {2, 0, 0}};

void samuraiResetMeter(SamuraiMeter& m) { m = SamuraiMeter{0, 0, 0}; }

void samuraiMeterStep(SamuraiMeter& m, bool moving, int fullWindow) {
  if (m.gaugeFlash > 0) {
    // Only whether it is still lit matters once it has gone out.
    if (m.gaugeFlash < 4) m.gaugeFlash++;
    return;
  }
  if (!moving) return;
  if (m.gauge % 2 == 0) {
    if (m.gauge < SAMURAI_GAUGE_FULL) {
      m.gauge = std::min(SAMURAI_GAUGE_FULL, m.gauge + 4);
    } else if (m.gaugeHold >= fullWindow) {
      // The odd value starts the fall: 99, 95 and so on to 3, which becomes 0 and so rises again.
      // With fullWindow 12 the gauge reads 100 after 13 steps in a row.
      m.gauge = SAMURAI_GAUGE_LEFT_FULL;
      m.gaugeHold = 0;
    } else {
      m.gaugeHold++;
    }
  } else {
    m.gauge = m.gauge == 3 ? 0 : m.gauge - 4;
  }
}

bool samuraiMeterHighlighted(const SamuraiMeter& m) { return m.gaugeFlash >= 1 && m.gaugeFlash <= 3; }

int samuraiFillHeight(int gauge) { return gauge * SAMURAI_FILL_ROWS / 100; }

bool samuraiSlash(SamuraiMeter& m) {
  const bool hit = m.gauge == SAMURAI_GAUGE_FULL;
  if (m.gauge == SAMURAI_GAUGE_LEFT_FULL) m.gauge = SAMURAI_GAUGE_MISS_SHOWN;
  m.gaugeFlash = 1;
  return hit;
}

int samuraiWindPicture(int windX) {
  if (windX <= 0) return -1;
  // The cap holds the last picture: at windX 16 the quotient is 10, but the pictures end at 9.
  return std::min((SAMURAI_WIND_START - windX) / 16, SAMURAI_WIND_PICTURES - 1);
}

void samuraiWindStep(int& windX) {
  windX -= 2;
  if (windX <= SAMURAI_WIND_END) windX = SAMURAI_WIND_START;
}
