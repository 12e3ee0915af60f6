// "Diviroz roller": the little pet rolls along the ground while element blocks roll at it
// from the right; holding an element's key turns the pet into that element, and a block
// passes only through a pet of its own element. The course's rules are in
// Minigames/Roller; this screen reads the keys, runs the pictures and the sounds and
// draws.
#pragma once

#include <SDL_mixer.h>

#include "Drawing/Owned.h"
#include "Minigames/Roller.h"
#include "Screens/Minigames/MinigameScreen.h"
#include "Sound/SoundEffects.h"

enum DGPetPhase {
  DG_FADE_IN = 0,
  DG_READY = 2,
  DG_GO = 3,
  DG_QUIT_FADE = 4,
  DG_PLAY = 5,
  DG_PAUSED = 6,
  DG_FAILED = 7,
  DG_CRASH = 8,
  DG_WON = 9,
  DG_CRASHED = 10,
};

class DGPetScreen : public MinigameScreen {
 public:
  DGPetScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView);

  int fixedView;
  RollerRun run;
  // The course as this frame's picture shows it (the state the next keys are judged on).
  RollerRun shown;
  int elementKey[ROLLER_ELEMENTS];
  // Frames each moving picture has run; the pet's ready pose rests like a strip.
  int rotateTick, crashTick, finishTick, finishLoops;
  StripPlay readyPose;
  OwnedSurface dgBackground, dgGrassTile, dgGroundTile, dgRotate, dgCrash, dgReady, dgFinish;
  OwnedSurface dgMorph[ROLLER_ELEMENTS], dgObstacle[ROLLER_ELEMENTS];
  OwnedSurface dgPress, dgButtons;
  OwnedChunk soundElement[ROLLER_ELEMENTS];
  OwnedChunk soundCrash;

 protected:
  void resetGame() override;
  void stepGame() override;
  void endGameStep() override;
  void handlePlay() override;
  void drawScene(SDL_Surface* target, int x, int y) override;

 private:
  int lastPhase;
  void startPlay();
  void stepCrash();
  void stepWon();
  void drawGround(SDL_Surface* target, int x, int y);
  void drawPet(SDL_Surface* target, int x, int y);
  void drawObstacles(SDL_Surface* target, int x, int y);
};
