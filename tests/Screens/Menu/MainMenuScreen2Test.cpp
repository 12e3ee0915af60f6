// The main menu played through the screen manager: the slide-in, the wheel's turns and
// key repeat, the submenus and their fades, the idle and cancel ways back to the title,
// and every destination of the launch table reached through its real transition.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/MakingOf/MakingOfScreen.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/Stats/StatsScreen.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "support/ManagerFixture.h"
#include "support/SoundSpy.h"

namespace {

using Menu = MainMenuScreen2;

// Marks a story stage (world * 100 + n) as cleared once.
void clearStage(int id) {
  const int world = id / 100, n = id % 100;
  playerInfo->storyStatus[(world - 1) * 2 + n / 16] |= 1u << (2 * (n % 16));
}

class MainMenuTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    newPlayer(0, nullptr);
    PuzzleLANG = 0;
  }

  // A new menu on top, as its creators make it.
  Menu* open(int entryDelay = -1) {
    auto* menu = new Menu();
    menu->entryDelay = entryDelay;
    mgr->addScreen(menu);
    return menu;
  }

  // A menu at rest on `tab`, its slide-in over.
  Menu* openAt(int tab) {
    Menu::selected = tab;
    Menu* menu = open();
    runFrames(28);
    EXPECT_EQ(Menu::mode, Menu::MODE_IDLE);
    return menu;
  }

  // A key pressed and released within one frame (state 2).
  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  // The open submenu's window has faded in and takes keys.
  void waitForWindow(Menu* menu) {
    runFrames(11);
    ASSERT_TRUE(menu->submenuTakesKeys());
  }

  // Frames until no transition stands on top, at most `limit`.
  void runUntilSettled(int limit = 200) {
    for (int i = 0; i < limit; i++) {
      runFrames(1);
      Screen* top = mgr->getTopScreen();
      if (dynamic_cast<BlockFade*>(top) == nullptr && dynamic_cast<SliceFade2*>(top) == nullptr) return;
    }
    ADD_FAILURE() << "the transition never ended";
  }

  // The screens on the stack by type, bottom first.
  std::vector<std::string> stackTypes() {
    std::vector<std::string> out;
    for (int i = 0; i < mgr->stack->size(); i++) {
      Screen* s = mgr->getScreen(i);
      out.push_back(dynamic_cast<Menu*>(s)                 ? "menu"
                    : dynamic_cast<BlockFade*>(s)          ? "BlockFade"
                    : dynamic_cast<SliceFade2*>(s)         ? "SliceFade2"
                    : dynamic_cast<TitleScreen*>(s)        ? "title"
                    : dynamic_cast<StoryModeScreen*>(s)    ? "story"
                    : dynamic_cast<PlayerSelectScreen*>(s) ? "select"
                    : dynamic_cast<MinigameMenuScreen*>(s) ? "minigames"
                    : dynamic_cast<MakingOfScreen*>(s)     ? "making-of"
                    : dynamic_cast<MuseumScreen*>(s)       ? "museum"
                    : dynamic_cast<StatsScreen*>(s)        ? "statistics"
                    : dynamic_cast<CreditsScreen*>(s)      ? "credits"
                    : dynamic_cast<OptionsScreenPC*>(s)    ? "options"
                    : dynamic_cast<GameScreen*>(s)         ? "arena"
                    : dynamic_cast<PuzzleScreen*>(s)       ? "puzzle"
                    : dynamic_cast<StartupLogosScreen*>(s) ? "exit"
                    : dynamic_cast<TutorialDemoScreen*>(s) ? "tutorial"
                                                           : typeid(*s).name());
    }
    return out;
  }

  using Types = std::vector<std::string>;
};

TEST_F(MainMenuTest, TheWheelTakesKeysOnceItHasSlidInAfterTheEntryDelay) {
  // Keys count from the frame after the 28 steps of the slide-in, which wait for the
  // delay's n + 1 frames of ground.
  struct Case {
    int entryDelay;
    int firstFrame;
  };
  for (const Case& c : {Case{-1, 29}, Case{0, 30}, Case{10, 40}, Case{14, 44}}) {
    SCOPED_TRACE(c.entryDelay);
    Menu* menu = open(c.entryDelay);
    runFrames(c.firstFrame - 2);
    // The frame before: the key is lost, also once the wheel is at rest.
    press(SDLK_UP);
    EXPECT_EQ(Menu::mode, Menu::MODE_IDLE);
    EXPECT_EQ(menu->entryDelay, -1);
    runFrames(3);
    EXPECT_EQ(Menu::selected, Menu::TAB_STORY);
    mgr->removeScreen(menu);

    menu = open(c.entryDelay);
    runFrames(c.firstFrame - 1);
    press(SDLK_UP);
    EXPECT_EQ(Menu::mode, Menu::MODE_TURN_NEXT);
    EXPECT_EQ(Menu::selected, Menu::TAB_ARCADE);
    mgr->removeScreen(menu);
    Menu::selected = Menu::TAB_STORY;
  }
}

TEST_F(MainMenuTest, DirectionKeysTurnTheWheelOneTabInElevenFrames) {
  struct Case {
    SDLKey key;
    int turning;     // the mode during the turn
    int selectedAt;  // the selection while turning
    int after;       // and once the turn is over
  };
  const Case cases[] = {
      {SDLK_UP, Menu::MODE_TURN_NEXT, Menu::TAB_PUZZLE, Menu::TAB_PUZZLE},
      {SDLK_LEFT, Menu::MODE_TURN_NEXT, Menu::TAB_PUZZLE, Menu::TAB_PUZZLE},
      {SDLK_DOWN, Menu::MODE_TURN_PREVIOUS, Menu::TAB_ARCADE, Menu::TAB_STORY},
      {SDLK_RIGHT, Menu::MODE_TURN_PREVIOUS, Menu::TAB_ARCADE, Menu::TAB_STORY},
  };
  qln_test::SoundSpy sounds;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Menu* menu = openAt(Menu::TAB_ARCADE);
    sounds.played();
    press(c.key);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"moveMenu"});
    EXPECT_EQ(Menu::mode, c.turning);
    EXPECT_EQ(Menu::selected, c.selectedAt);
    // A key during the turn is lost; the turn's step 11 ends it.
    runFrames(4);
    press(SDLK_UP);
    runFrames(4);
    EXPECT_EQ(Menu::mode, c.turning);
    runFrames(1);
    EXPECT_EQ(Menu::mode, Menu::MODE_IDLE);
    EXPECT_EQ(Menu::selected, c.after);
    EXPECT_EQ(Menu::menuTextPos, 40);
    mgr->removeScreen(menu);
  }

  // Seven turns either way come back to the tab they started from.
  for (SDLKey key : {SDLK_UP, SDLK_DOWN}) {
    Menu* menu = openAt(Menu::TAB_OPTION);
    for (int turn = 0; turn < 7; turn++) {
      press(key);
      runFrames(10);
    }
    EXPECT_EQ(Menu::selected, Menu::TAB_OPTION);
    mgr->removeScreen(menu);
  }
}

TEST_F(MainMenuTest, AHeldArrowTurnsAgainAtTheMenusRepeatOnceEachTurnIsOver) {
  openAt(Menu::TAB_STORY);
  pushKey(SDLK_UP);
  std::vector<int> turns;
  int last = Menu::selected;
  for (int frame = 0; frame < 60; frame++) {
    runFrames(1);
    if (Menu::selected != last) turns.push_back(frame);
    last = Menu::selected;
  }
  // Pressed (state 1), then the first held states of 15, 20, 25 ... that find the wheel
  // at rest: 15 after the first turn, then every 15 frames, since 20 and 35 fall in turns.
  EXPECT_EQ(turns, (std::vector<int>{0, 13, 28, 43, 58}));
  EXPECT_EQ(Menu::wait_time, 1800 - 2);
  pushKeyUp(SDLK_UP);
  runFrames(20);
  EXPECT_EQ(Menu::selected, Menu::TAB_OPTION);

  // Up released in the frame Left goes down: Left is looked up and turns too.
  pushKey(SDLK_UP);
  runFrames(11);
  EXPECT_EQ(Menu::selected, Menu::TAB_QUIT);
  pushKeyUp(SDLK_UP);
  pushKey(SDLK_LEFT);
  runFrames(1);
  EXPECT_EQ(Menu::selected, Menu::TAB_STORY);
  EXPECT_EQ(Menu::mode, Menu::MODE_TURN_NEXT);
}

TEST_F(MainMenuTest, TheMenuOpensOnTheTabChosenLastWithItsWheelStateAnew) {
  EXPECT_EQ(Menu::selected, Menu::TAB_STORY);
  Menu* menu = openAt(Menu::TAB_STORY);
  press(SDLK_UP);
  press(SDLK_UP);  // lost in the turn
  runFrames(30);
  mgr->removeScreen(menu);
  menu = open();
  EXPECT_EQ(Menu::selected, Menu::TAB_ARCADE);
  EXPECT_EQ(Menu::mode, Menu::MODE_SLIDE_IN);
  EXPECT_EQ(Menu::step, 0);
  EXPECT_EQ(Menu::wait_time, 1800);
  EXPECT_EQ(Menu::menuTextPos, 40);
  EXPECT_EQ(Menu::backX, 208);
  EXPECT_EQ(Menu::backY, 0);
  EXPECT_FALSE(Menu::submenu_visible);
  // The Tutorial tab's left arrow stands where its word begins in the language shown.
  EXPECT_EQ(Menu::menuArrowPositions[Menu::TAB_TUTORIAL][0], 54);
  mgr->removeScreen(menu);
  PuzzleLANG = 1;
  open();
  EXPECT_EQ(Menu::menuArrowPositions[Menu::TAB_TUTORIAL][0], 78);
}

TEST_F(MainMenuTest, TheGroundDriftsAndTheDescriptionScrollsInAMarquee) {
  Menu* menu = openAt(Menu::TAB_QUIT);
  EXPECT_EQ(Menu::backX, 208 - 28);
  EXPECT_EQ(Menu::backY, 56);
  const int width = menu->tabTexts[Menu::TAB_QUIT]->w;
  ASSERT_GT(width, 0);
  // From 40 by 2 a frame; at minus its width it comes back in at 75.
  const int frames = (40 + width + 1) / 2;
  runFrames(frames - 1);
  EXPECT_EQ(Menu::menuTextPos, 40 - 2 * (frames - 1));
  runFrames(1);
  EXPECT_EQ(Menu::menuTextPos, 75);
  // The ground wraps in both directions.
  runFrames(200);
  EXPECT_GT(Menu::backX, 96);
  EXPECT_LE(Menu::backX, 208);
  EXPECT_GE(Menu::backY, 0);
  EXPECT_LE(Menu::backY, 223);
}

TEST_F(MainMenuTest, ADescriptionFadesOutAsTheNextOneFadesIn) {
  Menu* menu = openAt(Menu::TAB_STORY);
  press(SDLK_DOWN);  // the turn's first step has run
  const int leaving = Menu::TAB_STORY, entering = Menu::TAB_QUIT;
  std::vector<std::pair<int, int>> alphas{{menu->textAlpha[leaving], menu->textAlpha[entering]}};
  for (int step = 2; step <= 10; step++) {
    runFrames(1);
    alphas.push_back({menu->textAlpha[leaving], menu->textAlpha[entering]});
  }
  const std::vector<std::pair<int, int>> expected{{255, 0},   {230, 25},  {205, 50},  {180, 75},  {155, 100},
                                                  {130, 125}, {105, 150}, {80, 175},  {55, 200},  {255, 255}};
  EXPECT_EQ(alphas, expected);
}

TEST_F(MainMenuTest, TheSubmenuWindowFadesInAndOutAndOnlyTakesKeysWhenWhole) {
  qln_test::SoundSpy sounds;
  Menu* menu = openAt(Menu::TAB_EXTRA);
  press(SDLK_s);
  EXPECT_EQ(sounds.played(), std::vector<std::string>{"okBig"});
  ASSERT_TRUE(Menu::submenu_visible);
  EXPECT_EQ(menu->submenuArcade, 0);
  EXPECT_EQ(menu->submenuRow, 0);
  std::vector<int> rising{menu->windowAlpha};
  for (int i = 0; i < 10; i++) {
    // Keys do nothing while the window fades in; the wheel stays too.
    press(i % 2 ? SDLK_DOWN : SDLK_UP);
    rising.push_back(menu->windowAlpha);
  }
  EXPECT_EQ(rising, (std::vector<int>{25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 255}));
  EXPECT_EQ(menu->submenuRow, 0);
  EXPECT_EQ(Menu::mode, Menu::MODE_IDLE);
  EXPECT_EQ(Menu::selected, Menu::TAB_EXTRA);
  EXPECT_TRUE(sounds.played().empty());

  // Extra's rows 0 to 4 cycle both ways.
  std::vector<int> rows;
  for (SDLKey key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_UP, SDLK_UP}) {
    press(key);
    rows.push_back(menu->submenuRow);
  }
  EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 0, 4, 3}));
  EXPECT_EQ(sounds.played(), std::vector<std::string>(7, "tab"));
  EXPECT_EQ(Menu::step, 1) << "a move restarts the highlight's bounce";

  press(SDLK_a);
  EXPECT_EQ(Menu::submenu_mode, Menu::SUBMENU_CLOSING);
  std::vector<int> falling{menu->windowAlpha};
  while (Menu::submenu_visible) {
    press(SDLK_s);  // nothing while the window fades out
    falling.push_back(menu->windowAlpha);
  }
  EXPECT_EQ(falling, (std::vector<int>{230, 205, 180, 155, 130, 105, 80, 55, 30, 5, 0, 0}));
  EXPECT_EQ(mgr->getTopScreen(), menu);
  // Gone: the wheel turns again, and a window opened anew fades in from nothing.
  press(SDLK_UP);
  EXPECT_EQ(Menu::mode, Menu::MODE_TURN_NEXT);
  runFrames(10);
  press(SDLK_DOWN);
  runFrames(10);
  press(SDLK_RETURN);
  EXPECT_EQ(menu->windowAlpha, 25);
}

TEST_F(MainMenuTest, ArcadeRowsOpenTheirSecondChoiceAndCancelGoesBackStepByStep) {
  qln_test::SoundSpy sounds;
  Menu* menu = openAt(Menu::TAB_ARCADE);
  press(SDLK_s);
  EXPECT_EQ(menu->submenuArcade, 1);
  EXPECT_EQ(menu->submenuRow, 1);
  waitForWindow(menu);
  // The heading row 0 is never reached.
  std::vector<int> rows;
  for (SDLKey key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_UP}) {
    press(key);
    rows.push_back(menu->submenuRow);
  }
  EXPECT_EQ(rows, (std::vector<int>{2, 3, 4, 3, 2, 1, 4}));
  sounds.played();

  // The first accept opens the row's choice of one or two players; the badges fade in.
  press(SDLK_s);
  EXPECT_EQ(sounds.played(), std::vector<std::string>{"selCursor"});
  EXPECT_EQ(menu->secondChoiceOpen, 1);
  EXPECT_EQ(menu->badgeAlpha, 50);
  runFrames(5);
  EXPECT_EQ(menu->badgeAlpha, 255);
  press(SDLK_DOWN);
  press(SDLK_DOWN);
  press(SDLK_RIGHT);
  EXPECT_EQ(menu->secondChoice, 1);
  EXPECT_EQ(menu->submenuRow, 4);
  sounds.played();

  // Cancel: the rows again, then the window closes, then the title.
  press(SDLK_a);
  EXPECT_EQ(sounds.played(), std::vector<std::string>{"back"});
  EXPECT_EQ(menu->secondChoiceOpen, 0);
  EXPECT_TRUE(menu->submenuTakesKeys());
  EXPECT_EQ(menu->badgeAlpha, 205);
  press(SDLK_a);
  EXPECT_EQ(sounds.played(), std::vector<std::string>{"back"});
  EXPECT_EQ(Menu::submenu_mode, Menu::SUBMENU_CLOSING);
  runFrames(12);
  EXPECT_FALSE(Menu::submenu_visible);
  EXPECT_EQ(menu->badgeAlpha, 0);
  press(SDLK_a);
  EXPECT_EQ(stackTypes(), (Types{"menu", "SliceFade2"}));
  runUntilSettled();
  EXPECT_EQ(stackTypes(), Types{"title"});
  auto* title = dynamic_cast<TitleScreen*>(mgr->getTopScreen());
  EXPECT_EQ(title->fadeFrames, 20);
}

TEST_F(MainMenuTest, LockedExtraRowsWaitForTheirStoryStages) {
  qln_test::SoundSpy sounds;
  struct Case {
    int row;
    int stage;
    const char* opens;
  };
  for (const Case& c : {Case{0, 405, "minigames"}, Case{1, 205, "making-of"}, Case{2, 305, "museum"}}) {
    SCOPED_TRACE(c.row);
    newPlayer(0, nullptr);
    Menu* menu = openAt(Menu::TAB_EXTRA);
    press(SDLK_s);
    waitForWindow(menu);
    for (int r = 0; r < c.row; r++) press(SDLK_DOWN);
    // Every other stage cleared, twice over: still locked.
    for (int id : {405, 205, 305, 406, 105})
      if (id != c.stage) clearStage(id);
    sounds.played();
    press(SDLK_s);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"cancel"});
    EXPECT_EQ(mgr->getTopScreen(), menu);
    EXPECT_TRUE(menu->submenuTakesKeys());
    EXPECT_FALSE(menu->leaving);

    clearStage(c.stage);
    press(SDLK_s);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"selCursor"});
    runUntilSettled();
    EXPECT_EQ(stackTypes(), Types{c.opens});
    mgr->removeTopScreen();
  }
}

TEST_F(MainMenuTest, EveryEntryOfTheLaunchTableIsBuiltUnderItsTransition) {
  // Keys from a menu at rest on a tab, a window's fade-in waited for after each accept.
  struct Case {
    const char* name;
    int tab;
    std::vector<SDLKey> keys;
    Types covering;  // just after the last key
    Types built;     // once the transition has gone
  };
  const std::vector<Case> cases = {
      {"story", Menu::TAB_STORY, {SDLK_s}, {"menu", "BlockFade"}, {"story"}},
      {"puzzle", Menu::TAB_PUZZLE, {SDLK_RETURN}, {"menu", "BlockFade"}, {"arena", "puzzle"}},
      {"tutorial", Menu::TAB_TUTORIAL, {SDLK_s}, {"menu", "BlockFade"}, {"arena", "tutorial"}},
      {"options", Menu::TAB_OPTION, {SDLK_s}, {"menu", "SliceFade2"}, {"options"}},
      {"minigames", Menu::TAB_EXTRA, {SDLK_s, SDLK_s}, {"menu", "SliceFade2"}, {"minigames"}},
      {"making-of", Menu::TAB_EXTRA, {SDLK_s, SDLK_DOWN, SDLK_s}, {"menu", "SliceFade2"}, {"making-of"}},
      {"museum", Menu::TAB_EXTRA, {SDLK_s, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_s}, {"menu", "SliceFade2"}, {"museum"}},
      {"statistics", Menu::TAB_EXTRA, {SDLK_s, SDLK_UP, SDLK_UP, SDLK_s}, {"menu", "SliceFade2"}, {"statistics"}},
      {"credits", Menu::TAB_EXTRA, {SDLK_s, SDLK_UP, SDLK_s}, {"menu", "SliceFade2"}, {"credits"}},
      {"title", Menu::TAB_QUIT, {SDLK_a}, {"menu", "SliceFade2"}, {"title"}},
  };
  for (int id : {405, 205, 305}) clearStage(id);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu* menu = openAt(c.tab);
    for (SDLKey key : c.keys) {
      press(key);
      if (key == SDLK_s && Menu::submenu_visible && menu->windowAlpha < 255) runFrames(11);
    }
    EXPECT_EQ(stackTypes(), c.covering);
    // Once a way out is taken, no other key counts.
    press(SDLK_a);
    press(SDLK_s);
    runUntilSettled();
    EXPECT_EQ(stackTypes(), c.built);
    if (auto* puzzle = dynamic_cast<PuzzleScreen*>(mgr->getTopScreen())) {
      // On the arena below it, which shows its boards once the picture has opened.
      EXPECT_EQ(puzzle->gameScreen, mgr->getScreen(0));
      EXPECT_LE(puzzle->gameScreen->hideBoardsCountdown, 14);
    }
    if (auto* tutorial = dynamic_cast<TutorialDemoScreen*>(mgr->getTopScreen())) {
      // The greeting and the lesson menu, over the arena below it.
      EXPECT_EQ(tutorial->gameScreen, mgr->getScreen(0));
      EXPECT_EQ(tutorial->direct, 0);
    }
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

TEST_F(MainMenuTest, QuitEndsTheGameThroughTheExitScreenWithOneSave) {
  StartupLogosScreen::pause = [](Uint32) {};
  std::filesystem::remove("Quillon.esav");
  openAt(Menu::TAB_QUIT);
  press(SDLK_s);
  EXPECT_EQ(stackTypes(), (Types{"menu", "exit"}));
  ASSERT_NE(mgr->effect, nullptr);
  int saves = 0, frames = 0;
  bool ended = false;
  while (!ended && frames < 200) {
    // Keys during the exit change nothing.
    pushKey(frames % 2 ? SDLK_a : SDLK_s);
    ended = mgr->process() == 0;
    frames++;
    if (std::filesystem::remove("Quillon.esav")) saves++;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(saves, 1);
  // The wipe took the menu away from under the exit screen.
  EXPECT_EQ(stackTypes(), Types{"exit"});
}

TEST_F(MainMenuTest, TheArcadeRowsAndChoicesBuildTheirCharacterSelections) {
  struct Case {
    int row;
    int choice;
    int mode;
    bool twoPlayers, stanceSelect, vsCPU;
  };
  const Case cases[] = {
      {1, 0, 1, false, false, false}, {1, 1, 11, true, false, false},  // Endless
      {2, 0, 2, false, false, false}, {2, 1, 12, true, false, false},  // Time Battle
      {3, 0, 14, true, true, false},  {3, 1, 14, false, true, true},   // Versus: two players, the computer
      {4, 0, 3, false, false, false}, {4, 1, 13, true, false, false},  // Practice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " choice " << c.choice);
    Menu* menu = openAt(Menu::TAB_ARCADE);
    press(SDLK_RETURN);
    waitForWindow(menu);
    for (int r = 1; r < c.row; r++) press(SDLK_DOWN);
    press(SDLK_s);
    if (c.choice == 1) press(SDLK_UP);
    press(SDLK_s);
    EXPECT_EQ(stackTypes(), (Types{"menu", "SliceFade2"}));
    runUntilSettled();
    ASSERT_EQ(stackTypes(), Types{"select"});
    auto* select = dynamic_cast<PlayerSelectScreen*>(mgr->getTopScreen());
    EXPECT_EQ(select->mode, c.mode);
    EXPECT_EQ(select->twoPlayers, c.twoPlayers);
    EXPECT_EQ(select->stanceSelect, c.stanceSelect);
    EXPECT_EQ(select->vsCPU, c.vsCPU);
    mgr->removeTopScreen();
  }
}

TEST_F(MainMenuTest, AMinuteWithoutAKeyGoesBackToTheTitleAlsoWithAWindowOpen) {
  for (bool window : {false, true}) {
    SCOPED_TRACE(window);
    Menu* menu = openAt(Menu::TAB_EXTRA);
    if (window) press(SDLK_s);
    // Every key in the idle wheel starts the minute over.
    runFrames(1000);
    press(SDLK_q);
    const int left = Menu::wait_time;
    EXPECT_EQ(left, 1800 - 1);
    runFrames(1799);
    EXPECT_EQ(mgr->getTopScreen(), menu);
    runFrames(1);
    EXPECT_EQ(stackTypes(), (Types{"menu", "SliceFade2"}));
    runUntilSettled();
    EXPECT_EQ(stackTypes(), Types{"title"});
    mgr->removeTopScreen();
  }
  // Keys do not count during the slide-in: the minute runs on.
  open();
  pushKey(SDLK_s);
  runFrames(1);
  EXPECT_EQ(Menu::wait_time, 1799);
}

TEST_F(MainMenuTest, AJoystickButtonAcceptsAsItsKeyAndAnUnassignedOneDoesNothing) {
  WINJOY_Init();
  WINJOYButtonMap[0][1] = 3;  // joystick 0, button 3: player 1's B button, which accepts
  ASSERT_EQ(WINJOYButtonMapPCKey[0][1], SDLK_s);
  Menu* menu = openAt(Menu::TAB_ARCADE);
  for (int button : {4, 3}) {
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(button);
    SDL_PushEvent(&e);
    runFrames(1);
    EXPECT_EQ(Menu::submenu_visible, button == 3) << button;
  }
  EXPECT_EQ(menu->submenuArcade, 1);
}

TEST_F(MainMenuTest, DrawnOrNotTheMenuGoesThroughTheSameStates) {
  // One session of turns, windows, choices and cancels, run twice.
  auto session = [this](bool drawing) {
    mgr->drawing = drawing;
    Menu* menu = openAt(Menu::TAB_PUZZLE);
    std::ostringstream trace;
    auto note = [&] {
      trace << Menu::selected << Menu::mode << ' ' << Menu::step << ' ' << Menu::menuTextPos << ' '
            << Menu::submenu_visible << Menu::submenu_mode << ' ' << menu->windowAlpha << ' ' << menu->badgeAlpha
            << ' ' << menu->submenuRow << menu->secondChoiceOpen << menu->secondChoice << ' ' << menu->entryDelay
            << ' ' << menu->animArrowLeft->counter[0] << ' ' << menu->animTurnRight->counter[0] << ' '
            << menu->emblem->curFrame[0];
      for (int a : menu->textAlpha) trace << ' ' << a;
      trace << '\n';
    };
    for (SDLKey key : {SDLK_UP, SDLK_NUMLOCK, SDLK_DOWN, SDLK_DOWN, SDLK_s, SDLK_DOWN, SDLK_s, SDLK_UP, SDLK_a,
                       SDLK_a, SDLK_NUMLOCK, SDLK_UP}) {
      press(key);
      for (int i = 0; i < 12; i++) {
        runFrames(1);
        note();
      }
    }
    mgr->removeScreen(menu);
    return trace.str();
  };
  const std::string drawn = session(true);
  EXPECT_EQ(session(false), drawn);
}

TEST_F(MainMenuTest, TheExtrasOpenedFromTheMenuLeaveToANewMenu) {
  struct Case {
    const char* name;
    std::function<Screen*()> make;
    int entryDelay;
  };
  const Case cases[] = {
      {"making-of", [] { return new MakingOfScreen(); }, 14},
      {"museum", [] { return new MuseumScreen(nullptr); }, 14},
  };
  for (int language : {0, 1}) {
    PuzzleLANG = language;
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Screen* s = c.make();
      mgr->addScreen(s);
      runFrames(3);
      EXPECT_EQ(mgr->getTopScreen(), s);
      press(SDLK_a);
      press(SDLK_a);  // taken once
      EXPECT_EQ(runFramesNotingMenuDelay(40), c.entryDelay);
      runUntilSettled();
      ASSERT_EQ(stackTypes(), Types{"menu"});
      mgr->removeTopScreen();
    }
  }
}

// Whichever row opens its choice of players, the first row shows as the window and its
// lit band show it, every pixel of it, under the two badges as they fade in and bounce.
TEST_F(MainMenuTest, TheChoiceBadgesLeaveTheArcadeWindowsFirstRowClear) {
  const SDL_Rect firstRow = {107, 115, 106, 11};
  SDL_Surface* frame = CreateBuffer(320, 240);
  SDL_Surface* alone = CreateBuffer(320, 240);
  for (int row = 1; row <= 4; row++) {
    for (int choice = 0; choice < 2; choice++) {
      SCOPED_TRACE(testing::Message() << "row " << row << ", choice " << choice);
      Menu* menu = openAt(Menu::TAB_ARCADE);
      press(SDLK_s);
      waitForWindow(menu);
      for (int k = 1; k < row; k++) press(SDLK_DOWN);
      press(SDLK_s);
      if (choice == 1) press(SDLK_RIGHT);
      ASSERT_EQ(menu->secondChoiceOpen, 1);
      SDL_FillRect(alone, nullptr, 0);
      DrawImage(alone, menu->arcadeWindow.get(), 103, 109);
      if (row == 1) DrawImagePart(alone, menu->arcadeRows.get(), 0, 11, 106, 11, firstRow.x, firstRow.y);
      for (int f = 0; f < 8; f++) {
        SDL_FillRect(frame, nullptr, 0);
        menu->draw(frame);
        int covered = 0;
        for (int y = firstRow.y; y < firstRow.y + firstRow.h; y++)
          for (int x = firstRow.x; x < firstRow.x + firstRow.w; x++)
            covered += GetPixel(frame, x, y) != GetPixel(alone, x, y);
        EXPECT_EQ(covered, 0) << "frame " << f;
        runFrames(1);
      }
      while (mgr->stack->size() > 0) mgr->removeTopScreen();
    }
  }
  SDL_FreeSurface(frame);
  SDL_FreeSurface(alone);
}

}  // namespace
