// "Don't Question Mark": Q. Mark shows a growing run of his four buttons one turn at a
// time and the player repeats each turn. Each turn shows the buttons of the last one
// and one more; repeating the longest turn wins, one wrong button fails the run.
//
// The run's frame: the demonstration lights one button after another (a shine, then the
// button stays lit), the player's presses each finish with a flash, a wrong one shows
// a cross on the button pressed. The screen advances Q. Mark's animations and tells the
// rules when one of them is done.
#pragma once

constexpr int SIMON_BUTTONS = 4;
constexpr int SIMON_MAX_SEQUENCE = 32;
// No button: Q. Mark stands idle. SIMON_FAILING: he plays his failure.
constexpr int SIMON_IDLE = -1;
constexpr int SIMON_FAILING = 4;

// The phases of a run.
enum SimonPhase {
  SIMON_FADE_IN = 0,
  SIMON_READY = 2,
  SIMON_GO = 3,
  SIMON_DEMONSTRATION = 4,
  SIMON_PLAY = 5,
  SIMON_WRONG = 6,
  SIMON_WIN = 8,
  SIMON_QUIT_FADE = 10,
  SIMON_PAUSE = 11,
  SIMON_FAIL_WINDOW = 12,
};

// Frames of the button shine: 10 pictures of 2 frames.
constexpr int SIMON_SHINE_TICKS = 19;

struct SimonSaysRun {
  int level;
  int sequence[SIMON_MAX_SEQUENCE];
  int sequenceLength;
  int turnLength;
  int sequenceIndex;
  int showDelay;
  int frameCount;
  // 1 while a correct press finishes, 0 after a wrong one, -1 otherwise.
  int pressCorrect;
  int pressedButton;
  int shownButton;
  // The button of the wrong press, where the cross goes.
  int wrongButton;
  // Frames the current shine has run; -1 before it starts.
  int shineTick;
};

// What a frame of the run shows and sounds (the buttons are 0 Y, 1 X, 2 A, 3 B).
struct SimonFrame {
  int lit;         // the button drawn lit, or -1
  bool shine;      // the shine plays over the shown button (picture shineTick / 2)
  int flash;       // the button under the press flash, or -1
  bool cross;      // the cross over the wrongly pressed button
  int sound;       // the button whose tone plays, or -1
  bool cancel;     // the wrong press's sound
};

// A new run at `level` (0 Easy, 1 Normal, 2 Hard): a fresh random sequence (rand()).
void simonReset(SimonSaysRun& run, int level);
// Whether Q. Mark takes a press now: idle, with the last press finished.
bool simonTakesPress(const SimonSaysRun& run);
// The player presses `button` in the play phase; a wrong one moves `phase` on.
void simonPress(SimonSaysRun& run, int& phase, int button);
// One frame of the demonstration, the presses and the wrong press.
SimonFrame simonStep(SimonSaysRun& run, int& phase);
// Q. Mark's current animation has run out: he stands again, or starts failing after a
// wrong press. True when his failure is over and the failure is to be handed over.
bool simonFigureDone(SimonSaysRun& run, int phase);
