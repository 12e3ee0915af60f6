/*
 * Keeps one board's combo timer. setTimeLeft starts it from a large enough match or extends it
 * while it runs, chainCancel pays a time chain out into it, and countDownComboTimer takes the
 * frames off again. The skill decides the amounts; outside Advanced and Expert a start also uses
 * up a full auto gauge.
 */
#include "Engine/ComboTimer.h"

#include <algorithm>

void setTimeLeft(PuzzleBoard* b, int n, bool special) {
  bool chainLink = b->chainStep < 0;
  // A timer that has reached 0 can still be fed while timerAtBurst is above 0.
  if (b->comboTimer < 1 && b->timerAtBurst < 1) {
    if (n < 5) return;
    if (b->dangerTime != 0 && !(b->dangerTime == 1 && b->dangerBreakUsed)) return;
    switch (b->skill) {
      // From 0, a match of 5 gives Advanced 8 * 5 + 58 = 98 frames and Expert 2 * 5 + 90 = 100.
      case SKILL_ADVANCED: b->comboTimer += 8 * n + 58; break;
      case SKILL_EXPERT: b->comboTimer += 2 * n + 90; break;
      default:
        if (b->comboTimer == 0 && b->autoGauge == AUTO_GAUGE_FULL) {
          b->autoGauge = 0;
          b->comboTimer = special ? 610 : 460;
        }
        break;
    }
    return;
  }
  if (b->skill == SKILL_BEGINNER) return;
  if (b->skill == SKILL_EXPERT && b->timeChainMode) {
    b->comboTimer += 5 * n;
  } else if (b->voidTimerMode) {
    b->comboTimer += n;
  } else if (b->skill == SKILL_ADVANCED && !chainLink) {
    b->comboTimer += 5 * n;
  } else if (b->skill == SKILL_EXPERT && !chainLink) {
    b->comboTimer += 4 * n;
  } else {
    b->comboTimer += 2 * n;
  }
}

int chainCancel(PuzzleBoard* b) {
  if (b->comboTimer < 1) return 1;
  if (b->timeChainMode) {
    // Later links of a long time chain are worth fewer frames each.
    static const struct { int upTo, frames; } bands[] = {
        {10, 30}, {20, 21}, {40, 15}, {70, 9}};
    // A chain of 12 gives 10 * 30 + 2 * 21 = 342 frames; links past 70 give 6 each.
    int extra = 0;
    for (int link = 1; link <= b->timeChain; link++) {
      int frames = 6;
      for (const auto& band : bands) {
        if (link <= band.upTo) {
          frames = band.frames;
          break;
        }
      }
      extra += frames;
    }
    b->comboTimer += extra;
  }
  b->comboTimer = std::max(b->comboTimer, 0);
  b->timeChainMode = false;
  return 0;
}

int dropPanel(PuzzleBoard* b) {
  if (b->matchReady == 0 && b->dropRequest == 0) b->dropRequest = 1;
  return b->dropRequest;
}

void refillAutoGauge(PuzzleBoard* b) {
  if (b->skill == SKILL_BEGINNER && b->comboTimer == 0 && b->autoGauge <= AUTO_GAUGE_FULL - 1)
    b->autoGauge += b->autoGaugeStep;
}

void countDownComboTimer(PuzzleBoard* b, uint32_t frame) {
  if (b->comboTimer <= 0) return;
  if (b->voidTimerMode) {
    // The slow mode falls faster while much time is left; from 1800 frames on, every frame.
    uint32_t step = std::max(60 / (b->comboTimer / 30 + 1), 1);
    // With 300 frames left the step is 60 / 11 = 5, so one frame in five counts unless
    // flipCooldown is running.
    if (frame % step == 0 || b->flipCooldown > 0) b->comboTimer--;
  } else if (b->dropRequest == 2 && b->skill != SKILL_BEGINNER) {
    return;
  } else {
    b->comboTimer--;
  }
}
