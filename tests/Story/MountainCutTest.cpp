// The mountain cut's counts: the view, the painting and the new scenery, keys that change
// nothing during them, and the hand-over to the closing page at the script's end.
#include <gtest/gtest.h>

#include "Story/MountainCut.h"

namespace {

const StoryCutSceneAction SCRIPT[] = {{CUT_OP_LINE, "VAZ", "A", 100},
                                      {CUT_OP_STATE, nullptr, nullptr, 2},
                                      {CUT_OP_LINE, "ILVO", "B", 100},
                                      {CUT_OP_END, nullptr, nullptr, 0}};

struct MountainRun {
  CutShow show = newCutShow(4);
  MountainLook look;
  CutDialogBox box;

  MountainRun() {
    resetCutDialog();
    show.phase = CUT_MOVIE;
    cutDialogStart(box, SCRIPT);
  }
  // A frame as the screen runs it; a line is typed in its first frame.
  void frame(bool keyHeld = false) {
    if (keyHeld) cutDialogCutHold(box, box.lineShown);
    mountainPrepare(show, look, box);
    if (look.dialogueShown) cutDialogHoldFrame(box);
  }
  int framesInState(int state, bool keyHeld = false) {
    int n = 0;
    while (cutDialog_state == state && show.phase == CUT_MOVIE && n < 2000) {
      frame(keyHeld);
      n++;
    }
    return n;
  }
};

TEST(MountainCut, TheViewThePaintingAndTheNewSceneryLastTheirFrames) {
  for (bool keyHeld : {false, true}) {
    MountainRun run;
    EXPECT_EQ(run.framesInState(0, keyHeld), MOUNTAIN_VIEW_FRAMES);
    EXPECT_TRUE(run.box.dialogRunning);
    EXPECT_EQ(run.framesInState(1, keyHeld), keyHeld ? 3 : 101);
    int painting = 0, n = 0;
    while (cutDialog_state == 2 && n++ < 500) {
      run.frame(keyHeld);
      painting += run.look.paintFrame >= 0;
    }
    EXPECT_EQ(n, 11 + MOUNTAIN_PAINT_FRAMES) << keyHeld;
    EXPECT_EQ(painting, MOUNTAIN_PAINT_FRAMES);
    EXPECT_EQ(run.framesInState(3, keyHeld), 72);
    EXPECT_EQ(cutDialog_currentAction, 2) << "resumed past the state step";
    run.framesInState(4, keyHeld);
    EXPECT_EQ(run.show.phase, CUT_FLASH);
    EXPECT_EQ(run.show.frameCount, 0);
  }
}

TEST(MountainCut, TheViewTiltsFromItsFirstLayoutToItsResting) {
  const MountainLayout first = mountainLayout(0), middle = mountainLayout(90), rest = mountainLayout(120);
  EXPECT_EQ(first.sceneryY, 62);
  EXPECT_EQ(first.mountainY, 114);
  EXPECT_EQ(middle.sceneryY, 57);
  EXPECT_EQ(middle.vazY, 90 + 37 * 30 / 60);
  EXPECT_EQ(mountainLayout(119).sceneryY, 62 - 59 / 6);
  EXPECT_EQ(rest.sceneryY, 52);
  EXPECT_EQ(rest.mountainY, 151);
  EXPECT_EQ(rest.ilvoY, 125);
}

}  // namespace
