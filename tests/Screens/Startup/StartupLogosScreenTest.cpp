#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/SliceFade.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "support/ManagerFixture.h"

namespace {

// The exit's pauses, as they were asked for: the time, whether a save file stood then,
// and whether the saving icon was asked for.
struct Pause {
  Uint32 ms;
  bool saved;
  bool icon;
};
std::vector<Pause> pauses;

void recordPause(Uint32 ms) {
  pauses.push_back({ms, std::filesystem::exists("Quillon.esav"), globalScreenManager->savingCount > 0});
  // Gone again, so that a second save would show.
  std::filesystem::remove("Quillon.esav");
}

class StartupLogosScreenTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    pauses.clear();
    StartupLogosScreen::pause = recordPause;
  }

  // The main menu's Quit: the exit screen wiped in over the menu, which goes.
  void quitFromTheMenu() {
    mgr->addScreen(new MainMenuScreen2());
    runFrames(2);
    mgr->addScreen(new StartupLogosScreen(StartupLogosScreen::MODE_EXIT, 10, 200));
    mgr->setEffect(new SliceFade(1, 0, 1, 15));
  }

  // Frames until the game ends, at most `limit`; `each` runs before every frame.
  int framesUntilTheEnd(int limit, const std::function<void(int frame)>& each = nullptr) {
    for (int frame = 1; frame <= limit; frame++) {
      if (each) each(frame);
      if (mgr->process() == 0) return frame;
    }
    return 0;
  }
};

TEST_F(StartupLogosScreenTest, QuitFromTheMenuSavesOncePausesTwiceAndEndsTheGame) {
  quitFromTheMenu();
  // Keys during the exit do nothing.
  const int end = framesUntilTheEnd(100, [this](int frame) { pushKey(frame % 2 ? SDLK_s : SDLK_RETURN); });
  // The wipe's 18 frames, then the screen's own frames 0 to 20.
  EXPECT_EQ(end, 18 + 21);
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0].ms, 2000u);
  EXPECT_TRUE(pauses[0].saved);
  EXPECT_TRUE(pauses[0].icon);
  EXPECT_EQ(pauses[1].ms, 2000u);
  EXPECT_FALSE(pauses[1].saved);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));  // not written again
  ASSERT_EQ(mgr->stack->size(), 1);
  auto* exit = dynamic_cast<StartupLogosScreen*>(mgr->getTopScreen());
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->current, 0);  // the closing picture never reached its fade-out
  // The last frame is black but for the saving icon, which still shows.
  int lit = 0;
  for (int y = 0; y < 240; y += 4)
    for (int x = 0; x < 320; x += 4) lit += GetPixel(video, x, y) != 0 && (x < 274 || y < 204);
  EXPECT_EQ(lit, 0);
}

TEST_F(StartupLogosScreenTest, ClosingTheWindowBeforeTheSaveEndsTheGameWithoutSaving) {
  quitFromTheMenu();
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  const int end = framesUntilTheEnd(100, [&quit](int frame) {
    if (frame == 18 + 10) SDL_PushEvent(&quit);
  });
  EXPECT_EQ(end, 18 + 10);
  EXPECT_TRUE(pauses.empty());
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
}

TEST_F(StartupLogosScreenTest, TheStartUpModesLeadIntoTheMainMenuAfterTheirPicturesOrOnAKey) {
  // A single short picture runs out by itself.
  int menus = MainMenuScreen2::built;
  mgr->addScreen(new StartupLogosScreen(StartupLogosScreen::MODE_SINGLE, 2, 5));
  runFrames(40);
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<MainMenuScreen2*>(mgr->getTopScreen()), nullptr);
  EXPECT_EQ(MainMenuScreen2::built, menus + 1);
  mgr->removeTopScreen();

  // A key during the sequence leads there once.
  menus = MainMenuScreen2::built;
  auto* logos = new StartupLogosScreen(StartupLogosScreen::MODE_STARTUP, 2, 5);
  EXPECT_EQ(logos->imageCount, 3);
  mgr->addScreen(logos);
  runFrames(3);
  pushKey(SDLK_s);
  pushKey(SDLK_a);
  runFrames(40);
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<MainMenuScreen2*>(mgr->getTopScreen()), nullptr);
  EXPECT_EQ(MainMenuScreen2::built, menus + 1);
}

}  // namespace
