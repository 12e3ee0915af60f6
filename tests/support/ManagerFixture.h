// Runs screens as the game does: a ScreenManager on the dummy video's 320 x 240 16-bit
// frame, the built game archive as QuillonEPLib, SDL events pushed by the test and
// frames run without pacing.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "GameRun.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/ScreenEffect.h"
#include "Screens/ScreenManager.h"
#include "Sound/MusicManager.h"
#include "support/TestPaths.h"

namespace qln_test {

class ManagerTest : public testing::Test {
 protected:
  // scale is the window's, 1 to 4; the archive is the built game's unless another path
  // (one that need not exist) is given.
  void startManager(int scale, const std::string& archive = buildPath("game/Quillon.eplib")) {
    CONFIG_Options[CONFIG_SCALE] = scale - 1;
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    video = SDL_SetVideoMode(320 * scale, 240 * scale, 16, 0);
    ASSERT_NE(video, nullptr) << SDL_GetError();
    archivePath = archive;
    QuillonEPLib = CreateLibData(archivePath.c_str(), true);
    mgr = new ScreenManager(video);
    globalScreenManager = mgr;
    PuzzleMouseEnabled = 1;
  }

  // The game as every screen after the first logos finds it: the mixer open, the shared
  // sprite sets, fonts and sounds loaded, a fresh player record.
  void startAfterTheLogos() { startAsAfterTheLogos(); }

  // Removes the screens and deletes the manager, which frees what it made; the test's
  // reset puts back the rest.
  void stopManager() {
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    delete mgr;
    mgr = nullptr;
  }

  void SetUp() override { startManager(1); }

  void TearDown() override {
    if (mgr != nullptr) stopManager();
  }

  void pushKey(SDLKey sym, SDLMod mod = KMOD_NONE) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
  }

  void pushKeyUp(SDLKey sym) {
    SDL_Event e = {};
    e.type = SDL_KEYUP;
    e.key.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = sym;
    ASSERT_EQ(SDL_PushEvent(&e), 0);
  }

  // Presses a key in one frame and releases it in the next.
  void tapKey(SDLKey sym) {
    pushKey(sym);
    mgr->process();
    pushKeyUp(sym);
    mgr->process();
  }

  // The screen on top as an S, or NULL when it is another.
  template <typename S>
  S* top() {
    return dynamic_cast<S*>(mgr->getTopScreen());
  }

  void runFrames(int n) {
    for (int i = 0; i < n; i++) mgr->process();
  }

  // Runs n frames and gives the entry delay that the first main menu to come in during
  // them was given by its creator, which the menu then counts down under its
  // transition; -2 when none came in.
  int runFramesNotingMenuDelay(int n) {
    std::set<Screen*> before;
    for (int i = 0; i < mgr->stack->size(); i++) before.insert(mgr->getScreen(i));
    int delay = -2;
    for (int f = 0; f < n; f++) {
      mgr->process();
      for (int i = 0; i < mgr->stack->size() && delay == -2; i++) {
        auto* menu = dynamic_cast<MainMenuScreen2*>(mgr->getScreen(i));
        if (menu != nullptr && before.count(menu) == 0) delay = menu->entryDelay;
      }
    }
    return delay;
  }

  SDL_Surface* video = nullptr;
  ScreenManager* mgr = nullptr;
  // The manager's archive; QuillonEPLib keeps a pointer to the path.
  std::string archivePath;
};

}  // namespace qln_test
