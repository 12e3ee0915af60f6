// Ruzi's Treasure on its screen: a game played through the keys to the center's count,
// the pause's Quit and the time running out.
#include "Screens/Minigames/RuziScreen.h"

#include <gtest/gtest.h>

#include "Engine/ConfigFile.h"
#include "Minigames/RuziBot.h"
#include "Screens/Minigames/HandheldFixture.h"

namespace {

const qln_test::HandheldGame kRuzi = {"Ruzi's Treasure", 5, nullptr};

class RuziScreenTest : public qln_test::HandheldTest {
 protected:
  RuziScreen* startRuzi(int level) {
    auto* s = static_cast<RuziScreen*>(start(kRuzi, level));
    EXPECT_TRUE(runUntil([&] { return s->phase[0] == RUZI_WALK; }));
    return s;
  }

  // One frame with the keys the player presses in it.
  void frame(const RuziKeys& keys) {
    const struct {
      int state;
      SDLKey sym;
    } pressed[] = {{keys.down, SDLK_DOWN}, {keys.up, SDLK_UP},     {keys.right, SDLK_RIGHT},
                   {keys.left, SDLK_LEFT}, {keys.action, SDLK_s}, {keys.enter, SDLK_RETURN}};
    for (const auto& k : pressed) {
      if (k.state <= 0) continue;
      pushKey(k.sym);
      pushKeyUp(k.sym);
    }
    runFrames(1);
  }
};

TEST_F(RuziScreenTest, APlayerWhoReadsTheRoomsWinsAndTheCenterCountsTheWin) {
  RuziScreen* s = startRuzi(MINIGAME_NORMAL);
  EXPECT_EQ(s->game.timer, RUZI_TIME);
  for (int f = 0; f < 3000 && menu->menuState != MENU_RESULT_WIN; f++) {
    const int object = s->game.roomObstacles[s->game.roomIndex];
    ASSERT_EQ(s->obstaclePicture, s->ruziObjects[object].get()) << "the room shows its own object";
    frame(ruziBot(s->game, s->phase[0], object, true));
  }
  ASSERT_EQ(menu->menuState, MENU_RESULT_WIN);
  EXPECT_EQ(menu->bonus, menu->bonusTable[MINIGAME_NORMAL]);
  EXPECT_TRUE(menu->cleared);
  EXPECT_EQ(s->phase[0], RUZI_SUCCESS);
  EXPECT_GT(s->game.timer, 0);
}

TEST_F(RuziScreenTest, QuitFromThePauseTakesTheGameOffInItsSecondFrame) {
  RuziScreen* s = startRuzi(MINIGAME_EASY);
  press(SDLK_RETURN);
  ASSERT_EQ(s->phase[0], RUZI_PAUSE);
  runFrames(RETRY_WINDOW_OPEN + 1);
  press(SDLK_DOWN);
  ASSERT_EQ(s->retrySelection, 1);
  // "s" confirms in the frame it goes down.
  pushKey(SDLK_s);
  runFrames(1);
  pushKeyUp(SDLK_s);
  ASSERT_EQ(s->phase[0], RUZI_QUIT_FADE);
  EXPECT_TRUE(running(s));
  runFrames(1);
  EXPECT_FALSE(running(s));
  EXPECT_EQ(menu->menuState, 1);
}

TEST_F(RuziScreenTest, TheTimeRunsOutIntoTheFailureWindowAndJapaneseHasFiveTimesTheTime) {
  RuziScreen* s = startRuzi(MINIGAME_HARD);
  s->game.timer = 3;
  ASSERT_TRUE(runUntil([&] { return menu->menuState == MENU_RESULT_FAILURE; }, 10));
  EXPECT_EQ(menu->bonus, 1);
  press(SDLK_UP);
  EXPECT_GE(menu->stateFrame, MENU_RESULT_COUNT_FROM) << "a key skips the center's wait";
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == RUZI_FAIL_WINDOW; }));
  EXPECT_EQ(s->game.timer, 0);
  mgr->removeTopScreen();
  mgr->removeTopScreen();

  PuzzleLANG = 1;
  s = startRuzi(MINIGAME_EASY);
  PuzzleLANG = 0;
  EXPECT_EQ(s->game.timer, RUZI_TIME_JAPANESE);
}

}  // namespace
