// Runs screens as the game does: a ScreenManager on the dummy video's 320 x 240 16-bit
// frame, the built game archive as QuillonEPLib, SDL events pushed by the test and
// frames run without pacing.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "Screens/FixedSizeStack.h"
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
  void startAfterTheLogos() {
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    MusicManagerInitialize();
    initSprBlocks();
    initGameScreenSprites();
    initGameSounds();
    images_loaded = true;
    newPlayer(0, nullptr);
  }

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

  SDL_Surface* video = nullptr;
  ScreenManager* mgr = nullptr;
  // The manager's archive; QuillonEPLib keeps a pointer to the path.
  std::string archivePath;
};

}  // namespace qln_test
