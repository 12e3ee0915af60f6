// The options menu run through the screen manager: its rows and their key repeat, the
// progress message, the three ways out, and the joystick set-up driven by pushed
// joystick events (no device needed).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Startup/LanguageScreen.h"
#include "support/FileBytes.h"
#include "support/ManagerFixture.h"

namespace {

const char* const kMapFile = "QLN_Joystick.config";

std::vector<unsigned char> le32(std::initializer_list<int> values) {
  std::vector<unsigned char> out;
  for (int v : values)
    for (int k = 0; k < 4; k++) out.push_back(static_cast<unsigned char>(static_cast<unsigned>(v) >> (8 * k)));
  return out;
}

class OptionsScreenPCTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    WINJOY_Init();
    PuzzleLANG = 0;
  }

  OptionsScreenPC* open() {
    auto* options = new OptionsScreenPC();
    mgr->addScreen(options);
    mgr->process();
    return options;
  }

  void pushJoyButton(int joystick, int button) {
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = static_cast<Uint8>(joystick);
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = SDL_PRESSED;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
  }

  // A button pressed in one frame and released in the next.
  void tapJoyButton(int joystick, int button) {
    pushJoyButton(joystick, button);
    mgr->process();
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONUP;
    e.jbutton.which = static_cast<Uint8>(joystick);
    e.jbutton.button = static_cast<Uint8>(button);
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    mgr->process();
  }

  void moveTo(OptionsScreenPC* options, int item) {
    while (options->item < item) tapKey(SDLK_DOWN);
  }

  // Opens the joystick set-up for the player and waits for the gamepad picture; the
  // presses made while it fades in change nothing.
  void startAssigning(OptionsScreenPC* options, int player) {
    moveTo(options, OptionsScreenPC::ITEM_JOYSTICK);
    if (options->joyPlayer != player) tapKey(SDLK_RIGHT);
    ASSERT_EQ(options->joyPlayer, player);
    pushKey(SDLK_s);
    mgr->process();
    ASSERT_EQ(options->captureState, OptionsScreenPC::CAPTURE_FADE_IN);
    pushKeyUp(SDLK_s);
    int frames = 1;
    while (options->captureState == OptionsScreenPC::CAPTURE_FADE_IN && frames < 40) {
      pushJoyButton(1, 7);
      mgr->process();
      frames++;
    }
    ASSERT_EQ(options->captureState, OptionsScreenPC::CAPTURE_ASSIGNING);
    EXPECT_EQ(frames, 11);  // 25 a frame up to 255
    EXPECT_EQ(options->capturePlayer, player);
    EXPECT_EQ(options->captureButton, 0);
  }

  // Frames until the gamepad picture has faded out; buttons pressed meanwhile count for
  // nothing.
  void waitForMenu(OptionsScreenPC* options) {
    EXPECT_EQ(options->captureState, OptionsScreenPC::CAPTURE_FADE_OUT);
    const std::vector<int> map(&WINJOYButtonMap[0][0], &WINJOYButtonMap[0][0] + 12);
    for (int frames = 0; options->captureState != OptionsScreenPC::CAPTURE_MENU && frames < 40; frames++) {
      pushJoyButton(0, 9);
      mgr->process();
    }
    ASSERT_EQ(options->captureState, OptionsScreenPC::CAPTURE_MENU);
    EXPECT_EQ(std::vector<int>(&WINJOYButtonMap[0][0], &WINJOYButtonMap[0][0] + 12), map);
    // The buttons and keys of the set-up do not reach the menu.
    EXPECT_EQ(lenKeyArray, 0);
  }
};

TEST_F(OptionsScreenPCTest, PlayerTwosSixButtonsOfJoystickOneAreStoredAndTheMapIsWrittenOnceAfterTheLast) {
  auto* options = open();
  startAssigning(options, 1);
  for (int button = 0; button < 5; button++) tapJoyButton(1, button);
  EXPECT_FALSE(std::filesystem::exists(kMapFile));
  pushJoyButton(1, 5);
  mgr->process();
  EXPECT_EQ(mgr->savingCount, 19);  // asked for in this frame, and shown in it
  EXPECT_EQ(qln_test::readBytes(kMapFile), le32({-1, 1, -1, -1, -1, -1, -1, -1, 100, 101, 102, 103, 104, 105}));
  EXPECT_EQ(WINJOYPlayerJoyID[1], 1);
  EXPECT_STREQ(options->buttonText[0], "J1 BUTTON-0");
  EXPECT_STREQ(options->buttonText[5], "J1 BUTTON-5");
  EXPECT_STREQ(options->joystickText, "JOYSTICK DETECTED: J1");

  std::filesystem::remove(kMapFile);
  waitForMenu(options);
  EXPECT_FALSE(std::filesystem::exists(kMapFile)) << "written a second time";

  // The joystick is player 2's now: its buttons are player 2's keys, and in the menu
  // its B button (End) is no menu key while player 1's keys still are.
  EXPECT_EQ(WINJOY_JoyToPCKey(1, 1), SDLK_END);
  tapJoyButton(1, 1);
  EXPECT_EQ(mgr->getTopScreen(), options);
}

TEST_F(OptionsScreenPCTest, EscapeLeavesTheButtonsTakenSoFarForThisRunWithoutWritingTheMap) {
  auto* options = open();
  startAssigning(options, 0);
  for (int button : {4, 5, 6}) tapJoyButton(0, button);
  EXPECT_EQ(options->captureButton, 3);
  tapKey(SDLK_ESCAPE);
  waitForMenu(options);
  EXPECT_FALSE(std::filesystem::exists(kMapFile));
  EXPECT_EQ(WINJOYPlayerJoyID[0], 0);
  EXPECT_EQ(WINJOY_JoyToPCKey(6, 0), SDLK_q);

  // Tab skips all six in a later round, and the map then written holds them.
  startAssigning(options, 0);
  EXPECT_STREQ(options->buttonText[2], "J0 BUTTON-6");
  EXPECT_STREQ(options->buttonText[3], "");
  for (int i = 0; i < 5; i++) tapKey(SDLK_TAB);
  EXPECT_FALSE(std::filesystem::exists(kMapFile));
  tapKey(SDLK_TAB);
  EXPECT_EQ(qln_test::readBytes(kMapFile), le32({0, -1, 4, 5, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  waitForMenu(options);
}

TEST_F(OptionsScreenPCTest, F1ClearsThePlayersJoystickAndWritesTheMapAtOnce) {
  WINJOYPlayerJoyID[0] = 2;
  WINJOYPlayerJoyID[1] = 0;
  for (int b = 0; b < 6; b++) {
    WINJOYButtonMap[0][b] = 200 + b;
    WINJOYButtonMap[1][b] = b;
  }
  auto* options = open();
  moveTo(options, OptionsScreenPC::ITEM_JOYSTICK);
  tapKey(SDLK_s);
  runFrames(12);
  ASSERT_EQ(options->captureState, OptionsScreenPC::CAPTURE_ASSIGNING);
  EXPECT_STREQ(options->buttonText[1], "J2 BUTTON-1");
  pushKey(SDLK_F1);
  mgr->process();
  EXPECT_EQ(qln_test::readBytes(kMapFile), le32({-1, 0, -1, -1, -1, -1, -1, -1, 0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(options->captureState, OptionsScreenPC::CAPTURE_FADE_OUT);
  pushKeyUp(SDLK_F1);
  waitForMenu(options);
}

TEST_F(OptionsScreenPCTest, AButtonNumberOfAHundredOrMoreIsNotTaken) {
  auto* options = open();
  startAssigning(options, 0);
  tapJoyButton(0, 100);
  tapJoyButton(3, 255);
  EXPECT_EQ(options->captureButton, 0);
  EXPECT_EQ(WINJOYButtonMap[0][0], -1);
  EXPECT_EQ(WINJOYPlayerJoyID[0], -1);
  tapJoyButton(0, 99);
  EXPECT_EQ(WINJOYButtonMap[0][0], 99);
}

TEST_F(OptionsScreenPCTest, UpAndDownRepeatEveryEightFramesLeftAndRightEveryFiveAndTheListDoesNotWrap) {
  auto* options = open();
  const struct {
    SDLKey key;
    int startItem;
    std::vector<int> changes;  // frames after the press in which the row or player changed
  } cases[] = {
      {SDLK_DOWN, 0, {0, 14, 22}},  // states 1, 16 and 24, then the last row holds
      {SDLK_UP, 3, {0, 14, 22}},
      {SDLK_RIGHT, 2, {0, 13, 18, 23}},  // states 1, 15, 20, 25
      {SDLK_LEFT, 2, {0, 13, 18, 23}},
  };
  for (const auto& c : cases) {
    options->item = c.startItem;
    pushKey(c.key);
    std::vector<int> changes;
    int item = options->item, player = options->joyPlayer;
    for (int frame = 0; frame < 26; frame++) {
      mgr->process();
      if (options->item != item || options->joyPlayer != player) changes.push_back(frame);
      item = options->item;
      player = options->joyPlayer;
    }
    EXPECT_EQ(changes, c.changes) << "key " << c.key;
    pushKeyUp(c.key);
    mgr->process();
  }
  // Left and Right change the player only on the joystick row.
  options->item = 0;
  tapKey(SDLK_RIGHT);
  EXPECT_EQ(options->joyPlayer, 0);
}

TEST_F(OptionsScreenPCTest, TheProgressItemOnlyShowsItsMessageWhichAnyKeyClosesOnceItIsFullyShown) {
  std::snprintf(playerInfo->PlayerName, sizeof playerInfo->PlayerName, "%s", "Keeper");
  playerInfo->TotalCombo[0] = 12;
  const auto* record = reinterpret_cast<const unsigned char*>(playerInfo);
  const std::vector<unsigned char> before(record, record + sizeof(PlayerInfo));
  auto* options = open();
  moveTo(options, OptionsScreenPC::ITEM_PROGRESS);
  tapKey(SDLK_s);
  EXPECT_EQ(options->eraseWindow, 1);
  // "a" and the arrows do nothing while it shows, and no key closes it before it is opaque.
  for (SDLKey k : {SDLK_a, SDLK_UP}) tapKey(k);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(options->item, OptionsScreenPC::ITEM_PROGRESS);
  EXPECT_EQ(options->eraseWindow, 1);
  runFrames(6);
  ASSERT_EQ(options->eraseAlpha, 255);  // 11 frames at 25 a frame
  tapKey(SDLK_q);
  EXPECT_EQ(options->eraseWindow, 0);
  runFrames(11);
  EXPECT_EQ(options->eraseAlpha, 0);
  EXPECT_EQ(mgr->stack->size(), 1);

  // Nothing but the play time has changed.
  playerInfo->TotalHours = reinterpret_cast<const PlayerInfo*>(before.data())->TotalHours;
  EXPECT_EQ(std::vector<unsigned char>(record, record + sizeof(PlayerInfo)), before);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
}

TEST_F(OptionsScreenPCTest, EachWayOutLeavesItsStackBehind) {
  CONFIG_Options[CONFIG_SCALE] = 2;
  CONFIG_Options[CONFIG_LANGUAGE] = 1;
  WINJOYButtonMap[0][0] = 7;  // player 1's A ("a") on button 7 of joystick 0
  const struct {
    const char* way;
    int item;
    bool byJoystick;
    std::vector<std::string> stack;  // once the transition has gone
  } cases[] = {
      {"back", 0, false, {"Screens/Menu/MainMenuScreen2"}},
      {"back by a joystick button", 1, true, {"Screens/Menu/MainMenuScreen2"}},
      {"language", OptionsScreenPC::ITEM_LANGUAGE, false, {"Screens/Startup/LanguageScreen"}},
      {"rename", OptionsScreenPC::ITEM_RENAME, false,
       {"Screens/Menu/OptionsScreenPC", "Screens/FileSelection/FileSelectionScreen"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    std::filesystem::remove("qln_config.txt");
    auto* options = open();
    moveTo(options, c.item);
    const bool back = c.stack[0] == "Screens/Menu/MainMenuScreen2";
    if (c.byJoystick) {
      tapJoyButton(0, 7);
    } else {
      tapKey(back ? SDLK_a : SDLK_s);
    }
    ASSERT_EQ(mgr->stack->size(), 2);
    EXPECT_NE(dynamic_cast<SliceFade2*>(mgr->getTopScreen()), nullptr);
    runFrames(40);
    std::vector<std::string> stack;
    for (int i = 0; i < mgr->stack->size(); i++) stack.push_back(mgr->getScreen(i)->name);
    EXPECT_EQ(stack, c.stack);
    // Only the way back rewrites the configuration, with the options as they stand.
    EXPECT_EQ(std::filesystem::exists("qln_config.txt"), back);
    if (back) {
      EXPECT_EQ(static_cast<MainMenuScreen2*>(mgr->getTopScreen())->entryDelay, 14);
      int read[CONFIG_OPTION_COUNT] = {};
      ASSERT_EQ(parseIniFile(read), 1);
      EXPECT_EQ(read[CONFIG_SCALE], 2);
      EXPECT_EQ(read[CONFIG_LANGUAGE], 1);
    }
    if (c.stack.size() == 2) {
      EXPECT_TRUE(static_cast<FileSelectionScreen*>(mgr->getTopScreen())->rename);
      EXPECT_FALSE(options->leaving);  // it takes keys again once the name entry is done
    }
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
}

// A stick moves a player's direction keys once its joystick is that player's, and so
// the menu's cursor.
TEST_F(OptionsScreenPCTest, TheStickOfTheJoystickJustAssignedMovesTheCursor) {
  auto* options = open();
  startAssigning(options, 0);
  for (int button = 0; button < 6; button++) tapJoyButton(2, button);
  waitForMenu(options);
  options->item = 0;
  SDL_Event e = {};
  e.type = SDL_JOYAXISMOTION;
  e.jaxis.which = 2;
  e.jaxis.axis = 1;
  e.jaxis.value = 20000;
  ASSERT_EQ(SDL_PushEvent(&e), 0);
  mgr->process();
  EXPECT_EQ(options->item, 1);
  e.jaxis.value = 0;
  ASSERT_EQ(SDL_PushEvent(&e), 0);
  e.jaxis.which = 3;  // a joystick of neither player
  e.jaxis.value = 20000;
  ASSERT_EQ(SDL_PushEvent(&e), 0);
  runFrames(20);
  EXPECT_EQ(options->item, 1);
}

}  // namespace
