#include "Screens/Effects/BlockFade.h"

#include <algorithm>
#include <cstdio>

#include "Data/Globals.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Screens/SaveFileIcon.h"
#include "Sound/SoundEffects.h"

namespace {

constexpr int kMusicFadeMs = 1200;
constexpr int kColumns = 10;
constexpr int kColumnW = 32;
// The column strip repeats every 224 pixels.
constexpr int kStripRepeat = 224;
// The last closing step that draws columns; the wall covers them from the next on.
constexpr int kLastColumnStep = 11;
constexpr int kWallStep = 12;
constexpr int kTransitionSoundStep = 10;
// Opening steps run 0, 1, 2, 4, ... 12; the frame after 12 removes the screen.
constexpr int kLastOpeningStep = 12;
constexpr int kRemovalStep = 13;
constexpr int kYinYangX = 79;
constexpr int kLogoX = 17;

// Closing positions from step 6 to 16 (the logo parts drop in and bounce to rest) and
// the wall's settling shake from step 12; step 16 and later stay at rest.
constexpr int kFirstLogoStep = 6;
constexpr int kYinYangY[] = {238, 188, 138, 88, 23, 48, 33, 41, 36, 39, 38};
constexpr int kLogoY[] = {-134, -84, -34, 16, 81, 56, 61, 69, 64, 67, 66};
constexpr int kWallY[] = {-5, 3, -2, 1, 0};
constexpr int kLastSettlingStep = 16;

}  // namespace

BlockFade::BlockFade(bool* covered) : BlockFade(covered, false) {}

BlockFade::BlockFade(bool* covered, bool save)
    : clip{0, 0, 320, 240}, counter(0), phase(0), covered(covered), save(save) {
  std::snprintf(name, sizeof name, "%s", "Screens/Effects/BlockFade");
  Mix_FadeOutMusic(kMusicFadeMs);
}

void BlockFade::draw(SDL_Surface* target) {
  // The columns and the wall pass over the screens below by design.
  const WatchedOverlay covering;
  if (phase == 0) {
    drawClosing(target);
  } else {
    drawOpening(target);
  }
}

void BlockFade::drawClosing(SDL_Surface* target) {
  if (counter <= kLastColumnStep) drawColumns(target, counter);
  if (counter < kFirstLogoStep) return;
  const int c = std::min(counter, kLastSettlingStep);
  if (c >= kWallStep) DrawImage(target, backgroundBlocks, 0, kWallY[c - kWallStep]);
  DrawImage(target, qlnYinYang, kYinYangX, kYinYangY[c - kFirstLogoStep]);
  DrawImage(target, qlnLogo, kLogoX, kLogoY[c - kFirstLogoStep]);
}

void BlockFade::drawOpening(SDL_Surface* target) {
  if (counter == kRemovalStep) return;
  // The closing run backwards, two steps a frame: the middle pair leaves first.
  if (counter >= 2) drawColumns(target, kLastOpeningStep - counter);
  switch (counter) {
    case 0:
      DrawImage(target, backgroundBlocks, 0, 0);
      DrawImage(target, qlnYinYang, kYinYangX, 41);
      DrawImage(target, qlnLogo, kLogoX, 63);
      break;
    case 1:
      DrawImage(target, backgroundBlocks, 0, 0);
      DrawImage(target, qlnYinYang, kYinYangX, 44);
      DrawImage(target, qlnLogo, kLogoX, 60);
      break;
    case kLastOpeningStep:
      break;
    default:
      // The two parts fly apart, the emblem up and the lettering down.
      DrawImage(target, qlnYinYang, kYinYangX, 78 - 20 * counter);
      DrawImage(target, qlnLogo, kLogoX, 26 + 20 * counter);
      break;
  }
}

void BlockFade::drawColumns(SDL_Surface* target, int columnStep) {
  // Pair k (columns k and 9 - k) starts 2k steps after the outer pair.
  for (int k = 0; k < kColumns / 2; k++) {
    if (columnStep < 2 * k) continue;
    drawColumn(target, k, columnStep - 2 * k);
    drawColumn(target, kColumns - 1 - k, columnStep - 2 * k);
  }
}

void BlockFade::drawColumn(SDL_Surface* target, int j, int t) {
  const int x = kColumnW * j;
  // Even columns rise from below, odd ones come down from above.
  const bool up = j % 2 == 0;
  if (t == 0 || t == 1) {
    const int y = up ? (t == 0 ? 144 : 48) : (t == 0 ? -128 : -32);
    DrawImageCropLimit(target, transitionBlocks, x, y, &clip);
    return;
  }
  const int m = up ? 48 * ((t + 1) % 2) : 48 * ((t + 1) % 3);
  const int base = up ? -m : m;
  for (int copy = -1; copy <= 1; copy++) {
    DrawImageCropLimit(target, transitionBlocks, x, base + copy * kStripRepeat, &clip);
  }
}

void BlockFade::afterDraw() { step(); }

void BlockFade::step() {
  if (phase == 0) {
    if (counter == 0) PlaySoundEffect(soundTransitionEnter, 0);
    if (counter == kTransitionSoundStep) PlaySoundEffect(soundTransition, 0);
    if (counter == kCoveredStep) {
      // The result is not looked at: a failed write is reported by the save itself.
      if (save) savePlayersEncrypt(5);
      if (covered != nullptr) *covered = true;
    }
    if (++counter == kClosingFrames) {
      counter = 0;
      phase = 1;
    }
    return;
  }
  if (counter == kRemovalStep) {
    removeScreen();  // the object is gone from here on
    return;
  }
  if (counter == 0) PlaySoundEffect(soundTransitionExit, 0);
  if (counter == kLastOpeningStep) {
    counter = kRemovalStep;
  } else {
    counter += counter < 2 ? 1 : 2;
  }
}
