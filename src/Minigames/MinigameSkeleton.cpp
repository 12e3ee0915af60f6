/*
 * Steps the strips, computes fade opacities and writes a game's outcome into the game center's
 * counters. No state is kept here: MinigameMenuLink holds references, so even a copy changes the
 * center's own fields. handOverResult fills the bonus, and failureCounted and resultKey later wait
 * for it to reach 0.
 */
#include "Minigames/MinigameSkeleton.h"

#include <algorithm>

const StripTiming kReadyStrip = {10, 6, 9};
const StripTiming kGoStrip = {9, 8, 9};
const StripTiming kFinishStrip = {14, 18, 19};

void resetStrip(StripPlay& strip) {
  strip.tick = -1;
  strip.hold = 0;
}

bool stepStrip(StripPlay& strip, const StripTiming& timing) {
  // The hold delays the tick without changing it. The Ready strip stands on picture 3 (tick 6) for
  // 9 extra frames and returns true at tick 18, on the 28th call after a reset.
  if (strip.tick == timing.holdTick && strip.hold < timing.holdFrames) {
    strip.hold++;
    return false;
  }
  strip.tick++;
  return strip.tick == (timing.pictures - 1) * STRIP_TICKS;
}

int stripPicture(const StripPlay& strip) { return std::max(strip.tick, 0) / STRIP_TICKS; }

int retryWindowAlpha(int c) { return std::min(255, std::max(0, c) * 255 / (RETRY_WINDOW_OPEN - 1)); }

int fadeInAlpha(int frame) { return std::max(0, 255 - 17 * frame); }

// 16 frames of 17 would be 272: kept to opaque, so the last frame never flashes.
int quitFadeAlpha(int frame) { return std::min(255, 17 * frame); }

void handOverResult(MinigameMenuLink menu, bool win, int level) {
  const int result = win ? MENU_RESULT_WIN : MENU_RESULT_FAILURE;
  // Without this check, a game that reports its result on every frame would keep restarting the
  // count and refilling the bonus.
  if (menu.menuState == result) return;
  menu.menuState = result;
  menu.stateFrame = 0;
  menu.bonus = win ? menu.bonusTable[level] : 1;
  menu.cleared = win;
}

bool failureCounted(const MinigameMenuLink& menu) {
  return menu.menuState == MENU_RESULT_FAILURE && menu.bonus == 0;
}

void menuRetry(MinigameMenuLink menu) {
  menu.menuState = MENU_GRID;
  menu.stateFrame = 1;
}

void menuBackToGrid(MinigameMenuLink menu) {
  menu.menuState = MENU_GRID_FADING_IN;
  menu.stateFrame = 1;
  menu.fullDraw = true;
}

ResultKey resultKey(const MinigameMenuLink& menu) {
  const bool showing = menu.menuState == MENU_RESULT_WIN || menu.menuState == MENU_RESULT_FAILURE;
  if (showing && menu.stateFrame < MENU_RESULT_COUNT_FROM) return RESULT_KEY_SKIP_WAIT;
  if (menu.menuState == MENU_RESULT_WIN && menu.bonus == 0) return RESULT_KEY_END;
  return RESULT_KEY_NOTHING;
}
