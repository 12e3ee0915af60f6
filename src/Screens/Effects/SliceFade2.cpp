/*
 * Slides slices over the picture, pauses on black and slides them off, driven by one step after
 * each draw. During the pause counter stands still and hold counts instead. The end is only noted
 * in done, and postProcess() then removes the screen.
 */
#include "Screens/Effects/SliceFade2.h"

#include <SDL_mixer.h>

#include <cstdio>

#include "Engine/SaveFile.h"
#include "Screens/Effects/SlicePattern.h"
#include "Screens/ScreenManager.h"

namespace {

constexpr int kMusicFadeMs = 800;
// Compared before hold is incremented, kCoveredHold after it, so 17 means the 18th black frame but
// 19 the 19th.
constexpr int kSavingIconHold = 17;
constexpr int kCoveredHold = 19;

}  // namespace

SliceFade2::SliceFade2(bool* covered, bool save, int frames)
    : slices(CreateSlicePattern()),
      frames(oddSlideFrames(frames)),
      counter(0),
      covered(covered),
      hold(0),
      save(save),
      done(0) {
  std::snprintf(name, sizeof name, "%s", "Screens/Effects/SliceFade2");
  Mix_FadeOutMusic(kMusicFadeMs);
}

void SliceFade2::draw(SDL_Surface* target) {
  if (counter > frames || target == nullptr) return;
  if (counter == slideMiddleStep(frames)) {
    SDL_FillRect(target, nullptr, 0);
    // The last pause frame already shows the slices setting off again.
    if (hold < kHoldFrames - 1) return;
  }
  DrawSlices(target, slices.get(), frames, counter);
}

void SliceFade2::afterDraw() { step(); }

void SliceFade2::step() {
  if (counter > frames) return;
  if (counter == slideMiddleStep(frames)) {
    if (hold == kSavingIconHold && save && globalScreenManager != nullptr) globalScreenManager->ShowSaving(5);
    hold++;
    if (hold == kCoveredHold) {
      // The result is not looked at: a failed write is reported by the save itself.
      if (save) savePlayersEncrypt();
      if (covered != nullptr) *covered = true;
    }
    if (hold <= kCoveredHold) return;
  }
  // With frames 31, done is set in the 51st step: 32 counter values, the middle one taking 20
  // steps.
  if (counter++ >= frames) done = 1;
}

void SliceFade2::postProcess() {
  if (done == 0) return;
  // Cleared first because the removal deletes the object.
  done = 0;
  removeScreen();
}
