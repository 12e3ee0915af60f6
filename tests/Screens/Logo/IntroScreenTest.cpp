// The intro run through a real screen manager on the built archive: its natural end and
// its skip, each leaving the title alone on the stack and every picture group freed
// once; the battle under it, which runs only in its scenes and counts nothing into the
// player record; and its way through without an archive, where no scene waits for an
// animation that is not there.
#include "Screens/Logo/IntroScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/TitleScreen.h"
#include "Sound/MusicManager.h"
#include "support/ManagerFixture.h"
#include "support/SharedState.h"

namespace {

class Intro : public qln_test::ManagerTest {
 protected:
  void SetUp() override { start(qln_test::buildPath("game/Quillon.eplib")); }

  void start(const std::string& archive) {
    startManager(1, archive);
    mgr->drawing = false;
    initSprBlocks();
    initGameScreenSprites();
    images_loaded = true;
    newPlayer(0, nullptr);
  }

  IntroScreen* startIntro() {
    intro = new IntroScreen();
    mgr->addScreen(intro);
    return intro;
  }

  bool introStands() {
    for (int i = 0; i < mgr->stack->size(); i++)
      if (mgr->getScreen(i) == intro) return true;
    return false;
  }

  // Frames until the intro has gone; false after `limit` frames.
  bool runUntilGone(int limit) {
    for (int f = 0; f < limit; f++) {
      if (!introStands()) return true;
      runFrames(1);
    }
    return !introStands();
  }

  // The lines the frames printed.
  std::string capture(const std::function<void()>& run) {
    testing::internal::CaptureStdout();
    run();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }

  static int count(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) n++;
    return n;
  }

  TitleScreen* titleAlone() {
    return mgr->stack->size() == 1 ? dynamic_cast<TitleScreen*>(mgr->getScreen(0)) : nullptr;
  }

  IntroScreen* intro = nullptr;
};

const char* const GROUPS[6] = {"UnloadRes1\n", "UnloadRes2\n", "UnloadRes3\n",
                               "UnloadRes4\n", "UnloadRes5\n", "UnloadRes6\n"};

TEST_F(Intro, ItsNaturalEndLeavesTheTitleFadingInFromWhite) {
  PlayerInfo before = *playerInfo;
  const int runs = intro_runTimes;
  const std::string out = capture([&] {
    startIntro();
    EXPECT_TRUE(runUntilGone(3000));
  });
  EXPECT_EQ(intro_runTimes, runs + 1);
  EXPECT_EQ(count(out, "Intro # " + std::to_string(runs) + "\n"), 1);
  for (const char* g : GROUPS) EXPECT_EQ(count(out, g), 1) << g;
  TitleScreen* title = titleAlone();
  ASSERT_NE(title, nullptr) << "the arena and the battle are gone with the intro";
  EXPECT_TRUE(title->fadeFromWhite);
  // The battles counted nothing; only the program's running time moved on.
  before.TotalHours = playerInfo->TotalHours;
  EXPECT_EQ(std::memcmp(&before, playerInfo, sizeof before), 0);
}

TEST_F(Intro, ReturnSkipsFromTheSecondFrameOnAndTheTitleFadesInFromBlack) {
  startIntro();
  pushKey(SDLK_RETURN);
  runFrames(1);
  EXPECT_FALSE(intro->skipping) << "the first frame has not set the intro up";
  pushKeyUp(SDLK_RETURN);
  ASSERT_EQ(mgr->stack->size(), 3);
  EXPECT_NE(dynamic_cast<GameScreen*>(mgr->getScreen(0)), nullptr);
  EXPECT_NE(dynamic_cast<TwoPlayerScreen*>(mgr->getScreen(1)), nullptr);
  const std::string out = capture([&] {
    tapKey(SDLK_RETURN);
    EXPECT_TRUE(intro->skipping);
    tapKey(SDLK_RETURN);
    EXPECT_TRUE(runUntilGone(40));
  });
  for (const char* g : GROUPS) EXPECT_EQ(count(out, g), 1) << g;
  ASSERT_EQ(mgr->stack->size(), 2);
  auto* title = dynamic_cast<TitleScreen*>(mgr->getScreen(0));
  ASSERT_NE(title, nullptr);
  EXPECT_FALSE(title->fadeFromWhite);
  EXPECT_NE(dynamic_cast<SliceFade2*>(mgr->getScreen(1)), nullptr);
}

TEST_F(Intro, ASkipInTheFrameTheLastSceneEndsMakesOneTitle) {
  startIntro();
  while (!(intro->state.scene == 10 && intro->state.sceneFrame == 141)) {
    ASSERT_TRUE(introStands());
    runFrames(1);
  }
  pushKey(SDLK_RETURN);
  runFrames(1);
  EXPECT_TRUE(intro->skipping);
  EXPECT_EQ(intro->state.scene, IntroScreen::SCENE_END);
  EXPECT_TRUE(intro->unloaded[5]);
  EXPECT_TRUE(runUntilGone(40));
  int titles = 0;
  for (int i = 0; i < mgr->stack->size(); i++) titles += dynamic_cast<TitleScreen*>(mgr->getScreen(i)) != nullptr;
  EXPECT_EQ(titles, 1);
  EXPECT_EQ(dynamic_cast<GameScreen*>(mgr->getScreen(0)), nullptr);
}

TEST_F(Intro, TheBattleRunsOnlyInItsScenesAndMousePlayStaysOff) {
  startIntro();
  runFrames(1);
  GameScreen* arena = intro->arena;
  ASSERT_NE(arena, nullptr);
  EXPECT_EQ(mgr->mouseAllowed, 0);
  const int mouse = PuzzleMouseEnabled;
  tapKey(SDLK_F2);
  EXPECT_EQ(PuzzleMouseEnabled, mouse) << "F2 switches nothing during the intro";
  // The arena frames each scene sees.
  int framesIn[IntroScreen::SCENE_END] = {};
  uint32_t last = arena->frame;
  while (intro->arena != nullptr) {
    const int scene = intro->state.scene;
    runFrames(1);
    if (!introStands() || intro->arena == nullptr) break;
    const uint32_t now = intro->arena->frame;
    // The second battle starts its clock again.
    if (now > last) framesIn[scene] += int(now - last);
    last = now;
  }
  const int expected[IntroScreen::SCENE_END] = {0, 0, 0, 95, 0, 76, 0, 69, 0, 0, 91};
  for (int s = 0; s < IntroScreen::SCENE_END; s++) EXPECT_EQ(framesIn[s], expected[s]) << "scene " << s;
}

TEST_F(Intro, ACastPairThatEndsLateStillLetsTheCastSceneEnd) {
  startIntro();
  while (intro->state.scene != 8) runFrames(1);
  // The pair's first frame lasts until well after the cast's 90th frame.
  ASSERT_GT(intro->state.a.aex5_Pair.count, 0);
  intro->state.a.aex5_Pair.frameInfo[0].duration = 250;
  int frames = 0;
  while (intro->state.scene == 8 && frames < 600) {
    runFrames(1);
    frames++;
  }
  EXPECT_EQ(intro->state.scene, 9);
  EXPECT_TRUE(runUntilGone(3000));
}

TEST_F(Intro, WithoutTheArchiveNoSceneWaitsAndNothingIsLeftBehind) {
  stopManager();
  qln_test::resetSharedState();
  start("missing.eplib");
  const int surfaces = DSDL_LiveSurfaces;
  capture([&] {
    startIntro();
    EXPECT_TRUE(runUntilGone(3000)) << "stopped in scene " << intro->state.scene;
  });
  ASSERT_NE(titleAlone(), nullptr);
  mgr->removeTopScreen();
  EXPECT_EQ(DSDL_LiveSurfaces, surfaces);
}

}  // namespace
