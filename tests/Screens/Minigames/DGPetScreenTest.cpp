// "Diviroz roller" on its screen: whole courses played from what is drawn, the pause,
// the crash and its push, the win's hand-over and the keys around the start of play.
#include "Screens/Minigames/DGPetScreen.h"

#include <gtest/gtest.h>

#include "MinigameBots.h"
#include "Minigames/MinigameCourses.h"
#include "Screens/Minigames/HandheldFixture.h"

namespace {

const qln_test::HandheldGame kRoller = {"Diviroz roller", 1, nullptr};
const SDLKey kKeys[ROLLER_ELEMENTS] = {SDLK_RIGHT, SDLK_DOWN, SDLK_UP, SDLK_LEFT, SDLK_a};

class DGPetScreenTest : public qln_test::HandheldTest {
 protected:
  DGPetScreen* startRoller(int level) {
    auto* s = static_cast<DGPetScreen*>(start(kRoller, level));
    EXPECT_TRUE(runUntil([&] { return s->phase[0] == DG_PLAY; }, 300));
    return s;
  }

  // Holds `key` (-1: none) from the next frame on, letting go of the one held before.
  void hold(int key) {
    if (key == held) return;
    if (held != -1) pushKeyUp(kKeys[held]);
    if (key != -1) pushKey(kKeys[key]);
    held = key;
  }

  // A player who sees only the picture (MinigameBots.h).
  void matchNearest(const DGPetScreen* s) { hold(rollerPlayerElement(s->shown)); }

  int held = -1;
};

TEST_F(DGPetScreenTest, MatchingTheDrawnBlockWinsEachCourseAndRollingOnCrashes) {
  for (int level : {MINIGAME_EASY, MINIGAME_NORMAL, MINIGAME_HARD}) {
    SCOPED_TRACE(level);
    DGPetScreen* s = startRoller(level);
    ASSERT_TRUE(runUntil([&] { return s->phase[0] == DG_CRASH; }, 200)) << "a pet that only rolls";
    EXPECT_EQ(s->run.progress, 20 + (rollerCourse(level).steps[0].x - ROLLER_PET_X) / rollerCourse(level).speed + 1);
    mgr->removeTopScreen();
    mgr->removeTopScreen();

    s = startRoller(level);
    held = -1;
    while (s->phase[0] == DG_PLAY) {
      matchNearest(s);
      runFrames(1);
    }
    hold(-1);
    ASSERT_EQ(s->phase[0], DG_WON) << "crashed at " << s->run.progress;
    EXPECT_EQ(s->run.progress, rollerCourse(level).goal + 1);
    ASSERT_TRUE(runUntil([&] { return menu->menuState == MENU_RESULT_WIN; }, 300));
    EXPECT_EQ(menu->bonus, menu->bonusTable[level]);
    mgr->removeTopScreen();
    mgr->removeTopScreen();
  }
}

TEST_F(DGPetScreenTest, PauseFreezesTheBlocksThePetAndTheGround) {
  DGPetScreen* s = startRoller(MINIGAME_EASY);
  ASSERT_TRUE(runUntil([&] { return s->run.blocks[0].kind != -1; }, 60));
  pushKey(SDLK_RIGHT);
  runFrames(3);
  ASSERT_EQ(s->run.morph, PET_TURNING_IN);
  pushKey(SDLK_RETURN);
  pushKeyUp(SDLK_RETURN);
  runFrames(1);
  ASSERT_EQ(s->phase[0], DG_PAUSED);
  const RollerRun before = s->run;
  const int rotate = s->rotateTick;
  runFrames(30);
  EXPECT_EQ(s->run.blocks[0].x, before.blocks[0].x);
  EXPECT_EQ(s->run.hintTimer, before.hintTimer);
  EXPECT_EQ(s->run.morphFrame, before.morphFrame);
  EXPECT_EQ(s->run.scroll, before.scroll);
  EXPECT_EQ(s->run.progress, before.progress);
  EXPECT_EQ(s->rotateTick, rotate);
  EXPECT_EQ(s->shown.morph, PET_TURNING_IN) << "the pet is drawn as it stood";
  pushKeyUp(SDLK_RIGHT);
}

// The first block comes at the pet as it only rolls; it pushes the crashed pet along
// until it is nearly out of view, then the failure goes to the center, and the window
// waits for the center's count.
TEST_F(DGPetScreenTest, TheCrashedPetIsPushedOutBeforeTheFailureIsHandedOver) {
  DGPetScreen* s = startRoller(MINIGAME_EASY);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == DG_CRASH; }, 200));
  EXPECT_EQ(s->run.crashIndex, 0);
  EXPECT_EQ(s->shown.blocks[0].x, ROLLER_PET_X);
  const int progress = s->run.progress;
  // 114 down to 6 by 2 a frame; the frame that draws it at 4 hands the failure over.
  for (int f = 0; f < 54; f++) {
    runFrames(1);
    ASSERT_EQ(s->phase[0], DG_CRASH) << "frame " << f;
    EXPECT_EQ(s->shown.blocks[0].x, ROLLER_PET_X - 2 * (f + 1));
  }
  EXPECT_NE(menu->menuState, MENU_RESULT_FAILURE);
  runFrames(1);
  EXPECT_EQ(s->phase[0], DG_CRASHED);
  EXPECT_EQ(s->shown.blocks[0].x, 4);
  EXPECT_EQ(menu->menuState, MENU_RESULT_FAILURE);
  EXPECT_EQ(menu->bonus, 1);
  EXPECT_EQ(s->run.progress, progress) << "the course stops at the crash";
  const int x = s->run.blocks[0].x;
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == DG_FAILED; }, 1000));
  EXPECT_EQ(menu->bonus, 0);
  EXPECT_EQ(s->run.blocks[0].x, x) << "everything stands after the push";
}

// The pet gets ready first, resting on its fourth picture; only then does the Ready
// strip come in.
TEST_F(DGPetScreenTest, TheReadyStripWaitsForThePetToGetReady) {
  auto* s = static_cast<DGPetScreen*>(start(kRoller, MINIGAME_EASY));
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == DG_READY; }, 100));
  int posing = 0, resting = 0;
  while (s->readyWaits && posing < 100) {
    EXPECT_EQ(s->miniReady.tick, -1);
    runFrames(1);
    posing++;
    if (s->readyPose.tick == 6) resting++;
  }
  EXPECT_EQ(posing, 7 + 9 + 8) << "to its fourth picture, the rest, on to its last";
  EXPECT_EQ(resting, 10);
  EXPECT_EQ(stripPicture(s->readyPose), 7);
  runFrames(1);
  EXPECT_EQ(s->miniReady.tick, 0);
  EXPECT_EQ(stripPicture(s->readyPose), 7) << "the pet stays on its last picture";
}

// Keys around the start of play: one held through Go turns the pet on the first frame of
// play; Return held on from before does not pause.
TEST_F(DGPetScreenTest, KeysHeldThroughGoActOnTheFirstFrameOfPlay) {
  auto* s = static_cast<DGPetScreen*>(start(kRoller, MINIGAME_NORMAL));
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == DG_GO; }, 200));
  pushKey(SDLK_UP);
  pushKey(SDLK_RETURN);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == DG_PLAY; }, 200));
  EXPECT_EQ(s->run.progress, 0);
  EXPECT_EQ(s->shown.morph, PET_ROLLING);
  runFrames(1);
  EXPECT_EQ(s->run.progress, 1);
  EXPECT_EQ(s->shown.morph, PET_TURNING_IN);
  EXPECT_EQ(s->shown.form, 2);
  runFrames(10);
  EXPECT_EQ(s->phase[0], DG_PLAY) << "Return held does not pause";
  pushKeyUp(SDLK_UP);
  pushKeyUp(SDLK_RETURN);
}

// The dance, then the Finish strip; the win reaches the center as the strip starts to
// rest on its picture, and a key once the center has paid ends the run in 16 drawn frames.
TEST_F(DGPetScreenTest, TheWinIsHandedOverAsTheFinishStripRests) {
  DGPetScreen* s = startRoller(MINIGAME_HARD);
  s->run.progress = rollerCourse(MINIGAME_HARD).goal;
  runFrames(1);
  ASSERT_EQ(s->phase[0], DG_WON);
  ASSERT_TRUE(runUntil([&] { return s->miniFinish.tick == kFinishStrip.holdTick; }, 200));
  EXPECT_NE(menu->menuState, MENU_RESULT_WIN);
  runFrames(1);
  EXPECT_EQ(menu->menuState, MENU_RESULT_WIN);
  EXPECT_TRUE(menu->cleared);
  ASSERT_TRUE(runUntil([&] { return menu->bonus == 0 && menu->stateFrame >= MENU_RESULT_COUNT_FROM; }, 2000));
  pushKey(SDLK_s);
  runFrames(1);
  pushKeyUp(SDLK_s);
  ASSERT_EQ(s->phase[0], DG_QUIT_FADE);
  int frames = 0;
  while (running(s) && frames < 40) {
    runFrames(1);
    frames++;
  }
  EXPECT_EQ(frames, 15) << "the frame of the key draws the first of the 16, the 16th takes the game off";
}

}  // namespace
