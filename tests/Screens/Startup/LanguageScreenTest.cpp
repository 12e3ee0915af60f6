#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/ConfigFile.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Startup/LanguageScreen.h"
#include "Screens/RecordingScreen.h"
#include "support/ManagerFixture.h"

namespace {

std::string configLanguageLine() {
  std::ifstream in("qln_config.txt", std::ios::binary);
  std::string line, last;
  while (std::getline(in, line))
    if (line.rfind("LANGUAGE ", 0) == 0) last = line;
  return last;
}

class LanguageScreenTest : public qln_test::ManagerTest {};

TEST_F(LanguageScreenTest, AcceptingStoresTheChoiceAndHandsOverToTheLogo) {
  const struct {
    std::vector<SDLKey> keys;
    int language;
    const char* line;
  } cases[] = {
      {{SDLK_s}, 1, "LANGUAGE JAPANESE\r"},
      {{SDLK_DOWN, SDLK_RETURN}, 0, "LANGUAGE ENGLISH\r"},
      {{SDLK_LEFT, SDLK_RIGHT, SDLK_a}, 1, "LANGUAGE JAPANESE\r"},
  };
  for (const auto& c : cases) {
    PuzzleLANG = 0;
    CONFIG_Options[CONFIG_LANGUAGE] = -1;
    auto* language = new LanguageScreen(false);
    mgr->addScreen(language);
    EXPECT_NE(language->background, nullptr);
    runFrames(2);
    EXPECT_EQ(mgr->getTopScreen(), language);

    for (SDLKey k : c.keys) pushKey(k);
    mgr->process();
    EXPECT_EQ(PuzzleLANG, c.language);
    EXPECT_EQ(CONFIG_Options[CONFIG_LANGUAGE], c.language);
    EXPECT_EQ(configLanguageLine(), c.line);
    ASSERT_EQ(mgr->stack->size(), 1);  // the language screen left in the same frame
    EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
    EXPECT_EQ(mgr->getTopScreen()->index, 0);
    mgr->removeTopScreen();
  }
}

// The choice is the screen's logic, not its drawing: it runs in frames that draw
// nothing, and storeChoice acts once, and only while the screen is on top.
TEST_F(LanguageScreenTest, TheChoiceIsStoredWithoutDrawingOnceAndOnlyOnTop) {
  mgr->drawing = false;
  auto* language = new LanguageScreen(false);
  mgr->addScreen(language);
  pushKey(SDLK_DOWN);
  runFrames(1);
  EXPECT_EQ(language->row, 1);

  qln_test::CallLog calls;
  mgr->addScreen(new qln_test::RecordingScreen("cover", &calls));
  language->confirmed = 1;
  language->storeChoice();
  EXPECT_FALSE(language->leaving);
  EXPECT_EQ(PuzzleLANG, -1);
  mgr->removeTopScreen();

  language->storeChoice();
  EXPECT_TRUE(language->leaving);
  EXPECT_EQ(PuzzleLANG, 0);
  EXPECT_EQ(configLanguageLine(), "LANGUAGE ENGLISH\r");
  ASSERT_EQ(mgr->stack->size(), 2);
  language->storeChoice();
  EXPECT_EQ(mgr->stack->size(), 2);  // one logo screen, however often it is asked

  runFrames(1);  // leaves from under the logo in the frame's post-processing
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
}

}  // namespace
