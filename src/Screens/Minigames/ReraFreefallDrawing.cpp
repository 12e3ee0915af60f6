// What "Rera To the Sky" shows in each phase; the state it shows is the step's.
#include <algorithm>

#include "Drawing/Animation.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Minigames/ReraFreefallScreen.h"

namespace {

constexpr int RERA_X = 64, RERA_Y = 40;
// The pointer's place when throw_.pointerX is 0; drawGauge() adds the steering to it.
constexpr int POINTER_X = 75, POINTER_Y = 95;
constexpr int GAUGE_X = 6, GAUGE_Y = 107;

void picture(SDL_Surface* target, SDL_Surface* strip, int n, int w, int h, int x, int y) {
  DrawStripFrame(target, strip, true, n, w, h, x, y);
}

}  // namespace

// The fall's rules name layers without knowing any surface, and this turns a name into a picture.
// The screen keeps ownership, so callers must not free the result.
SDL_Surface* ReraFreefallScreen::layer(ReraLayer l) {
  switch (l) {
    case RERA_BACK1: return imgBack1.get();
    case RERA_BACK1_CYCLE: return imgBack1Cycle.get();
    case RERA_BACK2: return imgBack2.get();
    case RERA_BACK3_CYCLE: return imgBack3Cycle.get();
    case RERA_BACK4: return imgBack4.get();
    case RERA_CLOUD_LEFT: return imgBack3CloudL.get();
    case RERA_CLOUD_RIGHT: return imgBack3CloudR.get();
  }
  return nullptr;
}

void ReraFreefallScreen::drawBlack(SDL_Surface* target, int x, int y, int alpha) {
  // A negative alpha means that no black is drawn, so callers can pass a computed value without
  // testing it.
  if (alpha < 0) return;
  SetAlpha(imgBlack.get(), alpha);
  DrawImage(target, imgBlack.get(), x, y);
}

void ReraFreefallScreen::drawLauncher(SDL_Surface* target, int x, int y) {
  const ReraLevel& lv = kReraLevels[level];
  // stepGame() sets launcherPicture; the size and the place of the picture depend on the level.
  picture(target, imgLaunch.get(), launcherPicture, lv.launcherW, lv.launcherH, x + lv.launchX, y + lv.launchY);
}

void ReraFreefallScreen::drawPreview(SDL_Surface* target, int x, int y, int f) {
  // The target blinks for 30 frames, five on and five off, then stays from 30 to 90. From 91 to 99
  // it flickers on odd frames, and from 100 it is gone.
  const bool shown = f < 30 ? f % 10 < 5 : f <= 90 || (f < 100 && f % 2 == 1);
  if (!shown) return;
  const ReraLevel& lv = kReraLevels[level];
  DrawImage(target, imgTarget.get(), x + lv.targetX, y + lv.targetY);
  picture(target, imgMeters.get(), level, 21, 7, x + lv.targetX + 2, y + lv.targetY + 8);
}

void ReraFreefallScreen::drawGauge(SDL_Surface* target, int x, int y, int f) {
  DrawImage(target, targetGauge.get(), x + GAUGE_X, y + GAUGE_Y);
  const int px = x + POINTER_X + throw_.pointerX;
  DrawImage(target, targetPointer.get(), px, y + POINTER_Y);
  // Blinks four frames on and four off, as a prompt shown only while the lock can be taken and has
  // not been.
  if (throw_.lockOpen && !throw_.locked && f % 8 < 4) DrawImage(target, targetSetButton.get(), x + 2, y + 2);
  // lockTick can still be -1 in a picture drawn between the key and the next step, so it is held
  // at 0. Halving it gives each of the ten pictures two steps.
  if (throw_.locked) picture(target, imgTargetSet.get(), std::max(0, lockTick) / 2, 10, 12, px, y + POINTER_Y);
}

void ReraFreefallScreen::drawFall(SDL_Surface* target, int x, int y, int f, bool withRera) {
  for (const ReraPart& part : reraSky(level, f))
    DrawImagePart(target, layer(part.layer), 0, part.srcY, 160, part.h, x, y + part.y);
  // Before frame 10 the black lies over the sky alone, and Rera and the clouds stand in front of
  // it. From frame 10 it is drawn after them and covers them too, but not the gauge.
  if (f < 10) drawBlack(target, x, y, reraFallBlack(level, f));
  if (withRera) {
    const ReraFallPicture r = reraFallPicture(level, f);
    // Stages count from 1 and the arrays from 0. Stages 4, 7 and 8 have no intro strip loaded, so
    // r.intro has to be false for them.
    SDL_Surface* strip = r.intro ? imgFallIntro[r.stage - 1].get() : imgFall[r.stage - 1].get();
    picture(target, strip, r.picture, 32, 32, x + RERA_X, y + RERA_Y);
  }
  int leftAlpha = -1;
  const std::vector<ReraPart> clouds = reraClouds(level, f, leftAlpha);
  // The alpha belongs to the surface, so it must be set before the loop draws the cloud. A
  // negative value leaves it as it was.
  if (leftAlpha >= 0) SetAlpha(imgBack3CloudL.get(), leftAlpha);
  for (const ReraPart& part : clouds)
    DrawImagePart(target, layer(part.layer), 0, part.srcY, 160, part.h, x, y + part.y);
  if (f >= 10) drawBlack(target, x, y, reraFallBlack(level, f));
  drawGauge(target, x, y, f);
}

void ReraFreefallScreen::drawFailure(SDL_Surface* target, int x, int y, int f) {
  if (level == 0) {
    if (f == 29) picture(target, imgFall[2].get(), 0, 32, 32, x + 132, y + 27);
    // Nine pictures of two frames each fill frames 30 to 47; after them a loop of six pictures
    // runs for as long as the scene is shown.
    if (f >= 30 && f <= 47) picture(target, imgCrash[0].get(), (f - 30) / 2, 16, 32, x + 140, y + 72);
    if (f >= 48) picture(target, imgCrash[1].get(), (f - 48) / 2 % 6, 16, 32, x + 140, y + 72);
  } else if (level == 1) {
    // Picture 0 waits until frame 30. Frame 30 then gives 1, frame 55 gives 13, and 14 stays.
    const int n = f < 30 ? 0 : f <= 55 ? (f - 30) / 2 + 1 : 14;
    picture(target, imgCrash[0].get(), n, 160, 120, x, y);
  } else {
    const int n = f < 30 ? 0 : f <= 53 ? (f - 30) / 3 + 1 : 8;
    picture(target, imgCrash[0].get(), n, 160, 50, x, y);
    if (f >= 84) {
      const int m = f - 84;
      const int meteor = m < 28 ? m / 2 : m < 43 ? 15 : m < 47 ? 15 + (m - 43) / 2 : m < 71 ? 18 + (m - 47) / 2 : 27;
      picture(target, imgCrash[1].get(), meteor, 31, 76, x + 64, y);
    }
  }
  // Opens the scene out of black in ten frames, from an alpha of 230 at frame 0 down to 5 at frame
  // 9.
  if (f < 10) drawBlack(target, x, y, 255 - 25 * (f + 1));
}

void ReraFreefallScreen::drawSuccess(SDL_Surface* target, int x, int y, int f) {
  if (level == 0) {
    if (f == 34) picture(target, imgFall[2].get(), 0, 32, 32, x + 103, y + 27);
    if (f >= 36) DrawImage(target, imgScene[0].get(), x + 103, y + 72);
    if (f >= 35) {
      // Frame 35 gives picture 1 and frame 42 gives 4. Picture 5 holds to frame 55, frames 56 to
      // 69 run from 7 to 13, 13 holds to 84, 14 covers 85 and 86, and 15 stays.
      const int n = f <= 42 ? (f - 33) / 2 : f <= 55 ? 5 : f <= 69 ? 7 + (f - 56) / 2 : f <= 84 ? 13 : f <= 86 ? 14 : 15;
      picture(target, imgScene[1].get(), n, 32, 32, x + 103, y + 72);
    }
  } else if (level == 1) {
    DrawImage(target, imgScene[0].get(), x, y);
    if (f == 29) picture(target, imgFall[3].get(), 0, 32, 32, x + 64, y);
    AnimationEX* a = animWin2.get();
    // A negative curFrame is drawn as picture 0, which keeps the index valid before the animation
    // has a frame.
    DrawFrameAEX(target, a, a->curFrame[0] < 0 ? 0 : a->curFrame[0], x + 57, y + 44);
  } else {
    DrawImage(target, imgScene[0].get(), x, y);
    const int n = f < 30 ? 0 : f <= 39 ? (f - 30) / 2 + 1 : 5;
    picture(target, imgScene[1].get(), n, 160, 80, x, y + 8);
  }
  if (f < 10) drawBlack(target, x, y, 255 - 25 * (f + 1));
}

void ReraFreefallScreen::drawScene(SDL_Surface* target, int x, int y) {
  DrawImage(target, imgBackground.get(), x, y);
  const int f = shownFrame;
  // The recorded phase and frame are used because the step may already have moved phase[0] on. In
  // the frame of the landing, phase[0] is a success or a failure while the picture is still the
  // fall.
  switch (shownPhase) {
    case RERA_FADE_IN:
      drawLauncher(target, x, y);
      SetAlpha(menu->MinigameFade.get(), fadeAlpha);
      DrawImage(target, menu->MinigameFade.get(), x, y);
      break;
    case RERA_WIND_UP:
    case RERA_GO:
      drawLauncher(target, x, y);
      if (shownPhase == RERA_GO) picture(target, menu->miniGoImage.get(), stripPicture(miniGo), 160, 120, x, y);
      break;
    case RERA_PREVIEW:
      drawLauncher(target, x, y);
      drawPreview(target, x, y, f);
      if (f >= 90) picture(target, menu->miniReadyImage.get(), stripPicture(miniReady), 160, 34, x, y + 43);
      break;
    case RERA_LAUNCH:
      drawLauncher(target, x, y);
      drawBlack(target, x, y, reraLaunchBlack(f));
      break;
    case RERA_FALL:
      drawFall(target, x, y, f, true);
      break;
    case RERA_PAUSE:
      // frameCount restarts at 0 for the pause, so the fall is drawn from the frame put aside.
      // Rera is left out.
      drawFall(target, x, y, savedFrameCount, false);
      break;
    case RERA_FAILURE:
    case RERA_FAIL_WINDOW:
      // The step has already counted sceneFrame on, so taking 1 away gives the frame it worked on;
      // the scene's first picture gets 0.
      drawFailure(target, x, y, sceneFrame - 1);
      break;
    case RERA_SUCCESS:
      drawSuccess(target, x, y, sceneFrame - 1);
      break;
    case RERA_QUIT_FADE:
      if (quitBehind == RERA_PAUSE) drawFall(target, x, y, savedFrameCount, false);
      // The added 100, and the 200 below, lie past the scene's timed changes, so its closing
      // pictures stand behind the fade without the opening black.
      if (quitBehind == RERA_SUCCESS) drawSuccess(target, x, y, frameCount[0] + 100);
      if (quitBehind == RERA_FAIL_WINDOW) drawFailure(target, x, y, frameCount[0] + 200);
      break;
    default:
      break;
  }
}
