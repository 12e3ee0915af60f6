// "Ruzi's Treasure": Ruzi walks five rooms seen from above, each blocked by an object
// that only the right verb clears. The rules are in Minigames/Ruzi; this screen reads
// the keys, loads the pictures, plays the song and the sound and draws.
#pragma once

#include "Drawing/Font.h"
#include "Drawing/Owned.h"
#include "Minigames/Ruzi.h"
#include "Screens/Minigames/MinigameScreen.h"

class RuziScreen : public MinigameScreen {
 public:
  RuziScreen(MinigameMenuScreen* menu, int players, int level, bool story);

  using MinigameScreen::handler;
  void handler() override;

  void SetKeys();
  void SetMiniScreen();
  // Makes object `object`'s picture the room's object picture of player p.
  void loadObstacle(int player, int object);

  RuziGame game;
  OwnedSurface ruziCharacter, ruziStatusBar, ruziStage[RUZI_ROOMS], ruziWindow, ruziArrow;
  OwnedSurface ruziObjects[RUZI_OBJECTS];
  OwnedSurface whiteFade, blackFade;
  SDL_Surface* obstaclePicture;  // one of ruziObjects
  OwnedFont ruziFont;
  int keyLeft, keyRight, keyDown, keyUp, keyAction;

 protected:
  void resetGame() override;
  void stepGame() override;
  void endGameStep() override;
  void handlePlay() override;
  void drawScene(SDL_Surface* target, int x, int y) override;

 private:
  void readKeys();
  void DrawRuzi(SDL_Surface* target, int x, int y);
  // A box from the window picture: its top-left w x h, then its right and bottom edges.
  void drawBox(SDL_Surface* target, int x, int y, int w, int h);
  void DrawWindow(SDL_Surface* target, int x, int y);
  void DrawYouCantWin(SDL_Surface* target, int x, int y);
  void drawFade(SDL_Surface* target, SDL_Surface* fade, int alpha, int x, int y);
};
