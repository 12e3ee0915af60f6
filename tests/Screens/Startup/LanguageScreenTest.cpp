#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/ConfigFile.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Startup/LanguageScreen.h"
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

}  // namespace
