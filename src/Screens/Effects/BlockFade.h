// The covering transition of matches, story stages and minigames: block columns close
// in from both edges with the game's logo, the wall holds while the owner changes the
// screens beneath, then the columns retreat and the logo parts fly apart.
#pragma once

#include <SDL/SDL.h>

#include "Screens/Effects/CoveringTransition.h"

class BlockFade : public CoveringTransition {
 public:
  explicit BlockFade(bool* covered);
  // With `save`, the save file is written at the covered moment, before the flag.
  BlockFade(bool* covered, bool save);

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
