/*
 * Computes positions and alphas from the step counter alone, keeping no state, so the drawing and
 * the step logic get the same result for the same step. Several motions are a straight run
 * followed by small overshoots.
 */
#include "Screens/Menu/MainMenuLayout.h"

#include <algorithm>

namespace MainMenuLayout {

namespace {

// A value from a short table of bounces by step, 0 past its end.
template <int N>
int fromTable(const int (&table)[N], int step) {
  return step >= 0 && step < N ? table[step] : 0;
}

}  // namespace

int flyInX(int s) {
  // Gives -177, -118 and -59, then the overshoots 5, -3 and 2, then 0.
  if (s >= 1 && s <= 3) return 59 * s - 236;
  // An overshoot, settling in.
  static const int settle[] = {5, -3, 2};
  if (s >= 4 && s <= 6) return settle[s - 4];
  return 0;
}

void fanOut(int k, int s, int* x, int* y) {
  if (s < 8) {
    *x = -19 * k * s / 8;
    *y = kTabTop + kTabStepY * k * s / 8;
    return;
  }
  static const int settle[] = {4, -2, 2};
  *x = -19 * k;
  *y = kTabTop + kTabStepY * k + (s <= 10 ? settle[s - 8] : 0);
}

void slantOrigin(int mode, int step, int* x, int* y) {
  *x = 0;
  *y = kTabTop;
  // Mode 2 slides the origin from (0, 19) to (-20, 70), one place down the slant, by step 7. Mode
  // 3 starts there and comes back, because the selection has already moved.
  if (mode == 2) {
    *x = step < 7 ? kTabStepX * step / 7 : kTabStepX;
    *y = kTabTop + (step < 7 ? kTabStepY * step / 7 : kTabStepY);
  } else if (mode == 3) {
    *x = step < 7 ? -kTabStepX * step / 7 + kTabStepX : 0;
    *y = step < 7 ? kTabTop + kTabStepY - kTabStepY * step / 7 : kTabTop;
  }
}

int turningLeftArrowX(int step, int leftOld, int leftNew) {
  // Going from 94 to 78, step 6 gives 61, steps 7 and 8 hold 59, and step 10 gives 70 on the way
  // back to 78.
  if (step < 7) {
    const int d = leftNew < leftOld ? (leftOld - leftNew + 17) * step : 17 * step;
    return leftOld - d / 6;
  }
  if (step < 9) return std::min(leftOld, leftNew) - 19;
  if (leftNew < leftOld) return (17 * step - 136) / 3 - 19 + leftNew;
  return (leftNew - leftOld + 17) * (step - 8) / 3 - 19 + leftOld;
}

int turningRightArrowX(int step, int right) {
  if (step < 7) return right + 17 * step / 6;
  if (step < 9) return right + 18;
  return right - 5 * step + 58;
}

int enteringTabY(int step) { return step < 8 ? 7 * step - 30 : kTabTop; }

int leavingTabY(int step) { return step < 8 ? kTabTop - 50 * step / 7 : -35; }

int rowBounce(bool arcade, int step) {
  static const int arcadeBounce[] = {3, -2, 1, -1};
  static const int extraBounce[] = {2, -2, 1, -1};
  return arcade ? fromTable(arcadeBounce, step) : fromTable(extraBounce, step);
}

int badgeBounce(int step) {
  static const int bounce[] = {3, -3, 2, -1, 1};
  return fromTable(bounce, step);
}

void fadeDescriptions(int step, int* leavingAlpha, int* enteringAlpha) {
  // Steps 2 to 9 take the leaving text from 255 to 55 and the entering one from 0 to 200; step 10
  // sets both whole.
  if (step == 1) {
    *enteringAlpha = 0;
  } else if (step == 10) {
    *leavingAlpha = 255;
    *enteringAlpha = 255;
  } else {
    *leavingAlpha = std::max(*leavingAlpha - 25, 0);
    *enteringAlpha = std::min(*enteringAlpha + 25, 255);
  }
}

}  // namespace MainMenuLayout
