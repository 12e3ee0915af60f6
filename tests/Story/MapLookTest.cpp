/*
 * Steps the map's moving parts one frame per call and compares the frames, offsets and alphas they
 * pass through: the waiting heroine, rank letters, opening cells, the stage bubble, the quit
 * window, labels, teleporting and entering a stage. The state that lasts between frames is in a
 * MapLook, which the step functions change and small query functions turn into what is drawn. A
 * MapWalk supplies the position and the grids, and FakeStages answers for the stage table and
 * progress. Because the counters carry over, the order and number of calls inside a test are part
 * of what it checks.
 */
#include "Story/MapLook.h"

#include <gtest/gtest.h>

#include <vector>

#include "Story/MapFixture.h"
#include "Story/MapResults.h"
#include "Story/StoryStages.h"

namespace {

using qln_test::FakeStages;
using qln_test::gridsFromRows;

TEST(MapLook, IdleAnimationRunsItsTableAndRepeatsItsEnd) {
  struct Case {
    int t, frame;
  };
  for (Case c : {Case{0, 0}, Case{5, 1}, Case{6, 2}, Case{35, 2}, Case{36, 3}, Case{41, 4}, Case{72, 8},
                 Case{95, 15}, Case{96, 15}, Case{126, 16}, Case{146, 22}, Case{147, 22}, Case{177, 22}}) {
    EXPECT_EQ(idleFrame(c.t), c.frame) << c.t;
  }
  // Standing on top: 90 frames still, then the animation; after t 177 it runs from 129.
  MapLook look;
  MapWalk w;
  std::vector<int> frames;
  for (int i = 0; i < 90 + 177; i++) {
    standingStep(look, w, 0, true, 0);
    if (i < 89) {
      EXPECT_EQ(look.heroSprite, HERO_STANDING);
    }
    frames.push_back(look.heroFrame);
  }
  EXPECT_EQ(look.heroSprite, HERO_WAITING);
  // The 267th call brings the count to 90 + 177, where it is put back to 90 + 129 = 219. The
  // animation's last 48 frames therefore repeat, without the 90 still ones.
  EXPECT_EQ(look.idleCounter, 90 + 129);
  EXPECT_EQ(frames.back(), idleFrame(129));
  // The opened paths faded while she waited, not below 75; they come back afterwards.
  EXPECT_EQ(look.alterAlpha, 75);
  look.idleCounter = 0;
  // One call gives back 10 of the alpha, from 75 to 85.
  raiseAlterAlpha(look);
  EXPECT_EQ(look.alterAlpha, 85);

  // Under another screen, or in the car, the idle time does not count.
  MapLook covered;
  standingStep(covered, w, 0, false, 0);
  EXPECT_EQ(covered.idleCounter, 0);
  w.carHeld = true;
  standingStep(covered, w, 0, true, 4);
  EXPECT_EQ(covered.heroSprite, HERO_CAR_FRONT);
  EXPECT_EQ(covered.heroFrame, 1);
  EXPECT_EQ(covered.idleCounter, 0);
}

TEST(MapLook, RankLettersBounceOnceAndFadeOverFiveFrames) {
  MapLook look;
  EXPECT_TRUE(toggleRankLetters(look));
  std::vector<int> offsets;
  for (int i = 0; i < 14; i++) {
    rankLettersStep(look);
    offsets.push_back(look.rankLettersOffset);
    EXPECT_EQ(look.rankLettersAlpha, 255);
  }
  // Three bounces, each lower than the last: up 3, up 2, up 1, and then at rest.
  EXPECT_EQ(offsets, (std::vector<int>{0, -1, -2, -3, -2, -1, 0, -1, -2, -1, 0, -1, 0, 0}));
  // Hidden only once the bounce is over; then five fading frames.
  EXPECT_FALSE(toggleRankLetters(look));
  EXPECT_TRUE(rankLettersVisible(look));
  std::vector<int> alphas;
  // The step that reaches 0 is recorded before the loop sees the letters gone, so the list ends in
  // 0. Each step takes 255 / 5 = 51.
  while (rankLettersVisible(look)) {
    rankLettersStep(look);
    alphas.push_back(look.rankLettersAlpha);
  }
  EXPECT_EQ(alphas, (std::vector<int>{204, 153, 102, 51, 0}));
  MapLook midBounce;
  toggleRankLetters(midBounce);
  rankLettersStep(midBounce);
  // False is also the answer to a press that does hide the letters, so the next line has to look
  // at rankLettersShown to tell that this one was refused.
  EXPECT_FALSE(toggleRankLetters(midBounce));
  EXPECT_TRUE(midBounce.rankLettersShown);
}

TEST(MapLook, RevealOfOpeningCells) {
  struct Case {
    int t, cell, obstacle;
  };
  // At 17 the cell is at 255 * 17 / 35 = 123 with the fraction dropped. The obstacle lags behind
  // it at 91, yet both are full at 35.
  for (Case c : {Case{0, 0, 0}, Case{17, 123, 91}, Case{35, 255, 255}, Case{60, 255, 255}}) {
    EXPECT_EQ(revealAlpha(c.t), c.cell) << c.t;
    EXPECT_EQ(revealObstacleAlpha(c.t), c.obstacle) << c.t;
  }
  MapSparkle s[3];
  revealSparkles(0, s);
  EXPECT_EQ(s[0].frame, 0);
  EXPECT_EQ(s[1].frame, -1);
  // A frame of -1 means not shown, whether the sparkle has yet to start or is over. At 24 the
  // second is on frame 7 and the third on frame 2, so they began at 17 and 22.
  revealSparkles(24, s);
  EXPECT_EQ(s[0].frame, -1) << "past its twelfth frame";
  EXPECT_EQ(s[1].frame, 7);
  EXPECT_EQ(s[1].dy, 4 - 7);
  EXPECT_EQ(s[2].frame, 2);

  // The cells in view that a result opens are counted; an open cell no longer opens.
  FakeStages stages;
  MapWalk w;
  w.grids = gridsFromRows({"#####", "#S.S#", "#####"});
  // A gate holds the stage id times ten, plus 1 for its special objective: 1010 is a clear of 101,
  // and 1021 the special clear of 102.
  w.grids.gateGrid[2][1] = 1010;
  w.grids.gateGrid2[3][1] = 1021;
  MapLook look;
  openedPathsStep(look, w, stages.hooks(), 7, 1010, false);
  EXPECT_EQ(look.appearingCells, 1);
  openedPathsStep(look, w, stages.hooks(), 7, 1030, false);
  EXPECT_EQ(look.appearingCells, 0);
  openedPathsStep(look, w, stages.hooks(), 7, 1011, true);
  EXPECT_EQ(look.appearingCells, 1) << "a special clear also opens the plain gate";
  openedPathsStep(look, w, stages.hooks(), 0, 1010, false);
  EXPECT_EQ(look.appearingCells, 0) << "only while recording";
  EXPECT_TRUE(cellOpening(w, 3, 1, 1021, true));
  // Without the special flag, 1011 is compared as it stands and does not match the plain gate
  // 1010.
  EXPECT_FALSE(cellOpening(w, 2, 1, 1011, false));
  // With 101 already cleared its gate is open beforehand, so the same result that opened a cell
  // above now opens none.
  stages.status = {{101, 1}};
  openedPathsStep(look, w, stages.hooks(), 7, 1010, false);
  EXPECT_EQ(look.appearingCells, 0);
}

TEST(MapLook, BubbleOpensToTheLeftNearTheRightEdge) {
  MapLook look;
  look.bubbleWidth = 60;
  look.bubbleLines = 2;
  MapWalk w;
  w.viewX = 100;
  w.viewY = 40;
  int x, y;
  w.prevX = 23;
  w.prevY = 10;
  bubblePosition(look, w, false, &x, &y);
  // Cell 23 is at 23 * 16 - 100 = 268 in the view and the bubble starts right of it, at 287. Cell
  // 24 is at 284, and there the width of 60 is taken off, which puts the left edge at 247.
  EXPECT_EQ(x, 23 * 16 - 100 + 19);
  EXPECT_EQ(y, 160 - 18 - 40 + 37);
  w.prevX = 24;
  bubblePosition(look, w, true, &x, &y);
  EXPECT_EQ(x, 24 * 16 - 100 - 60 + 23);
  EXPECT_EQ(y, 160 - 22 - 40 + 37);
}

TEST(MapLook, BubbleStepsTabsAndSwitch) {
  MapLook look;
  openBubble(look);
  for (int i = 0; i < 6; i++) bubbleStep(look);
  EXPECT_EQ(look.bubblePhase, 6);
  EXPECT_EQ(look.normalTabAlpha, 255);
  // Set by hand so that the 0 checked after the switch can be seen to come from the switch.
  look.bubbleWidth = 80;
  look.switchToSpecial = true;
  std::vector<int> normalX;
  for (int i = 0; i < 7; i++) {
    // Read before the step, so the first value is where the tab stands before the switch has moved
    // it.
    normalX.push_back(switchingTabs(look).normalX);
    bubbleStep(look);
  }
  EXPECT_EQ(normalX, (std::vector<int>{-28, -18, -8, 2, 15, 11, 12}));
  EXPECT_FALSE(look.switchToSpecial);
  EXPECT_FALSE(look.showNormalObjective);
  EXPECT_EQ(look.bubblePhase, 1);
  EXPECT_EQ(look.bubbleWidth, 0) << "the other text is measured again";
  // Closing: back down the steps, then closed with the tabs reset.
  look.bubbleActive = false;
  // Closing starts from phase 1, where the switch left it. Phase 0 is still an open bubble, and it
  // takes one more step to close it.
  bubbleStep(look);
  EXPECT_TRUE(look.bubbleOpen);
  EXPECT_EQ(look.bubblePhase, 0);
  bubbleStep(look);
  EXPECT_FALSE(look.bubbleOpen);
  EXPECT_TRUE(look.showNormalObjective);
}

TEST(MapLook, QuitWindowFadesAndClosesTheState) {
  MapLook look;
  look.quitMenuShown = true;
  int mapState = STORY_MAP_QUIT_MENU;
  int frames = 0;
  while (!quitWindowReady(look)) {
    quitWindowStep(look, mapState);
    frames++;
  }
  EXPECT_EQ(frames, 11);
  look.quitMenuShown = false;
  // The window stops being ready at once, but the map stays in the quit state until the fade is
  // over.
  quitWindowStep(look, mapState);
  EXPECT_FALSE(quitWindowReady(look));
  EXPECT_EQ(mapState, STORY_MAP_QUIT_MENU);
  // The count goes on from 11, so the cap of 40 leaves at most 29 more steps before a window that
  // never closes fails the test.
  while (mapState == STORY_MAP_QUIT_MENU && frames < 40) {
    quitWindowStep(look, mapState);
    frames++;
  }
  EXPECT_EQ(look.quitAlpha, 0);
  EXPECT_EQ(mapState, STORY_MAP_IDLE);
}

TEST(MapLook, LabelBeeperAndTeleportCounters) {
  MapLook look;
  std::vector<int> alphas;
  for (int i = 0; i < 9; i++) {
    stageLabelStep(look);
    alphas.push_back(stageLabelAlpha(look));
  }
  // After two frames at 0 the alpha grows by 255 / 6 = 42.5 a frame with the fraction dropped: 42,
  // 85, 127 and so on.
  EXPECT_EQ(alphas, (std::vector<int>{0, 0, 42, 85, 127, 170, 212, 255, 255}));

  // The beeper sounds 5 frames after the walk set it and shows for 41 frames.
  int sounded = -1, shownFrames = 0;
  for (int i = 0; i < 60; i++) {
    bool shown;
    // A later sound would overwrite this, so the 5 expected below also shows that it sounds just
    // once.
    if (beeperStep(look, &shown)) sounded = i;
    shownFrames += shown;
  }
  EXPECT_EQ(sounded, 5);
  EXPECT_EQ(shownFrames, 41);

  FakeStages stages;
  stages.cells = {{205, {16, 20}}};
  stages.status = {{205, 1}};
  MapWalk w;
  startTeleport(look);
  int selection = PLACE_SHOP, frames = 0;
  while (look.teleportPhase == 1) {
    // The selection goes in and comes back on each frame. It starts as a place's code and ends as
    // 0, the table index of the one stage listed, when she is moved to that stage's cell on the
    // tenth frame.
    selection = teleportStep(look, w, stages.hooks(), selection);
    frames++;
  }
  EXPECT_EQ(frames, 10);
  EXPECT_EQ(selection, 0);
  EXPECT_EQ(w.posX, 16);
  while (look.teleportPhase != 0) selection = teleportStep(look, w, stages.hooks(), selection);
  EXPECT_EQ(look.teleportAlpha, 0);
}

TEST(MapLook, EnteringAStageCoversAtFrameElevenOrOpensAScene) {
  MapWalk w;
  struct Case {
    int selection, stageId;
    bool playsIntro;
    MapEnterAction action;
    int frame;
  };
  // The same stage 105 is covered at frame 11 without its intro, but opens a scene one frame later
  // with it. A place opens a scene too.
  const Case cases[] = {
      {4, 105, false, ENTER_COVER_STAGE, 11},
      {9, 110, false, ENTER_COVER_BOSS, 11},
      {4, 105, true, ENTER_SCENE, 12},
      {PLACE_SHOP, 0, false, ENTER_SCENE, 12},
  };
  for (const Case& c : cases) {
    MapLook look;
    int mapState = STORY_MAP_ENTERING, frameCounter = 0;
    MapEnterAction action = ENTER_NONE;
    int frame = 0;
    for (; frame < 20 && action == ENTER_NONE; frame++) {
      action = enterStep(look, w, mapState, frameCounter, c.selection, c.playsIntro, false, c.stageId);
      if (frame == 10) {
        EXPECT_EQ(look.heroFrame, 3);
      }
    }
    EXPECT_EQ(action, c.action) << c.stageId;
    // The loop still adds one after the frame that gave the action, hence the minus one.
    EXPECT_EQ(frame - 1, c.frame) << c.stageId;
    // A cover hands the map over to the stage, while a scene leaves it in the entering state.
    EXPECT_EQ(mapState, c.action == ENTER_SCENE ? STORY_MAP_ENTERING : STORY_MAP_IN_STAGE) << c.stageId;
  }
}

}  // namespace
