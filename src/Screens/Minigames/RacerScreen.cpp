/*
 * Runs the car race on top of the shared minigame frame. Each step lets the rules judge `run`,
 * copies it to `shown` for drawing, and only then moves the car and the traffic on for the next
 * picture; the keys steer `run` during play. A crash leads through its explosion to the failure
 * window, and a reached goal leads through the finish line to the Finish strip. The tick counters
 * choose the pictures, and lastPhase lets endGameStep() notice the change from Go to play.
 */
#include "Screens/Minigames/RacerScreen.h"

#include <algorithm>
#include <cstdio>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/KeyTable.h"
#include "PLIB.h"
#include "Sound/MusicManager.h"

namespace {

// RACER_CRASH_SCENE and RACER_FINISH_LINE are absent from this table because stepEndScenes() runs
// them.
const MinigamePhases kRacerPhases = {
    RACER_FADE_IN, RACER_READY,  RACER_GO,        RACER_PLAY,      RACER_PLAY, RACER_FINISH,
    RACER_PAUSED,  RACER_FAILED, RACER_QUIT_FADE, false,           true,       true,
};

SDL_Surface* keyed(int entry) { return LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry); }

// This table and the four after it share one index, the obstacle's kind, so a new kind needs an
// entry in each. The widths and heights are those of a single picture in the strip.
const int kObstacleEntry[RACER_KINDS] = {PLIB_sprites_minigames_racer_passingcar_left_6_35x30_png,
                                         PLIB_sprites_minigames_racer_passingcar_right_6_35x30_png,
                                         PLIB_sprites_minigames_racer_passingcar_center_6_24x30_png,
                                         PLIB_sprites_minigames_racer_passingtruckr_left_6_36x35_43_83_png,
                                         PLIB_sprites_minigames_racer_passingtruckr_right_6_36x35_81_83_png};
const int kObstacleW[RACER_KINDS] = {35, 35, 24, 36, 36};
const int kObstacleH[RACER_KINDS] = {30, 30, 30, 35, 35};
const int kObstacleX[RACER_KINDS] = {40, 85, 68, 43, 81};
const int kObstacleY[RACER_KINDS] = {88, 88, 88, 83, 83};
// The warning arrow over each lane: left, centre, right.
const int kArrowX[3] = {66, 76, 86};
// Where the crash is drawn, by the car's state.
const int kCrashX[7] = {37, 24, 49, 11, 24, 61, 49};

constexpr int ROAD_PICTURES = 6, CAR_PICTURES = 3, EXPLODE_PICTURES = 8, FINISH_PICTURES = 6;
// A crash hands its failure to the game center this many frames on.
constexpr int CRASH_HANDOVER = 21;
// The failure window opens no earlier than this.
constexpr int CRASH_WINDOW_FROM = 7;

// A picture stays for STRIP_TICKS ticks, and the strip starts again after its last one.
int picture(int tick, int pictures) { return tick / STRIP_TICKS % pictures; }
// A picture that runs once and stays on its last.
int oncePicture(int tick, int pictures) { return std::min(tick / STRIP_TICKS, pictures - 1); }
// Turns true only when the last picture has had its full time: six pictures are done at 6 *
// STRIP_TICKS, not when the sixth first appears.
bool onceDone(int tick, int pictures) { return tick >= pictures * STRIP_TICKS; }

}  // namespace

RacerScreen::RacerScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView)
    : MinigameScreen("Screens/Minigames/RacerScreen", kRacerPhases, menu, players, level, story, zoom),
      fixedView(fixedView),
      run{},
      shown{},
      keyLeft(SDLK_LEFT),
      keyRight(SDLK_RIGHT),
      roadTick(0),
      carTick(0),
      explodeTick(0),
      finishLineTick(0),
      finishCarTick(0),
      flagTick(0),
      font(CreateRacerFont()),
      bigFont(CreateRacerBigFont()),
      riderBackground(keyed(PLIB_sprites_minigames_racer_background_png)),
      carLeft(keyed(PLIB_sprites_minigames_racer_idleleft_png)),
      carRight(keyed(PLIB_sprites_minigames_racer_idleright_png)),
      carCenter(keyed(PLIB_sprites_minigames_racer_idlefront_png)),
      carExplode(keyed(PLIB_sprites_minigames_racer_car_explode_8_80x48_png)),
      carFinish(keyed(PLIB_sprites_minigames_racer_car_finish_6_26x30_png)),
      carTurn(keyed(PLIB_sprites_minigames_racer_turnleftright_png)),
      carArrow(keyed(PLIB_sprites_minigames_racer_arrow_png)),
      carBar(keyed(PLIB_sprites_minigames_racer_bar_png)),
      carMini(keyed(PLIB_sprites_minigames_racer_minicar_png)),
      carFlag(keyed(PLIB_sprites_minigames_racer_flag_png)),
      carFlagAnim(keyed(PLIB_sprites_minigames_racer_flag_6_14x11_png)),
      carFinishLine(keyed(PLIB_sprites_minigames_racer_finishline_6_84x32_38_png)),
      carKM(keyed(PLIB_sprites_minigames_racer_kmleft_png)),
      soundStart(LoadSoundEffectLib(&QuillonEPLib, PLIB_sounds_minigames_didero_zoviza_start_sound_wav)),
      soundCrash(LoadSoundEffectLib(&QuillonEPLib, PLIB_sounds_minigames_didero_zoviza_crash_sound_wav)),
      lastPhase(RACER_FADE_IN) {
  for (int k = 0; k < RACER_KINDS; k++) imgObstacle[k].reset(keyed(kObstacleEntry[k]));
  // This has to wait for the derived constructor, because a virtual call to resetGame() from the
  // base constructor would not reach this class.
  ResetPlayer(0);
}

void RacerScreen::resetGame() {
  racerReset(run, level);
  // Copied at once, so that a picture drawn before the next step shows the new race and not the
  // old one.
  shown = run;
  roadTick = carTick = explodeTick = finishLineTick = finishCarTick = flagTick = 0;
  lastPhase = RACER_FADE_IN;
}

void RacerScreen::handlePlay() {
  // A key with no slot in the key table is passed as -1, which keeps it apart from the states that
  // keyState() reports.
  racerSteer(run, findKey(keyLeft) == -1 ? -1 : keyState(keyLeft), findKey(keyRight) == -1 ? -1 : keyState(keyRight));
}

// The Go strip has ended into play: the race starts with the next frame.
void RacerScreen::endGameStep() {
  // The pair matches only when the Go strip has just given way to play. Moving lastPhase on below
  // keeps the music and the start sound from being started a second time.
  if (phase[0] != RACER_PLAY || lastPhase != RACER_GO) return;
  lastPhase = RACER_PLAY;
  startPlay();
}

void RacerScreen::startPlay() {
  SetNextSong("Quillon.eos8", 0, false);
  PlayNextSong();
  PlaySoundEffect(soundStart.get(), 0);
}

void RacerScreen::crash() {
  phase[0] = RACER_CRASH_SCENE;
  frameCount[0] = 0;
  // Channel -1 means all channels. The halt has to come before the crash sound is played, or it
  // would cut that off too.
  Mix_HaltChannel(-1);
  StopMusic();
  PlaySoundEffect(soundCrash.get(), 0);
}

void RacerScreen::stepEndScenes() {
  int& p = phase[0];
  if (p == RACER_CRASH_SCENE) {
    explodeTick++;
    // The equality test hands the failure over only when the count reaches 21. The scene then goes
    // on running until failureCounted() reports that the menu has finished counting.
    if (++frameCount[0] == CRASH_HANDOVER) handOverResult(menuLink(), false, level);
    if (frameCount[0] > CRASH_WINDOW_FROM && failureCounted(menuLink())) openFailureWindow();
  } else if (p == RACER_FINISH_LINE) {
    // Two strips run one after the other: the line's first, then the car's. finishLineTick stops
    // at 6 * STRIP_TICKS, so onceDone() stays true and later frames go to finishCarTick.
    if (!onceDone(finishLineTick, FINISH_PICTURES)) {
      finishLineTick++;
    } else if (++finishCarTick >= FINISH_PICTURES * STRIP_TICKS) {
      p = RACER_FINISH;
      resetStrip(miniFinish);
    }
  }
  // p refers to phase[0], so this test sees a change made just above and the flag misses no tick
  // when the Finish strip takes over.
  if (p == RACER_FINISH_LINE || p == RACER_FINISH) flagTick++;
}

void RacerScreen::stepGame() {
  const int p = phase[0];
  if (p == RACER_PLAY) {
    const RacerOutcome out = racerPlay(run);
    if (out == RACER_CRASH) crash();
    if (out == RACER_GOAL_REACHED) phase[0] = RACER_FINISH_LINE;
  } else {
    stepEndScenes();
  }
  lastPhase = phase[0];
  // Taken after the rules and before the moves below: the picture shows the positions racerPlay()
  // has just judged, while `run` is already one move ahead.
  shown = run;
  // What this picture shows moves on for the next one.
  const int now = phase[0];
  // The phase is read again because a crash or a reached goal may have changed it. On such a frame
  // the road and the traffic stand still.
  if (now == RACER_PLAY) {
    racerMoveTraffic(run);
    roadTick++;
  }
  // These are phases in which drawCar() shows the ordinary car. The pause is left out, so the
  // car's state and its picture hold still there.
  const bool carShown = now == RACER_FADE_IN || now == RACER_READY || now == RACER_GO || now == RACER_PLAY ||
                        (now == RACER_FINISH_LINE && !onceDone(finishLineTick, FINISH_PICTURES));
  if (carShown) {
    racerMoveCar(run);
    carTick++;
  }
}

void RacerScreen::drawTraffic(SDL_Surface* target, int x, int y) {
  for (const RacerObstacle& o : shown.obstacles) {
    // A kind of -1 marks an empty slot and would index the obstacle tables out of range.
    if (o.kind == -1) continue;
    if (o.arrowTime > 0) {
      // Shifts the arrow by one pixel every two counts: arrowTime 4 gives 0, 3 and 2 give 1, and 1
      // gives 0.
      const int bob = o.arrowTime / 2 % 2;
      for (int lane = 0; lane < 3; lane++) {
        // Bit 0 is the left lane, bit 1 the centre and bit 2 the right. A mask of 5 draws arrows
        // at 66 and 86 and leaves the centre free.
        if (o.laneMask & (1 << lane)) DrawImage(target, carArrow.get(), x + kArrowX[lane], y + 76 + bob);
      }
    } else {
      // The obstacle appears only once its warning has run out. Each picture lasts two counts of
      // o.frame.
      DrawStripFrame(target, imgObstacle[o.kind].get(), true, o.frame / 2, kObstacleW[o.kind], kObstacleH[o.kind],
                     x + kObstacleX[o.kind], y + kObstacleY[o.kind]);
    }
  }
}

void RacerScreen::drawCar(SDL_Surface* target, int x, int y) {
  const int p = phase[0];
  if (p == RACER_CRASH_SCENE || p == RACER_FAILED) {
    // The explosion is placed by the state the car crashed in, and its last picture stays up
    // behind the failure window.
    DrawStripFrame(target, carExplode.get(), true, oncePicture(explodeTick, EXPLODE_PICTURES), 80, 48,
                   x + kCrashX[shown.carState], y + 70);
    return;
  }
  // Once the line's strip is done, drawDisplay() draws the car's own finish strip in its place.
  if (p == RACER_FINISH || (p == RACER_FINISH_LINE && onceDone(finishLineTick, FINISH_PICTURES))) return;
  const int carY = y + 102;
  switch (shown.carState) {
    case CAR_LEFT:
      DrawStripFrame(target, carLeft.get(), true, picture(carTick, CAR_PICTURES), 32, 16, x + 38, carY);
      break;
    case CAR_RIGHT:
      DrawStripFrame(target, carRight.get(), true, picture(carTick, CAR_PICTURES), 32, 16, x + 88, carY);
      break;
    case CAR_CENTRE_TO_LEFT:
    case CAR_LEFT_TO_CENTRE:
      // A change of lane uses one still picture halfway between the two places: 51 lies between 38
      // and 64, and 76 on the other side between 64 and 88. Both directions of a change share it.
      DrawStripFrame(target, carTurn.get(), true, 0, 32, 16, x + 51, carY);
      break;
    case CAR_CENTRE_TO_RIGHT:
    case CAR_RIGHT_TO_CENTRE:
      DrawStripFrame(target, carTurn.get(), true, 1, 32, 16, x + 76, carY);
      break;
    default:
      DrawStripFrame(target, carCenter.get(), true, picture(carTick, CAR_PICTURES), 32, 16, x + 64, carY);
      break;
  }
}

void RacerScreen::drawDisplay(SDL_Surface* target, int x, int y) {
  const int p = phase[0];
  const bool finishing = p == RACER_FINISH_LINE || p == RACER_FINISH;
  if (finishing) {
    DrawStripFrame(target, carFinishLine.get(), true, oncePicture(finishLineTick, FINISH_PICTURES), 84, 32, x + 38,
                   y + 88);
    if (p == RACER_FINISH_LINE && onceDone(finishLineTick, FINISH_PICTURES)) {
      DrawStripFrame(target, carFinish.get(), true, oncePicture(finishCarTick, FINISH_PICTURES), 26, 30, x + 68,
                     y + 88);
    }
  }
  DrawImage(target, carBar.get(), x + 144, y + 8);
  // Progress may pass the goal, and the cap keeps the small car on the bar. It climbs from y + 82
  // at the start to y + 5 at the goal.
  const int m = std::min(shown.progress, RACER_GOAL);
  DrawImage(target, carMini.get(), x + 144, y + 82 - m * 77 / RACER_GOAL);
  int whole, hundredths;
  racerDistance(shown.progress, whole, hundredths);
  char text[16];
  std::snprintf(text, sizeof text, "%i", whole);
  DrawStringRightAligned(text, bigFont.get(), x + 144, y + 103, target, nullptr);
  // Hundredths below 10 need the extra zero: 5 is written as ".05" and 42 as ".42".
  std::snprintf(text, sizeof text, hundredths < 10 ? ".0%i" : ".%i", hundredths);
  DrawString(text, font.get(), x + 141, y + 103, target, nullptr);
  DrawImagePart(target, carKM.get(), 0, 0, 12, 6, x + 145, y + 110);
  if (finishing) {
    DrawStripFrame(target, carFlagAnim.get(), true, picture(flagTick, FINISH_PICTURES), 14, 11, x + 140, y + 91);
  } else {
    DrawImage(target, carFlag.get(), x + 140, y + 91);
  }
}

void RacerScreen::drawScene(SDL_Surface* target, int x, int y) {
  // Later layers cover earlier ones, so the player's car lies over the traffic and the display
  // over both. roadTick moves only during play, which keeps the road still in the other phases.
  DrawStripFrame(target, riderBackground.get(), true, picture(roadTick, ROAD_PICTURES), 160, 120, x, y);
  drawTraffic(target, x, y);
  drawCar(target, x, y);
  drawDisplay(target, x, y);
}
