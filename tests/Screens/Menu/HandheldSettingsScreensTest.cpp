// The handheld build's set-up and options menus, which only tests create: the clock's
// range, the items' keys, the configuration options they leave behind (never written to
// the file) and their ways out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/ConfigScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsDCScreen.h"
#include "Screens/Menu/OptionsScreen.h"
#include "Screens/Startup/LanguageScreen.h"
#include "support/ManagerFixture.h"

namespace {

// Binary mode keeps the "\r\n" line ends that the tests search for. If the file can't be opened
// the result is an empty string, so a check that some text is absent would pass without any file;
// the tests therefore first look for a line that must be there.
std::string configText() {
  std::ifstream in("qln_config.txt", std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class HandheldSettingsTest : public qln_test::ManagerTest {
 protected:
  // The options and the language are globals that outlive a test, so they are set back here, after
  // the base fixture is up.
  void SetUp() override {
    ManagerTest::SetUp();
    resetConfigOptions();
    PuzzleLANG = 0;
  }

  // Names from the bottom of the stack to the top, so the last one is the screen that shows.
  std::vector<std::string> stackNames() {
    std::vector<std::string> names;
    for (int i = 0; i < mgr->stack->size(); i++) names.push_back(mgr->getScreen(i)->name);
    return names;
  }

  // Separate taps, not one held key: each counts as one step of a value or one row.
  void tapTimes(SDLKey key, int n) {
    for (int i = 0; i < n; i++) tapKey(key);
  }
};

TEST_F(HandheldSettingsTest, TheSetUpSetsTheClockInStepsOfFiveFrom200To300ThenTheColourThenFadesToTheLogo) {
  auto* setup = new ConfigScreen();
  // The constructor itself fills in the defaults, before the screen is on the stack.
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 240);
  EXPECT_EQ(CONFIG_Options[CONFIG_COLORCORRECTION], 1);
  mgr->addScreen(setup);
  // 240 + 3 * 5 = 255.
  tapTimes(SDLK_RIGHT, 3);
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 255);
  // 255 + 12 * 5 would be 315, so the upper limit holds it at 300.
  tapTimes(SDLK_RIGHT, 12);
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 300);
  // 300 - 22 * 5 would be 190, so the lower limit holds it at 200.
  tapTimes(SDLK_LEFT, 22);
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 200);
  // One step off the limit, to 205, gives a value that is neither a limit nor the default, so the
  // later checks can tell that it was kept.
  tapKey(SDLK_RIGHT);
  tapKey(SDLK_s);
  EXPECT_EQ(setup->setupStep, ConfigScreen::STEP_COLOUR);
  tapKey(SDLK_RIGHT);  // the clock no longer moves
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 205);
  EXPECT_EQ(CONFIG_Options[CONFIG_COLORCORRECTION], 0);
  tapKey(SDLK_LEFT);
  tapKey(SDLK_LEFT);
  EXPECT_EQ(CONFIG_Options[CONFIG_COLORCORRECTION], 0);

  // Return leaves the colour step. Frames are run one by one from here to pin the exact frame of
  // the change: ten with the set-up still on top, then the eleventh that swaps it for the logo.
  pushKey(SDLK_RETURN);
  for (int frame = 1; frame <= 10; frame++) {
    mgr->process();
    ASSERT_EQ(mgr->getTopScreen(), setup) << "frame " << frame;
  }
  // The file must not appear before the screen is swapped; it is read only after the next frame.
  EXPECT_FALSE(std::filesystem::exists("qln_config.txt"));
  mgr->process();  // the cover is black
  // A size of one shows that the logo replaced the set-up and was not put on top of it.
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(dynamic_cast<LogoScreen*>(mgr->getTopScreen()), nullptr);
  // The handheld's options stay in memory: the file holds only the game's own three.
  const std::string text = configText();
  EXPECT_NE(text.find("SCALE 1\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("OVERCLOCK"), std::string::npos) << text;
  EXPECT_EQ(text.find("COLORCORRECTION"), std::string::npos) << text;
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 205);
  pushKeyUp(SDLK_RETURN);
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
}

TEST_F(HandheldSettingsTest, TheSetUpKeepsAClockAndAColourAlreadyChosen) {
  // Both values differ from the defaults of 240 and 1, so a constructor that overwrote them would
  // show.
  CONFIG_Options[CONFIG_OVERCLOCK] = 265;
  CONFIG_Options[CONFIG_COLORCORRECTION] = 0;
  ConfigScreen* setup = new ConfigScreen();
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 265);
  EXPECT_EQ(CONFIG_Options[CONFIG_COLORCORRECTION], 0);
  // This screen was not given to the manager, so the test has to call removed() itself.
  setup->removed();
}

TEST_F(HandheldSettingsTest, TheOptionsItemsMoveTheirValuesAndLeavingStoresThemInMemoryOnly) {
  CONFIG_Options[CONFIG_OVERCLOCK] = 240;
  CONFIG_Options[CONFIG_COLORCORRECTION] = -1;
  CONFIG_Options[CONFIG_USBJOY] = 1;
  auto* options = new OptionsScreen();
  mgr->addScreen(options);
  mgr->process();
  // The rows build on each other: one screen serves them all, and each starts from the values the
  // row before left. The clock goes 240 - 15 = 225, then 225 - 50 held at 200, then 200 + 125 held
  // at 300. Keep the items in menu order, since the loop only moves down.
  const struct {
    int item;
    SDLKey key;
    int taps;
    int clock, usbJoy, colourCorrection;
  } cases[] = {
      {OptionsScreen::ITEM_CLOCK, SDLK_LEFT, 3, 225, -1, -1},
      {OptionsScreen::ITEM_CLOCK, SDLK_LEFT, 10, 200, -1, -1},  // not below 200
      {OptionsScreen::ITEM_CLOCK, SDLK_RIGHT, 25, 300, -1, -1},  // nor above 300
      {OptionsScreen::ITEM_USB, SDLK_RIGHT, 1, 300, -1, -1},     // never detected, never switched
      {OptionsScreen::ITEM_MAPPING, SDLK_RIGHT, 1, 300, -1, -1},
      {OptionsScreen::ITEM_MODEL, SDLK_RIGHT, 1, 300, -1, 1},  // an unset model counts as the first
      {OptionsScreen::ITEM_MODEL, SDLK_LEFT, 1, 300, -1, 0},
      {OptionsScreen::ITEM_RENAME, SDLK_LEFT, 1, 300, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    while (options->item < c.item) tapKey(SDLK_DOWN);
    // Fails if a row is listed out of order, as Down can't go back to an earlier item.
    ASSERT_EQ(options->item, c.item);
    tapTimes(c.key, c.taps);
    // All three values are checked after each row, so a key that also changed another item's value
    // is caught.
    EXPECT_EQ(options->clock, c.clock);
    EXPECT_EQ(options->usbJoy, c.usbJoy);
    EXPECT_EQ(options->colourCorrection, c.colourCorrection);
  }
  tapTimes(SDLK_DOWN, 3);
  EXPECT_EQ(options->item, OptionsScreen::ITEM_PROGRESS);  // the last row holds
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 240);  // nothing is stored before leaving

  tapKey(SDLK_a);
  // Enough frames for the way out to finish and leave only the new menu.
  runFrames(40);
  EXPECT_EQ(stackNames(), std::vector<std::string>{"Screens/Menu/MainMenuScreen2"});
  EXPECT_EQ(static_cast<MainMenuScreen2*>(mgr->getTopScreen())->entryDelay, 14);
  EXPECT_EQ(CONFIG_Options[CONFIG_OVERCLOCK], 300);
  EXPECT_EQ(CONFIG_Options[CONFIG_COLORCORRECTION], 0);
  EXPECT_EQ(CONFIG_Options[CONFIG_USBJOY], 1);  // no controller, so the setting stays
  const std::string text = configText();
  // Proves that leaving wrote the file, which gives the next check its meaning.
  EXPECT_NE(text.find("LANGUAGE ASK\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("OVERCLOCK"), std::string::npos) << text;
}

TEST_F(HandheldSettingsTest, TheOptionsRenameAndProgressItemsWorkAsTheGamesOwnOptionsDo) {
  auto* options = new OptionsScreen();
  mgr->addScreen(options);
  // Sets the row directly instead of tapping down to it.
  options->item = OptionsScreen::ITEM_PROGRESS;
  tapKey(SDLK_s);
  EXPECT_EQ(options->eraseWindow, 1);
  tapKey(SDLK_a);  // no way out while the message shows
  runFrames(10);
  EXPECT_EQ(mgr->stack->size(), 1);
  // The message has to be fully faded in before the key that closes it is sent.
  ASSERT_EQ(options->eraseAlpha, 255);
  tapKey(SDLK_UP);
  EXPECT_EQ(options->eraseWindow, 0);
  EXPECT_EQ(options->item, OptionsScreen::ITEM_PROGRESS);  // the key that closes it moves nothing

  options->item = OptionsScreen::ITEM_RENAME;
  tapKey(SDLK_s);
  runFrames(40);
  // The options stay underneath the name entry, unlike the way out to the menu, and the
  // configuration file is not written.
  EXPECT_EQ(stackNames(),
            (std::vector<std::string>{"Screens/Menu/OptionsScreen", "Screens/FileSelection/FileSelectionScreen"}));
  EXPECT_TRUE(static_cast<FileSelectionScreen*>(mgr->getTopScreen())->rename);
  EXPECT_FALSE(std::filesystem::exists("qln_config.txt"));
}

// In the map the first index is the pad, the second the pad's button, and the value the handheld
// button it stands for. So [0][30] = 11 gives the sixth text "P1 BUTTON 30".
TEST_F(HandheldSettingsTest, TheOptionsMappingTextsNameThePadButtonsOfEachHandheldButton) {
  USBJButtonMap[0][3] = 12;   // the first handheld button
  USBJButtonMap[0][7] = 8;    // the last
  USBJButtonMap[0][30] = 11;  // the sixth
  USBJButtonMap[1][2] = 13;   // player 2's pad is not read
  // The texts are built in the constructor, so the map must be filled before it.
  OptionsScreen* options = new OptionsScreen();
  const std::vector<std::string> expected = {"P1 BUTTON 3", "NO BUTTON", "NO BUTTON", "NO BUTTON",
                                             "NO BUTTON",   "P1 BUTTON 30", "NO BUTTON", "P1 BUTTON 7"};
  EXPECT_EQ(std::vector<std::string>(std::begin(options->buttonTexts), std::end(options->buttonTexts)), expected);
  options->removed();
}

TEST_F(HandheldSettingsTest, TheShortOptionsLeaveWithASaveOrForTheLanguageOrTheNameEntry) {
  // Cancel saves and goes to the menu; the language screen replaces the options without a save;
  // the name entry opens on top of them, also without one.
  const struct {
    int item;
    SDLKey key;
    std::vector<std::string> stack;
    bool saved;
  } cases[] = {
      {OptionsDCScreen::ITEM_LANGUAGE, SDLK_a, {"Screens/Menu/MainMenuScreen2"}, true},
      {OptionsDCScreen::ITEM_LANGUAGE, SDLK_s, {"Screens/Startup/LanguageScreen"}, false},
      {OptionsDCScreen::ITEM_RENAME, SDLK_s,
       {"Screens/Menu/OptionsDCScreen", "Screens/FileSelection/FileSelectionScreen"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stack.back());
    // Removed for each case, so a file found afterwards was written by that case.
    std::filesystem::remove("Quillon.esav");
    // Opens on the other row: for item 0 it starts on row 1, the first Up reaches 0 and the second
    // must stay there.
    auto* options = new OptionsDCScreen(1 - c.item);
    mgr->addScreen(options);
    // Up and Down stay within the two rows.
    tapKey(c.item == 0 ? SDLK_UP : SDLK_DOWN);
    tapKey(c.item == 0 ? SDLK_UP : SDLK_DOWN);
    ASSERT_EQ(options->item, c.item);
    tapKey(c.key);
    runFrames(40);
    EXPECT_EQ(stackNames(), c.stack);
    EXPECT_EQ(std::filesystem::exists("Quillon.esav"), c.saved);
    // Only the cancel case ends on the main menu, so only there is the cast valid.
    if (c.key == SDLK_a) {
      EXPECT_EQ(static_cast<MainMenuScreen2*>(mgr->getTopScreen())->entryDelay, 14);
    }
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

}  // namespace
