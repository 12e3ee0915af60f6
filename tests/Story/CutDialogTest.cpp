// The cut scenes' dialogue interpreter and box: counting a text's lines, a line's hold
// from the end of its typing, a held key, control steps and the end, and the steps a
// script must not be able to hang on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Story/CutDialog.h"

namespace {

struct CountCase {
  const char* name;
  std::string text;
  bool japanese;
  int lines;
};

TEST(CountLines, CountsBreaksInEitherLanguage) {
  const std::string a = "\xE3\x81\x82";  // one 3-byte unit
  const CountCase cases[] = {
      {"English", "ONE\nTWO\nTHREE", false, 3},
      {"empty", "", false, 1},
      {"Japanese", "\x01" + a + "\n\n\n" + a + "\n\n\n" + a, true, 3},
      // an LF byte inside another unit is no break
      {"Japanese, LF inside a unit", "\x01" + a + std::string("\xE3\n\x82", 3) + a, true, 1},
      {"the marker alone", "\x01", true, 1},
      // a zero byte inside a unit ends the text there: nothing is read past it
      {"zero inside a unit", std::string("\x01\n\n\n\n\0\n", 7), true, 2},
      // an English reading of the same bytes counts every LF
      {"marker read as English", "\x01\n\n\n", false, 4},
  };
  for (const CountCase& c : cases) EXPECT_EQ(CountLines(c.text.c_str(), c.japanese), c.lines) << c.name;
}

const StoryCutSceneAction LINE_A = {CUT_OP_LINE, "VAZ", "AB", 100};
const StoryCutSceneAction LINE_B = {CUT_OP_LINE, "ILVO", "CDE", 150};
const StoryCutSceneAction STATE_2 = {CUT_OP_STATE, nullptr, nullptr, 2};
const StoryCutSceneAction END = {CUT_OP_END, nullptr, nullptr, 0};

// Drives the box as the screen does, with a line typed one letter a frame: what was on
// screen in each frame ("" for nothing), until `frames` have run.
struct BoxRun {
  CutDialogBox box;
  int typed = 0;
  std::vector<std::string> shown;

  explicit BoxRun(const StoryCutSceneAction* script) {
    resetCutDialog();
    cutDialogStart(box, script);
    cutDialogResume(box, false);
  }

  void frame(bool keyHeld) {
    const bool typedOut = box.lineShown && typed >= static_cast<int>(std::string(cutDialogStep(box).text).size());
    if (keyHeld) cutDialogCutHold(box, typedOut);
    if (cutDialogBeginFrame(box)) typed = 0;
    if (!box.lineShown) {
      shown.push_back("");
      return;
    }
    const std::string text = cutDialogStep(box).text;
    if (typed < static_cast<int>(text.size())) typed++;
    shown.push_back(text);
    if (typed >= static_cast<int>(text.size())) cutDialogHoldFrame(box);
  }
};

int framesShowing(const std::vector<std::string>& shown, const std::string& text) {
  int n = 0;
  for (const std::string& s : shown) n += s == text;
  return n;
}

TEST(CutDialog, LineHoldsItsFramesFromTheEndOfTyping) {
  const StoryCutSceneAction script[] = {LINE_A, LINE_B, END};
  BoxRun run(script);
  for (int i = 0; i < 400; i++) run.frame(false);
  // typed in 2 frames, the last of which is the first of the hold
  EXPECT_EQ(framesShowing(run.shown, "AB"), 1 + 100);
  EXPECT_EQ(framesShowing(run.shown, "CDE"), 2 + 150);
  // the next line starts in the frame after the last one
  EXPECT_EQ(run.shown[101], "CDE");
  EXPECT_TRUE(cutDialog_finishedScript);
}

TEST(CutDialog, HeldKeyKeepsEachTypedLineTwoFrames) {
  const StoryCutSceneAction script[] = {LINE_A, LINE_B, END};
  BoxRun run(script);
  for (int i = 0; i < 20; i++) run.frame(true);
  // typing (2 and 3 letters), then the frame typing ends and the next
  const std::vector<std::string> expected = {"AB", "AB", "AB", "CDE", "CDE", "CDE", "CDE", ""};
  EXPECT_EQ(std::vector<std::string>(run.shown.begin(), run.shown.begin() + 8), expected);
}

TEST(CutDialog, ControlStepRunsInTheFrameAfterItsLineAndPausesTheBox) {
  const StoryCutSceneAction script[] = {LINE_A, STATE_2, LINE_B, END};
  BoxRun run(script);
  for (int i = 0; i < 102; i++) run.frame(false);
  EXPECT_EQ(run.shown[100], "AB");
  EXPECT_EQ(run.shown[101], "");
  EXPECT_EQ(cutDialog_state, 2);
  EXPECT_FALSE(run.box.dialogRunning);
  EXPECT_EQ(cutDialog_currentAction, 1);
  for (int i = 0; i < 5; i++) run.frame(false);
  EXPECT_EQ(run.shown.back(), "") << "paused until the show resumes it";
  // a second resume before another step has run does nothing
  EXPECT_TRUE(cutDialogResume(run.box, true));
  EXPECT_FALSE(cutDialogResume(run.box, true));
  run.frame(false);
  EXPECT_EQ(run.shown.back(), "CDE");
  EXPECT_EQ(cutDialog_currentAction, 2);
}

TEST(CutDialog, NothingShowsAfterTheEnd) {
  const StoryCutSceneAction script[] = {LINE_A, END};
  BoxRun run(script);
  for (int i = 0; i < 110; i++) run.frame(true);
  EXPECT_TRUE(cutDialog_finishedScript);
  EXPECT_FALSE(run.box.lineShown);
  EXPECT_EQ(run.shown.back(), "");
  EXPECT_FALSE(cutDialogBeginFrame(run.box));
}

TEST(CutDialog, UnknownStepEndsTheScriptAndHoldZeroEnds) {
  const StoryCutSceneAction unknown[] = {{7, nullptr, nullptr, 0}, LINE_A, END};
  BoxRun bad(unknown);
  bad.frame(false);
  EXPECT_TRUE(cutDialog_finishedScript);
  EXPECT_EQ(bad.shown.back(), "");

  const StoryCutSceneAction noHold[] = {{CUT_OP_LINE, "VAZ", "A", 0}, LINE_B, END};
  BoxRun zero(noHold);
  for (int i = 0; i < 3; i++) zero.frame(false);
  EXPECT_EQ(zero.shown, (std::vector<std::string>{"A", "CDE", "CDE"}));
}

TEST(CutDialog, SlideStepsAskForTheirSlide) {
  const StoryCutSceneAction script[] = {{CUT_OP_SLIDE_FADE, nullptr, nullptr, 5}, {CUT_OP_SLIDE, nullptr, nullptr, 6}, END};
  BoxRun run(script);
  run.frame(false);
  EXPECT_EQ(curDialog_EndingState, 5);
  EXPECT_TRUE(curDialog_EndingFade);
  cutDialogResume(run.box, true);
  run.frame(false);
  EXPECT_EQ(curDialog_EndingState, 6);
  EXPECT_FALSE(curDialog_EndingFade);
}

}  // namespace
