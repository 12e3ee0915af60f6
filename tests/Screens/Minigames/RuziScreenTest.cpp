// Ruzi's Treasure on its screen: a game played through the keys to the center's count,
// the pause's Quit and the time running out.
#include "Screens/Minigames/RuziScreen.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Minigames/RuziBot.h"
#include "Screens/Minigames/HandheldFixture.h"
#include "support/DrawRecording.h"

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

  // The size of the window picture's top-left part that one frame draws; 0 x 0 for none.
  std::array<int, 2> windowDrawn(RuziScreen* s, const RuziKeys& keys) {
    const std::vector<qln_test::Drawn> drawn = recording.during([&] { frame(keys); });
    const std::vector<qln_test::Drawn> parts = qln_test::DrawRecording::of(drawn, s->ruziWindow.get());
    if (parts.empty()) return {0, 0};
    return {parts[0].w, parts[0].h};
  }

  qln_test::DrawRecording recording;
};

using Sizes = std::vector<std::array<int, 2>>;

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

// The verb window opens over six drawn frames (w / 5 x f by h / 5 x f for f = 0 to 5) and
// closes over six (f = 5 to 0); a wrong verb's refusal box does the same at 29 f by 3 f.
TEST_F(RuziScreenTest, TheWindowsOpenAndCloseOverSixDrawnFrames) {
  RuziScreen* s = startRuzi(MINIGAME_EASY);
  const RuziKeys none{};
  RuziKeys action{};
  action.action = 1;
  std::array<int, 2> size{};
  for (int f = 0; f < 600 && s->phase[0] != RUZI_WINDOW_OPEN; f++) {
    const int object = s->game.roomObstacles[s->game.roomIndex];
    size = windowDrawn(s, ruziBot(s->game, s->phase[0], object, true));
  }
  ASSERT_EQ(s->phase[0], RUZI_WINDOW_OPEN);
  const int w = ruziWindowWidth(s->game), h = ruziWindowHeight(s->game);
  Sizes drawn{size}, expected;
  for (int f = 0; f <= 5; f++) expected.push_back({w / 5 * f, h / 5 * f});
  expected.push_back({w, h});  // choosing
  for (int f = 0; f < 6; f++) drawn.push_back(windowDrawn(s, none));
  ASSERT_EQ(s->phase[0], RUZI_CHOOSE);
  int wrong = 0;
  while (std::strcmp(s->game.choices[wrong][0], s->game.correctWord) == 0) wrong++;
  s->game.cursorRow = wrong;
  drawn.push_back(windowDrawn(s, action));
  for (int f = 1; f < 13; f++) drawn.push_back(windowDrawn(s, none));
  for (int f = 5; f >= 0; f--) expected.push_back({w / 5 * f, h / 5 * f});
  for (int f = 0; f <= 5; f++) expected.push_back({29 * f, 3 * f});
  expected.push_back({RUZI_REFUSAL_W, RUZI_REFUSAL_H});
  ASSERT_EQ(s->phase[0], RUZI_REFUSAL);
  for (int f = 0; f < RUZI_REFUSAL_WAIT; f++) windowDrawn(s, none);
  for (int f = 0; f < 7; f++) drawn.push_back(windowDrawn(s, f == 0 ? action : none));
  for (int f = 5; f >= 0; f--) expected.push_back({29 * f, 3 * f});
  expected.push_back({0, 0});  // walking again
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(s->phase[0], RUZI_WALK);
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
  // The walk stays on screen, and keys there leave the center's wait as it is.
  press(SDLK_UP);
  EXPECT_LT(menu->stateFrame, MENU_RESULT_COUNT_FROM);
  ASSERT_TRUE(runUntil([&] { return menu->bonus == 0; }, 200));
  EXPECT_EQ(menu->stateFrame, MENU_RESULT_COUNT_FROM) << "the point is paid after the whole wait";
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
