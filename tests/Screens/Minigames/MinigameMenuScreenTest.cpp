#include "Screens/Minigames/MinigameMenuScreen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Extras/ShopCatalogue.h"
#include "Minigames/MinigameCourses.h"
#include "Minigames/MinigameResult.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Minigames/DGPetScreen.h"
#include "Screens/Minigames/RacerScreen.h"
#include "Screens/Minigames/RuziScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Story/StoryStageLink.h"
#include "Story/StoryStages.h"
#include "Sound/MusicManager.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"
#include "support/SharedState.h"
#include "support/SongMaker.h"

namespace {

// Frames of the opening fades: 10 of the frame, 6 of the grid.
constexpr int kOpening = 16;

class MinigameMenuTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    PuzzleLANG = 0;
  }

  // Owns the cartridges of `games` and the card that holds 9999 points.
  void own(std::initializer_list<int> games) {
    for (int g : games) SHOP_SetItemStatus(minigameUnlockItem[g], 1);
    SHOP_SetItemStatus(23, 1);
  }

  // A menu on top whose opening fades are over.
  MinigameMenuScreen* open() {
    auto* menu = new MinigameMenuScreen();
    mgr->addScreen(menu);
    runFrames(kOpening);
    EXPECT_EQ(menu->menuState, 2);
    return menu;
  }

  // A key pressed and released within one frame (state 2).
  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  // Frames until the menu's state is `state`; the frames it took.
  int runUntilState(MinigameMenuScreen* menu, int state, int limit = 2000) {
    for (int f = 1; f <= limit; f++) {
      runFrames(1);
      if (menu->menuState == state) return f;
    }
    ADD_FAILURE() << "state " << state << " never came, now " << menu->menuState;
    return -1;
  }

  // From the grid to the difficulty choice of the game under the cursor.
  void toDifficulty(MinigameMenuScreen* menu) {
    press(SDLK_s);
    runUntilState(menu, 6);
    press(SDLK_s);
    runUntilState(menu, 11);
  }

  // From the grid to the first how-to-play page of the game under the cursor.
  void toPages(MinigameMenuScreen* menu) {
    press(SDLK_s);
    runUntilState(menu, 6);
    press(SDLK_DOWN);
    runUntilState(menu, 6);
    press(SDLK_s);
    runUntilState(menu, 13);
  }

  // A game started at `difficulty` from the grid; the game's screen on top.
  template <typename Game>
  Game* start(MinigameMenuScreen* menu, int difficulty) {
    toDifficulty(menu);
    for (int d = 0; d < difficulty; d++) press(SDLK_DOWN);
    EXPECT_EQ(menu->difficulty, difficulty);
    press(SDLK_s);
    for (int f = 0; f < 20 && top<Game>() == nullptr; f++) runFrames(1);
    EXPECT_NE(top<Game>(), nullptr);
    return top<Game>();
  }

  // Frames until the result is counted and its rank-up frame has passed.
  void countOut(MinigameMenuScreen* menu) {
    for (int f = 0; f < 1200 && menu->stateFrame < RESULT_SHOW_RANK_UP; f++) runFrames(1);
  }

  // Plays the racer on top to its result the short way: a crash by standing still, or a
  // win from the frame of the goal on an empty road.
  void playRacer(MinigameMenuScreen* menu, bool win) {
    RacerScreen* game = top<RacerScreen>();
    ASSERT_NE(game, nullptr);
    for (int f = 0; f < 200 && game->phase[0] != RACER_PLAY; f++) runFrames(1);
    runFrames(1);
    if (win) {
      racerReset(game->run, game->level);
      game->run.progress = RACER_GOAL;
    }
    runUntilState(menu, win ? 20 : 21);
  }

  // From the retry window once it has faded in: Quit ("s" acts in the frame it goes down).
  void quitFromWindow() {
    runFrames(RETRY_WINDOW_OPEN + 1);
    press(SDLK_DOWN);
    pushKey(SDLK_s);
    runFrames(1);
    pushKeyUp(SDLK_s);
  }
};

// A win of 15 points counted on the handheld's screen, frame by frame from the game's
// hand-over: the words at 30 and 60, the purse and the bonus from 90, each frame showing
// them as they stood before that frame's 3 points move, from frame 100.
TEST_F(MinigameMenuTest, TheResultShowsThePurseAndBonusBeforeEachFramesPayment) {
  own({0});
  MinigameMenuScreen* menu = open();
  playerInfo->RemainingPoints = 0;
  menu->menuState = 20;
  menu->stateFrame = 0;
  menu->bonus = 15;
  menu->cleared = true;
  struct Frame {
    int n;
    bool word, label;
    const char* purse;  // nullptr: not shown
  };
  const Frame table[] = {
      {1, false, false, nullptr},  {29, false, false, nullptr}, {30, true, false, nullptr},
      {59, true, false, nullptr},  {60, true, true, nullptr},   {89, true, true, nullptr},
      {90, true, true, "0+15"},    {100, true, true, "0+15"},   {101, true, true, "3+12"},
      {104, true, true, "12+3"},   {1000, true, true, "15"},    {1001, true, true, "15"},
  };
  qln_test::DrawRecording recording;
  std::vector<qln_test::Drawn> drawn;
  for (const Frame& e : table) {
    while (menu->stateFrame < e.n) drawn = recording.during([&] { runFrames(1); });
    SCOPED_TRACE(e.n);
    ASSERT_EQ(menu->stateFrame, e.n);
    EXPECT_EQ(qln_test::DrawRecording::of(drawn, menu->MinigameCleared.get()).size(), e.word ? 1u : 0u);
    EXPECT_EQ(qln_test::DrawRecording::of(drawn, menu->MinigameBonusPoints.get()).size(), e.label ? 1u : 0u);
    std::vector<std::string> texts;
    for (const qln_test::Drawn& d : qln_test::DrawRecording::texts(drawn))
      if (d.x == 246 && d.y == 100) texts.push_back(d.text);
    EXPECT_EQ(texts, e.purse == nullptr ? std::vector<std::string>{} : std::vector<std::string>{e.purse});
  }
  EXPECT_EQ(playerInfo->RemainingPoints, 15);
}

TEST_F(MinigameMenuTest, KeysActOnlyOnceTheFrameAndTheGridHaveFadedIn) {
  own({0, 1});
  auto* menu = new MinigameMenuScreen();
  mgr->addScreen(menu);
  runFrames(kOpening - 1);
  press(SDLK_RIGHT);  // the sixteenth frame: still fading
  EXPECT_EQ(menu->menuState, 2);
  EXPECT_EQ(menu->column, 0);
  press(SDLK_RIGHT);
  EXPECT_EQ(menu->menuState, 3);
}

TEST_F(MinigameMenuTest, TheCursorSlidesAndOnlyTheFirstKeyPresentCounts) {
  MinigameMenuScreen* menu = open();
  // Down, Right and Left slide in 3 frames, Up in 4.
  struct Slide {
    SDLKey key;
    int row, column, frames;
  } slides[] = {{SDLK_DOWN, 1, 0, 3}, {SDLK_RIGHT, 1, 1, 3}, {SDLK_LEFT, 1, 0, 3}, {SDLK_UP, 0, 0, 4}};
  for (const Slide& s : slides) {
    press(s.key);
    ASSERT_EQ(menu->menuState, 3);
    EXPECT_EQ(runUntilState(menu, 2), s.frames - 1) << "the press's own frame is the first";
    EXPECT_EQ(menu->row, s.row);
    EXPECT_EQ(menu->column, s.column);
  }
  // Up held on the top row does nothing itself, and hides a press of Down.
  pushKey(SDLK_UP);
  runFrames(2);
  press(SDLK_DOWN);
  EXPECT_EQ(menu->menuState, 2);
  EXPECT_EQ(menu->row, 0);
  pushKeyUp(SDLK_UP);
  runFrames(1);
  press(SDLK_DOWN);
  EXPECT_EQ(menu->menuState, 3);
}

TEST_F(MinigameMenuTest, ALockedCartridgeRefusesAccept) {
  own({1});
  MinigameMenuScreen* menu = open();
  press(SDLK_s);
  runFrames(3);
  EXPECT_EQ(menu->menuState, 2) << "game 0 is not owned";
  press(SDLK_RIGHT);
  runUntilState(menu, 2);
  press(SDLK_s);
  EXPECT_EQ(menu->menuState, 4);
}

// The handheld's 80 x 60 screen as the last frame drew it on the game's surface.
std::string handheldScreen(SDL_Surface* video) {
  std::string pixels;
  SDL_LockSurface(video);
  for (int y = 60; y < 120; y++) {
    const char* row = static_cast<const char*>(video->pixels) + y * video->pitch + 206 * 2;
    pixels.append(row, 80 * 2);
  }
  SDL_UnlockSurface(video);
  return pixels;
}

TEST_F(MinigameMenuTest, ALockedCartridgeShowsTheNoiseRunningAnOwnedOneItsStill) {
  own({0});
  MinigameMenuScreen* menu = open();
  const std::string owned = handheldScreen(mgr->target);
  runFrames(1);
  EXPECT_TRUE(handheldScreen(mgr->target) == owned) << "the preview stands still";
  press(SDLK_RIGHT);
  runUntilState(menu, 2);
  runFrames(1);  // the slide's last frame drew the cartridge it left
  const std::string noise = handheldScreen(mgr->target);
  runFrames(1);
  EXPECT_TRUE(handheldScreen(mgr->target) != noise) << "the noise runs";
  EXPECT_TRUE(noise != owned);
}

TEST_F(MinigameMenuTest, AtProgramStartGameZeroOffersEasyAndNormalTheOthersAllThree) {
  own({0, 1});
  for (int game : {0, 1}) {
    SCOPED_TRACE(game);
    MinigameMenuScreen* menu = open();
    if (game == 1) {
      press(SDLK_RIGHT);
      runUntilState(menu, 2);
    }
    toDifficulty(menu);
    for (int i = 0; i < 4; i++) press(SDLK_DOWN);
    EXPECT_EQ(menu->difficulty, game == 0 ? MINIGAME_NORMAL : MINIGAME_HARD);
    press(SDLK_a);
    EXPECT_EQ(menu->menuState, 6);
    EXPECT_EQ(menu->difficulty, 0);
    mgr->removeTopScreen();
  }
}

TEST_F(MinigameMenuTest, PagesTurnWithinTheirTwoAndFreeThemselvesOnClosing) {
  own({0});
  MinigameMenuScreen* menu = open();
  toPages(menu);
  ASSERT_NE(menu->MinigameHowToPlayShow[0].get(), nullptr);
  for (SDLKey k : {SDLK_LEFT, SDLK_q}) {
    press(k);
    EXPECT_EQ(menu->menuState, 13) << "nothing before the first page";
  }
  press(SDLK_RIGHT);
  EXPECT_EQ(menu->menuState, 16);
  runUntilState(menu, 13);
  EXPECT_EQ(menu->page, 1);
  for (SDLKey k : {SDLK_RIGHT, SDLK_w}) {
    press(k);
    EXPECT_EQ(menu->menuState, 13) << "nothing after the last page";
  }
  press(SDLK_q);  // Left is not in the key table, so "q" turns back
  EXPECT_EQ(menu->menuState, 16);
  EXPECT_EQ(menu->nextPage, 0);
  runUntilState(menu, 13);
  press(SDLK_a);
  runUntilState(menu, 6);
  EXPECT_EQ(menu->MinigameHowToPlayShow[0].get(), nullptr);
  EXPECT_EQ(menu->MinigameHowToPlayShow[1].get(), nullptr);
}

TEST_F(MinigameMenuTest, TheStoryPresetShowsThePagesAtOnceAndStartsEvenAGameNotOwned) {
  auto* menu = new MinigameMenuScreen();
  mgr->addScreen(menu);
  menu->menuState = 10;
  menu->stateFrame = 10;
  menu->story = true;
  menu->column = 2;
  menu->row = 1;
  menu->difficulty = MINIGAME_HARD;
  runFrames(1);
  EXPECT_EQ(menu->menuState, 13);
  EXPECT_EQ(menu->windowAlpha, 255) << "the window was never hidden";
  std::set<int> states;
  press(SDLK_a);
  for (int f = 0; f < 60 && top<RuziScreen>() == nullptr; f++) {
    states.insert(menu->menuState);
    runFrames(1);
  }
  RuziScreen* game = top<RuziScreen>();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->story);
  EXPECT_EQ(game->level, MINIGAME_HARD);
  EXPECT_FALSE(menu->fullDraw);
  for (int grid : {1, 2, 3, 4, 6, 11}) EXPECT_EQ(states.count(grid), 0u) << grid;
}

TEST_F(MinigameMenuTest, AWinOnHardWithTheTripleItemPaysThreeHundredAndTheRankStays) {
  own({1});
  SHOP_SetItemStatus(25, 1);
  MinigameMenuScreen* menu = open();
  EXPECT_EQ(menu->bonusTable[MINIGAME_HARD], 300);
  press(SDLK_RIGHT);
  runUntilState(menu, 2);
  DGPetScreen* game = start<DGPetScreen>(menu, MINIGAME_HARD);
  for (int f = 0; f < 200 && game->phase[0] != DG_PLAY; f++) runFrames(1);
  // The win from the frame of the goal on an empty ground.
  rollerReset(game->run, game->level);
  game->run.progress = rollerCourse(MINIGAME_HARD).goal;
  runUntilState(menu, 20);
  EXPECT_EQ(menu->bonus, 300);
  runFrames(10);
  press(SDLK_z);  // before frame 100 a key only skips the wait; the count runs on in that frame
  EXPECT_EQ(menu->stateFrame, 101);
  EXPECT_EQ(menu->bonus, 297);
  EXPECT_NE(top<DGPetScreen>(), nullptr);
  countOut(menu);
  EXPECT_EQ(playerInfo->RemainingPoints, 300);
  EXPECT_EQ(minigameInfo[1].rank, MINIGAME_TOP_RANK);
  EXPECT_EQ(playerInfo->minigameRank[1], 4);
  press(SDLK_z);  // counted: the game fades out to the grid
  for (int f = 0; f < 20 && top<MinigameMenuScreen>() != menu; f++) runFrames(1);
  EXPECT_EQ(top<MinigameMenuScreen>(), menu);
  EXPECT_EQ(menu->menuState, 1);
  EXPECT_TRUE(menu->fullDraw);

  // A rank earned in this run stays when the menu is made again.
  mgr->removeTopScreen();
  minigameInfo[1].rank = 2;
  playerInfo->minigameRank[1] = 4;
  open();
  EXPECT_EQ(minigameInfo[1].rank, MINIGAME_TOP_RANK);
}

TEST_F(MinigameMenuTest, AFailureCountsOnePoint) {
  own({0});
  MinigameMenuScreen* menu = open();
  start<RacerScreen>(menu, MINIGAME_NORMAL);
  playRacer(menu, false);
  EXPECT_EQ(menu->menuState, 21);
  countOut(menu);
  EXPECT_EQ(playerInfo->RemainingPoints, 1);
  EXPECT_EQ(minigameInfo[0].rank, 1);
  EXPECT_FALSE(menu->rankUp);
}

// The story's End routine of the planted stage: removes the game and the menu under the
// transition, as the stage's own would.
int endCalls = 0;
int plantedEnd() {
  endCalls++;
  for (int i = 0; i < 2; i++) globalScreenManager->removeTopScreenBelow();
  return 0;
}

TEST_F(MinigameMenuTest, AGamesThreeStoryEndsCallTheStagesRoutines) {
  storyStages[4].End = plantedEnd;
  // What each end tells the map: a result from the stage's End, a failure, a quit.
  struct Case {
    const char* what;
    int result;  // the menu state of the run's result, or 0: Quit from the pause
    int ends, mapState, quitCode;
  } cases[] = {
      {"win", 20, 1, 0, 0},
      {"failure", 21, 0, 5, 0},
      {"quit", 0, 0, 0, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* map = new StoryModeScreen();
    mgr->addScreen(map);
    auto* menu = new MinigameMenuScreen();
    mgr->addScreen(menu);
    menu->menuState = 10;
    menu->stateFrame = 10;
    menu->story = true;
    menu->stageLink = storyStageLink();
    runFrames(1);
    // The map's first frame starts the story with no stage; the planted one is chosen.
    STAGE_iCurrent = 4;
    press(SDLK_a);
    for (int f = 0; f < 60 && top<RacerScreen>() == nullptr; f++) runFrames(1);
    ASSERT_NE(top<RacerScreen>(), nullptr);
    const int ends = endCalls;
    if (c.result != 0) {
      playRacer(menu, c.result == 20);
      countOut(menu);
      if (c.result == 20) press(SDLK_z);
      else quitFromWindow();
    } else {
      for (int f = 0; f < 200 && top<RacerScreen>()->phase[0] != RACER_PLAY; f++) runFrames(1);
      press(SDLK_RETURN);
      quitFromWindow();
    }
    ASSERT_NE(top<BlockFade>(), nullptr);
    for (int f = 0; f < 60 && mgr->stack->size() > 2; f++) runFrames(1);
    EXPECT_EQ(endCalls - ends, c.ends);
    EXPECT_EQ(map->mapState, c.mapState);
    EXPECT_EQ(map->quitCode, c.quitCode);
    for (int f = 0; f < 60 && top<StoryModeScreen>() == nullptr; f++) runFrames(1);
    EXPECT_EQ(top<StoryModeScreen>(), map) << "the game and the menu are gone";
    mgr->removeTopScreen();
  }
}

TEST_F(MinigameMenuTest, LeavingReturnsToANewMainMenuOrToTheMapWithItsSong) {
  // From the main menu: a new one, whose wheel waits 14 frames.
  MinigameMenuScreen* menu = open();
  press(SDLK_a);
  EXPECT_EQ(runFramesNotingMenuDelay(40), 14);
  EXPECT_NE(top<MainMenuScreen2>(), nullptr);
  EXPECT_EQ(mgr->stack->size(), 1);
  mgr->removeTopScreen();

  // From the map: the map again, reading keys and drawing, with its song.
  ASSERT_TRUE(qln_test::makeSong("Quillon.eos4", 1.0));
  auto* map = new StoryModeScreen();
  map->hidden = true;
  mgr->addScreen(map);
  menu = open();
  menu->storyMap = map;
  press(SDLK_a);
  for (int f = 0; f < 40 && top<StoryModeScreen>() == nullptr; f++) runFrames(1);
  EXPECT_EQ(top<StoryModeScreen>(), map);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_FALSE(map->hidden);
  EXPECT_STREQ(current_song_path, "Quillon.eos4");
}

TEST_F(MinigameMenuTest, FromTheMainMenuToARankMarkAndASecondStartOnTheSameFolderKeepsIt) {
  // Stage 405 opens the game center's row of the Extra tab.
  playerInfo->storyStatus[(4 - 1) * 2] |= 1u << (2 * 5);
  own({0});
  MainMenuScreen2::selected = MainMenuScreen2::TAB_EXTRA;
  mgr->addScreen(new MainMenuScreen2());
  runFrames(30);
  press(SDLK_s);
  runFrames(12);
  press(SDLK_s);
  for (int f = 0; f < 60 && top<MinigameMenuScreen>() == nullptr; f++) runFrames(1);
  auto* menu = top<MinigameMenuScreen>();
  ASSERT_NE(menu, nullptr);
  runUntilState(menu, 2);
  toPages(menu);
  press(SDLK_RIGHT);
  runUntilState(menu, 13);
  press(SDLK_a);
  runUntilState(menu, 6);
  press(SDLK_UP);
  runUntilState(menu, 6);
  press(SDLK_s);
  runUntilState(menu, 11);
  press(SDLK_DOWN);
  press(SDLK_s);
  for (int f = 0; f < 20 && top<RacerScreen>() == nullptr; f++) runFrames(1);
  ASSERT_NE(top<RacerScreen>(), nullptr);
  playRacer(menu, true);
  for (int f = 0; f < 1200 && menu->stateFrame < RESULT_SHOW_RANK_UP - 1; f++) runFrames(1);
  EXPECT_FALSE(resultShowsRankUp(menu->stateFrame, menu->cleared, menu->rankUp));
  runFrames(1);
  EXPECT_TRUE(resultShowsRankUp(menu->stateFrame, menu->cleared, menu->rankUp)) << "the mark from frame 1020";
  EXPECT_EQ(minigameInfo[0].rank, 2);
  EXPECT_EQ(playerInfo->RemainingPoints, 50);
  press(SDLK_z);
  runUntilState(menu, 2);

  // The program started again on the same folder: the save holds the rank and the purse.
  stopManager();
  qln_test::resetSharedState();
  startManager(1);
  startAfterTheLogos();
  ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED);
  EXPECT_EQ(playerInfo->RemainingPoints, 50);
  open();
  EXPECT_EQ(minigameInfo[0].rank, 2);
  toDifficulty(top<MinigameMenuScreen>());
  for (int i = 0; i < 3; i++) press(SDLK_DOWN);
  EXPECT_EQ(top<MinigameMenuScreen>()->difficulty, MINIGAME_HARD) << "Hard is open";
}

}  // namespace
