// The menu over a finished one-board match: where each entry of each mode leads, the
// save each arcade way out writes, and the first choice of a frame taken alone.
#include "Screens/Game/GameOverScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Screens/Game/MatchScreensFixture.h"

namespace {

using Stack = std::vector<std::string>;

class GameOverScreenTest : public qln_test::MatchScreensTest {
 protected:
  GameOverScreen* gameOver(int mode) {
    GameScreen* arena = startMatch(1, false, mode == 4);
    arena->paused = 1;
    auto* screen = new GameOverScreen(mode);
    if (mode == 4) {
      // As a failed puzzle leaves it: the grid's phase, no move left.
      puzzleScreen->phase = 6;
      puzzleScreen->movesLeft = 0;
      screen->puzzleFlag = 1;
      screen->puzzleScreen = puzzleScreen;
    }
    mgr->addScreen(screen);
    return screen;
  }
};

TEST_F(GameOverScreenTest, EachEntryOfEachModeLeadsToItsScreensAndTheArcadeOnesSaveOnce) {
  const struct Case {
    int mode, entry;
    Stack stack;
    int saves;
  } cases[] = {
      {1, 0, {"selection 1"}, 1},
      {1, 1, {"main menu 14"}, 1},
      {1, 2, {"title"}, 1},
      // Time Battle retries its own character selection.
      {2, 0, {"selection 2"}, 1},
      {2, 1, {"main menu 14"}, 1},
      {2, 2, {"title"}, 1},
      {4, 0, {"arena", "puzzle"}, 0},
      {4, 1, {"arena", "puzzle"}, 0},
      {4, 2, {"main menu 14"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", entry " << c.entry);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    GameOverScreen* screen = gameOver(c.mode);
    screen->selection = c.entry;
    // Let go at once: a puzzle started again would take a held S as turns.
    tapKey(SDLK_s);
    EXPECT_EQ(runCountingSaves(60), c.saves);
    EXPECT_EQ(stack(), c.stack);
    if (c.mode == 4 && c.entry < 2) {
      // The puzzle starts again from its ready banner, or its grid takes the keys (and the
      // S that chose it picks no puzzle).
      EXPECT_EQ(puzzleScreen->movesLeft, c.entry == 0 ? puzzleScreen->movesAllowed : 0);
      EXPECT_EQ(puzzleScreen->phase == 6, c.entry == 1);
      EXPECT_EQ(puzzleScreen->selectMode, c.entry);
      EXPECT_TRUE(c.entry == 0 || puzzleScreen->gameScreen->frameFrozen);
    }
  }
}

TEST_F(GameOverScreenTest, EnterActsAtOnceButTheHighlightWaitsForTheOpaqueMenu) {
  GameOverScreen* screen = gameOver(1);
  for (int f = 1; f <= 18; f++) {
    pushKey(SDLK_DOWN);
    runFrames(1);
  }
  EXPECT_EQ(screen->selection, 0);
  pushKey(SDLK_DOWN);
  runFrames(1);
  EXPECT_EQ(screen->selection, 1);
  pushKey(SDLK_UP);
  runFrames(1);
  pushKey(SDLK_UP);
  runFrames(1);
  EXPECT_EQ(screen->selection, 2);

  while (mgr->stack->size() > 0) mgr->removeTopScreen();
  gameOver(2);
  pushKey(SDLK_RETURN);
  runFrames(1);
  EXPECT_EQ(stack(), (Stack{"arena", "mode", "game over", "SliceFade2"}));
}

TEST_F(GameOverScreenTest, TwoChoicesInOneFrameLeaveOnce) {
  GameOverScreen* screen = gameOver(1);
  screen->selection = 1;
  pushKey(SDLK_s);
  pushKey(SDLK_RETURN);
  runFrames(1);
  EXPECT_EQ(stack(), (Stack{"arena", "mode", "game over", "BlockFade"}));
  EXPECT_EQ(runCountingSaves(60), 1);
  EXPECT_EQ(stack(), (Stack{"main menu 14"}));

  // A puzzle's retry removes the screen at once; a second key finds it gone.
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
  gameOver(4);
  pushKey(SDLK_s);
  pushKey(SDLK_s);
  runFrames(1);
  EXPECT_EQ(stack(), (Stack{"arena", "puzzle"}));
  EXPECT_TRUE(puzzleScreen->phase >= 0 && puzzleScreen->phase <= 2) << "started again";
  EXPECT_EQ(puzzleScreen->movesLeft, puzzleScreen->movesAllowed);
}

}  // namespace
