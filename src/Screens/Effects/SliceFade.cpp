/*
 * Wipes to black and back by one counter: process() advances it, draw() picks the phase from it,
 * and afterDraw() sets it back at the middle to prolong the black. The three must run in that
 * order each frame.
 */
#include "Screens/Effects/SliceFade.h"

#include "Drawing/DrawingHelpers.h"
#include "Screens/Effects/EffectScreens.h"
#include "Screens/Effects/SlicePattern.h"

SliceFade::SliceFade(int screens, int removeScreens, int removeOtherScreens, int frames)
    : CountedEffect(screens, removeScreens, removeOtherScreens, oddSlideFrames(frames)),
      capture(CreateBuffer(320, 240)),
      slices(CreateSlicePattern()),
      blackHold(0) {}

void SliceFade::setScreens(Screen** list) { CaptureScreens(capture.get(), list, screens); }

// Runs before draw(), so the first frame already shows step 1.
void SliceFade::process() { counter++; }

void SliceFade::draw(SDL_Surface* target) {
  const int middle = slideMiddleStep(frames);
  if (counter > frames || target == nullptr) return;
  if (counter == middle) {
    SDL_FillRect(target, nullptr, 0);
    return;
  }
  // Closing over the live screens, opening on the still picture.
  if (counter > middle) DrawImage(target, capture.get(), 0, 0);
  DrawSlices(target, slices.get(), frames, counter);
}

void SliceFade::afterDraw() { holdBlack(); }

void SliceFade::holdBlack() {
  if (counter != slideMiddleStep(frames)) return;
  // The first three black frames step back, so the next process() lands on the middle again; the
  // fourth lets it go on.
  if (blackHold++ < kBlackFrames - 1) counter--;
}
