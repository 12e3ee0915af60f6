/*
 * Advances the mountain scene by one frame and records in MountainLook what is to be drawn. The
 * global cutDialog_state leads from the opening view (0) through talk (1), painting (2) and the
 * new scenery (3) to more talk (4). The step from 1 to 2 is not made here, and frameCount restarts
 * with each timed part.
 */
#include "Story/MountainCut.h"

namespace {

int clampAlpha(int a) { return a < 0 ? 0 : a > 255 ? 255 : a; }

}  // namespace

MountainLayout mountainLayout(int f) {
  if (f <= 59) return {62, 114, 90, 88};
  if (f <= 119) {
    // At f = 90, k is 30: the scenery stands at 57 and the mountain at 114 + 18 = 132. Frame 119
    // ends one pixel short of the resting layout.
    const int k = f - 60;
    // The far scenery rises 10 pixels while the mountain and the two sink 37.
    return {62 - k / 6, 114 + 37 * k / 60, 90 + 37 * k / 60, 88 + 37 * k / 60};
  }
  return {52, 151, 127, 125};
}

int mountainPrepare(CutShow& s, MountainLook& look, CutDialogBox& box) {
  if (s.phase != CUT_MOVIE) return 0;
  if (cutDialog_finishedScript) {
    s.frameCount = 0;
    s.phase = CUT_FLASH;
  }
  look.state = cutDialog_state;
  look.paintFrame = -1;
  look.dialogueShown = false;
  int actions = 0;
  switch (cutDialog_state) {
    case 0:
      look.viewFrame = s.frameCount;
      // Copied before the fade step, so the first frame is drawn with the starting alpha.
      look.viewBlackAlpha = look.blackAlpha;
      if (s.frameCount <= 59) look.blackAlpha = clampAlpha(look.blackAlpha - 25);
      if (++s.frameCount == MOUNTAIN_VIEW_FRAMES) {
        look.blackAlpha = 255;
        s.frameCount = 0;
        cutDialog_state = 1;
        box.dialogRunning = true;
        box.dialogStepTaken = false;
      }
      break;
    case 1:
    case 4:
      look.dialogueShown = true;
      if (cutDialogBeginFrame(box)) actions |= CUT_LINE_STARTS;
      break;
    case 2: {
      // Read before the subtraction: from 255 the alpha reaches 0 in the 11th frame, and painting
      // starts in the 12th.
      const bool gone = look.ilvoAlpha == 0;
      look.ilvoAlpha = clampAlpha(look.ilvoAlpha - 25);
      if (!gone) break;
      look.paintFrame = s.frameCount;
      if (++s.frameCount == MOUNTAIN_PAINT_FRAMES) {
        look.newSceneryAlpha = 0;
        s.frameCount = 0;
        cutDialog_state = 3;
      }
      break;
    }
    case 3:
      // The talk goes on as soon as the new scenery is opaque.
      if (look.newSceneryAlpha == 255) {
        box.dialogRunning = true;
        cutDialog_currentAction++;
        cutDialog_state = 4;
        box.dialogStepTaken = false;
      }
      // The fade waits 45 frames, then needs 26 steps of 10 to reach 255; the test above sees that
      // one frame later.
      if (++s.frameCount > 45) look.newSceneryAlpha = clampAlpha(look.newSceneryAlpha + 10);
      look.ilvoAlpha = clampAlpha(look.ilvoAlpha + 25);
      break;
    default:
      break;
  }
  return actions;
}
