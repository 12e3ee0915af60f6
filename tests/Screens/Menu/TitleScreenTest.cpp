// The title run through a real screen manager: when its keys act and where they lead,
// the demonstration 900 frames on, the 21 entries of the demonstration cycle with the
// screens each one builds, how each kind of demonstration comes back, and the player
// record a demonstration leaves as it found it; the fade, the animations and the
// prompt's blink.
#include "Screens/Menu/TitleScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Engine/ScoreSystem.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Sound/MusicManager.h"
#include "support/ManagerFixture.h"

namespace {

// Frames a slice transition takes to cover the picture.
constexpr int kToCovered = 27;

class Title : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    mgr->drawing = false;
    initSprBlocks();
    initGameScreenSprites();
    images_loaded = true;
    newPlayer(0, nullptr);
  }

  TitleScreen* startTitle() {
    title = new TitleScreen(20, 180);
    mgr->addScreen(title);
    return title;
  }

  // Runs until the title has counted `frame` frames: its next frame sees it at `frame`.
  void runTo(int frame) {
    while (title->titleFrame < frame) runFrames(1);
  }

  template <typename S>
  S* at(int i) {
    return i < mgr->stack->size() ? dynamic_cast<S*>(mgr->getScreen(i)) : nullptr;
  }

  // Frames until the transition has covered the title and the title has left.
  void untilCovered() {
    for (int f = 0; f < kToCovered + 2 && at<TitleScreen>(0) != nullptr; f++) runFrames(1);
    ASSERT_EQ(at<TitleScreen>(0), nullptr);
  }

  TitleScreen* title = nullptr;
};

TEST_F(Title, ReturnAndAActFromFrame105AndLeadWhereTheRecordSays) {
  struct Case {
    SDLKey key;
    int frame;
    const char* name;  // the player's name, "" for none
    const char* leadsTo;
  };
  const Case cases[] = {
      {SDLK_RETURN, 104, "Ruzi", "nothing"},        {SDLK_RETURN, 105, "Ruzi", "menu"},
      {SDLK_RETURN, 105, "", "name entry"},         {SDLK_a, 104, "Ruzi", "nothing"},
      {SDLK_a, 105, "", "demonstration"},           {SDLK_x, 300, "Ruzi", "nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(SDL_GetKeyName(c.key)) + " at " + std::to_string(c.frame) + " -> " + c.leadsTo);
    std::snprintf(playerInfo->PlayerName, sizeof playerInfo->PlayerName, "%s", c.name);
    Title_currentDemoPlay = 1;
    startTitle();
    runTo(c.frame);
    tapKey(c.key);
    const std::string to = c.leadsTo;
    if (to == "nothing") {
      EXPECT_EQ(mgr->getTopScreen(), title);
      EXPECT_FALSE(title->leaving);
    } else {
      ASSERT_NE(at<SliceFade2>(1), nullptr);
      untilCovered();
      if (to == "menu") {
        auto* menu = at<MainMenuScreen2>(0);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->entryDelay, 10);
      } else if (to == "name entry") {
        EXPECT_NE(at<FileSelectionScreen>(0), nullptr);
      } else {
        EXPECT_NE(at<GameScreen>(0), nullptr);
        EXPECT_NE(at<SinglePlayerScreen>(1), nullptr);
        EXPECT_EQ(Title_currentDemoPlay, 2);
      }
    }
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

TEST_F(Title, TheDemonstrationComesAt900FramesWhateverOtherKeysDo) {
  Title_currentDemoPlay = 2;
  startTitle();
  for (int f : {105, 400, 850}) {
    runTo(f);
    tapKey(SDLK_x);
  }
  runTo(900);
  EXPECT_EQ(mgr->getTopScreen(), title);
  runFrames(1);
  EXPECT_NE(at<SliceFade2>(1), nullptr) << "in the frame the title stands at 900";
  EXPECT_TRUE(title->demoChosen);
  untilCovered();
  EXPECT_NE(at<TwoPlayerScreen>(1), nullptr);
}

TEST_F(Title, EachEntryOfTheCycleBuildsItsDemonstrationAndTheCycleWraps) {
  for (int entry = 0; entry < TitleScreen::DEMO_ENTRIES; entry++) {
    const TitleScreen::DemoEntry& e = TitleScreen::DEMO_CYCLE[entry];
    SCOPED_TRACE("entry " + std::to_string(entry));
    Title_currentDemoPlay = entry;
    mgr->mouseAllowed = 1;
    startTitle();
    runTo(105);
    tapKey(SDLK_a);
    untilCovered();
    ASSERT_EQ(mgr->stack->size(), 3);
    auto* arena = at<GameScreen>(0);
    ASSERT_NE(arena, nullptr);
    EXPECT_NE(at<SliceFade2>(2), nullptr);
    EXPECT_EQ(arena->hideBoardsCountdown, 14);
    EXPECT_EQ(scoreSystemCount, 0) << "a demonstration counts nothing";
    if (e.kind == TitleScreen::DEMO_LESSON) {
      auto* lesson = at<TutorialDemoScreen>(1);
      ASSERT_NE(lesson, nullptr);
      EXPECT_EQ(lesson->direct, 1);
      EXPECT_EQ(lesson->mode, TUTORIAL_MODE_LESSON);
    } else if (e.kind == TitleScreen::DEMO_REPLAY) {
      EXPECT_EQ(mgr->mouseAllowed, 0);
      auto* single = at<SinglePlayerScreen>(1);
      ASSERT_NE(single, nullptr);
      EXPECT_TRUE(single->demo);
      EXPECT_FALSE(single->endless);
      EXPECT_FALSE(arena->autoPress);
      EXPECT_TRUE(arena->replaying[0]);
    } else {
      EXPECT_EQ(mgr->mouseAllowed, 0);
      auto* battle = at<TwoPlayerScreen>(1);
      ASSERT_NE(battle, nullptr);
      EXPECT_TRUE(battle->demo);
      EXPECT_TRUE(battle->cpu[0] && battle->cpu[1]);
      EXPECT_TRUE(arena->versus);
      EXPECT_EQ(arena->board[0].stance, 2);
      EXPECT_EQ(arena->board[1].stance, 2);
    }
    EXPECT_EQ(Title_currentDemoPlay, (entry + 1) % TitleScreen::DEMO_ENTRIES);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

// Runs the demonstration at `entry` from the title until it has handed over: to the
// title again or to the logos.
class TitleDemonstration : public Title {
 protected:
  void startDemonstration(int entry) {
    Title_currentDemoPlay = entry;
    startTitle();
    runTo(105);
    tapKey(SDLK_a);
    untilCovered();
    runFrames(10);
    arena = at<GameScreen>(0);
    ASSERT_NE(arena, nullptr);
  }

  // Frames until the bottom screen is of type S; false after `limit` frames.
  template <typename S>
  bool runUntilBack(int limit) {
    for (int f = 0; f < limit; f++) {
      runFrames(1);
      if (at<S>(0) != nullptr) return true;
    }
    return false;
  }

  GameScreen* arena = nullptr;
};

TEST_F(TitleDemonstration, AKeyLeadsBackToTheTitleOrToTheLogos) {
  // A lesson and a replay go back to the title.
  for (int entry : {0, 1}) {
    startDemonstration(entry);
    tapKey(SDLK_x);
    EXPECT_TRUE(runUntilBack<TitleScreen>(kToCovered + 2)) << "entry " << entry;
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
  // A battle starts the attract loop again from the logos.
  startDemonstration(2);
  tapKey(SDLK_x);
  EXPECT_TRUE(runUntilBack<LogoScreen>(kToCovered + 2));
}

TEST_F(TitleDemonstration, ABattleEndsByItselfAtArenaFrame1800AndLeavesTheRecordAsItWas) {
  // The slowest pair of computer players, which play for the whole time.
  startDemonstration(2);
  PlayerInfo before = *playerInfo;
  for (int f = 0; f < 4000 && arena->frame < 1800 && at<GameScreen>(0) == arena; f++) runFrames(1);
  ASSERT_EQ(at<GameScreen>(0), arena) << "the battle ended before frame 1800";
  EXPECT_EQ(arena->frame, 1800u);
  EXPECT_TRUE(runUntilBack<LogoScreen>(kToCovered + 2));
  // Only the program's running time counts on.
  before.TotalHours = playerInfo->TotalHours;
  EXPECT_EQ(std::memcmp(&before, playerInfo, sizeof before), 0);
}

TEST_F(TitleDemonstration, AReplayPlaysToItsEndAndLeavesTheRecordAsItWas) {
  startDemonstration(6);
  PlayerInfo before = *playerInfo;
  EXPECT_TRUE(runUntilBack<TitleScreen>(3000));
  before.TotalHours = playerInfo->TotalHours;
  EXPECT_EQ(std::memcmp(&before, playerInfo, sizeof before), 0);
}

TEST_F(Title, TheBackgroundFadesInFromBlackOrFromWhite) {
  for (bool white : {false, true}) {
    SCOPED_TRACE(white ? "from white" : "from black");
    startTitle();
    title->fadeFromWhite = white;
    runFrames(1);
    SDL_Palette* shown = title->titleScreen->format->palette;
    ASSERT_NE(shown, nullptr);
    // The first step is the whole way: every colour but the key's is the fade's own.
    const int level = white ? 255 : 0;
    for (int i = 0; i < shown->ncolors; i++) {
      const SDL_Color& c = shown->colors[i];
      if (c.r == 255 && c.g == 0 && c.b == 255) continue;
      ASSERT_TRUE(c.r == level && c.g == level && c.b == level) << "colour " << i;
    }
    runTo(21);
    EXPECT_EQ(std::memcmp(shown->colors, title->titlePalette->colors, sizeof(SDL_Color) * shown->ncolors), 0);
    mgr->removeTopScreen();
  }
}

TEST_F(Title, TheAnimationsPlayOnceInTurnAndThePromptBlinksEveryHundredFrames) {
  startTitle();
  EXPECT_STREQ(next_song_path, "Quillon.eos2");
  runTo(10);
  EXPECT_EQ(title->animYinYang->counter[0], -1);
  runFrames(1);
  EXPECT_EQ(title->animYinYang->counter[0], 0);
  // The lettering waits for the row of elements to end.
  while (!AnimationEnded(title->animChronel.get())) {
    EXPECT_EQ(title->animQuillon->counter[0], -1);
    runFrames(1);
  }
  runTo(200);
  EXPECT_TRUE(AnimationEnded(title->animYinYang.get()));
  EXPECT_TRUE(AnimationEnded(title->animQuillon.get()));
  const int held = title->animQuillon->counter[0];
  runFrames(5);
  EXPECT_EQ(title->animQuillon->counter[0], held) << "the last frame holds";

  // The prompt's alpha over one period from frame 200: up for 70 frames, down for 30.
  int highest = 0, lowest = 255, up = 0;
  for (int f = 0; f < 100; f++) {
    const int before = title->promptAlpha;
    runFrames(1);
    up += title->promptAlpha > before || title->promptAlpha == 255;
    highest = std::max(highest, title->promptAlpha);
    lowest = std::min(lowest, title->promptAlpha);
  }
  EXPECT_EQ(highest, 255);
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(up, 70);
  EXPECT_EQ(title->textAlpha, 255);
}

}  // namespace
