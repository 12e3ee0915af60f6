/*
 * Plays the button game one frame at a time, turning the run's counters into what that frame
 * lights and sounds. The demonstration hands over to the player once the turn has been shown;
 * finishPress then waits for the next press, starts a demonstration one button longer, or wins.
 * Both sides walk the sequence with the same sequenceIndex, so each hand-over between them puts it
 * back to 0. A press belongs in simonPress only while simonTakesPress allows it.
 */
#include "Minigames/SimonSays.h"

#include <cstdlib>

namespace {

const int kSequenceLength[3] = {7, 10, 12};
const int kFirstTurn[3] = {3, 5, 6};
// The pause before every turn after the first.
constexpr int TURN_PAUSE = 20;
// A correct press: its tone and flash come at frame 16, it is done at 24.
constexpr int PRESS_FLASH = 16;
constexpr int PRESS_DONE = 24;
// A wrong press shows the cross from this frame.
constexpr int CROSS_FROM = 16;

SimonFrame quietFrame() { return SimonFrame{-1, false, -1, false, -1, false}; }

// The sign of frameCount picks the stage: below 0 the pause before a turn, at 0 the shine, above 0
// the button staying lit.
void demonstrate(SimonSaysRun& run, int& phase, SimonFrame& f) {
  if (run.frameCount < 0) {
    run.frameCount++;
    return;
  }
  if (run.frameCount == 0) {
    const int b = run.sequence[run.sequenceIndex];
    if (run.shineTick == -1) f.sound = b;
    run.shownButton = b;
    run.shineTick++;
    if (run.shineTick == SIMON_SHINE_TICKS) {
      run.shineTick = -1;
      run.frameCount = run.showDelay;
      f.lit = b;
    } else {
      f.shine = true;
      // The button lights under the shine's last pictures.
      if (run.shineTick > 8) f.lit = b;
    }
    return;
  }
  run.frameCount--;
  // The lit button comes from shownButton because the index moves on at count 1, one frame before
  // the old button's last lit frame.
  f.lit = run.shownButton;
  if (run.frameCount == 1 && ++run.sequenceIndex == run.turnLength) {
    run.sequenceIndex = 0;
    phase = SIMON_PLAY;
  }
}

void finishPress(SimonSaysRun& run, int& phase, SimonFrame& f) {
  const int b = run.sequence[run.sequenceIndex];
  const int n = ++run.frameCount;
  if (n == PRESS_FLASH || n == PRESS_FLASH + 2) f.flash = b;
  if (n == PRESS_FLASH) f.sound = b;
  // Lit at 17 and from 19 to 23, between and after the flashes at 16 and 18, so the button
  // flickers before it settles.
  if (n == PRESS_FLASH + 1 || (n > PRESS_FLASH + 2 && n < PRESS_DONE)) f.lit = b;
  if (n < PRESS_DONE) return;
  run.frameCount = 0;
  run.pressCorrect = -1;
  if (++run.sequenceIndex < run.turnLength) return;
  run.sequenceIndex = 0;
  // On Easy the turns run 3, 4, 5, 6 and 7 buttons long; finishing the one of 7 wins.
  if (run.turnLength == run.sequenceLength) {
    phase = SIMON_WIN;
    return;
  }
  run.turnLength++;
  run.frameCount = -TURN_PAUSE;
  phase = SIMON_DEMONSTRATION;
}

}  // namespace

void simonReset(SimonSaysRun& run, int level) {
  run.level = level;
  run.sequenceLength = kSequenceLength[level];
  run.turnLength = kFirstTurn[level];
  run.sequenceIndex = 0;
  run.showDelay = 10;
  run.frameCount = 0;
  run.pressCorrect = -1;
  run.pressedButton = SIMON_IDLE;
  run.shownButton = 0;
  run.wrongButton = -1;
  run.shineTick = -1;
  for (int i = 0; i < SIMON_MAX_SEQUENCE; i++) run.sequence[i] = i < run.sequenceLength ? std::rand() % SIMON_BUTTONS : 0;
}

// A press that is still finishing holds the next one back, so every press is judged
// against the button it answers.
bool simonTakesPress(const SimonSaysRun& run) { return run.pressedButton == SIMON_IDLE && run.pressCorrect != 1; }

void simonPress(SimonSaysRun& run, int& phase, int button) {
  run.pressedButton = button;
  if (button == run.sequence[run.sequenceIndex]) {
    run.pressCorrect = 1;
    return;
  }
  run.pressCorrect = 0;
  run.wrongButton = button;
  // The count restarts so that the cross comes 16 frames after the wrong press, whatever the count
  // stood at.
  run.frameCount = 0;
  phase = SIMON_WRONG;
}

SimonFrame simonStep(SimonSaysRun& run, int& phase) {
  SimonFrame f = quietFrame();
  if (phase == SIMON_DEMONSTRATION) {
    demonstrate(run, phase, f);
  } else if (phase == SIMON_PLAY && run.pressCorrect == 1) {
    finishPress(run, phase, f);
  } else if (phase == SIMON_WRONG) {
    const int n = ++run.frameCount;
    f.cross = n >= CROSS_FROM;
    f.cancel = n == CROSS_FROM;
  }
  return f;
}

// A failure takes two finished animations: the first after a wrong press switches to
// SIMON_FAILING, the second returns true. After a correct press the figure goes idle, which
// simonTakesPress waits for along with the end of finishPress.
bool simonFigureDone(SimonSaysRun& run, int phase) {
  if (run.pressedButton == SIMON_FAILING) return true;
  if (run.pressedButton == SIMON_IDLE) return false;
  run.pressedButton = phase == SIMON_WRONG ? SIMON_FAILING : SIMON_IDLE;
  return false;
}
