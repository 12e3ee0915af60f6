/*
 * Plays a chain of animations and then three stills, with stillsShown deciding which half of the
 * class is at work. In the first half draw() and afterDraw() both step the same saved state
 * through runLogoFrame(); draw() throws its result away and keepLogoFrame() stores the other. In
 * the second half process() counts down waitFrames or lets runStill() set the current still's
 * palette, draw() shows it, and postProcess() moves stillFrame on. start() has to come first, as
 * it loads the pictures and palettes both halves use.
 */
#include "Screens/Logo/LogoScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Palette.h"
#include "Engine/KeyTable.h"
#include "FrameRateControl.h"
#include "PLIB.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"

bool images_loaded = false;

// Indexed by stillIndex, so the order here is the order in which the stills run them.
void (*logoLoaders[3])() = {initSprBlocks, initGameScreenSprites, initGameSounds};

namespace {

constexpr int kLogoRate = 40;
constexpr int kStillRate = 30;
constexpr int kStartDelay = 10;
constexpr int kLoadingHold = 150;
constexpr int kFlashW = 128;
constexpr int kFlashH = 135;
// Taken off 255 each frame: the flash is drawn at 255, 205, 155, 105, 55 and 5, then clamped to 0.
constexpr int kFlashStep = 50;
// 255 / 17 is 15, so the slogan is opaque in its fifteenth frame.
constexpr int kSloganStep = 17;
// logoFrame values: the background's fade from black ends at 30 and it shows up to 40;
// the stills follow once the slogan shows past 150.
constexpr int kBackFadeFrames = 30;
constexpr int kBackFrames = 40;
constexpr int kLogoEnd = 150;

// A palette moved toward black by `step` into `work`, set on the picture.
void darken(SDL_Surface* picture, SDL_Palette* palette, SDL_Palette* work, int step) {
  // The source palette stays untouched, so each step is worked out from the original colours and
  // rounding does not add up over a fade. step has to lie in 0 to 255: 0 keeps the colours, 255
  // gives black.
  PaletteTransformToSolid(palette, work, 0, 0, 0, static_cast<unsigned char>(step));
  SetPalette(picture, work);
}

}  // namespace

// stillFrame starts at fadeFrames, not 0, so the first still skips its fade in and appears at once
// in full colours; the later ones start at 0.
LogoScreen::LogoScreen(int fadeFrames, int holdFrames)
    : logoFrame(0),
      stillsShown(false),
      clearPending(false),
      musicPending(false),
      stillIndex(0),
      stillFrame(fadeFrames),
      holdFrames(holdFrames),
      fadeFrames(fadeFrames),
      waitFrames(0),
      endRequest(0),
      startDelay(0),
      sloganAlpha(0),
      flashAlpha(255) {
  std::snprintf(name, sizeof name, "%s", "Screens/Logo/LogoScreen");
  pollHandler = true;
  FrameRateControl_Init(&frameRateControl, kLogoRate);
}

void LogoScreen::start() {
  for (int i = 0; i < 3; i++) {
    static const unsigned stills[3] = {PLIB_sprites_ilvoworks_logo_part2_finalframe_png,
                                       PLIB_sprites_frontend_notice_picture_of_this_edition_logo_still_1_png,
                                       PLIB_sprites_intro_signature_screen_png};
    images[i].reset(LoadImagePaletteLib(&QuillonEPLib, stills[i]));
  }
  LoadAEXLibPalette(&QuillonEPLib, aexLogo1.get(), PLIB_sprites_frontend_maker_logo_part_1_animation_a_aex,
                    PLIB_sprites_frontend_maker_logo_part_1_animation_a_strip_png);
  LoadAEXLibPalette(&QuillonEPLib, aexLogo2.get(), PLIB_sprites_frontend_maker_logo_part_1_animation_b_aex,
                    PLIB_sprites_frontend_maker_logo_part_1_animation_b_strip_png);
  imgIWSlogan3.reset(LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_ilvoworks_slogan3_png));
  sloganAlpha = 0;
  SetAlpha(imgIWSlogan3.get(), sloganAlpha);
  LoadAEXLibPalette(&QuillonEPLib, aexLogo3.get(), PLIB_sprites_frontend_maker_logo_part_2_animation_3_aex,
                    PLIB_sprites_frontend_maker_logo_part_2_animation_3_strip_png);
  LoadAEXLibPalette(&QuillonEPLib, aexLogo4.get(), PLIB_sprites_frontend_maker_logo_part_2_animation_4_aex,
                    PLIB_sprites_frontend_maker_logo_part_2_animation_4_strip_png);
  imgIWLogo2Back.reset(LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_ilvoworks_logo_part2_TM_background_png));
  imgIWLogo2Logo.reset(LoadImagePaletteLib(&QuillonEPLib, PLIB_sprites_ilvoworks_logo_part2_logo_png));
  setTransparentColor(imgIWLogo2Logo.get(), true, 255, 0, 255);
  LoadAEXLibPalette(&QuillonEPLib, aexLogo5.get(), PLIB_sprites_frontend_maker_logo_part_2_animation_5_aex,
                    PLIB_sprites_frontend_maker_logo_part_2_animation_5_strip_png);
  // Read before the first darken() on this picture, since that puts the work palette on it and the
  // original colours could no longer be taken from there.
  backPalette.reset(GetImagePalette(imgIWLogo2Back.get()));
  backWorkPalette.reset(DuplicatePalette(backPalette.get()));
  flashBuffer.reset(CreateBuffer(kFlashW, kFlashH));
  SDL_FillRect(flashBuffer.get(), nullptr, 0);
  flashAlpha = 255;
  stillPalette.reset(GetImagePalette(images[0].get()));
  stillWorkPalette.reset(DuplicatePalette(stillPalette.get()));
  clearPending = true;
  musicPending = true;
  waitFrames = 0;
  endRequest = 0;
  startDelay = kStartDelay;
}

void LogoScreen::removed() {
  addScreen(new IntroScreen());
  images_loaded = true;
  // Has to stay last: no member may be used after it, and the screen must have been made with new.
  delete this;
}

bool LogoScreen::useGlobalBackground() { return false; }

void LogoScreen::handler(SDL_Event*) {}

// No key shortens the animated logo or a fade: a key only ends a still's hold, and on
// a later run also ends the screen after the current still.
void LogoScreen::handler() {
  if (waitFrames <= 1) return;
  const int slot = findKey(-1);
  if (slot < 0 || !menuKeyActs(KeyArray[slot].state)) return;
  // Left at 1, not 0, so that process() does the last countdown and postProcess() then steps
  // stillFrame on. At 0, process() could run the step that starts the hold again.
  waitFrames = 1;
  // On the first run images_loaded is still false here, so a key cannot end the screen before each
  // still has run its loader.
  if (images_loaded) endRequest = 1;
}

LogoScreen::LogoFrame LogoScreen::currentLogoFrame() {
  // The animations are copied by value, so stepping the result leaves the screen's own counters
  // alone. The values are matched by position and must keep the order of the struct's fields.
  return LogoFrame{{*aexLogo1.get(), *aexLogo2.get(), *aexLogo3.get(), *aexLogo4.get(), *aexLogo5.get()},
                   startDelay,
                   clearPending,
                   musicPending,
                   logoFrame,
                   stillsShown,
                   sloganAlpha,
                   flashAlpha};
}

// Has no effect on the music or the frame rate, because it runs twice per frame; it only changes
// the flags that keepLogoFrame() compares. afterDraw() passes a null target, so every step of `f`
// must happen with or without one, and RunAEX and DrawImage have to accept null.
void LogoScreen::runLogoFrame(SDL_Surface* target, LogoFrame& f) {
  if (f.startDelay > 0) {
    f.startDelay--;
    return;
  }
  // Each part of the chain runs only in frames in which the part before it gives a
  // result: an event frame or its end for the first part, its end for the second.
  if (RunAEX(target, &f.logo[0], 95, 56, true) != 0) {
    if (f.clearPending && target != nullptr) SDL_FillRect(target, nullptr, 0);
    f.clearPending = false;
    if (RunAEX(target, &f.logo[1], 25, 65, true) != 0) {
      f.musicPending = false;
      if (RunAEX(target, &f.logo[2], 0, 72, true) == 1 && RunAEX(target, &f.logo[3], 0, 72, true) == 1) {
        if (f.logoFrame <= kBackFrames) {
          if (f.logoFrame <= kBackFadeFrames && target != nullptr) {
            // Runs from 255 at logoFrame 0 through 127 at 15 to 0 at 30, where the background has
            // its own colours; from 31 to 40 it simply stays.
            darken(imgIWLogo2Back.get(), backPalette.get(), backWorkPalette.get(),
                   (kBackFadeFrames - f.logoFrame) * 255 / kBackFadeFrames);
          }
          DrawImage(target, imgIWLogo2Back.get(), 0, 0);
          DrawImage(target, imgIWLogo2Logo.get(), 22, 72);
        } else if (RunAEX(target, &f.logo[4], 0, 0, true) == 1) {
          f.sloganAlpha = std::min(255, f.sloganAlpha + kSloganStep);
          if (target != nullptr) SetAlpha(imgIWSlogan3.get(), f.sloganAlpha);
          DrawImage(target, imgIWSlogan3.get(), 67, 173);
          // Checked only once the fifth animation has ended, so the stills wait for it and for at
          // least one slogan frame even if logoFrame passes 150 earlier.
          if (f.logoFrame > kLogoEnd) f.stillsShown = true;
        }
        f.logoFrame++;
      }
    }
  }
  // The black flash fades off the first part in its first six frames.
  if (f.flashAlpha != 0) {
    if (target != nullptr) {
      SetAlpha(flashBuffer.get(), f.flashAlpha);
      DrawImage(target, flashBuffer.get(), 95, 56);
    }
    f.flashAlpha = std::max(0, f.flashAlpha - kFlashStep);
  }
}

void LogoScreen::keepLogoFrame(const LogoFrame& f) {
  // Both comparisons need the old flags, so they come before the copying below. Each flag changes
  // once, so the song and the rate switch are started once.
  if (musicPending && !f.musicPending) {
    SetNextSong("Quillon.eos1", 0, false);
    PlayNextSong();
  }
  if (!stillsShown && f.stillsShown) FrameRateControl_Init(&frameRateControl, kStillRate);
  AnimationEX* own[5] = {aexLogo1.get(), aexLogo2.get(), aexLogo3.get(), aexLogo4.get(), aexLogo5.get()};
  for (int i = 0; i < 5; i++) *own[i] = f.logo[i];
  startDelay = f.startDelay;
  clearPending = f.clearPending;
  musicPending = f.musicPending;
  logoFrame = f.logoFrame;
  stillsShown = f.stillsShown;
  sloganAlpha = f.sloganAlpha;
  flashAlpha = f.flashAlpha;
}

void LogoScreen::draw(SDL_Surface* target) {
  if (!stillsShown) {
    LogoFrame copy = currentLogoFrame();
    runLogoFrame(target, copy);
    return;
  }
  // stillIndex reaches 3 when all stills are done; the check keeps the read inside the array and
  // leaves the target as it is.
  if (stillIndex <= 2) DrawImage(target, images[stillIndex].get(), 0, 0);
}

void LogoScreen::afterDraw() {
  if (stillsShown) return;
  LogoFrame next = currentLogoFrame();
  runLogoFrame(nullptr, next);
  keepLogoFrame(next);
}

void LogoScreen::process() {
  if (!stillsShown) return;
  if (waitFrames > 0) {
    waitFrames--;
    return;
  }
  runStill();
}

// Maps stillFrame to a phase. With 10 and 10, frames 0 to 9 fade in, 10 shows full colours, 11
// starts the loading hold, 12 to 19 stay, 20 to 30 fade out, and 31 moves to the next still or
// ends.
void LogoScreen::runStill() {
  if (stillIndex > 2 || endRequest == 2) return;
  const int a = fadeFrames;
  // A fade of no frames is cut, not divided by.
  const int steps = std::max(a, 1);
  const int c = stillFrame;
  SDL_Surface* still = images[stillIndex].get();
  if (c < a) {
    darken(still, stillPalette.get(), stillWorkPalette.get(), ((a - c) * 255 / steps) & 0xFF);
    return;
  }
  const int d = c - a;
  if (d == 0) {
    SetPalette(still, stillPalette.get());
    return;
  }
  if (d == 1) {
    waitFrames = kLoadingHold;
    if (!images_loaded) {
      // Shown before the loader, which blocks until it returns.
      if (manager != nullptr) manager->DrawLoading();
      logoLoaders[stillIndex]();
    }
    return;
  }
  if (d < holdFrames) return;
  const int e = d - holdFrames;
  if (e <= a) {
    darken(still, stillPalette.get(), stillWorkPalette.get(), e * 255 / steps);
    return;
  }
  // Tested only after the fade out, so the screen leaves on a black still.
  if (endRequest == 1) {
    endRequest = 2;
    return;
  }
  stillIndex++;
  stillFrame = 0;
  if (stillIndex > 2) return;
  // Taken anew for each still and before its first darken(), or the fade would use the previous
  // still's colours.
  stillPalette.reset(GetImagePalette(images[stillIndex].get()));
  stillWorkPalette.reset(DuplicatePalette(stillPalette.get()));
  // The new still starts black in this same frame.
  runStill();
}

void LogoScreen::postProcess() {
  // stillFrame stands still during the hold and moves on in the frame in which process() brings
  // waitFrames to 0, so the step that runs the loader is not repeated.
  if (!stillsShown || waitFrames != 0) return;
  stillFrame++;
  if ((stillIndex > 2 || endRequest == 2) && beginLeaving()) removeScreen();
}

void resetLogoScreenState() {
  images_loaded = false;
  logoLoaders[0] = initSprBlocks;
  logoLoaders[1] = initGameScreenSprites;
  logoLoaders[2] = initGameSounds;
}
