/*
 * Drives the fake ending through three phases that share `frameCount`: prepare runs before drawing
 * and moves the count and the alphas on, step runs after it and changes the phase, setting the
 * count back to 0. Alphas move by fixed amounts per frame and are held within 0 to 255. In the
 * dialogue the script's scene state picks the sprites, and the box is resumed from here only once
 * the new sprite is opaque.
 */
#include "Story/FakeCredits.h"

namespace {

int clampAlpha(int a) { return a < 0 ? 0 : a > 255 ? 255 : a; }

void raise(FakeCreditsLook& look, int sprite) {
  if (sprite > 0) look.spriteAlpha[sprite - 1] = clampAlpha(look.spriteAlpha[sprite - 1] + 25);
}
void lower(FakeCreditsLook& look, int sprite) {
  if (sprite > 0) look.spriteAlpha[sprite - 1] = clampAlpha(look.spriteAlpha[sprite - 1] - 12);
}
bool opaque(const FakeCreditsLook& look, int sprite) { return look.spriteAlpha[sprite - 1] == 255; }

// The sprites of the dialogue phase by scene state, and the hand-back to the dialogue
// once the new sprite is opaque.
void dialoguePicture(FakeCreditsLook& look, CutDialogBox& box) {
  const int state = cutDialog_state;
  if (state < 0 || state > 5) return;
  if (state == 0) {
    raise(look, 1);
    return;
  }
  const int next = state + 1;
  // Sprite 2 stays as it is under sprite 3.
  if (state != 2) lower(look, state);
  // Starting at 0, the new sprite is opaque after 11 frames (10 * 25 = 250, then held at 255); the
  // old one, losing 12 a frame, needs 22 to vanish.
  raise(look, next);
  if (opaque(look, next)) cutDialogResume(box, state >= 2);
}

}  // namespace

FakeCreditsPicture fakeCreditsPicture(int state) {
  if (state == 0) return {0, 0, 1};
  if (state >= 1 && state <= 5) return {1, state, state + 1};
  return {-1, 0, 0};
}

int fakeCreditsRollY(const CutShow& s) { return 250 - s.frameCount / 2; }

int fakeCreditsPrepare(CutShow& s, FakeCreditsLook& look, CutDialogBox& box, bool onTop) {
  switch (s.phase) {
    case CUT_ROLL:
      s.frameCount++;
      return 0;
    case CUT_THE_END:
      look.colorAlpha = clampAlpha(look.colorAlpha + 12);
      if (++s.frameCount >= CUT_THE_END_GREY) look.grayAlpha = clampAlpha(look.grayAlpha + 12);
      return 0;
    case CUT_DIALOGUE: {
      // The count stops at 80 while the box is shown, so the equality holds in the later frames
      // too. The frame that counts up to 80 does not show the box yet.
      look.dialogueShown = cutDialog_state > 0 && s.frameCount == CUT_DIALOGUE_OPENS;
      if (!look.dialogueShown && ++s.frameCount == CUT_DIALOGUE_STATE) cutDialog_state++;
      int actions = 0;
      if (look.dialogueShown && cutDialogBeginFrame(box)) actions |= CUT_LINE_STARTS;
      if (cutDialog_finishedScript && onTop) actions |= CUT_CLOSE;
      dialoguePicture(look, box);
      return actions;
    }
    default:
      return 0;
  }
}

int fakeCreditsStep(CutShow& s, FakeCreditsLook& look, CutDialogBox& box, int rollHeight,
                    const StoryCutSceneAction* script) {
  // The same as the roll's y reaching -rollHeight: for a height of 100, count 700 gives 350 - 250
  // = 100, and y is -100.
  if (s.phase == CUT_ROLL && s.frameCount / 2 - 250 == rollHeight) {
    s.frameCount = 0;
    s.phase = CUT_THE_END;
    look.colorAlpha = look.grayAlpha = 0;
    for (int& a : look.spriteAlpha) a = 0;
    return CUT_LOAD;
  }
  if (s.phase == CUT_THE_END && s.frameCount == CUT_THE_END_FRAMES) {
    s.frameCount = 0;
    s.phase = CUT_DIALOGUE;
    cutDialogStart(box, script);
  }
  return 0;
}
