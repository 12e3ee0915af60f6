// Screens over a match, run through a real screen manager: an inert one-board arena
// with a plain mode screen above it (and a plain story map below it when asked, the
// stage's one-board screen then standing on the arena and a stand-in stage link taking
// them away), the mixer open, a fresh player record and no save file; frames count the
// saves they write.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Engine/SaveFile.h"
#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Game/ArenaFixture.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Sound/MusicManager.h"
#include "support/ManagerFixture.h"
#include "support/StandInStageLink.h"

namespace qln_test {

// A screen that only stands on the stack: a mode screen or the story map.
class PlainScreen : public Screen {
 public:
  explicit PlainScreen(const char* label) { std::snprintf(name, sizeof name, "%s", label); }
  using Screen::handler;
  void process() override {}
  void handler(SDL_Event*) override {}
  void draw(SDL_Surface*) override {}
  void removed() override { delete this; }
};

class MatchScreensTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    MusicManagerInitialize();
    newPlayer(0, nullptr);
    std::filesystem::remove("Quillon.esav");
  }

  // The match's screens, bottom first: [map,] arena, mode screen (or the puzzle screen).
  GameScreen* startMatch(int boards = 1, bool storyMap = false, bool puzzle = false) {
    if (storyMap) mgr->addScreen(new PlainScreen("map"));
    auto* arena = new GameScreen();
    inertArena(arena, boards);
    arena->frame = 900;
    mgr->addScreen(arena);
    if (puzzle) {
      puzzleScreen = new PuzzleScreen(arena, 4);
      mgr->addScreen(puzzleScreen);
    } else if (storyMap && boards == 1) {
      // A story stage's match, which the link takes away.
      arena->stageLink = &link;
      auto* mode = new SinglePlayerScreen(arena, SKILL_BEGINNER, LEVEL_NORMAL, 4, false, true);
      inertArena(arena, boards);
      arena->frame = 900;
      mgr->addScreen(mode);
      link.manager = mgr;
      link.screens = {arena, mode};
    } else {
      mgr->addScreen(new PlainScreen("mode"));
    }
    return arena;
  }

  // One frame, noting the entry delay each main menu that came in during it was given:
  // the menu counts its delay down under the transition it came in under.
  void frame() {
    mgr->process();
    std::map<Screen*, int> standing;
    for (int i = 0; i < mgr->stack->size(); i++) {
      if (auto* m = dynamic_cast<MainMenuScreen2*>(mgr->getScreen(i))) {
        auto seen = menuDelays.find(m);
        standing[m] = seen != menuDelays.end() ? seen->second : m->entryDelay;
      }
    }
    menuDelays = standing;
  }

  void runFrames(int n) {
    for (int i = 0; i < n; i++) frame();
  }

  void tapKey(SDLKey sym) {
    pushKey(sym);
    frame();
    pushKeyUp(sym);
    frame();
  }

  // Runs frames, counting the frames after which a save file was found (and removing
  // it, so that each save counts).
  int runCountingSaves(int frames) {
    int saves = 0;
    for (int i = 0; i < frames; i++) {
      frame();
      if (std::filesystem::remove("Quillon.esav")) saves++;
    }
    return saves;
  }

  // What stands on the stack, bottom first, in words a table can hold.
  std::vector<std::string> stack() {
    std::vector<std::string> out;
    for (int i = 0; i < mgr->stack->size(); i++) out.push_back(kind(mgr->getScreen(i)));
    return out;
  }

  std::string kind(Screen* s) {
    if (auto* p = dynamic_cast<PlainScreen*>(s)) return p->name;
    if (dynamic_cast<GameScreen*>(s)) return "arena";
    if (dynamic_cast<SinglePlayerScreen*>(s)) return "mode";
    if (dynamic_cast<PuzzleScreen*>(s)) return "puzzle";
    if (dynamic_cast<PauseScreen*>(s)) return "pause";
    if (dynamic_cast<GameOverScreen*>(s)) return "game over";
    if (dynamic_cast<YouWinScreen*>(s)) return "result";
    if (dynamic_cast<BlockFade*>(s)) return "BlockFade";
    if (dynamic_cast<SliceFade2*>(s)) return "SliceFade2";
    if (auto* m = dynamic_cast<MainMenuScreen2*>(s)) {
      auto given = menuDelays.find(m);
      return "main menu " + std::to_string(given != menuDelays.end() ? given->second : m->entryDelay);
    }
    if (dynamic_cast<TitleScreen*>(s)) return "title";
    if (auto* p = dynamic_cast<PlayerSelectScreen*>(s)) return "selection " + std::to_string(p->mode);
    return "?";
  }

  PuzzleScreen* puzzleScreen = nullptr;
  StandInStageLink link;
  // The main menus on the stack and the entry delay each came in with.
  std::map<Screen*, int> menuDelays;
};

}  // namespace qln_test
