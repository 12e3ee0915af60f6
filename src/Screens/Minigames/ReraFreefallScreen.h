// "Rera To the Sky": the launcher winds up, the target shows where Rera must land, she
// is thrown and falls past the sky's layers while the wind pushes the gauge's pointer;
// the landing or the miss has a scene of its own. The rules are in
// Minigames/ReraFreefall; this screen reads the keys, plays the strips and sounds and
// draws.
#pragma once

#include "Drawing/Owned.h"
#include "Minigames/ReraFreefall.h"
#include "Screens/Minigames/MinigameScreen.h"
#include "Sound/SoundEffects.h"

class ReraFreefallScreen : public MinigameScreen {
 public:
  ReraFreefallScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView);

  using MinigameScreen::handler;
  void handler() override;
  void postProcess() override;

  int fixedView;
  ReraThrow throw_;
  // What this frame shows: the phase and its frame as the step judged them.
  int shownPhase, shownFrame;
  int savedFrameCount;
  // The scene's frame in the outcome phases, running on under the window.
  int sceneFrame;
  // The phase a quit fade covers.
  int quitBehind;
  int launcherPicture;
  // Frames since the pointer was locked (-1: not locked).
  int lockTick;
  OwnedSurface imgBackground, imgTarget, imgMeters, imgBlack;
  OwnedSurface imgBack1, imgBack1Cycle, imgBack2, imgBack3Cycle, imgBack3CloudL, imgBack3CloudR, imgBack4;
  OwnedSurface imgFall[8], imgFallIntro[8];
  OwnedSurface imgLaunch;
  OwnedSurface targetGauge, targetPointer, imgTargetSet, targetSetButton;
  OwnedSurface imgScene[2];  // the success scene's pictures of the level
  OwnedSurface imgCrash[2];  // the failure scene's pictures of the level
  OwnedAEX animWin2;
  OwnedChunk soundLaunch, soundMiss;
  int keyLeft, keyRight, keyUp, keyDown, keyLock;

 protected:
  void resetGame() override;
  void stepGame() override;
  void handlePlay() override;
  void drawScene(SDL_Surface* target, int x, int y) override;

 private:
  void stepFall();
  void land();
  void drawFall(SDL_Surface* target, int x, int y, int f, bool withRera);
  void drawGauge(SDL_Surface* target, int x, int y, int f);
  void drawLauncher(SDL_Surface* target, int x, int y);
  void drawPreview(SDL_Surface* target, int x, int y, int f);
  void drawFailure(SDL_Surface* target, int x, int y, int f);
  void drawSuccess(SDL_Surface* target, int x, int y, int f);
  void drawBlack(SDL_Surface* target, int x, int y, int alpha);
  SDL_Surface* layer(ReraLayer l);
};
