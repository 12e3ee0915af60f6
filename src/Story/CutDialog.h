// The cut scenes' dialogues: a script is an array of steps run one at a time by a small
// interpreter whose state lives in globals (only one dialogue runs at a time), and the
// dialogue box's rules over it: a line is typed, held for its step's frames counted from
// the end of its typing, then removed, and the next step runs in the next frame. Control
// steps pause the box until the show's drawing routine resumes it.
#pragma once

enum CutOp : unsigned {
  CUT_OP_LINE = 0,
  CUT_OP_STATE = 1,
  CUT_OP_END = 2,
  CUT_OP_SLIDE_FADE = 3,
  CUT_OP_SLIDE = 4,
};

struct StoryCutSceneAction {
  unsigned op;
  const char* speaker;  // lines only
  const char* text;     // lines only
  unsigned param;       // hold frames, scene state or slide number; 0 for the end
};

extern int cutDialog_currentAction;
extern int cutDialog_delay;
extern bool cutDialog_finishedScript;
extern bool cutDialog_finishedAction;
extern int cutDialog_state;
extern int curDialog_EndingState;
extern bool curDialog_EndingFade;

void InitCutSceneScript();
// Runs the current step once; never moves the index. A step of an unknown kind ends the
// script with a diagnostic rather than spinning on it.
void ProcessCutSceneAction(const StoryCutSceneAction* script);

// Lines of a text: 1 + its line breaks. With `japanese` and a text that begins with 0x01,
// the text is read in 3-byte units and a unit of three LF bytes is one break. Counting
// stops at any zero byte, even inside a unit.
int CountLines(const char* text, bool japanese);

// The dialogue box's own flags beside the interpreter's globals.
struct CutDialogBox {
  const StoryCutSceneAction* script = nullptr;
  bool dialogRunning = false;   // the box may execute steps
  bool dialogStepTaken = true;  // a step has run since the last resume
  bool lineShown = false;       // a line is on screen
};

// The current step of the box's script.
const StoryCutSceneAction& cutDialogStep(const CutDialogBox& box);
// The start of the box's frame: with no line on screen and the box running, runs the next
// step; a line step puts its line on screen (true: the caller starts typing it), a control
// step pauses the box.
bool cutDialogBeginFrame(CutDialogBox& box);
// After the line's frame, once its typing has ended: one frame of its hold; true when the
// hold is over and the line leaves the screen (the index moves past it).
bool cutDialogHoldFrame(CutDialogBox& box);
// A key while a typed line holds: it ends in this frame's draw step.
void cutDialogCutHold(CutDialogBox& box, bool typed);
// The drawing routine's hand-back after a control step; with `pastStep` the index moves
// past it. Does nothing until the box has executed a step since the last resume.
bool cutDialogResume(CutDialogBox& box, bool pastStep);
// Starts a script from its first step.
void cutDialogStart(CutDialogBox& box, const StoryCutSceneAction* script);

// The interpreter's globals as at the start of the program.
void resetCutDialog();
