#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/KeyTable.h"
#include "FrameRateControl.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Sound/MusicManager.h"
#include "support/ManagerFixture.h"

namespace {

// The loaders' calls, as (loader, still shown when it ran).
std::vector<std::pair<int, int>> loads;
LogoScreen* running = nullptr;
void recordLoad(int loader) { loads.push_back({loader, running != nullptr ? running->stillIndex : -1}); }

// What a run of the logo screen shows, frame by frame.
struct LogoRun {
  int stillsFrame = 0;  // the frame that ended the animated logo
  int songFrame = 0;    // the frame in which the song was queued
  bool songWithSecondPartResult = false;
  bool fortyUntilStills = true;
  int stillFrames[3] = {0, 0, 0};
  int endFrame = 0;  // the frame in which the screen left
  std::vector<std::pair<int, int>> loads;
  std::vector<std::string> stackAtEnd;
};

class LogoScreenTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    logoLoaders[0] = [] { recordLoad(0); };
    logoLoaders[1] = [] { recordLoad(1); };
    logoLoaders[2] = [] { recordLoad(2); };
    loads.clear();
  }

  void TearDown() override {
    running = nullptr;
    ManagerTest::TearDown();
  }

  // Pushes a logo screen and runs frames until it has gone; "s" is pressed and
  // released in each frame that `keyFrames` picks.
  LogoRun runLogo(const std::function<bool(LogoScreen*)>& keyFrames = nullptr) {
    LogoRun run;
    next_song_path[0] = '\0';
    auto* logo = new LogoScreen(10, 10);
    running = logo;
    run.fortyUntilStills = frameRateControl.fps == 40;
    mgr->addScreen(logo);
    int firstSecondPartResult = 0;
    for (int frame = 1; frame < 2000; frame++) {
      const bool keyDown = keyFrames && keyFrames(logo);
      if (keyDown) pushKey(SDLK_s);
      // What the second part gives if this frame steps it.
      AnimationEX stepped = *logo->aexLogo2.get();
      const int result = RunAEX(nullptr, &stepped, 0, 0, true);
      const bool wasAnimating = !logo->stillsShown;
      mgr->process();
      if (keyDown) pushKeyUp(SDLK_s);
      // Once it has left, the screen is gone.
      if (dynamic_cast<LogoScreen*>(mgr->getTopScreen()) == nullptr) {
        run.endFrame = frame;
        break;
      }
      const AnimationEX* now = logo->aexLogo2.get();
      const bool steppedNow = now->curFrame[0] == stepped.curFrame[0] && now->ticksLeft[0] == stepped.ticksLeft[0] &&
                              now->ended[0] == stepped.ended[0];
      if (firstSecondPartResult == 0 && steppedNow && result != 0) firstSecondPartResult = frame;
      if (run.songFrame == 0 && next_song_path[0] != '\0') {
        run.songFrame = frame;
        EXPECT_STREQ(next_song_path, "Quillon.eos1");
      }
      if (wasAnimating) {
        run.fortyUntilStills &= frameRateControl.fps == (logo->stillsShown ? 30 : 40);
        if (logo->stillsShown) run.stillsFrame = frame;
      }
      // The frame that ends the animated logo already shows the first still, and the
      // frame that ends a still's fade-out starts the next one black.
      if (logo->stillsShown) run.stillFrames[logo->stillIndex]++;
    }
    run.songWithSecondPartResult = run.songFrame == firstSecondPartResult;
    running = nullptr;
    run.loads = loads;
    for (int i = 0; i < mgr->stack->size(); i++) run.stackAtEnd.push_back(mgr->getScreen(i)->name);
    return run;
  }
};

TEST_F(LogoScreenTest, FirstRunPlaysTheLogoThenThreeStillsEachHidingOneLoader) {
  const LogoRun drawn = runLogo();
  EXPECT_TRUE(drawn.fortyUntilStills);
  EXPECT_EQ(frameRateControl.fps, 30);
  ASSERT_GT(drawn.songFrame, 10);  // after the ten idle frames
  EXPECT_TRUE(drawn.songWithSecondPartResult) << "the song starts with the second part's first result";
  EXPECT_GT(drawn.stillsFrame, drawn.songFrame);
  EXPECT_EQ(drawn.stillFrames[0], 171);  // no fade in: the logo's last frame is the first still
  EXPECT_EQ(drawn.stillFrames[1], 181);
  EXPECT_EQ(drawn.stillFrames[2], 181);
  EXPECT_EQ(drawn.endFrame, drawn.stillsFrame + 171 + 181 + 181);
  const std::vector<std::pair<int, int>> inOrder = {{0, 0}, {1, 1}, {2, 2}};
  EXPECT_EQ(drawn.loads, inOrder);
  EXPECT_EQ(drawn.stackAtEnd, std::vector<std::string>{"Screens/Logo/IntroScreen"});
  EXPECT_TRUE(images_loaded);

  // The intro's first frame puts its battle under it.
  mgr->process();
  ASSERT_EQ(mgr->stack->size(), 3);
  EXPECT_NE(dynamic_cast<IntroScreen*>(mgr->getTopScreen()), nullptr);
  while (mgr->stack->size() > 0) mgr->removeTopScreen();

  // The same run without pictures; keys during the animated logo shorten nothing.
  images_loaded = false;
  loads.clear();
  mgr->drawing = false;
  const LogoRun pressed = runLogo([](LogoScreen* logo) { return !logo->stillsShown; });
  EXPECT_EQ(pressed.songFrame, drawn.songFrame);
  EXPECT_EQ(pressed.stillsFrame, drawn.stillsFrame);
  EXPECT_EQ(pressed.loads, inOrder);
}

TEST_F(LogoScreenTest, KeysCutAHoldOnTheFirstRunAndEndTheScreenOnALaterOne) {
  // A key in the middle of still 1's hold cuts it; its fade still runs in full.
  const auto midHold = [](LogoScreen* logo) { return logo->stillIndex == 1 && logo->waitFrames == 75; };
  const LogoRun first = runLogo(midHold);
  EXPECT_EQ(first.stillFrames[0], 171);
  EXPECT_EQ(first.stillFrames[1], 181 - 74);
  EXPECT_EQ(first.stillFrames[2], 181);
  EXPECT_EQ(first.loads.size(), 3u);
  mgr->removeTopScreen();

  // Later runs load nothing, and a key in a hold ends the screen after that still's
  // fade-out.
  ASSERT_TRUE(images_loaded);
  loads.clear();
  const auto stillZeroHold = [](LogoScreen* logo) {
    return logo->stillsShown && logo->stillIndex == 0 && logo->waitFrames == 100;
  };
  const LogoRun later = runLogo(stillZeroHold);
  EXPECT_TRUE(later.loads.empty());
  EXPECT_EQ(later.stillFrames[0], 171 - 99);
  EXPECT_EQ(later.stillFrames[1], 0);
  EXPECT_EQ(later.stackAtEnd, std::vector<std::string>{"Screens/Logo/IntroScreen"});
}

TEST_F(LogoScreenTest, AHeldKeyCutsAHoldAtFifteenTwentyAndEveryFifthStateOn) {
  auto* logo = new LogoScreen(10, 10);
  mgr->addScreen(logo);
  pressKey(SDLK_LEFT);
  const int slot = findKey(SDLK_LEFT);
  std::vector<int> cutting;
  for (int state = -1; state <= 31; state++) {
    KeyArray[slot].state = state;
    logo->waitFrames = 100;
    logo->handler();
    if (logo->waitFrames == 1) cutting.push_back(state);
  }
  EXPECT_EQ(cutting, (std::vector<int>{1, 2, 15, 20, 25, 30}));
  // The last frame of a hold takes no key, and on a first run no key ends the screen.
  KeyArray[slot].state = 1;
  logo->waitFrames = 1;
  logo->handler();
  EXPECT_EQ(logo->endRequest, 0);
}

// The picture of a frame is what that frame's logic steps through: drawing the frame
// leaves the logo's state as it was.
TEST_F(LogoScreenTest, DrawingShowsTheFrameTheLogicStepsThroughAndChangesNothing) {
  auto* logo = new LogoScreen(10, 10);
  mgr->addScreen(logo);
  while (logo->logoFrame < 20) mgr->process();
  const int frame = logo->logoFrame;
  const int cur = logo->aexLogo4->curFrame[0];
  logo->draw(video);
  EXPECT_EQ(logo->logoFrame, frame);
  EXPECT_EQ(logo->aexLogo4->curFrame[0], cur);
  EXPECT_EQ(logo->flashAlpha, 0);

  // Two thirds of the way through its fade from black, the background shows each
  // colour a third of the way to black.
  SDL_Surface* back = logo->imgIWLogo2Back.get();
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->format->BitsPerPixel, 8);
  const int step = (30 - frame) * 255 / 30;
  int compared = 0;
  for (int y = 0; y < 240; y += 7) {
    for (int x = 0; x < 320; x += 7) {
      if (x >= 22 && x < 150 && y >= 72 && y < 112) continue;  // the lettering
      const Uint8 index = static_cast<Uint8*>(back->pixels)[y * back->pitch + x];
      const SDL_Color c = logo->backPalette->colors[index];
      const auto dark = [step](Uint8 v) { return static_cast<Uint8>(v > step ? v - step : 0); };
      ASSERT_EQ(GetPixel(video, x, y), SDL_MapRGB(video->format, dark(c.r), dark(c.g), dark(c.b))) << x << "," << y;
      compared++;
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
