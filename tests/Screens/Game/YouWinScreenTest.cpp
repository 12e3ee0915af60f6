// The versus result screen: the show runs by itself, a key counts only once the loser's
// portrait has stood for 91 frames, the way out to the main menu or to the story stage's
// End, and the winner's line on the strip.
#include "Screens/Game/YouWinScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/ConfigFile.h"
#include "Screens/Game/GameMode.h"
#include "Screens/Game/MatchScreensFixture.h"

namespace {

using Stack = std::vector<std::string>;

class YouWinScreenTest : public qln_test::MatchScreensTest {
 protected:
  void SetUp() override {
    MatchScreensTest::SetUp();
    initGameScreenSprites();
  }

  // The strip's pixels, to tell its lines apart.
  static std::vector<Uint32> pixels(SDL_Surface* s) {
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; y++)
      for (int x = 0; x < s->w; x++) out.push_back(GetPixel(s, x, y));
    return out;
  }
};

TEST_F(YouWinScreenTest, AKeyCountsOnlyOnceTheLastStageHasStood91Frames) {
  auto* screen = new YouWinScreen(CHARACTER_VAZ, CHARACTER_KEPH, 0, 0, 0, nullptr);
  mgr->addScreen(screen);
  int stages[4] = {};
  for (int f = 0; f < 400 && stack().back() == "result"; f++) {
    const int shown = screen->showFrames;
    stages[screen->stage]++;
    // A key in every frame, two in some: one leaves once, and not before.
    pushKey(SDLK_s);
    if (f % 3 == 0) pushKey(SDLK_a);
    runFrames(1);
    if (stack().back() == "BlockFade") {
      EXPECT_EQ(shown, YouWinScreen::kKeyDelay + 1);
      EXPECT_EQ(screen->stage, 3);
    }
  }
  ASSERT_EQ(stack(), (Stack{"result", "BlockFade"}));
  // Every stage showed, the loser's portrait settled where the show ends.
  for (int s = 0; s < 4; s++) EXPECT_GT(stages[s], 0) << "stage " << s;
  EXPECT_EQ(screen->loserX, 141);
  EXPECT_EQ(screen->stripX, 0);
  EXPECT_EQ(screen->tagX, 10);
  EXPECT_EQ(screen->tagY, 153);
  EXPECT_TRUE(AnimationEnded(screen->animWinner.get()));
  runFrames(60);
  EXPECT_EQ(stack(), (Stack{"main menu 14"}));
}

TEST_F(YouWinScreenTest, AStoryBattleHandsBackToTheStagesEndOnce) {
  mgr->addScreen(new qln_test::PlainScreen("map"));
  auto* screen = new YouWinScreen(CHARACTER_VAZ, CHARACTER_ZAZURO, 0, 0, 0, &link);
  mgr->addScreen(screen);
  // The stage's end takes the result screen away, as the story does.
  link.manager = mgr;
  link.screens = {screen};
  screen->stage = 3;
  screen->loserX = 141;
  screen->showFrames = YouWinScreen::kKeyDelay + 1;
  pushKey(SDLK_RETURN);
  runFrames(100);
  EXPECT_EQ(link.handBacks, 1);
  EXPECT_EQ(stack(), (Stack{"map"}));
}

TEST_F(YouWinScreenTest, TheStoryWinIsTheHeroines) {
  for (int winner : {CHARACTER_ILVO, CHARACTER_VAZ, CHARACTER_8}) {
    link.battleWon = winner != CHARACTER_VAZ;
    YouWinScreen screen(winner, CHARACTER_ZADOVA, 0, 0, 0, &link);
    EXPECT_EQ(link.battleWon, winner == CHARACTER_VAZ) << winner;
  }
}

TEST_F(YouWinScreenTest, TheStripShowsAnyOfThePairsLinesAndStaysBlackWithoutOne) {
  for (int language : {0, 1}) {
    SCOPED_TRACE(language);
    PuzzleLANG = language;
    std::set<std::vector<Uint32>> strips;
    for (unsigned seed = 1; seed <= 24; seed++) {
      std::srand(seed);
      YouWinScreen screen(CHARACTER_KEPH, CHARACTER_VAZ, 0, 0, 0, nullptr);
      strips.insert(pixels(screen.textStrip.get()));
    }
    EXPECT_EQ(strips.size(), 3u) << "three lines, each drawn";
    EXPECT_EQ(strips.count(std::vector<Uint32>(320 * 32, 0)), 0u);

    // Character 7 never wins: no line, a black strip, and no portrait or tag of its own.
    YouWinScreen none(CHARACTER_ZADOVA, CHARACTER_VAZ, 0, 0, 0, nullptr);
    EXPECT_EQ(pixels(none.textStrip.get()), std::vector<Uint32>(320 * 32, 0));
    EXPECT_EQ(none.charWin.get(), nullptr);
    EXPECT_EQ(none.nameTag.get(), nullptr);
    EXPECT_NE(none.charLose.get(), nullptr);
  }
}

}  // namespace
