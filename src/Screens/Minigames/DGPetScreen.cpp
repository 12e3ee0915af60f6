/*
 * Steps and draws the course as a chain of phases: stepGame turns play into a crash or a win, and
 * stepCrash and stepWon hand the result over once their pictures have run far enough. Keys and
 * rules change run; stepGame then copies it to shown and moves run on for the next frame. The draw
 * methods must therefore read shown, or the picture would be a step ahead of what the rules
 * judged. The animation counters stand outside that copy and are read directly. lastPhase keeps
 * the phase the last step ended in, which tells the first frame of a new phase from the later
 * ones.
 */
#include "Screens/Minigames/DGPetScreen.h"

#include <algorithm>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Sound/MusicManager.h"

namespace {

const MinigamePhases kPetPhases = {
    DG_FADE_IN, DG_READY,  DG_GO,        DG_PLAY, DG_PLAY, -1,
    DG_PAUSED,  DG_FAILED, DG_QUIT_FADE, true,    false,   false,
};

SDL_Surface* keyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }
Mix_Chunk* sound(int entry) { return LoadSoundEffectLib(&QuillonEPLib, (unsigned)entry); }

// By element: fire, water, wood, metal, earth.
const int kMorphEntry[ROLLER_ELEMENTS] = {
    PLIB_sprites_minigames_diviroz_fire_10_32x16_png, PLIB_sprites_minigames_diviroz_water_10_32x16_png,
    PLIB_sprites_minigames_diviroz_wood_10_32x16_png, PLIB_sprites_minigames_diviroz_metal_10_32x16_png,
    PLIB_sprites_minigames_diviroz_earth_10_32x16_dc_png};
// Same element order as kMorphEntry, kSoundEntry and kElementKey: the constructor fills all of
// them with one index, and a block's kind later picks from the same arrays.
const int kObstacleEntry[ROLLER_ELEMENTS] = {
    PLIB_sprites_minigames_diviroz_fireblock_11_48x64_png, PLIB_sprites_minigames_diviroz_waterblock_11_48x64_png,
    PLIB_sprites_minigames_diviroz_woodblock_11_48x64_png, PLIB_sprites_minigames_diviroz_metalblock_11_48x64_png,
    PLIB_sprites_minigames_diviroz_earthblock_11_48x64_png};
const int kSoundEntry[ROLLER_ELEMENTS] = {
    PLIB_sounds_minigames_diviroz_roller_sound_fire_wav, PLIB_sounds_minigames_diviroz_roller_sound_water_wav,
    PLIB_sounds_minigames_diviroz_roller_sound_wood_wav, PLIB_sounds_minigames_diviroz_roller_sound_metal_wav,
    PLIB_sounds_minigames_diviroz_roller_sound_earth_wav};
const SDLKey kElementKey[ROLLER_ELEMENTS] = {SDLK_RIGHT, SDLK_DOWN, SDLK_UP, SDLK_LEFT, SDLK_a};

// The pet getting ready: it rests on its fourth picture, then runs to its last.
const StripTiming kReadyPose = {8, 6, 9};
// The 16 pixel high pet and the 32 pixel high dance stand on the same line: 72 + 16 and 56 + 32
// both give 88, where drawGround lays the ground tiles.
constexpr int PET_X = 64, PET_Y = 72, DANCE_Y = 56;
constexpr int ROTATE_PICTURES = 8, CRASH_PICTURES = 5, DANCE_PICTURES = 8;
// The dance passes after which the Finish strip runs, and after which the pet stands.
constexpr int FINISH_FROM_LOOP = 3, STAND_FROM_LOOP = 5;
// The pet's pose after the dance rests here.
constexpr int STAND_TICK = 6;
constexpr int BUTTON_W = 21, BUTTON_H = 11;

}  // namespace

DGPetScreen::DGPetScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView)
    : MinigameScreen("Screens/Minigames/DGPetScreen", kPetPhases, menu, players, level, story, zoom),
      fixedView(fixedView),
      run{},
      shown{},
      rotateTick(0),
      crashTick(0),
      finishTick(0),
      finishLoops(0),
      readyPose{-1, 0},
      dgBackground(LoadImageLib(&QuillonEPLib, PLIB_sprites_minigames_diviroz_background_png)),
      dgGrassTile(keyed(PLIB_sprites_minigames_diviroz_grasstile_png)),
      dgGroundTile(LoadImageLib(&QuillonEPLib, PLIB_sprites_minigames_diviroz_groundtile_png)),
      dgRotate(keyed(PLIB_sprites_minigames_diviroz_rotate_8_32x16_png)),
      dgCrash(keyed(PLIB_sprites_minigames_diviroz_crash_5_32x16_png)),
      dgReady(keyed(PLIB_sprites_minigames_diviroz_ready_8_32x16_png)),
      dgFinish(keyed(PLIB_sprites_minigames_diviroz_win_8_32x32_png)),
      dgPress(keyed(PLIB_sprites_minigames_diviroz_button_press_png)),
      dgButtons(keyed(PLIB_sprites_minigames_diviroz_buttons_21x11_2_png)),
      soundCrash(sound(PLIB_sounds_minigames_diviroz_roller_sound_crash_wav)),
      lastPhase(DG_FADE_IN) {
  for (int e = 0; e < ROLLER_ELEMENTS; e++) {
    // handlePlay reads this copy, not the table, so the keys belong to the screen object.
    elementKey[e] = kElementKey[e];
    dgMorph[e].reset(keyed(kMorphEntry[e]));
    dgObstacle[e].reset(keyed(kObstacleEntry[e]));
    soundElement[e].reset(sound(kSoundEntry[e]));
  }
  ResetPlayer(0);
}

// shown is copied at once so that a picture drawn before the first step already fits the new
// course. miniFinish is not touched here; stepGame resets it when the goal is reached.
void DGPetScreen::resetGame() {
  rollerReset(run, level);
  shown = run;
  rotateTick = crashTick = finishTick = finishLoops = 0;
  resetStrip(readyPose);
  readyWaits = true;
  lastPhase = DG_FADE_IN;
}

// Collects one state for each element and lets rollerTransform decide which of them counts. It
// returns the element the pet has just turned into, or a negative number for none, so the sound
// starts with the change and not on each frame the key is held.
void DGPetScreen::handlePlay() {
  int states[ROLLER_ELEMENTS];
  for (int e = 0; e < ROLLER_ELEMENTS; e++) {
    // A key that findKey does not know goes in as -1, so its state is not looked up.
    states[e] = findKey(elementKey[e]) == -1 ? -1 : keyState(elementKey[e]);
  }
  const int turned = rollerTransform(run, states);
  if (turned >= 0) PlaySoundEffect(soundElement[turned].get(), 0);
  // Read from the key table: Return held on from before does not pause.
  if (pressed(SDLK_RETURN)) {
    phase[0] = DG_PAUSED;
    frameCount[0] = 0;
  }
}

// The Go strip has ended into play: the course starts with the next frame.
void DGPetScreen::endGameStep() {
  // stepGame leaves lastPhase equal to the phase, so this passes only when the phase has gone from
  // Go to play since that step. Coming back from a pause does not pass, and the song is not
  // started again.
  if (phase[0] != DG_PLAY || lastPhase != DG_GO) return;
  lastPhase = DG_PLAY;
  startPlay();
}

void DGPetScreen::startPlay() {
  SetNextSong("Quillon.eos9", 0, false);
  PlayNextSong();
}

// The crashed pet is pushed along by its block until the block is nearly out of view.
void DGPetScreen::stepCrash() {
  // The block keeps moving because stepGame still calls rollerMoveBlocks in DG_CRASH. Leaving that
  // phase right after the hand-over keeps the loss from being reported twice.
  if (run.blocks[run.crashIndex].x >= ROLLER_PUSHED_OUT_X) return;
  handOverResult(menuLink(), false, level);
  phase[0] = DG_CRASHED;
  frameCount[0] = 0;
}

// Three things overlap here: the dance passes, the Finish strip that joins in from the third pass,
// and the pet's standing pose after the fifth. The phase stays DG_WON throughout.
void DGPetScreen::stepWon() {
  if (finishLoops < STAND_FROM_LOOP) {
    finishTick++;
    // A pass counts when its last picture begins, not when it ends. With T for STRIP_TICKS, passes
    // count at 7T, 15T, 23T, 31T and 39T; the Finish strip starts at 23T, and at 39T the dance
    // gives way to the standing pose.
    if (finishTick % (DANCE_PICTURES * STRIP_TICKS) == (DANCE_PICTURES - 1) * STRIP_TICKS) finishLoops++;
  } else if (readyPose.tick < STAND_TICK) {
    // Climbs from the 0 set at the start of Go, one a frame, and stays at STAND_TICK.
    readyPose.tick++;
  }
  // First tick of the strip's last picture; stepping ends there, so the strip stays on that
  // picture.
  const int last = (kFinishStrip.pictures - 1) * STRIP_TICKS;
  if (finishLoops >= FINISH_FROM_LOOP && miniFinish.tick < last) {
    stepStrip(miniFinish, kFinishStrip);
    // The win goes to the center as the strip starts to rest.
    if (miniFinish.tick == kFinishStrip.holdTick && miniFinish.hold == 1) handOverResult(menuLink(), true, level);
  }
}

// The branches go by the phase at entry, while the moves at the end go by the phase just set. A
// crash found in play thus counts crashTick in the same frame, but stepCrash first runs in the
// next one.
void DGPetScreen::stepGame() {
  const int p = phase[0];
  if (p == DG_READY) {
    // From the frame after the fade-in, as the Ready strip would.
    if (readyWaits && stepStrip(readyPose, kReadyPose)) readyWaits = false;
  } else if (p == DG_GO && lastPhase == DG_READY) {
    // Not visible during Go, when the rolling pet is drawn. It winds the pose back so that stepWon
    // can play it again after the dance.
    readyPose = StripPlay{0, 0};
  } else if (p == DG_PLAY) {
    const RollerOutcome out = rollerPlay(run);
    if (out == ROLLER_CRASH) {
      phase[0] = DG_CRASH;
      PlaySoundEffect(soundCrash.get(), 0);
      StopMusic();
    } else if (out == ROLLER_GOAL) {
      phase[0] = DG_WON;
      resetStrip(miniFinish);
    }
  } else if (p == DG_CRASH) {
    stepCrash();
  } else if (p == DG_CRASHED) {
    // The window waits until the menu has finished counting the failure handed over by stepCrash.
    if (failureCounted(menuLink())) openFailureWindow();
  } else if (p == DG_WON) {
    stepWon();
  }
  lastPhase = phase[0];
  // Copied after the outcome and before the moves below: taken later, a crash would be drawn with
  // the block past the place where it was judged.
  shown = run;
  // What this picture shows moves on for the next one.
  const int now = phase[0];
  if (now == DG_GO || now == DG_PLAY) rollerMovePet(run);
  // Not counted during Go, so the pet shows a still rolling picture until play starts.
  if (now == DG_PLAY && run.morph == PET_ROLLING) rotateTick++;
  if (now == DG_CRASH) crashTick++;
  rollerMoveBlocks(run, now != DG_CRASHED && now != DG_PAUSED && now != DG_FAILED);
  if (now == DG_PLAY || now == DG_CRASH) rollerScroll(run);
}

void DGPetScreen::drawGround(SDL_Surface* target, int x, int y) {
  DrawImage(target, dgBackground.get(), x, y);
  for (int i = 0; i < 5; i++) DrawImage(target, dgGrassTile.get(), x + 32 * i, y + 72);
  // The row of six tiles, 32 pixels apart, covers the 160 pixel wide field for a shift of 0 to 32.
  // A shift of 12 puts them from -12 to 180; beyond 32 a gap would open at the right.
  const int shift = shown.scroll * shown.speed;
  for (int i = 0; i < 4; i++) DrawImage(target, dgGroundTile.get(), x + 32 + 32 * i - shift, y + 88);
  DrawImage(target, dgGroundTile.get(), x - shift, y + 88);
  DrawImage(target, dgGroundTile.get(), x + 160 - shift, y + 88);
}

void DGPetScreen::drawPet(SDL_Surface* target, int x, int y) {
  const int px = x + PET_X, py = y + PET_Y;
  switch (phase[0]) {
    case DG_FADE_IN:
    case DG_READY:
      DrawStripFrame(target, dgReady.get(), true, stripPicture(readyPose), 32, 16, px, py);
      break;
    case DG_GO:
    case DG_PLAY:
    case DG_PAUSED:
      if (shown.morph == PET_ROLLING) {
        DrawStripFrame(target, dgRotate.get(), true, rotateTick / STRIP_TICKS % ROTATE_PICTURES, 32, 16, px, py);
      } else {
        DrawStripFrame(target, dgMorph[shown.form].get(), true, rollerMorphPicture(shown), 32, 16, px, py);
      }
      break;
    case DG_CRASH:
    case DG_CRASHED: {
      // The pet hangs on the block that hit it, 15 pixels left of the block's picture (53 against
      // 38 in drawObstacles). At a block x of 117 that is 64, the place where it rolls; as x
      // falls, both slide left together.
      const int bx = shown.blocks[shown.crashIndex].x;
      DrawStripFrame(target, dgCrash.get(), true, std::min(crashTick / STRIP_TICKS, CRASH_PICTURES - 1), 32, 16,
                     x + bx - 53, py);
      break;
    }
    case DG_WON:
      if (finishLoops >= STAND_FROM_LOOP) {
        DrawStripFrame(target, dgReady.get(), true, stripPicture(readyPose), 32, 16, px, py);
      } else {
        DrawStripFrame(target, dgFinish.get(), true, std::max(finishTick, 0) / STRIP_TICKS % DANCE_PICTURES, 32, 32,
                       px, y + DANCE_Y);
      }
      break;
    default:
      break;
  }
}

void DGPetScreen::drawObstacles(SDL_Surface* target, int x, int y) {
  for (const RollerBlock& b : shown.blocks) {
    // -1 marks an empty slot; it must be skipped before kind is used as an index and as a button
    // row.
    if (b.kind == -1) continue;
    if (rollerHintShown(shown, b)) {
      DrawImage(target, dgPress.get(), x + 70, y + 44);
      // The sheet has a column for each player number and a row for each element: player 2 with
      // kind 3 takes the cell at 21, 33.
      DrawImagePart(target, dgButtons.get(), (players - 1) * BUTTON_W, b.kind * BUTTON_H, BUTTON_W, BUTTON_H, x + 72,
                    y + 52);
    }
    DrawStripFrame(target, dgObstacle[b.kind].get(), true, rollerBlockPicture(b.x), 48, 64, x + b.x - 38, y + 24);
  }
}

void DGPetScreen::drawScene(SDL_Surface* target, int x, int y) {
  drawGround(target, x, y);
  drawPet(target, x, y);
  drawObstacles(target, x, y);
  // The same limit at which stepWon begins to step the strip. It comes last to lie over the pet
  // and the blocks.
  if (phase[0] == DG_WON && finishLoops >= FINISH_FROM_LOOP) {
    DrawStripFrame(target, menu->miniFinishImage.get(), true, stripPicture(miniFinish), 160, 64, x, y + 28);
  }
}
