// A handheld game run as the game center runs it: the center below, the game pushed on
// top at a difficulty, frames run without pacing and keys pushed before a frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/Minigames/MinigameScreen.h"
#include "Screens/Story/StoryStageLink.h"
#include "support/ManagerFixture.h"

namespace qln_test {

// A game built on the common run, and how a test makes it fail in its play phase.
struct HandheldGame {
  const char* name;
  int number;  // the game's place in the center's grid
  // A key that loses the run when pressed in its play phase.
  std::function<SDLKey(MinigameScreen*)> losingKey;
};

class HandheldTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
  }

  // The center with the game on top, as the center starts it.
  MinigameScreen* start(const HandheldGame& game, int level, bool story = false) {
    menu = new MinigameMenuScreen();
    mgr->addScreen(menu);
    menu->difficulty = level;
    menu->story = story;
    if (story) menu->stageLink = storyStageLink();
    menu->row = game.number / 3;
    menu->column = game.number % 3;
    // Where the center stands when it starts a game.
    menu->menuState = 0;
    menu->stateFrame = 1;
    menu->selectGame(game.number, story);
    auto* s = top<MinigameScreen>();
    EXPECT_NE(s, nullptr);
    return s;
  }

  // A key pressed and released within one frame (state 2).
  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  // Frames until `done` holds; false when it did not within `limit`.
  bool runUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int f = 0; f < limit; f++) {
      if (done()) return true;
      runFrames(1);
    }
    return done();
  }

  bool running(Screen* s) {
    for (int i = 0; i < mgr->stack->size(); i++)
      if (mgr->getScreen(i) == s) return true;
    return false;
  }

  MinigameMenuScreen* menu = nullptr;
};

}  // namespace qln_test
