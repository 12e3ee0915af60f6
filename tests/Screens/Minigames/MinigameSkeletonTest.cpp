// The run every handheld game shares, over each game built on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"
#include "Minigames/MinigameResult.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Minigames/DGPetScreen.h"
#include "Screens/Minigames/SamuraiScreen.h"
#include "Screens/Minigames/SimonSaysScreen.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Story/StoryStages.h"
#include "support/DrawRecording.h"
#include "support/SharedState.h"
#include "support/StandInStageLink.h"
#include "Screens/Minigames/HandheldFixture.h"

namespace {

using qln_test::HandheldGame;

const HandheldGame kGames[] = {
    {"Don't Question Mark", 3,
     [](MinigameScreen* s) {
       const SimonSaysRun& run = static_cast<SimonSaysScreen*>(s)->run;
       const SDLKey keys[SIMON_BUTTONS] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
       return keys[(run.sequence[run.sequenceIndex] + 1) % SIMON_BUTTONS];
     }},
    // Water against the fire block that comes first on every course.
    {"Diviroz roller", 1, [](MinigameScreen*) { return SDLK_DOWN; }},
    // The meter is empty as the duel starts: a slash then misses.
    {"Samurai Kaseru", 2, [](MinigameScreen*) { return SDLK_s; }},
};

class MinigameSkeletonTest : public qln_test::HandheldTest {
 protected:
  void toPlay(MinigameScreen* s) {
    ASSERT_TRUE(runUntil([&] { return s->phase[0] == s->phases.play; }));
  }

  // Plays the run to its failure and lets the center count the point.
  void failAndCount(const HandheldGame& g, MinigameScreen* s) {
    toPlay(s);
    press(g.losingKey(s));
    ASSERT_TRUE(runUntil([&] { return menu->menuState == MENU_RESULT_FAILURE; }));
    ASSERT_TRUE(runUntil([&] { return s->phase[0] == s->phases.failWindow; }));
  }

  // The window open and opaque, Retry chosen.
  void openWindow() { runFrames(RETRY_WINDOW_OPEN + 1); }

  // The run played to its failure window, or paused into the pause's window, opened.
  void toWindow(const HandheldGame& g, MinigameScreen* s, bool failed) {
    if (failed) {
      failAndCount(g, s);
    } else {
      toPlay(s);
      press(SDLK_RETURN);
    }
    openWindow();
  }

  // "s" goes down in one frame and up in the next: it confirms on its first frame.
  void confirm() {
    pushKey(SDLK_s);
    runFrames(1);
    pushKeyUp(SDLK_s);
  }

  // What one frame draws over the game's view: "fade <alpha>" for the center's fade
  // picture, "ready <n>", "go <n>", "finish <n>" for a strip's picture n; "" for none.
  std::string overlay(const std::vector<qln_test::Drawn>& frame) {
    std::string out;
    const struct {
      const char* name;
      SDL_Surface* picture;
    } overlays[] = {{"fade", menu->MinigameFade.get()},
                    {"ready", menu->miniReadyImage.get()},
                    {"go", menu->miniGoImage.get()},
                    {"finish", menu->miniFinishImage.get()}};
    for (const auto& o : overlays) {
      for (const qln_test::Drawn& d : qln_test::DrawRecording::of(frame, o.picture)) {
        if (!out.empty()) out += ", ";
        const bool fade = o.picture == menu->MinigameFade.get();
        out += std::string(o.name) + " " + std::to_string(fade ? d.alpha : d.sx / 160);
      }
    }
    return out;
  }
  std::vector<std::string> overlays(int frames) {
    std::vector<std::string> out;
    for (int f = 0; f < frames; f++) out.push_back(overlay(recording.during([&] { runFrames(1); })));
    return out;
  }

  qln_test::DrawRecording recording;
};

// Picture n of a strip for each of `frames` frames.
void shows(std::vector<std::string>& into, const char* strip, int picture, int frames = 1) {
  for (int f = 0; f < frames; f++) into.push_back(std::string(strip) + " " + std::to_string(picture));
}

// The fade-in is drawn at 255 - 17 f for its 16 frames, down to 0; each strip then shows
// each picture for two frames, rests on its picture (Ready 3, Go 4) for nine more, and
// ends on the frame its last picture first shows; the next phase draws from its next
// frame.
TEST_F(MinigameSkeletonTest, TheFadeInAndTheStripsAreDrawnFrameByFrame) {
  MinigameScreen* s = start(kGames[0], MINIGAME_EASY);
  ASSERT_EQ(s->phases.fadeIn, 0);
  std::vector<std::string> expected;
  for (int f = 0; f < MINIGAME_FADE_FRAMES; f++) expected.push_back("fade " + std::to_string(255 - 17 * f));
  for (int n = 0; n <= 9; n++) shows(expected, "ready", n, n == 9 ? 1 : 2);
  expected.insert(expected.begin() + MINIGAME_FADE_FRAMES + 7, 9, "ready 3");
  const size_t goFrom = expected.size();
  for (int n = 0; n <= 8; n++) shows(expected, "go", n, n == 8 ? 1 : 2);
  expected.insert(expected.begin() + goFrom + 9, 9, "go 4");
  expected.push_back("");  // the play phase
  EXPECT_EQ(overlays(static_cast<int>(expected.size())), expected);
}

TEST_F(MinigameSkeletonTest, TheStripsRestOnTheirPictures) {
  for (const HandheldGame& g : kGames) {
    SCOPED_TRACE(g.name);
    MinigameScreen* s = start(g, MINIGAME_NORMAL);
    if (s->phases.ready < 0) {
      // A game with its own opening: no strip runs on the way to play.
      toPlay(s);
      EXPECT_EQ(s->miniReady.tick, -1);
      EXPECT_EQ(s->miniGo.tick, -1);
      mgr->removeTopScreen();
      mgr->removeTopScreen();
      continue;
    }
    struct Rest {
      int phase;
      const StripPlay* strip;
      int tick, frames;
    } rests[] = {{s->phases.ready, &s->miniReady, 6, 10}, {s->phases.go, &s->miniGo, 8, 10}};
    for (const Rest& r : rests) {
      ASSERT_TRUE(runUntil([&] { return s->phase[0] == r.phase; }));
      int resting = 0;
      while (s->phase[0] == r.phase) {
        runFrames(1);
        if (r.strip->tick == r.tick) resting++;
      }
      // The frame it arrives and the frames it is held.
      EXPECT_EQ(resting, r.frames);
    }
    // The Finish strip rests 19 frames on its tenth picture, then hands the win over
    // (a game with a success scene of its own runs the strip there).
    if (s->phases.finish == -1) {
      mgr->removeTopScreen();
      mgr->removeTopScreen();
      continue;
    }
    s->phase[0] = s->phases.finish;
    int resting = 0;
    while (menu->menuState != MENU_RESULT_WIN && resting < 100) {
      runFrames(1);
      if (s->miniFinish.tick == 18) resting++;
    }
    EXPECT_EQ(resting, 20);
    EXPECT_EQ(stripPicture(s->miniFinish), 13);
    EXPECT_EQ(menu->bonus, menu->bonusTable[MINIGAME_NORMAL]);
    EXPECT_TRUE(menu->cleared);
    mgr->removeTopScreen();
    mgr->removeTopScreen();
  }
}

TEST_F(MinigameSkeletonTest, ReturnPausesOnlyInPlayAndTheWindowFadesInBeforeRetryIsChosen) {
  for (const HandheldGame& g : kGames) {
    SCOPED_TRACE(g.name);
    MinigameScreen* s = start(g, MINIGAME_EASY);
    while (s->phase[0] != s->phases.play) {
      press(SDLK_RETURN);
      ASSERT_NE(s->phase[0], s->phases.pause) << "paused before play";
    }
    s->retrySelection = 1;
    press(SDLK_RETURN);
    ASSERT_EQ(s->phase[0], s->phases.pause);
    // Frame by frame from the one Return opened it in.
    std::vector<int> alphas{s->windowAlpha};
    for (int f = 1; f < RETRY_WINDOW_OPEN; f++) {
      EXPECT_EQ(s->retrySelection, 1) << "frame " << f;
      runFrames(1);
      alphas.push_back(s->windowAlpha);
    }
    EXPECT_EQ(alphas, (std::vector<int>{0, 36, 72, 109, 145, 182, 218, 255}));
    EXPECT_EQ(s->retrySelection, 0) << "Retry is chosen as the window is opaque";
    mgr->removeTopScreen();
    mgr->removeTopScreen();
  }
}

TEST_F(MinigameSkeletonTest, TheFailureWindowWaitsForThePointAndRetryKeepsTheLevel) {
  for (const HandheldGame& g : kGames) {
    SCOPED_TRACE(g.name);
    MinigameScreen* s = start(g, MINIGAME_HARD);
    // The run's first phase: the common fade-in, or the game's own opening.
    const int opening = s->phase[0];
    toPlay(s);
    press(g.losingKey(s));
    ASSERT_TRUE(runUntil([&] { return menu->menuState == MENU_RESULT_FAILURE; }));
    const int points = playerInfo->RemainingPoints;
    while (s->phase[0] != s->phases.failWindow) {
      ASSERT_NE(menu->bonus, 0) << "the point is counted and no window came";
      runFrames(1);
    }
    EXPECT_EQ(playerInfo->RemainingPoints, points + 1);
    openWindow();
    confirm();
    EXPECT_EQ(s->phase[0], opening);
    EXPECT_EQ(s->level, MINIGAME_HARD);
    EXPECT_EQ(menu->menuState, 2);
    EXPECT_FALSE(s->lost);
    mgr->removeTopScreen();
    mgr->removeTopScreen();
  }
}

// The quit fade is drawn at 17 f from where it starts up to opaque, and the game is gone
// at the end of the frame that drew it opaque.
TEST_F(MinigameSkeletonTest, QuitFadesOutFromTheWindowAndLeavesAsItDrawsOpaque) {
  for (const HandheldGame& g : kGames) {
    SCOPED_TRACE(g.name);
    MinigameScreen* s = start(g, MINIGAME_EASY);
    toPlay(s);
    press(SDLK_RETURN);
    openWindow();
    press(SDLK_DOWN);
    pushKey(SDLK_s);
    std::vector<std::string> drawn{overlay(recording.during([&] { runFrames(1); }))};
    pushKeyUp(SDLK_s);
    ASSERT_EQ(s->phase[0], s->phases.quitFade);
    const int from = s->phases.quitFadeFromWindow ? RETRY_WINDOW_OPEN : 0;
    // Drawn from the frame the window is confirmed in.
    std::vector<std::string> expected;
    for (int f = from; f < MINIGAME_FADE_FRAMES; f++) expected.push_back("fade " + std::to_string(17 * f));
    while (running(s) && drawn.size() < 40) drawn.push_back(overlay(recording.during([&] { runFrames(1); })));
    ASSERT_FALSE(running(s));
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(menu->menuState, 1);
    EXPECT_TRUE(menu->fullDraw);
    mgr->removeTopScreen();
  }
}

// The stage's End routine: takes the game and the center off, as the stage's own does.
int endCalls = 0;
int plantedEnd() {
  endCalls++;
  for (int i = 0; i < 2; i++) globalScreenManager->removeTopScreenBelow();
  return 0;
}

TEST_F(MinigameSkeletonTest, EachStoryEndReachesItsStageRoutineAndTheShortcutUsesTheItemOnce) {
  storyStages[4].End = plantedEnd;
  enum Way { WIN_SHORTCUT, LOSE, QUIT, QUIT_AND_SHORTCUT };
  struct Case {
    const char* what;
    Way way;
    int ends, mapState, quitCode, cheese;
  } cases[] = {
      {"shortcut", WIN_SHORTCUT, 1, 0, 0, 1},
      {"quit after a failure", LOSE, 0, 5, 0, 0},
      {"quit from the pause", QUIT, 0, 0, 15, 0},
      // Quit and the shortcut in one frame: the first wins, one transition, one exit.
      {"quit with the shortcut", QUIT_AND_SHORTCUT, 0, 0, 15, 0},
  };
  for (const HandheldGame& g : kGames) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(g.name) + ", " + c.what);
      SHOP_SetItemStatus(5, 1);
      const int cheese = playerInfo->CheeseVictories;
      auto* map = new StoryModeScreen();
      mgr->addScreen(map);
      runFrames(1);
      STAGE_iCurrent = 4;
      MinigameScreen* s = start(g, MINIGAME_EASY, true);
      toWindow(g, s, c.way == LOSE);
      if (c.way != WIN_SHORTCUT) press(SDLK_DOWN);
      const int ends = endCalls;
      if (c.way != WIN_SHORTCUT) pushKey(SDLK_s);
      if (c.way == WIN_SHORTCUT || c.way == QUIT_AND_SHORTCUT) {
        pushKey(SDLK_q);
        pushKey(SDLK_a);
      }
      runFrames(1);
      int fades = 0;
      for (int i = 0; i < mgr->stack->size(); i++) fades += dynamic_cast<BlockFade*>(mgr->getScreen(i)) != nullptr;
      EXPECT_EQ(fades, 1);
      pushKeyUp(SDLK_s);
      pushKeyUp(SDLK_q);
      pushKeyUp(SDLK_a);
      ASSERT_TRUE(runUntil([&] { return mgr->getTopScreen() == map; }, 200)) << "the game and the center are gone";
      EXPECT_EQ(mgr->stack->size(), 1);
      EXPECT_EQ(endCalls - ends, c.ends);
      EXPECT_EQ(map->mapState, c.mapState);
      EXPECT_EQ(map->quitCode, c.quitCode);
      EXPECT_EQ(playerInfo->CheeseVictories - cheese, c.cheese);
      EXPECT_EQ(SHOP_GetItemStatus(5), c.cheese == 1 ? 0 : 1);
      mgr->removeTopScreen();
    }
  }
}

// A story stage's game asks its stage link, not the shop nor the stage table: whether the
// skip item is the player's, to spend it, and each way out.
TEST_F(MinigameSkeletonTest, AStoryGameAsksItsStageLinkForTheSkipItemAndEachWayOut) {
  enum Way { WIN_SHORTCUT, LOSE, QUIT };
  const struct Case {
    const char* what;
    Way way;
    bool linkOwnsItem;
    int wins, losses, quits;
    bool itemKept;
  } cases[] = {
      {"shortcut", WIN_SHORTCUT, true, 1, 0, 0, false},
      {"shortcut without the link's item", WIN_SHORTCUT, false, 0, 0, 1, false},
      {"quit after a failure", LOSE, true, 0, 1, 0, true},
      {"quit from the pause", QUIT, true, 0, 0, 1, true},
  };
  const HandheldGame& g = kGames[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The shop holds the item where the link does not, and the other way round.
    SHOP_SetItemStatus(5, c.linkOwnsItem ? 0 : 1);
    qln_test::StandInStageLink link;
    if (c.linkOwnsItem) link.items = {5};
    MinigameScreen* s = start(g, MINIGAME_EASY, true);
    menu->stageLink = &link;
    link.manager = mgr;
    link.screens = {s, menu};
    toWindow(g, s, c.way == LOSE);
    if (c.way == WIN_SHORTCUT) {
      pushKey(SDLK_q);
      pushKey(SDLK_a);
      runFrames(1);
      pushKeyUp(SDLK_q);
      pushKeyUp(SDLK_a);
    }
    if (c.way != WIN_SHORTCUT || !c.linkOwnsItem) {
      // Quit chosen in the window.
      press(SDLK_DOWN);
      confirm();
    }
    ASSERT_TRUE(runUntil([&] { return mgr->stack->size() == 0; }, 200)) << "the link took the game away";
    EXPECT_EQ(link.minigameWins, c.wins);
    EXPECT_EQ(link.minigameLosses, c.losses);
    EXPECT_EQ(link.minigameQuits, c.quits);
    EXPECT_EQ(link.owns(5), c.itemKept);
    EXPECT_EQ(SHOP_GetItemStatus(5), c.linkOwnsItem ? 0 : 1) << "the shop is not asked";
  }
}

}  // namespace
