/*
 * Carries a throw through fade-in, wind-up, preview with Ready, Go, launch and fall to a failure
 * or success scene. Each stepGame() records the phase and frame it starts from, then moves them
 * on, and the drawing reads the record. Between steps the keys steer or lock throw_, which
 * reraLands() judges once reraFallFrame() reports the end of the fall. The scenes run on their own
 * counter, sceneFrame, and hand their result to the menu at a fixed frame.
 */
#include "Screens/Minigames/ReraFreefallScreen.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Sound/MusicManager.h"

namespace {

// A -1 marks a phase in which the shared frame has no part; stepGame() runs the fade-in, Ready and
// Go of this game itself.
const MinigamePhases kReraPhases = {
    -1, -1, -1, -1, RERA_FALL, -1, RERA_PAUSE, RERA_FAIL_WINDOW, RERA_QUIT_FADE, false, false, false,
};

SDL_Surface* keyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }
SDL_Surface* plain(int entry) { return LoadImageLib(&QuillonEPLib, (unsigned)entry); }

// Indexed by the fall's stage less one. A -1 means the stage has no intro, and the constructor
// leaves that surface empty.
const int kFallIntro[8] = {PLIB_sprites_minigames_rera_fall_intro_5_32x32_png,
                           PLIB_sprites_minigames_rera_fall_transition1_3_32x32_png,
                           PLIB_sprites_minigames_rera_fall_transition2_4_32x32_png,
                           -1,
                           PLIB_sprites_minigames_rera_fall_transition3_25_32x32_png,
                           PLIB_sprites_minigames_rera_fall_transition4_3_32x32_png,
                           -1,
                           -1};
const int kFallCycle[8] = {PLIB_sprites_minigames_rera_fall_cycle1_2_32x32_png,
                           PLIB_sprites_minigames_rera_fall_cycle2_2_32x32_png,
                           PLIB_sprites_minigames_rera_fall_cycle3_2_32x32_png,
                           PLIB_sprites_minigames_rera_fall_cycle4_2_32x32_png,
                           PLIB_sprites_minigames_rera_fall_cycle5_2_32x32_png,
                           PLIB_sprites_minigames_rera_fall_cycle6_2_32x32_png,
                           PLIB_sprites_minigames_rera_fall_cycle7_6_32x32_png,
                           PLIB_sprites_minigames_rera_fall_cycle8_5_32x32_png};
// Indexed by level, as is the sound table below. Both are read in the constructor's initializer
// list, so level must already be 0, 1 or 2 there.
const int kLauncher[3] = {PLIB_sprites_minigames_rera_spring_44_16x64_png,
                          PLIB_sprites_minigames_rera_cannon_31_75x67_png,
                          PLIB_sprites_minigames_rera_launch_23_64x89_png};
const int kLaunchSound[3] = {PLIB_sounds_minigames_rera_to_the_sky_sound_easy_launch_wav,
                             PLIB_sounds_minigames_rera_to_the_sky_sound_normal_launch_wav,
                             PLIB_sounds_minigames_rera_to_the_sky_sound_hard_launch_wav};

constexpr int LOCK_FLASH_PICTURES = 10;

}  // namespace

ReraFreefallScreen::ReraFreefallScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom,
                                       int fixedView)
    : MinigameScreen("Screens/Minigames/ReraFreefallScreen", kReraPhases, menu, players, level, story, zoom),
      fixedView(fixedView),
      throw_{},
      shownPhase(RERA_FADE_IN),
      shownFrame(0),
      savedFrameCount(0),
      sceneFrame(0),
      quitBehind(RERA_PAUSE),
      launcherPicture(0),
      lockTick(-1),
      imgBackground(plain(PLIB_sprites_minigames_rera_background_start_png)),
      imgTarget(keyed(PLIB_sprites_minigames_rera_target_png)),
      imgMeters(keyed(PLIB_sprites_minigames_rera_target_distance_21x7_png)),
      imgBlack(CreateBuffer(160, 120)),
      imgBack1(plain(PLIB_sprites_minigames_rera_background_part1_png)),
      imgBack1Cycle(plain(PLIB_sprites_minigames_rera_background_loop1_png)),
      imgBack2(plain(PLIB_sprites_minigames_rera_background_part2_png)),
      imgBack3Cycle(plain(PLIB_sprites_minigames_rera_background_loop2_png)),
      imgBack3CloudL(keyed(PLIB_sprites_minigames_rera_foreground_left_png)),
      imgBack3CloudR(keyed(PLIB_sprites_minigames_rera_foreground_right_png)),
      imgBack4(plain(PLIB_sprites_minigames_rera_background_part3_png)),
      imgLaunch(keyed(kLauncher[level])),
      targetGauge(keyed(PLIB_sprites_minigames_rera_target_gauge_png)),
      targetPointer(keyed(PLIB_sprites_minigames_rera_target_pointer_png)),
      imgTargetSet(keyed(PLIB_sprites_minigames_rera_target_pointer_10_10x12_png)),
      targetSetButton(keyed(PLIB_sprites_minigames_rera_target_lock_l2_png)),
      soundLaunch(LoadSoundEffectLib(&QuillonEPLib, kLaunchSound[level])),
      keyLeft(SDLK_LEFT),
      keyRight(SDLK_RIGHT),
      keyUp(SDLK_UP),
      keyDown(SDLK_DOWN),
      keyLock(SDLK_q) {
  // Filled once; afterwards drawBlack() changes only the surface's alpha.
  if (imgBlack) SDL_FillRect(imgBlack.get(), nullptr, SDL_MapRGB(imgBlack->format, 0, 0, 0));
  for (int s = 0; s < 8; s++) {
    if (kFallIntro[s] >= 0) imgFallIntro[s].reset(keyed(kFallIntro[s]));
    imgFall[s].reset(keyed(kFallCycle[s]));
  }
  // Each level loads only the pictures its own scenes use, and some slots stay empty. The branches
  // of drawSuccess() and drawFailure() must therefore match these.
  if (level == 0) {
    imgScene[0].reset(plain(PLIB_sprites_minigames_rera_bed_patch_png));
    imgScene[1].reset(keyed(PLIB_sprites_minigames_rera_bounce_bed_16_32x32_png));
    imgCrash[0].reset(keyed(PLIB_sprites_minigames_rera_miss_9_16x32_png));
    imgCrash[1].reset(keyed(PLIB_sprites_minigames_rera_miss_cycle_6_16x32_png));
    soundMiss.reset(LoadSoundEffectLib(&QuillonEPLib, PLIB_sounds_minigames_samurai_duel_sound_miss_also_the_rera_easy_wav));
  } else if (level == 1) {
    imgScene[0].reset(plain(PLIB_sprites_minigames_rera_tree_background_png));
    LoadAEXLib(&QuillonEPLib, animWin2.get(), PLIB_sprites_minigames_rera_to_the_sky_normal_success_aex,
               PLIB_sprites_minigames_rera_to_the_sky_normal_success_strip_png);
    imgCrash[0].reset(plain(PLIB_sprites_minigames_rera_crash_15_160x120_png));
  } else {
    imgScene[0].reset(plain(PLIB_sprites_minigames_rera_megapillow_background_png));
    imgScene[1].reset(keyed(PLIB_sprites_minigames_rera_megapillow_6_160x80_png));
    imgCrash[0].reset(plain(PLIB_sprites_minigames_rera_sky_open_9_16x50_png));
    imgCrash[1].reset(keyed(PLIB_sprites_minigames_rera_meteorite_28_31x76_png));
  }
  // Comes after the loading because resetGame() also resets the success animation of level 1.
  ResetPlayer(0);
}

void ReraFreefallScreen::resetGame() {
  // The phase table names no fade-in, so the starting phase has to be set here.
  phase[0] = RERA_FADE_IN;
  shownPhase = RERA_FADE_IN;
  shownFrame = 0;
  savedFrameCount = 0;
  sceneFrame = 0;
  launcherPicture = 0;
  // Every locked throw flashes from the first picture, one after Retry too.
  lockTick = -1;
  reraResetThrow(throw_);
  if (level == 1) ResetAEX(animWin2.get());
}

void ReraFreefallScreen::handler() {
  MinigameScreen::handler();
  // Once the window has opened the lock takes in any phase.
  if (!leaving && menu != nullptr) reraLock(throw_, down(keyLock));
}

void ReraFreefallScreen::handlePlay() {
  if (pressed(SDLK_RETURN) && reraMayPause(level, frameCount[0])) {
    // frameCount is about to restart for the pause, so the fall's frame is put aside first; the
    // pause, and a quit fade from it, draw the sky from this copy. The early return keeps the same
    // frame from steering as well.
    savedFrameCount = frameCount[0];
    phase[0] = RERA_PAUSE;
    frameCount[0] = 0;
    return;
  }
  // A locked throw keeps its pointer where it was, whatever keys are held.
  if (!throw_.locked) reraSteer(throw_, down(keyLeft), down(keyRight));
}

void ReraFreefallScreen::postProcess() {
  // The flag is read before the base postProcess(), which ends the story run and may clear it.
  if (story && fadeDone) StopMusic();
  MinigameScreen::postProcess();
}

void ReraFreefallScreen::land() {
  phase[0] = reraLands(throw_) ? RERA_SUCCESS : RERA_FAILURE;
  frameCount[0] = 0;
  // Starts the landing scene from its first frame. This counter runs on from RERA_FAILURE into
  // RERA_FAIL_WINDOW, so the pictures do not start again when the window opens.
  sceneFrame = 0;
  Mix_FadeOutMusic(1200);
}

void ReraFreefallScreen::stepFall() {
  if (reraFallFrame(throw_, level, frameCount[0])) {
    land();
    // land() has set frameCount to 0 for the new phase, and counting on here would make it 1.
    return;
  }
  frameCount[0]++;
}

void ReraFreefallScreen::stepGame() {
  int& p = phase[0];
  int& fc = frameCount[0];
  const ReraLevel& lv = kReraLevels[level];
  // Keeps the last phase before the quit fade, so drawScene() knows which picture to leave behind
  // it.
  if (p != RERA_QUIT_FADE) quitBehind = p;
  // Recorded before the switch, because p and fc are references that the cases below change.
  shownPhase = p;
  shownFrame = fc;
  // The first step after the lock moves it from -1 to 0. It then stops at 19, which keeps the
  // tenth flash picture up.
  if (throw_.locked) lockTick = std::min(lockTick + 1, 2 * LOCK_FLASH_PICTURES - 1);
  switch (p) {
    case RERA_FADE_IN:
      fadeAlpha = fadeInAlpha(fc);
      if (++fc == MINIGAME_FADE_FRAMES) {
        p = RERA_WIND_UP;
        fc = 0;
      }
      break;
    case RERA_WIND_UP:
      launcherPicture = fc < RERA_WIND_UP_HOLD ? 0 : (fc - RERA_WIND_UP_HOLD) / 2;
      // The picture moves on every second frame, so this is the frame on which it reaches
      // launchFrame. launcherPicture is then left alone, and the preview and Go show the launcher
      // in that position.
      if (fc - RERA_WIND_UP_HOLD == 2 * lv.launchFrame) {
        p = RERA_PREVIEW;
        fc = 0;
      } else {
        fc++;
      }
      break;
    case RERA_PREVIEW:
      // The && keeps the Ready strip from being stepped before frame 90, the frame from which
      // drawScene() shows it.
      if (fc >= 90 && stepStrip(miniReady, kReadyStrip)) {
        resetStrip(miniReady);
        // fc is not reset here: RERA_GO does not use it for its timing and sets it to 0 on
        // leaving.
        p = RERA_GO;
      }
      fc++;
      break;
    case RERA_GO:
      if (stepStrip(miniGo, kGoStrip)) {
        p = RERA_LAUNCH;
        fc = 0;
      }
      break;
    case RERA_LAUNCH:
      // The launcher holds for ten frames, then moves one picture every two frames up to its last.
      // At fc 14 it is two pictures past launchFrame.
      launcherPicture = fc < 10 ? lv.launchFrame : std::min(lv.launcherPictures - 1, lv.launchFrame + (fc - 10) / 2);
      if (fc == 15) PlaySoundEffect(soundLaunch.get(), 0);
      if (++fc == RERA_LAUNCH_FRAMES) {
        p = RERA_FALL;
        fc = 0;
        SetNextSong("Quillon.eos25", 0, false);
        PlayNextSong();
      }
      break;
    case RERA_FALL:
      stepFall();
      break;
    case RERA_FAILURE:
    case RERA_FAIL_WINDOW:
      // At this count the picture drawn is frame 30, the first one of the crash in drawFailure(),
      // so sound and picture start together. Level 1 does the same with its own sound.
      if (level == 0 && sceneFrame == 30) PlaySoundEffect(soundMiss.get(), 0);
      if (level == 1 && sceneFrame == 30) PlaySoundEffect(soundPress, 0);
      // The phase is tested as well as the frame because the failure window shares this case and
      // must not hand over a second result.
      if (p == RERA_FAILURE && sceneFrame == RERA_FAILURE_RESULT_FRAME) handOverResult(menuLink(), false, level);
      if (p == RERA_FAILURE && failureCounted(menuLink())) openFailureWindow();
      sceneFrame++;
      break;
    case RERA_SUCCESS:
      if (sceneFrame == RERA_SUCCESS_RESULT_FRAME) handOverResult(menuLink(), true, level);
      // The animation waits until frame 30, right after the single falling picture that
      // drawSuccess() shows at frame 29.
      if (level == 1 && sceneFrame >= 30) RunAEX(nullptr, animWin2.get(), 0, 0, true);
      sceneFrame++;
      break;
    default:
      break;
  }
}
