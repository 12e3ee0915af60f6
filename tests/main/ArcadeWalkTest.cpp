// The game end to end through the game's own start-up, main loop and shut-down on the
// dummy drivers, in a game folder of the test's own: from a first start through every
// arcade screen to Quit; from the save that walk left, with the extras planted into it,
// through the Extra menu and the handheld games; and once more from that save. Every
// frame's texts are held against their boxes on the way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "ArcadeWalk.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Screen.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/ScreenManager.h"
#include "Story/StoryProgress.h"
#include "TextInBoxCheck.h"
#include "support/SharedState.h"
#include "support/TestPaths.h"

namespace {

// One run of the game with the walk at its keys. What the run leaves for the end of the
// process (the screens, the manager, the shared assets) is given back after it, so the
// next run starts as a fresh process would. The screens are freed as the process end
// would free them: not removed, which would let them hand over to the next screen.
void walk(ArcadeWalk::Start start, int language, const PlayerInfo& expected = PlayerInfo{}) {
  // The exit screen's two pauses are a player's moment to read it, not the test's.
  StartupLogosScreen::pause = [](Uint32) {};
  ArcadeWalk w(start, language, expected);
  FramesOfTexts texts;
  w.afterEachFrame = [&texts] { texts.afterFrame(ArcadeWalk::stackText()); };
  EXPECT_EQ(w.run(false), 0);
  texts.end();
  EXPECT_THAT(w.failures, testing::IsEmpty());
  EXPECT_THAT(texts.findings(), testing::IsEmpty()) << "texts outside their boxes";
  if (ScreenManager* m = globalScreenManager) {
    while (m->stack->size() > 0) delete static_cast<Screen*>(m->stack->pop());
    delete m;
  }
  qln_test::resetSharedState();
}

class ArcadeWalkTest : public testing::TestWithParam<int> {};

TEST_P(ArcadeWalkTest, FromAFirstStartToQuitAndAgainFromItsSave) {
  const int language = GetParam();
  ArcadeWalk::layOutGameFolder(qln_test::buildPath("game"));
  walk(ArcadeWalk::FIRST_START, language);
  if (HasFailure()) return;

  // What the exit screen saved, read back as the next start reads it.
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_STREQ(playerInfo->PlayerName, ArcadeWalk::kPlayerName);
  EXPECT_EQ(playerInfo->PuzzleClearedStage, 1);
  // The play time of the three matches and of Puzzle Mode, and the Endless game's bests
  // (Beginner at Normal).
  EXPECT_GT(playerInfo->GameHours, 0u);
  EXPECT_GT(playerInfo->HiScoreEndless[0], 0u);
  EXPECT_GT(playerInfo->TotalCombo[0], 0u);
  EXPECT_GT(playerInfo->PuzzleHours, 0u);
  ASSERT_EQ(parseIniFile(CONFIG_Options), 1);
  EXPECT_EQ(CONFIG_Options[CONFIG_LANGUAGE], language);
  qln_test::resetSharedState();

  std::string error;
  ASSERT_TRUE(ArcadeWalk::plantIntoSave(&error)) << error;
  const PlayerInfo planted = *playerInfo;
  qln_test::resetSharedState();
  walk(ArcadeWalk::FROM_SAVE, language, planted);
  if (HasFailure()) return;

  // The shop's purchases, the cheese's win and every game played to a result are in the
  // save: the slide pack owned, the cheese spent on stage 106 (at the top rank now), both
  // paid, the ranks, the points earned; the slides opened are seen.
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_EQ(playerInfo->ownedCollectItems & ~planted.ownedCollectItems, 1u << 1) << "the first slide pack";
  EXPECT_EQ(playerInfo->ownedCollectItems & (1u << 5), 0u) << "the cheese";
  EXPECT_EQ(playerInfo->CheeseVictories, planted.CheeseVictories + 1);
  EXPECT_EQ(getStageRank(106), RANK_TOP);
  EXPECT_EQ(playerInfo->UsedPoints, planted.UsedPoints + 10 + 500);
  for (int game = 0; game < 6; game++)
    EXPECT_GT(playerInfo->minigameRank[game], 0) << "game " << game;
  EXPECT_GT(playerInfo->TotalPoints, planted.TotalPoints);
  // The purchases came before any game paid; the Wallet holds up to 1000.
  EXPECT_EQ(playerInfo->RemainingPoints,
            std::min<uint32_t>(1000, planted.RemainingPoints - 510 + (playerInfo->TotalPoints - planted.TotalPoints)));
  EXPECT_NE(std::memcmp(playerInfo->makingOfSlides, planted.makingOfSlides, sizeof planted.makingOfSlides), 0);
  EXPECT_NE(std::memcmp(playerInfo->museumStates, planted.museumStates, sizeof planted.museumStates), 0);
  const PlayerInfo played = *playerInfo;
  qln_test::resetSharedState();

  walk(ArcadeWalk::AGAIN_FROM_SAVE, language, played);
}

// Story mode from planted records, each walk a start of the game: stage 101 played to its
// clear on a new record, the boss of world A beaten to its cut scene, the boss of world
// F beaten to the first ending and the logos, and the ending place walked to for the
// second ending.
TEST_P(ArcadeWalkTest, StoryModeFromItsFirstStageToBothEndings) {
  const int language = GetParam();
  ArcadeWalk::layOutGameFolder(qln_test::buildPath("game"));
  for (ArcadeWalk::Start start : {ArcadeWalk::STORY_FIRST_STAGE, ArcadeWalk::STORY_WORLD_BOSS,
                                  ArcadeWalk::STORY_FIRST_ENDING, ArcadeWalk::STORY_SECOND_ENDING}) {
    SCOPED_TRACE(start);
    ASSERT_TRUE(ArcadeWalk::plantStory(start, language));
    qln_test::resetSharedState();
    walk(start, language);
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ArcadeWalkTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& p) { return p.param == 0 ? "English" : "Japanese"; });

}  // namespace
