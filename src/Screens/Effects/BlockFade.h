// The covering transition of matches, story stages and minigames: block columns close
// in from both edges with the game's logo, the wall holds while the owner changes the
// screens beneath, then the columns retreat and the logo parts fly apart.
//
// Owner protocol: the owner keeps a bool of its own, false, passes its address, pushes
// the transition with addScreen, and in its own postProcess() tests the flag; once it
// is set, it clears it and changes the stack below the transition. The transition sets
// the flag once and never touches the owner otherwise, so the owner must outlive the
// covered moment but may be gone when the transition removes itself.
#pragma once

#include <SDL/SDL.h>

#include "Screens/Screen.h"

class BlockFade : public Screen {
 public:
  explicit BlockFade(bool* covered);
  // With `save`, the save file is written at the covered moment, before the flag.
  BlockFade(bool* covered, bool save);

  using Screen::handler;
  void gainFocus() override;
  void lostFocus() override;
  void process() override;
  void postProcess() override;
  void start() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // One step of the timeline: sounds, the save and the flag, the counter, the removal.
  void step();

  // Phase 0 lasts this many frames; the flag comes in its 44th.
  static constexpr int kClosingFrames = 46;
  static constexpr int kCoveredStep = 43;

  SDL_Rect clip;
  int counter;
  // 0 closing, 1 opening.
  int phase;
  bool* covered;
  bool save;

 private:
  void drawClosing(SDL_Surface* target);
  void drawOpening(SDL_Surface* target);
  // Every column whose pair has begun by `columnStep`, each at its own step.
  void drawColumns(SDL_Surface* target, int columnStep);
  void drawColumn(SDL_Surface* target, int j, int t);
};
