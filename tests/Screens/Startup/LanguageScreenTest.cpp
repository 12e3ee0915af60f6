#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/RecordingScreen.h"
#include "Screens/Startup/LanguageScreen.h"
#include "support/ManagerFixture.h"

namespace {

// The language the configuration file holds, read back as the game reads it.
int configuredLanguage() {
  int options[CONFIG_OPTION_COUNT];
  for (int& o : options) o = -2;
  if (parseIniFile(options) != 1) return -2;
  return options[CONFIG_LANGUAGE];
}

class LanguageScreenTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    PuzzleLANG = 0;
    CONFIG_Options[CONFIG_LANGUAGE] = -1;
  }
};

TEST_F(LanguageScreenTest, AtTheFirstStartTheChoiceIsWrittenAndTheLogoFollowsOnceTheCoverIsBlack) {
  const struct {
    std::vector<SDLKey> moves;
    SDLKey accept;
    int language;
  } cases[] = {
      {{}, SDLK_s, 1},  // the cursor starts on Japanese
      {{SDLK_DOWN}, SDLK_RETURN, 0},
      {{SDLK_LEFT, SDLK_UP}, SDLK_a, 1},  // "a" accepts too: there is no way back
      {{SDLK_RIGHT}, SDLK_s, 0},
  };
  for (const auto& c : cases) {
    std::filesystem::remove("qln_config.txt");
    auto* language = new LanguageScreen(false);
    mgr->addScreen(language);
    EXPECT_NE(language->background, nullptr);
    for (SDLKey k : c.moves) tapKey(k);

    pushKey(c.accept);
    for (int frame = 1; frame <= 10; frame++) {
      mgr->process();
      ASSERT_EQ(mgr->getTopScreen(), language) << "frame " << frame;
      EXPECT_EQ(language->coverAlpha, 25 * frame);
    }
    EXPECT_FALSE(std::filesystem::exists("qln_config.txt"));
    mgr->process();  // the cover is opaque
    EXPECT_EQ(PuzzleLANG, c.language);
    EXPECT_EQ(CONFIG_Options[CONFIG_LANGUAGE], c.language);
    EXPECT_EQ(configuredLanguage(), c.language);
    ASSERT_EQ(mgr->stack->size(), 1);  // the language screen left in the same frame
    EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
    EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
    pushKeyUp(c.accept);
    mgr->removeTopScreen();
    mgr->removeTopScreen();  // the intro the logo hands over to
  }
}

TEST_F(LanguageScreenTest, AHeldArrowTogglesWhenPressedAndAgainAtStatesFifteenTwentyAndTwentyFive) {
  auto* language = new LanguageScreen(false);
  mgr->addScreen(language);
  pushKey(SDLK_DOWN);
  std::vector<int> toggles;
  int row = language->row;
  for (int frame = 0; frame < 25; frame++) {
    mgr->process();
    if (language->row != row) toggles.push_back(frame);
    row = language->row;
  }
  EXPECT_EQ(toggles, (std::vector<int>{0, 13, 18, 23}));
}

TEST_F(LanguageScreenTest, AnAssignedJoystickButtonAcceptsAndAnUnassignedOneDoesNothing) {
  WINJOY_Init();
  WINJOYButtonMap[0][1] = 3;  // player 1's B, the "s" key, on button 3 of joystick 0
  auto* language = new LanguageScreen(false);
  mgr->addScreen(language);
  for (int button : {4, 3}) {
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    mgr->process();
    EXPECT_EQ(language->confirmed, button == 3 ? 1 : 0) << "button " << button;
  }
}

TEST_F(LanguageScreenTest, FromTheOptionsTheFileIsRewrittenWithTheSavingIconAndTheOptionsComeBack) {
  // Choosing again the language already set still rewrites the file.
  PuzzleLANG = 1;
  CONFIG_Options[CONFIG_LANGUAGE] = 1;
  for (int choose : {1, 0}) {
    std::filesystem::remove("qln_config.txt");
    auto* language = new LanguageScreen(true);
    mgr->addScreen(language);
    if (choose == 0) tapKey(SDLK_DOWN);
    pushKey(SDLK_s);
    mgr->process();
    pushKeyUp(SDLK_s);
    ASSERT_EQ(mgr->stack->size(), 2);
    EXPECT_NE(dynamic_cast<SliceFade2*>(mgr->getTopScreen()), nullptr);

    int frames = 0;
    while (mgr->getScreen(0) == language && frames < 100) {
      mgr->process();
      frames++;
    }
    EXPECT_EQ(mgr->savingCount, 20);
    EXPECT_EQ(PuzzleLANG, choose);
    EXPECT_EQ(configuredLanguage(), choose);
    ASSERT_EQ(mgr->stack->size(), 2);
    EXPECT_NE(dynamic_cast<OptionsScreenPC*>(mgr->getScreen(0)), nullptr);
    runFrames(20);
    ASSERT_EQ(mgr->stack->size(), 1);  // the transition has uncovered the options
    EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
    mgr->removeTopScreen();
  }
}

TEST_F(LanguageScreenTest, AConfigurationThatCannotBeWrittenKeepsTheChoiceForThisRunAndSaysSoOnce) {
  // A folder in the file's place: the file cannot be replaced.
  std::filesystem::create_directory("qln_config.txt");
  mgr->addScreen(new LanguageScreen(false));
  pushKey(SDLK_s);
  testing::internal::CaptureStdout();
  runFrames(20);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(PuzzleLANG, 1);
  EXPECT_EQ(CONFIG_Options[CONFIG_LANGUAGE], 1);
  EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
  const std::string message = "LanguageScreen >> ERROR! qln_config.txt cannot be written";
  ASSERT_NE(out.find(message), std::string::npos) << out;
  EXPECT_EQ(out.find(message, out.find(message) + 1), std::string::npos) << out;
}

// The choice is the screen's logic, not its drawing: it is finished in frames that
// draw nothing, and only while the screen is on top.
TEST_F(LanguageScreenTest, TheChoiceIsFinishedWithoutDrawingAndOnlyOnTop) {
  PuzzleLANG = -1;
  mgr->drawing = false;
  auto* language = new LanguageScreen(false);
  mgr->addScreen(language);
  tapKey(SDLK_DOWN);
  EXPECT_EQ(language->row, 1);

  qln_test::CallLog calls;
  mgr->addScreen(new qln_test::RecordingScreen("cover", &calls));
  pushKey(SDLK_s);
  runFrames(20);
  EXPECT_EQ(language->confirmed, 0);  // the screen on top took the key
  language->confirmed = 1;
  language->finishChoice();
  EXPECT_EQ(language->coverAlpha, 0);
  EXPECT_EQ(PuzzleLANG, -1);
  mgr->removeTopScreen();

  runFrames(11);
  EXPECT_EQ(PuzzleLANG, 0);
  EXPECT_EQ(configuredLanguage(), 0);
  ASSERT_EQ(mgr->stack->size(), 1);  // one logo screen, and the language screen gone
  EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
}

}  // namespace
