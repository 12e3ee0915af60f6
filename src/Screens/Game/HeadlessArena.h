// A match without a screen manager: the real arena, run frame by frame in the order the
// manager runs it under a mode screen, with the mode screen's share of the frame done
// here (the effect feed with its pop-ups, the round's end test while the round is
// played, and the logic of the head-up display a mode screen shows). Tests, tools and
// benchmarks drive it with KeyType actions.
#pragma once

#include <SDL/SDL.h>

#include "Screens/Game/GameEffectLayer.h"
#include "Screens/Game/GameScreen.h"

class HeadlessArena : public GameScreen {
 public:
  // The pop-ups the effect feed raises.
  GameEffectLayer effects;

  // Starts a match of n boards: the clock restarts, the boards' rounds too.
  void start(int n);
  // Prepares board p for a round at the mode screens' positions, with a random fill, and
  // lets its player turn blocks.
  void setUpBoard(int p, int skill, int level, int stance);

  // One key of a player, as the input handler delivers it before the frame runs; any
  // number (values outside the eight actions do nothing).
  using GameScreen::handleKey;
  bool handleKey(int key, int player);

  // One whole frame: the arena's process, its draw step (drawn on drawOn when given; the
  // frame's states are the same either way), the mode screen's process and the logic of
  // its head-up display, then the post-processing. Returns the end test (RoundEnded).
  int runFrame(SDL_Surface* drawOn = nullptr);
  // The parts of a frame, in that order.
  void advanceBoards(SDL_Surface* drawOn = nullptr);
  int modeProcess();
  void headUpDisplay();
  void postProcess() override;
};
