// Transitions run through a real screen manager over screens that paint known colours,
// with plain stand-ins for the shared transition pictures and sounds, so that every
// pixel of a frame says which picture lies on top there.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Screens/RecordingScreen.h"
#include "support/ManagerFixture.h"

namespace qln_test {

// A recording screen that also paints the target, left and right halves apart; a half
// given kUnpainted is left as it is (see-through in an effect's picture).
class PaintedScreen : public RecordingScreen {
 public:
  static constexpr Uint32 kUnpainted = 0xFFFFFFFF;

  PaintedScreen(const std::string& id, CallLog* log, Uint32 left, Uint32 right)
      : RecordingScreen(id, log), left(left), right(right) {}
  PaintedScreen(const std::string& id, CallLog* log, Uint32 colour) : PaintedScreen(id, log, colour, colour) {}

  void draw(SDL_Surface* target) override {
    RecordingScreen::draw(target);
    SDL_Rect l = {0, 0, 160, 240}, r = {160, 0, 160, 240};
    if (left != kUnpainted) SDL_FillRect(target, &l, left);
    if (right != kUnpainted) SDL_FillRect(target, &r, right);
  }

  Uint32 left, right;
};

class TransitionTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_EQ(Mix_OpenAudio(32000, AUDIO_S16LSB, 1, 2048), 0) << Mix_GetError();
    kept = {transitionBlocks, backgroundBlocks, qlnLogo, qlnYinYang, imgSliceFade};
    keptSounds = {soundTransitionEnter, soundTransition, soundTransitionExit};
    transitionBlocks = solid(32, 224, kStrip);
    backgroundBlocks = solid(320, 240, kWall);
    qlnYinYang = solid(128, 40, kEmblem);
    qlnLogo = solid(128, 40, kLettering);
    // Slices in the tile's left half, see-through in its right half.
    imgSliceFade = solid(170, 120, kSeeThrough);
    SDL_Rect half = {0, 0, 85, 120};
    SDL_FillRect(imgSliceFade, &half, colour(kSlice));
    // Silence long enough to still play when the run ends.
    silence.assign(32000 * 2 * 10, 0);
    for (Mix_Chunk** s : {&soundTransitionEnter, &soundTransition, &soundTransitionExit})
      *s = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
  }

  void TearDown() override {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* s : {soundTransitionEnter, soundTransition, soundTransitionExit}) Mix_FreeChunk(s);
    for (SDL_Surface* s : {transitionBlocks, backgroundBlocks, qlnLogo, qlnYinYang, imgSliceFade}) SDL_FreeSurface(s);
    transitionBlocks = kept[0], backgroundBlocks = kept[1], qlnLogo = kept[2], qlnYinYang = kept[3];
    imgSliceFade = kept[4];
    soundTransitionEnter = keptSounds[0], soundTransition = keptSounds[1], soundTransitionExit = keptSounds[2];
    Mix_CloseAudio();
    ManagerTest::TearDown();
  }

  struct RGB {
    Uint8 r, g, b;
  };
  static constexpr RGB kOld = {200, 0, 0}, kNew = {0, 120, 0}, kStrip = {0, 0, 248}, kWall = {248, 248, 0},
                       kEmblem = {0, 248, 248}, kLettering = {248, 248, 248}, kSlice = {120, 120, 120},
                       kSeeThrough = {255, 0, 255}, kBlack = {0, 0, 0};

  Uint32 colour(RGB c) { return SDL_MapRGB(video->format, c.r, c.g, c.b); }

  SDL_Surface* solid(int w, int h, RGB c) {
    SDL_Surface* s = CreateBuffer(w, h);
    SDL_FillRect(s, nullptr, colour(c));
    return s;
  }

  // The colour of the shown frame at (x, y).
  Uint32 shown(int x, int y) { return GetPixel(video, x, y); }

  // A colour expected at (x, y) of frame `frame`.
  struct Sample {
    int frame, x, y;
    Uint32 want;
  };
  void expectSamples(const std::vector<Sample>& samples, int frame) {
    for (const Sample& s : samples) {
      if (s.frame != frame) continue;
      EXPECT_EQ(shown(s.x, s.y), s.want) << "frame " << frame << " at " << s.x << "," << s.y;
    }
  }

  static bool playing(Mix_Chunk* chunk) {
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ch++)
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
  }

  CallLog log;

 private:
  std::vector<SDL_Surface*> kept;
  std::vector<Mix_Chunk*> keptSounds;
  std::vector<Uint8> silence;
};

// The record of one run of a covering transition over an owner.
struct CoveringRun {
  int frame = 0;
  int flagFrame = 0;
  int leaveFrame = 0;
  bool savedBeforeFlag = false;
  bool savedAtFlag = false;
  bool ownerSawEvent = false;
};

// An owner as the game's screens are: once its flag is set it clears it, inserts its
// successor under the transition and leaves.
class CoveringOwner : public PaintedScreen {
 public:
  CoveringOwner(CallLog* log, Uint32 colour, Uint32 successorColour, CoveringRun* run)
      : PaintedScreen("owner", log, colour), successorColour(successorColour), run(run) {}

  using PaintedScreen::handler;
  void handler(SDL_Event* e) override {
    PaintedScreen::handler(e);
    run->ownerSawEvent = true;
  }

  void postProcess() override {
    PaintedScreen::postProcess();
    if (!flag) {
      run->savedBeforeFlag |= std::filesystem::exists("Quillon.esav");
      return;
    }
    flag = false;
    run->flagFrame = run->frame;
    run->savedAtFlag = std::filesystem::exists("Quillon.esav");
    manager->addScreenBelow(new PaintedScreen("successor", log, successorColour));
    removeScreen();  // gone from here on
  }

  bool flag = false;
  Uint32 successorColour;
  CoveringRun* run;
};

class CoveringOwnerTest : public TransitionTest {
 protected:
  // Pushes an owner (painted kOld) and the transition that `make` builds on the
  // owner's flag, and runs frames, each with a key press, until only the successor
  // (painted kNew) is left. `onFrame` sees every frame after it ran.
  CoveringRun runOwner(const std::function<Screen*(bool* flag)>& make,
                       const std::function<void(int frame)>& onFrame = nullptr) {
    CoveringRun run;
    auto* owner = new CoveringOwner(&log, colour(kOld), colour(kNew), &run);
    mgr->addScreen(owner);
    mgr->addScreen(make(&owner->flag));
    while (run.frame < 200 && run.leaveFrame == 0) {
      run.frame++;
      pushKey(SDLK_s);
      mgr->process();
      if (onFrame) onFrame(run.frame);
      if (mgr->stack->size() == 1) run.leaveFrame = run.frame;
    }
    return run;
  }
};

}  // namespace qln_test
