// "Didero Zoviza" on its screen: the pause, the crash's timing and the picture of each
// frame against the state the next keys are judged on.
#include "Screens/Minigames/RacerScreen.h"

#include <gtest/gtest.h>

#include "Screens/Minigames/HandheldFixture.h"

namespace {

const qln_test::HandheldGame kRacer = {"Didero Zoviza", 0, nullptr};

class RacerScreenTest : public qln_test::HandheldTest {
 protected:
  RacerScreen* startRacer(int level) {
    auto* s = static_cast<RacerScreen*>(start(kRacer, level));
    EXPECT_TRUE(runUntil([&] { return s->phase[0] == RACER_PLAY; }, 200));
    return s;
  }
};

TEST_F(RacerScreenTest, PauseFreezesTheRoadTheWarningsAndTheCar) {
  RacerScreen* s = startRacer(MINIGAME_EASY);
  // The first car's warning stands; the car holds the left lane.
  pushKey(SDLK_LEFT);
  ASSERT_TRUE(runUntil([&] { return s->run.obstacles[0].kind != -1; }, 100));
  runFrames(3);
  ASSERT_EQ(s->run.carState, CAR_LEFT);
  pushKey(SDLK_RETURN);
  pushKeyUp(SDLK_RETURN);
  pushKeyUp(SDLK_LEFT);
  runFrames(1);
  ASSERT_EQ(s->phase[0], RACER_PAUSED);
  const RacerObstacle before = s->run.obstacles[0];
  const int road = s->roadTick, car = s->carTick, progress = s->run.progress;
  runFrames(30);
  EXPECT_EQ(s->run.obstacles[0].arrowTime, before.arrowTime);
  EXPECT_EQ(s->run.obstacles[0].frame, before.frame);
  EXPECT_EQ(s->roadTick, road);
  EXPECT_EQ(s->carTick, car);
  EXPECT_EQ(s->run.progress, progress);
  EXPECT_EQ(s->run.carState, CAR_LEFT) << "the pause comes before the frame's steering";
}

TEST_F(RacerScreenTest, ACrashReachesTheCenterTwentyOneFramesOn) {
  RacerScreen* s = startRacer(MINIGAME_EASY);
  // The first car comes down the left lane: the car drives into it.
  pushKey(SDLK_LEFT);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RACER_CRASH_SCENE; }, 200));
  pushKeyUp(SDLK_LEFT);
  EXPECT_EQ(s->run.progress, 20 + 20 + 8 + 1) << "the car at 20, 20 frames of warning, 8 frames down the road";
  runFrames(20);
  EXPECT_NE(menu->menuState, MENU_RESULT_FAILURE);
  runFrames(1);
  EXPECT_EQ(menu->menuState, MENU_RESULT_FAILURE);
  EXPECT_EQ(menu->bonus, 1);
  EXPECT_EQ(s->phase[0], RACER_CRASH_SCENE) << "the window waits for the center's count";
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RACER_FAILED; }, 1000));
  EXPECT_EQ(menu->bonus, 0);
}

// What a frame shows is what the next frame judges: a lane change is drawn in the frame
// it happens, and a car released from a lane is drawn in between before it is centred.
TEST_F(RacerScreenTest, TheCarIsDrawnInTheStateItWasJudgedIn) {
  RacerScreen* s = startRacer(MINIGAME_EASY);
  pushKey(SDLK_RIGHT);
  runFrames(1);
  EXPECT_EQ(s->shown.carState, CAR_CENTRE_TO_RIGHT);
  runFrames(1);
  EXPECT_EQ(s->shown.carState, CAR_RIGHT);
  pushKeyUp(SDLK_RIGHT);
  runFrames(1);
  EXPECT_EQ(s->shown.carState, CAR_RIGHT_TO_CENTRE);
  runFrames(1);
  EXPECT_EQ(s->shown.carState, CAR_CENTRE);
  EXPECT_EQ(s->shown.progress, s->run.progress);
}

// A whole course driven from the screen, seeing only the drawn record: the goal, the
// finish scene and the win handed to the center.
TEST_F(RacerScreenTest, TheGoalEndsInTheFinishAndAWin) {
  RacerScreen* s = startRacer(MINIGAME_NORMAL);
  racerReset(s->run, s->level);
  s->run.progress = RACER_GOAL;
  runFrames(1);
  EXPECT_EQ(s->phase[0], RACER_FINISH_LINE);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RACER_FINISH; }, 40));
  ASSERT_TRUE(runUntil([&] { return menu->menuState == MENU_RESULT_WIN; }, 200));
  EXPECT_TRUE(menu->cleared);
  EXPECT_EQ(menu->bonus, menu->bonusTable[MINIGAME_NORMAL]);
}

}  // namespace
