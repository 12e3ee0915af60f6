/*
 * Plays a list of pictures by rewriting their palettes against a frame count that restarts for
 * each picture. process() turns frame into a fade in, a hold, a fade out or the step to the next
 * picture; postProcess() advances frame and removes the screen after the last one. In the start-up
 * modes a key cuts this short. The main menu is opened by the key handler or else by removed(),
 * and leaving keeps the two from both doing it. The exit mode ignores keys and quits at a fixed
 * frame.
 */
#include "Screens/Startup/StartupLogosScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Palette.h"
#include "Engine/KeyHandler.h"
#include "Engine/SaveFile.h"
#include "PLIB.h"
#include "Screens/Destinations.h"
#include "Screens/Effects/MiniRects.h"
#include "Screens/ScreenManager.h"

void (*StartupLogosScreen::pause)(Uint32 ms) = SDL_Delay;

namespace {

// Frames of the screen's own at which the exit saves, and at which it ends the game.
constexpr int kSaveFrame = 15;
constexpr int kQuitFrame = 20;
constexpr Uint32 kPauseMs = 2000;

const unsigned kStartupPictures[] = {PLIB_sprites_frontend_start_up_picture_1_unused_mode_0_png,
                                     PLIB_sprites_about_screen_png,
                                     PLIB_sprites_frontend_start_up_picture_3_unused_mode_0_png};
const unsigned kSinglePicture[] = {PLIB_sprites_frontend_start_up_single_picture_unused_mode_1_png};
const unsigned kExitPicture[] = {PLIB_sprites_qln_pc_ordersprite_png};

}  // namespace

// frame starts one past a whole cycle, so the closing process() call takes the branch that steps
// current from -1 to 0. With fadeFrames 10 and holdFrames 30 it starts at 51.
StartupLogosScreen::StartupLogosScreen(int mode, int fadeFrames, int holdFrames)
    : imageCount(mode == MODE_STARTUP ? 3 : 1),
      current(-1),
      frame(holdFrames + 2 * fadeFrames + 1),
      holdFrames(holdFrames),
      fadeFrames(fadeFrames),
      mode(mode) {
  std::snprintf(name, sizeof name, "%s", "Screens/Startup/StartupLogosScreen");
  // imageCount has to match the length of the table picked here.
  const unsigned* entries = mode == MODE_STARTUP ? kStartupPictures : mode == MODE_SINGLE ? kSinglePicture : kExitPicture;
  images.reset(new OwnedSurface[imageCount]);
  for (int i = 0; i < imageCount; i++) images[i].reset(LoadImagePaletteLib(&QuillonEPLib, entries[i]));
  process();
}

bool StartupLogosScreen::useGlobalBackground() { return false; }

void StartupLogosScreen::process() {
  // Whatever the mode, as the game has it; only the exit mode is ever made.
  if (frame == kSaveFrame) {
    savePlayersEncrypt();
    if (manager != nullptr) manager->ShowSaving();
    pause(kPauseMs);
  }
  // The end of a picture's cycle sets frame back to 0, so the fades and the hold must last long
  // enough for this count to be reached.
  if (frame == kQuitFrame && mode == MODE_EXIT) {
    pause(kPauseMs);
    if (manager != nullptr) manager->quit();
  }
  if (current >= imageCount) return;
  const int f = frame;
  const int fade = std::max(fadeFrames, 1);
  SDL_Surface* picture = current >= 0 ? images[current].get() : nullptr;
  if (f < fadeFrames) {
    // Mixes from the untouched palette each time. With fadeFrames 5 the amount of black runs 255,
    // 204, 153, 102, 51 before full colour at frame 5.
    PaletteTransformToSolid(palette.get(), workPalette.get(), 0, 0, 0, ((fadeFrames - f) * 255 / fade) % 256);
    SetPalette(picture, workPalette.get());
  } else if (f == fadeFrames) {
    SetPalette(picture, palette.get());
  } else if (f <= fadeFrames + holdFrames) {
    // held at full colour
  } else if (f <= 2 * fadeFrames + holdFrames) {
    PaletteTransformToSolid(palette.get(), workPalette.get(), 0, 0, 0,
                            ((f - fadeFrames - holdFrames) * 255 / fade) % 256);
    SetPalette(picture, workPalette.get());
  } else {
    current++;
    frame = 0;
    if (current >= imageCount) return;
    palette.reset(GetImagePalette(images[current].get()));
    workPalette.reset(DuplicatePalette(palette.get()));
    // frame is 0 now, so with a fade the new picture gets its black palette before it is first
    // drawn.
    process();
  }
}

void StartupLogosScreen::postProcess() {
  frame++;
  // After a key the arriving main menu removes this screen, so it must not remove itself as well.
  if (!leaving && current >= imageCount) removeScreen();
}

void StartupLogosScreen::draw(SDL_Surface* target) {
  // A plain blit: the shake offset of a match has no part in it.
  if (current >= 0 && current < imageCount) DrawImageCrop(target, images[current].get(), 0, 0);
  if (mode == MODE_EXIT && frame >= kQuitFrame) SDL_FillRect(target, nullptr, 0);
}

void StartupLogosScreen::handler(SDL_Event* event) {
  if (mode == MODE_EXIT) return;
  if (menuEventKey(event) < 0) return;
  if (beginLeaving()) openMainMenu();
}

void StartupLogosScreen::openMainMenu() {
  if (manager == nullptr) return;
  manager->addScreen(destination::mainMenu());
  manager->setEffect(new MiniRects(1, 0, 1, true, 20));
}

void StartupLogosScreen::removed() {
  if (!leaving) openMainMenu();
  delete this;
}

void resetStartupLogosState() { StartupLogosScreen::pause = SDL_Delay; }
