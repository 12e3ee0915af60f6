// "Didero Zoviza": the player's car seen from behind on a three-lane road, steered with
// Left and Right out of the lanes the blinking arrows warn of. The race's rules are in
// Minigames/Racer; this screen reads the two keys, runs the pictures and the sounds and
// draws.
#pragma once

#include <SDL_mixer.h>

#include "Drawing/Owned.h"
#include "Minigames/Racer.h"
#include "Screens/Minigames/MinigameScreen.h"
#include "Sound/SoundEffects.h"

enum RacerPhase {
  RACER_FADE_IN = 0,
  RACER_READY = 2,
  RACER_GO = 3,
  RACER_PLAY = 4,
  RACER_CRASH_SCENE = 5,
  RACER_FINISH_LINE = 6,
  RACER_FINISH = 7,
  RACER_QUIT_FADE = 9,
  RACER_PAUSED = 10,
  RACER_FAILED = 11,
};

class RacerScreen : public MinigameScreen {
 public:
  RacerScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView);

  int fixedView;
  RacerRun run;
  // The race as this frame's picture shows it (the state the next keys are judged on).
  RacerRun shown;
  int keyLeft, keyRight;
  // Frames each moving picture has run.
  int roadTick, carTick, explodeTick, finishLineTick, finishCarTick, flagTick;
  OwnedFont font, bigFont;
  OwnedSurface riderBackground, carLeft, carRight, carCenter, carExplode, carFinish, carTurn, carArrow;
  OwnedSurface imgObstacle[RACER_KINDS];
  OwnedSurface carBar, carMini, carFlag, carFlagAnim, carFinishLine, carKM;
  OwnedChunk soundStart, soundCrash;

 protected:
  void resetGame() override;
  void stepGame() override;
  void endGameStep() override;
  void handlePlay() override;
  void drawScene(SDL_Surface* target, int x, int y) override;

 private:
  int lastPhase;
  void startPlay();
  void crash();
  void stepEndScenes();
  void drawTraffic(SDL_Surface* target, int x, int y);
  void drawCar(SDL_Surface* target, int x, int y);
  void drawDisplay(SDL_Surface* target, int x, int y);
};
