/*
 * Works out a fall steered against the wind as plain numbers. The throw half keeps a hidden drift
 * that wind and key pushes change, and reraFallFrame turns it into the pointer that reraLands
 * judges. The timeline half keeps no state: sky, clouds, black and picture follow from the level
 * and the frame number alone. Levels index fixed tables, so they must be 0 to 2.
 */
#include "Minigames/ReraFreefall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const ReraLevel kReraLevels[3] = {
    {32, 24, 89, 74, 20, 44, 16, 64, 240, 320},
    {0, 21, 124, 66, 18, 31, 75, 67, 340, 420},
    // The strip holds 23 pictures; the 24th is past its end and draws nothing.
    {0, 0, 60, 56, 4, 24, 64, 89, 622, 764},
};

void reraResetThrow(ReraThrow& t) {
  t.pushLeft = t.pushRight = 0;
  t.lockOpen = t.locked = false;
  t.windDir = 1;
  t.windSide = std::rand() % 2 == 1 ? 1 : -1;
  t.drift = std::rand() % 100 + 500;
  t.windWait = 0;
  // One more draw keeps the sequence of throws as it has always been.
  std::rand();
  t.pointerX = reraPointer(t.drift);
}

int reraPointer(int drift) {
  if (drift == 0) return 0;
  // The drift itself has no limit. At 2000 the pointer rests at 69 and does not move inward until
  // the drift falls below 953.
  const int size = std::min(RERA_POINTER_LIMIT, static_cast<int>(std::sqrt(std::abs(5.0 * drift))));
  return drift < 0 ? -size : size;
}

void reraSteer(ReraThrow& t, bool left, bool right) {
  if (left) {
    // At most one push is above 0. Holding a key for five frames from rest moves the drift by 1 +
    // 2 + 3 + 4 + 5 = 15.
    if (t.pushRight != 0) {
      t.pushRight = 0;
      t.pushLeft = 1;
    } else {
      t.pushLeft++;
    }
    t.drift -= t.pushLeft;
  } else if (right) {
    if (t.pushLeft != 0) {
      t.pushLeft = 0;
      t.pushRight = 1;
    } else {
      t.pushRight++;
    }
    t.drift += t.pushRight;
  } else {
    t.pushLeft = t.pushRight = 0;
  }
}

void reraWind(ReraThrow& t, int f) {
  // Gusts grow likelier with the fall, from 1 in 30 at frame 0 to 1 in 23 at frame 700. The
  // divisor would reach 0 at frame 3000.
  if (std::rand() % (30 - f / 100) == 0) {
    // The factor is -1, 0 or 1: turn round, take the side drawn at reset, or keep the direction.
    // Replacing 0 keeps the wind from dying for good.
    t.windDir = (std::rand() % 3 - 1) * t.windDir;
    if (t.windDir == 0) t.windDir = t.windSide;
    // The drift rests for 4 to 11 calls, this one included.
    t.windWait = std::rand() % 8 + 4;
  }
  if (t.windWait == 0) {
    // The strength also grows: 0 to 1 a frame at the start, 0 to 11 at frame 300.
    t.drift += (std::rand() % (f / 30 + 2)) * t.windDir;
  } else {
    t.windWait--;
  }
}

void reraLock(ReraThrow& t, bool held) {
  if (held && t.lockOpen) t.locked = true;
}

// Reads the pointer left by the last reraFallFrame. A drift of 24 gives 10 and lands; 25 gives 11
// and misses.
bool reraLands(const ReraThrow& t) { return std::abs(t.pointerX) < RERA_LAND_RANGE; }

bool reraFallFrame(ReraThrow& t, int level, int f) {
  if (!t.locked) reraWind(t, f);
  t.pointerX = reraPointer(t.drift);
  // Set after the wind, so a lock can take hold from the next reraLock call. Once locked, the
  // throw stays so until it is reset.
  if (f >= kReraLevels[level].lockFrame) t.lockOpen = true;
  return f >= kReraLevels[level].fallEnd;
}

bool reraMayPause(int level, int fallFrame) { return fallFrame < kReraLevels[level].fallEnd; }

namespace {

// Callers pass y from -239 to 0, so the two copies leave no gap in the 240 rows from 0 down.
void band(std::vector<ReraPart>& parts, ReraLayer layer, int y) {
  parts.push_back({layer, 0, RERA_BAND, y});
  parts.push_back({layer, 0, RERA_BAND, y + RERA_BAND});
}

void hardSky(std::vector<ReraPart>& parts, int f) {
  if (f < 90) {
    parts.push_back({RERA_BACK1, std::max(0, f - 10), 120, 0});
  } else if (f < 114) {
    // Takes over where the slow scroll stopped: row 79 at frame 89, row 80 at frame 90. The loop
    // below enters at y 120 and reaches 0 just as the next branch begins.
    parts.push_back({RERA_BACK1, 5 * f - 370, 120, 0});
    parts.push_back({RERA_BACK1_CYCLE, 0, 120, 570 - 5 * f});
  } else if (f < 258) {
    const int g = f - 114;
    band(parts, RERA_BACK1_CYCLE, -((20 * g) % RERA_BAND));
    if (g > 84) parts.push_back({RERA_BACK2, 0, 120, 2880 - 20 * g});
  } else if (f < 574) {
    const int g = f - 254;
    parts.push_back({RERA_BACK2, 2 * g, 120, 0});
    if (g > 260) parts.push_back({RERA_BACK3_CYCLE, 0, 120, 640 - 2 * g});
  } else if (f < 586) {
    band(parts, RERA_BACK3_CYCLE, -((5 * (f - 574)) % RERA_BAND));
  } else if (f < 598) {
    // The added offsets carry the scroll across each change of speed. Twelve frames at 5 make 60,
    // twelve at 10 bring 180, and twelve at 20 bring 420, which is 180 again in a loop of 240.
    band(parts, RERA_BACK3_CYCLE, -((10 * (f - 586) + 60) % RERA_BAND));
  } else if (f < 610) {
    band(parts, RERA_BACK3_CYCLE, -((20 * (f - 598) + 180) % RERA_BAND));
  } else if (f < 700) {
    band(parts, RERA_BACK3_CYCLE, -((30 * (f - 610) + 180) % RERA_BAND));
  } else {
    const int g = f - 700;
    // The bottom edge of this piece, 120 - 10 * g, is the top of the ground below it, so both rise
    // without a seam.
    parts.push_back({RERA_BACK3_CYCLE, 0, RERA_BAND, -10 * g - 120});
    parts.push_back({RERA_BACK4, 0, 640, 120 - 10 * g});
  }
}

// The frame after which the ground comes up on Easy and Normal.
int groundFrom(int level) { return level == 0 ? 276 : 376; }

}  // namespace

std::vector<ReraPart> reraSky(int level, int f) {
  std::vector<ReraPart> parts;
  if (level == 2) {
    hardSky(parts, f);
    return parts;
  }
  // The square makes the fall speed up: frame 100 has travelled 500 rows, which leaves the band at
  // -20.
  band(parts, RERA_BACK3_CYCLE, -((f * f / 20) % RERA_BAND));
  if (f > groundFrom(level)) parts.push_back({RERA_BACK4, 0, 640, 120 - 20 * (f - groundFrom(level))});
  return parts;
}

std::vector<ReraPart> reraClouds(int level, int f, int& leftAlpha) {
  std::vector<ReraPart> parts;
  leftAlpha = -1;
  if (level < 2) {
    const int last = level == 0 ? 279 : 379;
    if (f >= 200 && f <= last) {
      // Alpha is 5 at frame 200 and full at frame 250.
      leftAlpha = std::min(255, 5 * (f - 199));
      band(parts, RERA_CLOUD_LEFT, -((25 * (f - 200)) % RERA_BAND));
    }
    return parts;
  }
  if (f >= 454 && f <= 561) {
    leftAlpha = std::min(255, 5 * (f - 453));
    band(parts, RERA_CLOUD_LEFT, -((25 * (f - 466)) % RERA_BAND));
  } else if (f >= 562 && f <= 729) {
    band(parts, RERA_CLOUD_RIGHT, -((35 * (f - 562)) % RERA_BAND));
  } else if (f >= 730 && f <= 739) {
    band(parts, RERA_CLOUD_RIGHT, -((35 * (f - 730)) % RERA_BAND));
  }
  return parts;
}

int reraFallBlack(int level, int f) {
  if (f < 10) return 255 - 25 * (f + 1);
  // The black stays clear this long before the landing, then closes in 25 a frame.
  const int clearUntil[3] = {300, 400, 753};
  if (f >= kReraLevels[level].fallEnd) return 255;
  if (f <= clearUntil[level]) return -1;
  // On Easy the black starts with 25 at frame 301 and is full at 311, before the landing at 320.
  return std::min(255, 25 * (f - clearUntil[level]));
}

int reraLaunchBlack(int f) { return f < 50 ? -1 : std::min(255, 25 * (f - 49)); }

const int kReraIntroPictures[8] = {5, 3, 4, 0, 25, 3, 0, 0};
const int kReraCyclePictures[8] = {2, 2, 2, 2, 2, 2, 6, 5};

ReraFallPicture reraFallPicture(int level, int f) {
  static const int kEasyStarts[] = {0, 144, 192, 240};
  static const int kHardStarts[] = {0, 114, 162, 210, 242, 370, 434, 562};
  const int* starts = level == 2 ? kHardStarts : kEasyStarts;
  const int count = level == 2 ? 8 : 4;
  int s = 0;
  while (s + 1 < count && f >= starts[s + 1]) s++;
  const int tick = f - starts[s];
  const int introTicks = kReraIntroPictures[s] * 2;
  // Each picture lasts two frames. On Easy, frame 149 is tick 5 of stage 2 and shows intro picture
  // 2; frame 150 uses up the 6 intro ticks and starts the cycle at 0.
  if (tick < introTicks) return {s + 1, true, tick / 2};
  return {s + 1, false, (tick - introTicks) / 2 % kReraCyclePictures[s]};
}
