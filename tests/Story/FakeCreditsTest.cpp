// The fake ending's counts: the roll, "The End", the dialogue's opening and its sprites,
// and the close; and the shapes of the compiled cut scripts in both languages.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CutScripts.h"
#include "Story/FakeCredits.h"

namespace {

// The show, look and box live on between frames, so a test can jump ahead by setting the phase and
// the frame count before it runs the next frame. The dialogue's state is in cutDialog_ globals
// shared by the tests, which is why the constructor resets them first.
struct CreditsRun {
  CutShow show = newCutShow(3);
  FakeCreditsLook look;
  CutDialogBox box;
  int actions = 0;

  CreditsRun() {
    resetCutDialog();
    show.phase = CUT_ROLL;
  }
  // One frame as the screen runs it, with no line ever typed out.
  void frame(int rollHeight, const StoryCutSceneAction* script, bool onTop = true) {
    // Assigned here and or-ed below, so actions holds what the latest frame asked for and nothing
    // from earlier ones.
    actions = fakeCreditsPrepare(show, look, box, onTop);
    actions |= fakeCreditsStep(show, look, box, rollHeight, script);
  }
  // Runs frames until the phase changes and counts the frame that changes it. If the phase never
  // changes, the cap ends the loop and the caller's comparison fails instead of hanging.
  int framesInPhase(int rollHeight, const StoryCutSceneAction* script) {
    const int phase = show.phase;
    int n = 0;
    while (show.phase == phase && n < 5000) {
      frame(rollHeight, script);
      n++;
    }
    return n;
  }
};

TEST(FakeCredits, TheRollAndTheEndLastTheirFrames) {
  CreditsRun run;
  // A roll height of 33 gives 2 * (250 + 33) = 566 frames, two for each unit of height.
  EXPECT_EQ(run.framesInPhase(33, CUT_Dialog_4), 2 * (250 + 33));
  // These are the actions of the frame that left the roll. The exact comparison also shows that it
  // asked for nothing besides the load.
  EXPECT_EQ(run.actions, CUT_LOAD);
  EXPECT_EQ(run.framesInPhase(33, CUT_Dialog_4), CUT_THE_END_FRAMES);
  EXPECT_EQ(run.show.phase, CUT_DIALOGUE);
  EXPECT_EQ(run.box.script, CUT_Dialog_4);
}

TEST(FakeCredits, TheBoxOpensOnThe81stFrameAfterTheResumeOnThe70th) {
  CreditsRun run;
  run.show.phase = CUT_THE_END;
  // One frame short of the end, so the single frame below crosses into the dialogue and the loop's
  // f counts from the first frame after it.
  run.show.frameCount = CUT_THE_END_FRAMES - 1;
  run.frame(0, CUT_Dialog_4);
  ASSERT_EQ(run.show.phase, CUT_DIALOGUE);
  int resumedAt = -1, shownAt = -1;
  for (int f = 1; f <= 90; f++) {
    run.frame(0, CUT_Dialog_4);
    // The -1 marks "not seen yet", so the first frame is kept and later ones do not overwrite it.
    if (run.box.dialogRunning && resumedAt < 0) resumedAt = f;
    if (run.look.dialogueShown && shownAt < 0) shownAt = f;
    if (f == 59 || f == 60) {
      EXPECT_EQ(cutDialog_state, f - 59) << "the first state comes as the count reaches 60";
    }
  }
  EXPECT_EQ(resumedAt, 70);
  EXPECT_EQ(shownAt, 81);
  EXPECT_EQ(run.show.frameCount, CUT_DIALOGUE_OPENS);
  EXPECT_TRUE(run.box.lineShown) << "the first line is on screen";
  EXPECT_EQ(cutDialog_currentAction, 0);
}

TEST(FakeCredits, SpriteTwoStaysOpaqueUnderThreeAndTheCloseComesOnlyOnTop) {
  CreditsRun run;
  run.show.phase = CUT_DIALOGUE;
  run.show.frameCount = CUT_DIALOGUE_OPENS;
  // With no line in it, the script reaches its end without any text having to be typed out.
  const StoryCutSceneAction script[] = {{CUT_OP_STATE, nullptr, nullptr, 2}, {CUT_OP_END, nullptr, nullptr, 0}};
  cutDialogStart(run.box, script);
  cutDialog_state = 1;
  // The alphas count from zero: [1] is sprite two and [2] is sprite three. Sprite two is set
  // opaque by hand, as though its own fade were over.
  run.look.spriteAlpha[1] = 255;
  run.frame(0, script);  // the resume of state 1, then the box runs the state step
  run.frame(0, script);
  ASSERT_EQ(cutDialog_state, 2);
  // Twelve frames under another screen: sprite three still fades in and the script still finishes,
  // but the close is held back.
  for (int i = 0; i < 12; i++) run.frame(0, script, false);
  EXPECT_EQ(run.look.spriteAlpha[1], 255);
  EXPECT_EQ(run.look.spriteAlpha[2], 255);
  EXPECT_EQ(fakeCreditsPicture(2).under, 2);
  EXPECT_TRUE(cutDialog_finishedScript);
  EXPECT_EQ(run.actions & CUT_CLOSE, 0) << "not while another screen is on top";
  // Nothing but onTop differs from the frames before, so the close asked for here depends on it.
  run.frame(0, script, true);
  EXPECT_NE(run.actions & CUT_CLOSE, 0);
}

// The shape of a script: its steps, its lines and each step that is not a line.
struct Shape {
  const StoryCutSceneAction* script;
  size_t steps;
  int lines;
  // Keyed by the step's index from zero, with its op and param as the value. A step missing here
  // must be a line.
  std::map<int, std::pair<unsigned, unsigned>> controls;
};

TEST(CutScripts, EveryScriptKeepsTheShapeItsShowNeeds) {
  const Shape shapes[] = {
      {CUT_Dialog_4, std::size(CUT_Dialog_4), 18, {{2, {1, 2}}, {12, {1, 3}}, {18, {1, 4}}, {20, {1, 5}}, {22, {2, 0}}}},
      {CUT_Dialog_4_JPN, std::size(CUT_Dialog_4_JPN), 22,
       {{3, {1, 2}}, {16, {1, 3}}, {22, {1, 4}}, {24, {1, 5}}, {26, {2, 0}}}},
  };
  // The lines plus the five control steps: 18 + 5 = 23 and 22 + 5 = 27.
  const size_t counts[] = {23, 27};
  for (size_t k = 0; k < std::size(shapes); k++) {
    const Shape& s = shapes[k];
    ASSERT_EQ(s.steps, counts[k]);
    int lines = 0;
    for (size_t i = 0; i < s.steps; i++) {
      const StoryCutSceneAction& a = s.script[i];
      const auto control = s.controls.find(static_cast<int>(i));
      if (control == s.controls.end()) {
        // This has to stop the test, not just note a failure: the next line builds a string from
        // speaker, which is undefined for the null pointer a control step may carry.
        ASSERT_EQ(a.op, CUT_OP_LINE) << k << ' ' << i;
        const std::string speaker = a.speaker;
        EXPECT_TRUE(speaker == "VAZ" || speaker == "KEPH" || speaker == "ILVO") << speaker;
        EXPECT_TRUE(a.param == 100 || a.param == 150 || a.param == 200) << a.param;
        EXPECT_EQ(a.text[0] == 0x01, k == 1) << "Japanese lines, and only they, start with the marker";
        lines++;
      } else {
        EXPECT_EQ(std::make_pair(a.op, a.param), control->second) << k << ' ' << i;
      }
    }
    EXPECT_EQ(lines, s.lines);
  }
}

}  // namespace
