// The matches the character selection builds: for each creator's way of building it and
// the choices its players make, the arena and the mode screen that stand in its place
// once the block fade has covered it, and every arcade mode walked from the main menu up
// to its first frame of play.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Engine/AI.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "support/ManagerFixture.h"

namespace {

// What one player chooses: the presses on the grid, then the skill, level and stance
// (and player 1 against the computer, its level).
struct Pick {
  std::vector<GridDirection> moves;
  int skill, level, stance, cpuLevel;
};

// What the match shows of one side.
struct Side {
  CharacterId character;
  int skill, level, stance;
};

class PlayerSelectMatchTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
  }

  void tap(int player, int which) {
    static const SDLKey keys[2][6] = {{SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_s, SDLK_a},
                                      {SDLK_KP8, SDLK_KP5, SDLK_KP4, SDLK_KP6, SDLK_END, SDLK_DELETE}};
    tapKey(keys[player][which]);
    // Long enough for any change to show and end, the turning face included.
    runFrames(10);
  }

  void choose(PlayerSelectScreen* s, int player, const Pick& p) {
    for (GridDirection d : p.moves) tap(player, d);
    const int accept = 4, right = GRID_RIGHT, left = GRID_LEFT;
    tap(player, accept);
    while (s->choice(player).skill != p.skill) tap(player, right);
    tap(player, accept);
    while (s->choice(player).level != p.level) tap(player, right);
    tap(player, accept);
    if (s->choice(player).step == CHOICE_STANCE) {
      while (s->choice(player).stance != p.stance) tap(player, s->choice(player).stance < p.stance ? right : left);
      tap(player, accept);
    }
    if (s->choice(player).step == CHOICE_CPU_LEVEL) {
      while (s->cpuLevel != p.cpuLevel) tap(player, s->cpuLevel < p.cpuLevel ? right : left);
      tap(player, accept);
    }
  }

  // Frames until the selection has handed over; false when it never did.
  bool runUntilBuilt() {
    for (int f = 0; f < 300; f++) {
      runFrames(1);
      bool selection = false;
      for (int i = 0; i < mgr->stack->size(); i++) selection |= dynamic_cast<PlayerSelectScreen*>(mgr->getScreen(i)) != nullptr;
      if (!selection) return true;
    }
    return false;
  }

  // The same picture, pixel for pixel.
  static bool samePicture(SDL_Surface* a, SDL_Surface* b) {
    if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
    return std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * a->h) == 0;
  }

  // The arena shows this character's name plate for the player.
  static bool showsCharacter(GameScreen* arena, int player, CharacterId c) {
    GameScreen reference;
    reference.SetFace(player, c, false);
    return samePicture(arena->imageNameScore[player].get(), reference.imageNameScore[player].get());
  }

  // The computer opponent plays at the speed of `level`.
  static bool playsAt(const AI& ai, int level) {
    PuzzleBoard board{};
    AI reference(&board, 1);
    reference.SetDifficulty(level);
    return ai.patternsPerFrame == reference.patternsPerFrame && ai.cursorDelay == reference.cursorDelay &&
           ai.moveDelay == reference.moveDelay && ai.wait == reference.wait;
  }
};

const std::vector<GridDirection> kHidden(HIDDEN_SEQUENCE, HIDDEN_SEQUENCE + HIDDEN_SEQUENCE_LENGTH);

TEST_F(PlayerSelectMatchTest, EachWayOfChoosingBuildsItsMatchWithTheChosenSides) {
  const struct Case {
    const char* name;
    int mode;
    bool two, stances, cpu;
    Pick p1, p2;
    // the match: one board or two; Endless, Time Battle, Versus, Practice
    bool oneBoard, endless, timeBattle, versus, practice;
    Side side1, side2;
    int aiLevel;  // the computer's speed, or -2 with no computer
  } cases[] = {
      {"Endless", 1, false, false, false, {{GRID_RIGHT}, 2, 1, 1, 0}, {}, true, true, false, false, false,
       {CHARACTER_VAZ, 2, 1, 1}, {}, -2},
      {"Time Battle", 2, false, false, false, {{GRID_DOWN, GRID_RIGHT}, 1, 2, 1, 0}, {}, true, false, true, false,
       false, {CHARACTER_8, 1, 2, 1}, {}, -2},
      {"Practice", 3, false, false, false, {{GRID_LEFT, GRID_UP}, 0, 0, 1, 0}, {}, true, false, false, false, true,
       {CHARACTER_RARIVERI, 0, 0, 1}, {}, -2},
      {"Endless for two", 11, true, false, false, {{}, 1, 0, 1, 0}, {{GRID_DOWN}, 2, 2, 1, 0}, false, true, false,
       false, false, {CHARACTER_ILVO, 1, 0, 0}, {CHARACTER_RARIVERI, 2, 2, 0}, -2},
      {"Time Battle for two, player 2 on the hidden slot", 12, true, false, false, {{GRID_RIGHT}, 0, 1, 1, 0},
       {kHidden, 1, 0, 1, 0}, false, false, true, false, false, {CHARACTER_VAZ, 0, 1, 0}, {CHARACTER_2, 1, 0, 0},
       -2},
      {"Practice for two", 13, true, false, false, {{GRID_DOWN}, 2, 0, 1, 0}, {{GRID_LEFT}, 0, 2, 1, 0}, false,
       false, false, false, true, {CHARACTER_ZAZURO, 2, 0, 0}, {CHARACTER_VAZ, 0, 2, 0}, -2},
      {"Versus of two", 14, true, true, false, {{GRID_DOWN, GRID_RIGHT}, 1, 1, 0, 0}, {{GRID_UP}, 2, 0, 2, 0}, false,
       false, false, true, false, {CHARACTER_8, 1, 1, 0}, {CHARACTER_RARIVERI, 2, 0, 2}, -2},
      {"Versus against the computer at its top level, player 1 on the hidden slot", 14, false, true, true,
       {kHidden, 2, 1, 2, 6}, {}, false, false, false, true, false, {CHARACTER_2, 2, 1, 2}, {-1, 2, 0, 2}, -1},
      {"Versus against the computer at its lowest level", 14, false, true, true, {{GRID_RIGHT}, 0, 2, 0, 0}, {},
       false, false, false, true, false, {CHARACTER_VAZ, 0, 2, 0}, {-1, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    auto* s = new PlayerSelectScreen(c.mode, c.two, c.stances, c.cpu);
    mgr->addScreen(s);
    runFrames(45);
    choose(s, 0, c.p1);
    if (c.two) choose(s, 1, c.p2);
    ASSERT_TRUE(runUntilBuilt());
    // The arena, its mode screen above it, the fade on top until it uncovers them.
    ASSERT_EQ(mgr->stack->size(), 3);
    auto* arena = dynamic_cast<GameScreen*>(mgr->getScreen(0));
    ASSERT_NE(arena, nullptr);
    EXPECT_NE(dynamic_cast<BlockFade*>(mgr->getScreen(2)), nullptr);
    EXPECT_EQ(arena->hideBoardsCountdown, 14);
    const Side sides[2] = {c.side1, c.side2};
    for (int b = 0; b < (c.oneBoard ? 1 : 2); b++) {
      SCOPED_TRACE(testing::Message() << "side " << b + 1);
      EXPECT_EQ(arena->board[b].skill, sides[b].skill);
      EXPECT_EQ(arena->board[b].level, sides[b].level);
      if (!c.oneBoard) {
        EXPECT_EQ(arena->board[b].stance, sides[b].stance);
      }
      if (sides[b].character >= 0) {
        EXPECT_TRUE(showsCharacter(arena, b, sides[b].character));
      }
    }
    EXPECT_EQ(arena->autoPress, c.endless);
    if (c.oneBoard) {
      auto* one = dynamic_cast<SinglePlayerScreen*>(mgr->getScreen(1));
      ASSERT_NE(one, nullptr);
      EXPECT_EQ(one->gameScreen, arena);
      EXPECT_EQ(one->endless, c.endless);
      EXPECT_EQ(one->timeBattle, c.timeBattle);
      EXPECT_EQ(one->practice, c.practice);
      continue;
    }
    auto* two = dynamic_cast<TwoPlayerScreen*>(mgr->getScreen(1));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->gameScreen, arena);
    EXPECT_EQ(two->timeBattle != 0, c.timeBattle);
    EXPECT_EQ(two->practice, c.practice);
    EXPECT_EQ(arena->versus, c.versus);
    EXPECT_EQ(two->cpu[0], 0);
    EXPECT_EQ(two->cpu[1], c.cpu ? 1 : 0);
    if (c.cpu) {
      // The computer plays player 1's skill and stance, at Normal, as another ordinary character.
      EXPECT_NE(two->character[1], two->character[0]);
      EXPECT_NE(two->character[1], CHARACTER_2);
      EXPECT_TRUE(showsCharacter(arena, 1, two->character[1]));
      EXPECT_TRUE(playsAt(*two->ai[1], c.aiLevel));
    }
  }
}

// From the main menu's Arcade rows through the selection, pressed through with the first
// choices, to the first frame in which the match plays.
TEST_F(PlayerSelectMatchTest, FromTheMainMenuEveryArcadeModeReachesItsFirstFrameOfPlay) {
  const struct Case {
    int row, choice;  // the Arcade submenu's row and its second choice (the one above)
    int mode;
    bool two, cpu;
  } cases[] = {{1, 0, 1, false, false},  {2, 0, 2, false, false},  {4, 0, 3, false, false},
               {1, 1, 11, true, false},  {2, 1, 12, true, false},  {4, 1, 13, true, false},
               {3, 0, 14, true, false},  {3, 1, 14, false, true}};
  auto press = [&](SDLKey k) {
    pushKey(k);
    pushKeyUp(k);
    runFrames(1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.cpu ? " against the computer" : ""));
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    MainMenuScreen2::selected = MainMenuScreen2::TAB_ARCADE;
    auto* menu = new MainMenuScreen2();
    mgr->addScreen(menu);
    runFrames(28);
    press(SDLK_RETURN);
    runFrames(11);
    ASSERT_TRUE(menu->submenuTakesKeys());
    for (int r = 1; r < c.row; r++) press(SDLK_DOWN);
    press(SDLK_s);
    if (c.choice == 1) press(SDLK_UP);
    press(SDLK_s);
    PlayerSelectScreen* s = nullptr;
    for (int f = 0; f < 200 && s == nullptr; f++) {
      runFrames(1);
      if (mgr->stack->size() == 1) s = dynamic_cast<PlayerSelectScreen*>(mgr->getTopScreen());
    }
    ASSERT_NE(s, nullptr) << "the menu did not hand over to the selection";
    EXPECT_EQ(s->mode, c.mode);
    EXPECT_EQ(s->vsCPU, c.cpu);
    runFrames(45);
    for (int i = 0; i < 5; i++) {
      pushKey(SDLK_s);
      if (c.two) pushKey(SDLK_END);
      runFrames(1);
      pushKeyUp(SDLK_s);
      pushKeyUp(SDLK_END);
      runFrames(3);
    }
    ASSERT_TRUE(runUntilBuilt());
    auto* arena = dynamic_cast<GameScreen*>(mgr->getScreen(0));
    ASSERT_NE(arena, nullptr);
    int frames = 0;
    while (arena->frameFrozen && frames < 600) {
      runFrames(1);
      frames++;
    }
    EXPECT_EQ(arena->frameFrozen, 0) << "the match never started";
    EXPECT_TRUE(arena->board[0].cursorEnabled);
    EXPECT_EQ(mgr->stack->size(), 2) << "arena and mode screen alone";
    EXPECT_EQ(arena->numBoards, c.mode < 10 ? 1 : 2);
    if (c.mode < 10) {
      EXPECT_NE(dynamic_cast<SinglePlayerScreen*>(mgr->getScreen(1)), nullptr);
    } else {
      auto* two = dynamic_cast<TwoPlayerScreen*>(mgr->getScreen(1));
      ASSERT_NE(two, nullptr);
      EXPECT_EQ(two->cpu[1], c.cpu ? 1 : 0);
    }
  }
}

}  // namespace
