// "Don't Question Mark": Q. Mark behind his table of four buttons (Y top, X bottom, A
// left, B right), lighting a growing run of them for the player to repeat with the
// arrow keys. The rules are in Minigames/SimonSays; this screen reads the arrows, runs
// Q. Mark's animations, plays the tones and draws.
#pragma once

#include "Drawing/Owned.h"
#include "Minigames/SimonSays.h"
#include "Screens/Minigames/MinigameScreen.h"
#include "Sound/SoundEffects.h"

class SimonSaysScreen : public MinigameScreen {
 public:
  SimonSaysScreen(MinigameMenuScreen* menu, int players, int level, bool story, bool zoom, int fixedView);

  int fixedView;
  SimonSaysRun run;
  // What the last step showed: the frame's lit button, shine, flash and cross.
  SimonFrame shown;
  OwnedAEX animIdle, animButton[SIMON_BUTTONS], animFail;
  OwnedSurface imgBackground, imgTable, imgFlash, imgBatsu;
  OwnedAnimation animShine;
  OwnedSurface imgButtons[SIMON_BUTTONS], imgButtonsDisabled[SIMON_BUTTONS];
  OwnedChunk buttonSound[SIMON_BUTTONS];
  static const int buttonX[SIMON_BUTTONS], buttonY[SIMON_BUTTONS];
  int keyUp, keyDown, keyLeft, keyRight;

 protected:
  void resetGame() override;
  void stepGame() override;
  void handlePlay() override;
  void drawScene(SDL_Surface* target, int x, int y) override;

 private:
  // The animation Q. Mark plays now.
  AnimationEX* figure();
  void stepFigure();
  void drawFigure(SDL_Surface* target, AnimationEX* a, int x, int y);
};
