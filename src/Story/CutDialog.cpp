/*
 * Runs a dialogue script one step at a time and keeps the box's flags in line with it.
 * cutDialogBeginFrame executes the step at the current index; the index then moves on in
 * cutDialogHoldFrame for a line, or in cutDialogResume for a control step. An end step leaves the
 * index where it is and blocks further steps through cutDialog_finishedScript.
 */
#include "Story/CutDialog.h"

#include <cstdio>

int cutDialog_currentAction = 0;
int cutDialog_delay = 0;
bool cutDialog_finishedScript = false;
bool cutDialog_finishedAction = false;
int cutDialog_state = 0;
// -1 means that no slide is asked for. InitCutSceneScript leaves a pending request alone;
// resetCutDialog clears it.
int curDialog_EndingState = -1;
bool curDialog_EndingFade = false;

void InitCutSceneScript() {
  cutDialog_delay = 0;
  cutDialog_currentAction = 0;
  cutDialog_finishedAction = false;
  cutDialog_finishedScript = false;
  cutDialog_state = 0;
}

void ProcessCutSceneAction(const StoryCutSceneAction* script) {
  cutDialog_finishedAction = true;
  if (cutDialog_finishedScript || script == nullptr) return;
  const StoryCutSceneAction& step = script[cutDialog_currentAction];
  switch (step.op) {
    case CUT_OP_LINE:
      cutDialog_delay = static_cast<int>(step.param);
      break;
    case CUT_OP_STATE:
      cutDialog_state = static_cast<int>(step.param);
      break;
    case CUT_OP_END:
      cutDialog_finishedScript = true;
      return;
    case CUT_OP_SLIDE_FADE:
    case CUT_OP_SLIDE:
      curDialog_EndingFade = step.op == CUT_OP_SLIDE_FADE;
      curDialog_EndingState = static_cast<int>(step.param);
      break;
    default:
      std::printf("cut scene script: unknown step %u at %d, script ended\n", step.op, cutDialog_currentAction);
      std::fflush(stdout);
      cutDialog_finishedScript = true;
      return;
  }
  cutDialog_finishedAction = false;
}

int CountLines(const char* text, bool japanese) {
  int lines = 1;
  if (text == nullptr) return lines;
  if (japanese && text[0] == 0x01) {
    // Units start after the 0x01 marker. The three tests run in order and stop at the first zero,
    // so a cut-off last unit is never read past its terminator.
    for (const char* p = text + 1; p[0] != 0 && p[1] != 0 && p[2] != 0; p += 3)
      if (p[0] == '\n') lines++;
    return lines;
  }
  for (const char* p = text; *p != 0; p++)
    if (*p == '\n') lines++;
  return lines;
}

const StoryCutSceneAction& cutDialogStep(const CutDialogBox& box) { return box.script[cutDialog_currentAction]; }

bool cutDialogBeginFrame(CutDialogBox& box) {
  if (cutDialog_finishedScript || box.lineShown || !box.dialogRunning || box.script == nullptr) return false;
  ProcessCutSceneAction(box.script);
  box.dialogStepTaken = true;
  if (cutDialog_finishedScript) return false;
  const unsigned op = cutDialogStep(box).op;
  if (op == CUT_OP_LINE) {
    box.lineShown = true;
    return true;
  }
  box.dialogRunning = false;
  return false;
}

// With a hold of 3 the count goes to 2, 1 and 0, and the third call removes the line.
bool cutDialogHoldFrame(CutDialogBox& box) {
  if (!box.lineShown) return false;
  // A hold of 0 frames ends at once instead of counting down past zero.
  if (--cutDialog_delay > 0) return false;
  cutDialog_currentAction++;
  box.lineShown = false;
  return true;
}

void cutDialogCutHold(CutDialogBox& box, bool typed) {
  // Leaving 1 rather than 0 lets the next cutDialogHoldFrame end the line by its usual path, which
  // also moves the index.
  if (box.lineShown && typed && cutDialog_delay > 1) cutDialog_delay = 1;
}

bool cutDialogResume(CutDialogBox& box, bool pastStep) {
  if (box.dialogRunning || !box.dialogStepTaken) return false;
  box.dialogRunning = true;
  box.dialogStepTaken = false;
  if (pastStep) cutDialog_currentAction++;
  return true;
}

// The running and step-taken flags keep their values, so a caller reusing a paused box must set
// them itself.
void cutDialogStart(CutDialogBox& box, const StoryCutSceneAction* script) {
  InitCutSceneScript();
  box.script = script;
  box.lineShown = false;
}

void resetCutDialog() {
  InitCutSceneScript();
  curDialog_EndingState = -1;
  curDialog_EndingFade = false;
}
