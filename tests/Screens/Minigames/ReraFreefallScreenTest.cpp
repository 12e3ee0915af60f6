// "Rera To the Sky" on its screen: the outcomes handed to the game center, the pause,
// the lock flash after Retry and the Hard launcher's empty last picture.
#include "Screens/Minigames/ReraFreefallScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Screens/Minigames/HandheldFixture.h"
#include "support/DrawRecording.h"

namespace {

// Runs the game frame by frame through the fixture and judges it by the screen's phase, its throw
// and the menu's state and bonus. startRera returns once the fall has begun; the launcher test
// needs the earlier launch phase and calls start itself. From there a test plants the throw to
// settle the outcome or sends keys, and runUntil carries the game to the phase under test. The
// tests write straight into the screen's fields between frames, and the next frame works on what
// they wrote.
const qln_test::HandheldGame kRera = {"Rera To the Sky", 4, nullptr};

class ReraFreefallScreenTest : public qln_test::HandheldTest {
 protected:
  ReraFreefallScreen* startRera(int level) {
    auto* s = static_cast<ReraFreefallScreen*>(start(kRera, level));
    // EXPECT and not ASSERT, as a method that returns a value can't hold a fatal assertion.
    EXPECT_TRUE(runUntil([&] { return s->phase[0] == RERA_FALL; }));
    return s;
  }

  // The pointer held where it is from now on.
  void plant(ReraFreefallScreen* s, int drift) {
    s->throw_.drift = drift;
    s->throw_.locked = true;
  }

  // Takes two frames, one with the key down and one with it up, so a counter read afterwards may
  // have moved on by both.
  void hold(SDLKey sym) {
    pushKey(sym);
    runFrames(1);
    pushKeyUp(sym);
    runFrames(1);
  }
};

TEST_F(ReraFreefallScreenTest, AMissCountsOnePointBeforeItsWindowAndALandingHasNone) {
  ReraFreefallScreen* s = startRera(MINIGAME_EASY);
  // A drift of 25 has to miss here on Easy, while 24 further down has to land on Hard.
  plant(s, 25);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RERA_FAILURE; }));
  ASSERT_TRUE(runUntil([&] { return menu->menuState == MENU_RESULT_FAILURE; }));
  EXPECT_EQ(s->sceneFrame, RERA_FAILURE_RESULT_FRAME + 1);
  EXPECT_EQ(menu->bonus, 1);
  EXPECT_NE(s->phase[0], RERA_FAIL_WINDOW) << "the point is counted first";
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RERA_FAIL_WINDOW; }));
  EXPECT_EQ(menu->bonus, 0);

  s = startRera(MINIGAME_HARD);
  plant(s, 24);
  ASSERT_TRUE(runUntil([&] { return menu->menuState == MENU_RESULT_WIN; }));
  EXPECT_TRUE(menu->cleared);
  EXPECT_EQ(menu->bonus, menu->bonusTable[MINIGAME_HARD]);
  // The pass is runUntil giving up: 400 frames go by without the fail window.
  EXPECT_FALSE(runUntil([&] { return s->phase[0] == RERA_FAIL_WINDOW; }, 400));
}

// Quit from the pause: from the frame of the key the view fades out at 17 f over 16
// drawn frames, and the game is gone at the end of the one that drew it opaque.
TEST_F(ReraFreefallScreenTest, QuitFromThePauseFadesOutAndLeavesAsItDrawsOpaque) {
  ReraFreefallScreen* s = startRera(MINIGAME_NORMAL);
  runFrames(5);
  hold(SDLK_RETURN);
  ASSERT_EQ(s->phase[0], RERA_PAUSE);
  runFrames(RETRY_WINDOW_OPEN + 1);
  // Entry 1 is Quit; writing it spares the Down key and its frames.
  s->retrySelection = 1;
  qln_test::DrawRecording recording;
  std::vector<int> alphas, expected;
  int frames = 0;
  pushKey(SDLK_s);
  // The game may be gone after a frame, so running is asked before each one, and only the menu is
  // read once the loop ends.
  while (running(s) && frames < 40) {
    const std::vector<qln_test::Drawn> frame = recording.during([&] { runFrames(1); });
    if (frames++ == 0) pushKeyUp(SDLK_s);
    for (const qln_test::Drawn& d : qln_test::DrawRecording::of(frame, menu->MinigameFade.get())) alphas.push_back(d.alpha);
  }
  // 17 x 0 to 17 x 15 gives 0, 17, ... 255, opaque on the sixteenth frame.
  for (int f = 0; f < MINIGAME_FADE_FRAMES; f++) expected.push_back(17 * f);
  EXPECT_EQ(alphas, expected);
  EXPECT_EQ(frames, MINIGAME_FADE_FRAMES);
  EXPECT_EQ(menu->menuState, 1);
}

TEST_F(ReraFreefallScreenTest, EnterPausesTheFallButNotInTheFrameItEnds) {
  ReraFreefallScreen* s = startRera(MINIGAME_NORMAL);
  const int end = kReraLevels[MINIGAME_NORMAL].fallEnd;
  ASSERT_TRUE(runUntil([&] { return s->frameCount[0] == end; }));
  hold(SDLK_RETURN);
  // The pointer was left to itself, so either outcome will do; only the pause is ruled out.
  EXPECT_TRUE(s->phase[0] == RERA_SUCCESS || s->phase[0] == RERA_FAILURE) << s->phase[0];

  s = startRera(MINIGAME_NORMAL);
  runFrames(50);
  hold(SDLK_RETURN);
  EXPECT_EQ(s->phase[0], RERA_PAUSE);
  // The frame that takes Return adds nothing to the 50 already run.
  EXPECT_EQ(s->savedFrameCount, 50);
  const int pointer = s->throw_.pointerX;
  runFrames(30);
  EXPECT_EQ(s->throw_.pointerX, pointer) << "the pause freezes the gauge";
}

TEST_F(ReraFreefallScreenTest, ALockAfterRetryFlashesFromItsFirstPicture) {
  ReraFreefallScreen* s = startRera(MINIGAME_EASY);
  const int open = kReraLevels[MINIGAME_EASY].lockFrame;
  pushKey(SDLK_q);
  ASSERT_TRUE(runUntil([&] { return s->throw_.locked; }));
  // The lock shows in the frame the window opens; a held key takes in the next.
  EXPECT_EQ(s->frameCount[0], open + 2);
  pushKeyUp(SDLK_q);
  // Far outside a landing, so the run is sure to reach the fail window and its Retry.
  s->throw_.drift = 5000;
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RERA_FAIL_WINDOW; }));
  EXPECT_GT(s->lockTick, 0);
  runFrames(RETRY_WINDOW_OPEN + 1);
  hold(SDLK_s);
  // A tick left over from the first lock would start the next flash partway through; -1 lets the
  // new lock begin at 0.
  EXPECT_EQ(s->lockTick, -1);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RERA_FALL && s->throw_.lockOpen; }));
  pushKey(SDLK_q);
  runFrames(1);
  EXPECT_TRUE(s->throw_.locked);
  EXPECT_EQ(s->lockTick, 0);
  pushKeyUp(SDLK_q);
}

TEST_F(ReraFreefallScreenTest, TheHardLauncherEndsOnAPictureThatDrawsNothing) {
  auto* s = static_cast<ReraFreefallScreen*>(start(kRera, MINIGAME_HARD));
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RERA_LAUNCH && s->frameCount[0] == RERA_LAUNCH_FRAMES - 1; }));
  EXPECT_EQ(s->launcherPicture, 23);
  // The strip holds pictures 0 to 22, so picture 23 starts at x = 1472, just past its right edge.
  ASSERT_EQ(s->imgLaunch->w, 23 * 64);
  SDL_Surface* view = CreateBuffer(64, 89);
  // A colour laid down beforehand shows up a single drawn pixel.
  SDL_FillRect(view, nullptr, SDL_MapRGB(view->format, 1, 2, 3));
  DrawStripFrame(view, s->imgLaunch.get(), true, s->launcherPicture, 64, 89, 0, 0);
  for (int y = 0; y < 89; y++)
    for (int x = 0; x < 64; x++) ASSERT_EQ(GetPixel(view, x, y), SDL_MapRGB(view->format, 1, 2, 3));
  SDL_FreeSurface(view);
}

}  // namespace
