// The frame every handheld game is built on: the game's 160 x 120 view inside the
// handheld, the fade-in, the Ready and Go strips, the Finish strip of a win, the retry
// window of the pause and of a failure, the quit fade back to the game center's grid,
// the story exits and the shortcut that wins a story stage with a skip item. A game
// gives its phase numbers and fills in its own play, scene and keys.
//
// The run's step comes before its picture in each frame (beforeDraw()), so the picture a
// player sees is the state the next key is judged against; what the frame decides once
// it is drawn (a fade's count, a strip's end, the quit) comes after it (afterDraw()).
// draw() only draws. The one player of a run is player 0; the center starts no other.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "Drawing/Owned.h"
#include "Minigames/MinigameSkeleton.h"
#include "Screens/Screen.h"

class MinigameMenuScreen;
class StageLink;

class MinigameScreen : public Screen {
 public:
  MinigameScreen(const char* screenName, const MinigamePhases& phases, MinigameMenuScreen* menu, int players,
                 int level, bool story, bool zoom);

  using Screen::handler;
  void process() override {}
  void beforeDraw() override;
  void afterDraw() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;

  // One frame of the run before its picture: the skeleton's phases and the game's own
  // step; then what it decides after its picture.
  void stepRun();
  void endStep();
  // Puts the run back to its start; the game's own state with it.
  void ResetPlayer(int player);

  MinigameMenuScreen* menu;  // not owned
  int viewX[2], viewY[2];
  SDL_Rect viewRect[2];
  bool story;
  bool fadeDone;
  bool won;
  bool lost;
  int players;
  bool zoom;
  int level;
  int phase[2];
  int frameCount[2];
  StripPlay miniReady, miniGo, miniFinish;
  OwnedSurface retryMenu, retryArrow;
  int retrySelection;
  const MinigamePhases phases;
  // What this frame draws of the fades and the window (worked out by the step).
  int fadeAlpha;
  int windowAlpha;
  // The Ready strip waits (neither runs nor shows) while the game's own ready scene plays.
  bool readyWaits;
  // The phase this frame's step ran, and whether its strip showed its last picture.
  int stepPhase;
  bool stripEnded;

 protected:
  // The game's own start of a run.
  virtual void resetGame() = 0;
  // The game's frame in its own phases (the play and its end scenes).
  virtual void stepGame() = 0;
  // What the game's frame decides once its picture is drawn.
  virtual void endGameStep() {}
  // The game's keys in its play phase; the skeleton's keys come after them.
  virtual void handlePlay() = 0;
  // The scene of the current phase, in view coordinates from (x, y).
  virtual void drawScene(SDL_Surface* target, int x, int y) = 0;
  // The game's failure scene is over and counted: the failure window opens.
  void openFailureWindow();
  // A key the play phase reads: pressed in this frame (state 1 or 2).
  static bool pressed(int sym);
  // Present in the key table in any state but released.
  static bool down(int sym);
  MinigameMenuLink menuLink();

 private:
  bool inWindow() const;
  // The story's link of a story stage's game; NULL for a game of the center.
  StageLink* stageLink() const;
  // The story's skip item, which wins a story stage outright, is the player's.
  bool ownsSkipItem() const;
  void handleWindow();
  void handleShortcut();
  void handleResultKeys();
  // Leaves the run the story's way: covered by a transition, then ended by postProcess.
  void leaveStory(bool win, bool failure);
  void drawStrip(SDL_Surface* target, SDL_Surface* strip, const StripPlay& play, int w, int h, int x, int y);
  void drawRetryMenu(SDL_Surface* target, int x, int y);
};
