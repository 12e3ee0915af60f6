// The pause over a match: the menu's fade, the three menus and where each entry leads,
// the story chords that spend the skip items, and one way out when several keys come in
// one frame.
#include "Screens/Game/PauseScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/KeyHandler.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "Screens/Game/MatchScreensFixture.h"

namespace {

using Stack = std::vector<std::string>;

enum Menu { NORMAL, PUZZLE, STORY };

class PauseScreenTest : public qln_test::MatchScreensTest {
 protected:
  // The match with the pause over it, its menu chosen as the pausing screens choose it.
  PauseScreen* pauseMatch(Menu menu, int boards = 1) {
    GameScreen* arena = startMatch(boards, menu == STORY, menu == PUZZLE);
    arena->story = menu == STORY;
    if (menu == STORY) arena->stageLink = &link;
    auto* pause = new PauseScreen(arena);
    pause->storyMenu = menu == STORY;
    if (menu == PUZZLE) {
      // A puzzle in play with a move spent, as the puzzle screen pauses it.
      puzzleScreen->phase = 2;
      puzzleScreen->movesLeft = 0;
      arena->frameFrozen = 0;
      pause->puzzleMenu = 1;
      pause->puzzleScreen = puzzleScreen;
    }
    mgr->addScreen(pause);
    return pause;
  }

  // A new case of the story: no screens, no keys, a fresh record owning the skip items
  // asked for, and the running stage with or without a special objective.
  void freshStory(bool item5, bool item24, bool special) {
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    initKeys();
    newPlayer(0, nullptr);
    link = qln_test::StandInStageLink();
    if (item5) link.items.insert(5);
    if (item24) link.items.insert(24);
    link.hasSpecial = special;
  }

  int transitionsOnStack() {
    int n = 0;
    for (const std::string& s : stack()) n += s == "BlockFade" || s == "SliceFade2";
    return n;
  }
};

TEST_F(PauseScreenTest, TheMenuFadesInAndTakesUpAndDownOnlyOnceOpaque) {
  PauseScreen* pause = pauseMatch(NORMAL);
  EXPECT_EQ(pause->gameScreen->paused, 1);
  // Down pressed in every frame: not read before the 18th draw has made the menu opaque.
  const struct {
    int frame, fade;
  } fades[] = {{12, 0}, {13, 50}, {17, 250}, {18, 255}};
  int frame = 0;
  for (const auto& f : fades) {
    while (frame < f.frame) {
      pushKey(SDLK_DOWN);
      runFrames(1);
      frame++;
      EXPECT_EQ(pause->selection, 0) << "frame " << frame;
    }
    EXPECT_EQ(pause->fade, f.fade) << "after " << f.frame << " draws";
  }
  const struct {
    SDLKey key;
    int selection;
  } moves[] = {{SDLK_DOWN, 1}, {SDLK_DOWN, 2}, {SDLK_DOWN, 0}, {SDLK_UP, 2}, {SDLK_UP, 1}};
  for (const auto& m : moves) {
    pushKey(m.key);
    runFrames(1);
    EXPECT_EQ(pause->selection, m.selection);
  }
  // A held key moves the highlight once.
  runFrames(5);
  EXPECT_EQ(pause->selection, 1);
}

TEST_F(PauseScreenTest, TheChoiceActsAtOnceBeforeTheMenuShows) {
  for (SDLKey key : {SDLK_s, SDLK_a, SDLK_RETURN, SDLK_RCTRL}) {
    SCOPED_TRACE(key);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    PauseScreen* pause = pauseMatch(NORMAL);
    GameScreen* arena = pause->gameScreen;
    tapKey(key);
    runFrames(1);
    EXPECT_EQ(stack(), (Stack{"arena", "mode"})) << "resumed";
    EXPECT_EQ(arena->paused, 0);
  }
}

TEST_F(PauseScreenTest, EachEntryOfEachMenuLeadsToItsScreensAndOnlyTheArcadeMenuSaves) {
  const struct Case {
    Menu menu;
    int entry;
    Stack stack;
    int saves;
    bool playTimeCounted;
  } cases[] = {
      {NORMAL, 0, {"arena", "mode"}, 0, false},
      {NORMAL, 1, {"main menu 14"}, 1, true},
      {NORMAL, 2, {"title"}, 1, true},
      {PUZZLE, 0, {"arena", "puzzle"}, 0, false},
      {PUZZLE, 1, {"arena", "puzzle"}, 0, false},
      {PUZZLE, 2, {"main menu 14"}, 0, false},
      {STORY, 0, {"map", "arena", "mode"}, 0, false},
      // The story takes the pause and the match away and goes on with its map.
      {STORY, 1, {"map"}, 0, false},
      {STORY, 2, {"main menu 14"}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "menu " << c.menu << ", entry " << c.entry);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    playerInfo->GameHours = 0;
    link = qln_test::StandInStageLink();
    PauseScreen* pause = pauseMatch(c.menu);
    GameScreen* arena = pause->gameScreen;
    pause->selection = c.entry;
    tapKey(SDLK_s);
    EXPECT_EQ(runCountingSaves(60), c.saves);
    EXPECT_EQ(stack(), c.stack);
    EXPECT_EQ(playerInfo->GameHours, c.playTimeCounted ? 900u : 0u);
    if (c.menu == STORY && c.entry > 0) {
      EXPECT_EQ(link.gone.size(), 2u) << "the story is told that the match is gone";
      EXPECT_EQ(link.gone.count(arena), 1u);
    }
    if (c.menu == PUZZLE && c.entry < 2) {
      // Puzzle Mode goes on: the puzzle starts again, or its grid takes the keys.
      EXPECT_EQ(puzzleScreen->movesLeft, c.entry == 0 ? puzzleScreen->movesAllowed : 0);
      EXPECT_EQ(puzzleScreen->selectMode, c.entry);
      EXPECT_EQ(arena->frameFrozen, c.entry);
      EXPECT_EQ(arena->paused, c.entry);
    }
  }
}


TEST_F(PauseScreenTest, TheStoryChordsSpendAnOwnedSkipItemOnly) {
  const struct Case {
    const char* what;
    int boards;
    bool item5, item24, special, holdQ;
    SDLKey key;
    bool leaves;
    int item5After, item24After, cheese;
    bool cleared;
    int specialMet, itemVictory;
  } cases[] = {
      {"q+a", 1, true, false, false, true, SDLK_a, true, 0, 0, 1, true, 0, 0},
      {"q+a without the item", 1, false, false, false, true, SDLK_a, false, 0, 0, 0, false, 0, 0},
      {"q+a in a battle", 2, true, false, false, true, SDLK_a, true, 0, 0, 1, false, 0, 1},
      {"q+s", 1, false, true, true, true, SDLK_s, true, 0, 0, 1, true, 1, 0},
      {"q+s on a stage without a special", 1, false, true, false, true, SDLK_s, false, 0, 1, 0, false, 0, 0},
      {"q+s without the item", 1, false, false, true, true, SDLK_s, false, 0, 0, 0, false, 0, 0},
      {"q+a before q+s", 1, true, true, true, true, SDLK_a, true, 0, 1, 1, true, 0, 0},
      {"a alone resumes", 1, true, false, false, false, SDLK_a, true, 1, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshStory(c.item5, c.item24, c.special);
    PauseScreen* pause = pauseMatch(STORY, c.boards);
    GameScreen* arena = pause->gameScreen;
    if (c.holdQ) pushKey(SDLK_q);
    runFrames(1);
    tapKey(c.key);
    runFrames(1);
    const Stack match = {"map", "arena", "mode"}, paused = {"map", "arena", "mode", "pause"};
    EXPECT_EQ(stack(), c.leaves ? match : paused);
    EXPECT_EQ(link.owns(5), c.item5After == 1);
    EXPECT_EQ(link.owns(24), c.item24After == 1);
    EXPECT_EQ(playerInfo->CheeseVictories, c.cheese);
    EXPECT_EQ(link.cleared, c.cleared);
    EXPECT_EQ(link.special, c.specialMet);
    EXPECT_EQ(arena->itemVictory, c.itemVictory);
    EXPECT_EQ(arena->paused, c.leaves ? 0 : 1);
  }
}

TEST_F(PauseScreenTest, KeysOfOneFrameTakeOneWayOutAndNothingGoesEarly) {
  const struct Case {
    const char* what;
    Menu menu;
    int entry;
    std::vector<SDLKey> keys;  // in the order of their events
    bool item5, item24;
    Stack stack;
    int item5After, item24After;
  } cases[] = {
      // With "q" held, "s" is the chord's and the quit is not chosen.
      {"q, s on the quit", STORY, 2, {SDLK_q, SDLK_s}, false, true, {"map", "arena", "mode"}, 0, 0},
      // The quit comes first; the chord of the same frame is not read.
      {"s, q, a on the quit", STORY, 2, {SDLK_s, SDLK_q, SDLK_a}, true, false, {"main menu 14"}, 1, 0},
      {"s, q, a on the map", STORY, 1, {SDLK_s, SDLK_q, SDLK_a}, true, false, {"map"}, 1, 0},
      {"s, a on the arcade quit", NORMAL, 1, {SDLK_s, SDLK_a}, false, false, {"main menu 14"}, 0, 0},
      {"a, s on the arcade quit", NORMAL, 1, {SDLK_a, SDLK_s}, false, false, {"arena", "mode"}, 0, 0},
      {"s, s on the title", NORMAL, 2, {SDLK_s, SDLK_s}, false, false, {"title"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshStory(c.item5, c.item24, true);
    PauseScreen* pause = pauseMatch(c.menu);
    pause->selection = c.entry;
    for (SDLKey k : c.keys) pushKey(k);
    for (int f = 0; f < 60; f++) {
      runFrames(1);
      ASSERT_LE(transitionsOnStack(), 1) << "frame " << f;
    }
    EXPECT_EQ(stack(), c.stack);
    EXPECT_EQ(link.owns(5), c.item5After == 1);
    EXPECT_EQ(link.owns(24), c.item24After == 1);
  }
}

TEST_F(PauseScreenTest, AJoystickButtonActsAsTheKeyItIsAssignedTo) {
  WINJOY_Init();
  WINJOYButtonMap[0][0] = 3;  // joystick 0, button 3
  WINJOYButtonMapPCKey[0][0] = SDLK_s;
  for (int button : {4, 3}) {
    SDL_Event e = {};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = 0;
    e.jbutton.button = static_cast<Uint8>(button);
    e.jbutton.state = SDL_PRESSED;
    if (mgr->stack->size() == 0) pauseMatch(NORMAL)->selection = 2;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
    runFrames(1);
    EXPECT_EQ(stack().back(), button == 3 ? "SliceFade2" : "pause") << "button " << button;
  }
}

}  // namespace
