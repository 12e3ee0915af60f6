// "Don't Question Mark" on its screen: held keys, Retry, and a player who sees only the
// picture.
#include "Screens/Minigames/SimonSaysScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "MinigameBots.h"
#include "Screens/Minigames/HandheldFixture.h"
#include "support/DrawRecording.h"

namespace {

// Plays the game through the keys and follows it by phase, by the sequence and turn length in run,
// and by the menu's result. Some tests overwrite the sequence with zeros, so that one key answers
// a whole turn; others seed std::rand before the start to get a repeatable one. playByLooking
// joins a SimonPlayer, who reads the drawn picture, to the keys, and so finds out whether a turn
// can be learned from the screen alone.
const qln_test::HandheldGame kSimon = {"Don't Question Mark", 3, nullptr};
// Indexed by the button numbers that run.sequence holds and the players return, so the order
// matters: 0 is Up, which is why the zeroed sequences are answered with SDLK_UP.
const SDLKey kKeys[SIMON_BUTTONS] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};

class SimonSaysScreenTest : public qln_test::HandheldTest {
 protected:
  SimonSaysScreen* startSimon(int level) { return static_cast<SimonSaysScreen*>(start(kSimon, level)); }
};

TEST_F(SimonSaysScreenTest, AHeldKeyPressesAgainEachTimeQMarkIsFree) {
  SimonSaysScreen* s = startSimon(MINIGAME_EASY);
  for (int i = 0; i < SIMON_MAX_SEQUENCE; i++) s->run.sequence[i] = 0;
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SIMON_PLAY; }));
  // Pressed once and not released until the next demonstration, so one key event has to answer
  // every step of the turn.
  pushKey(SDLK_UP);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SIMON_DEMONSTRATION; }, 200)) << "the held key repeats the turn";
  EXPECT_EQ(s->run.turnLength, 4);
  pushKeyUp(SDLK_UP);
}

// The frame the last press wins in still shows the play; the Finish strip then shows its
// first picture for two frames, as every picture.
TEST_F(SimonSaysScreenTest, TheFinishStripStartsTheFrameAfterTheWin) {
  SimonSaysScreen* s = startSimon(MINIGAME_EASY);
  for (int i = 0; i < SIMON_MAX_SEQUENCE; i++) s->run.sequence[i] = 0;
  s->run.sequenceLength = s->run.turnLength;  // the first turn wins
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SIMON_PLAY; }));
  qln_test::DrawRecording recording;
  const SDL_Surface* finish = menu->miniFinishImage.get();
  pushKey(SDLK_UP);
  std::vector<qln_test::Drawn> drawn;
  // Each pass replaces drawn, so after the loop it holds just the frame in which the phase became
  // SIMON_WIN.
  for (int f = 0; f < 400 && s->phase[0] != SIMON_WIN; f++) drawn = recording.during([&] { runFrames(1); });
  pushKeyUp(SDLK_UP);
  ASSERT_EQ(s->phase[0], SIMON_WIN);
  EXPECT_TRUE(qln_test::DrawRecording::of(drawn, finish).empty()) << "the winning frame";
  std::vector<int> pictures;
  for (int f = 0; f < 3; f++) {
    drawn = recording.during([&] { runFrames(1); });
    // Pictures are 160 wide, so a source x of 0 is picture 0 and 160 is picture 1.
    for (const qln_test::Drawn& d : qln_test::DrawRecording::of(drawn, finish)) pictures.push_back(d.sx / 160);
  }
  EXPECT_EQ(pictures, (std::vector<int>{0, 0, 1}));
}

TEST_F(SimonSaysScreenTest, RetryDrawsANewSequence) {
  std::srand(11);
  SimonSaysScreen* s = startSimon(MINIGAME_HARD);
  // A copy, because Retry writes the new sequence into the same array.
  const std::vector<int> first(s->run.sequence, s->run.sequence + s->run.sequenceLength);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SIMON_PLAY; }));
  // The next button round is sure to be wrong: 0 gives 1, and 3 wraps to 0.
  press(kKeys[(s->run.sequence[0] + 1) % SIMON_BUTTONS]);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SIMON_FAIL_WINDOW; }));
  runFrames(RETRY_WINDOW_OPEN + 1);
  pushKey(SDLK_s);
  runFrames(1);
  pushKeyUp(SDLK_s);
  EXPECT_EQ(s->phase[0], SIMON_FADE_IN);
  const std::vector<int> second(s->run.sequence, s->run.sequence + s->run.sequenceLength);
  EXPECT_NE(first, second);
  EXPECT_EQ(s->run.turnLength, 6);
}

// Learns each turn from the buttons the picture shows lit, then plays them back a press
// at a time (MinigameBots.h).
bool playByLooking(SimonSaysScreen* s, MinigameMenuScreen* menu, SDL_Surface* video,
                   const std::function<void(int)>& frames, const std::function<void(SDLKey)>& tap) {
  // The player judges the picture of the frame just run, so frames(1) comes before next(), which
  // gives -1 when there is nothing to press. Reaching the cap of 40000 frames counts as a loss.
  SimonPlayer player(s, video);
  for (int f = 0; f < 40000; f++) {
    frames(1);
    if (menu->menuState == MENU_RESULT_WIN) return true;
    if (menu->menuState == MENU_RESULT_FAILURE) return false;
    const int button = player.next();
    if (button != -1) tap(kKeys[button]);
  }
  return false;
}

class LookingPlayerTest : public SimonSaysScreenTest, public testing::WithParamInterface<int> {};

TEST_P(LookingPlayerTest, WinsTheLevelOnEverySeed) {
  const int level = GetParam();
  {
    for (int seed = 1; seed <= 20; seed++) {
      SCOPED_TRACE("level " + std::to_string(level) + ", seed " + std::to_string(seed));
      // Seeded before the start, which draws the sequence, so a failing seed can be run again by
      // itself.
      std::srand(seed);
      SimonSaysScreen* s = startSimon(level);
      const bool won = playByLooking(
          s, menu, video, [&](int n) { runFrames(n); }, [&](SDLKey k) { press(k); });
      EXPECT_TRUE(won);
      EXPECT_EQ(s->run.turnLength, s->run.sequenceLength) << "every turn was played";
      mgr->removeTopScreen();
      mgr->removeTopScreen();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LookingPlayerTest, testing::Values(MINIGAME_EASY, MINIGAME_NORMAL, MINIGAME_HARD));

TEST_F(SimonSaysScreenTest, APlayerWhoPressesTheFirstButtonLitEveryTimeLoses) {
  // The test needs a seed whose sequence doesn't stay on one button, or repeating the first would
  // be right.
  std::srand(2);
  SimonSaysScreen* s = startSimon(MINIGAME_EASY);
  SimonEyes eyes(s, video);
  int first = -1;
  // The condition also stores the button, so first keeps the one lit when the wait ends.
  ASSERT_TRUE(runUntil([&] { return (first = eyes.litButton()) != -1; }));
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SIMON_PLAY; }));
  // A press and 25 frames count as 26, which allows at most 16 presses before the loop gives up.
  for (int f = 0; f < 400 && menu->menuState != MENU_RESULT_FAILURE && menu->menuState != MENU_RESULT_WIN; f += 26) {
    press(kKeys[first]);
    runFrames(25);
  }
  EXPECT_EQ(menu->menuState, MENU_RESULT_FAILURE);
}

}  // namespace
