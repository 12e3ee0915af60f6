// The end of a won one-board story stage: a stage-clear banner over the match, the
// block wall closing over it (the covered moment, at which the stage takes its match
// away), stripes running across, the result window with the clear time, the points and
// the purse counting up, the rank and a rank-up, then the wall opening onto the world
// map, which is told of the win. The stage's points are paid when the window is built.
#pragma once

#include <SDL/SDL.h>

#include "Screens/Effects/CoveringTransition.h"

struct StageResult;

// The world map under the window: told at the window's end that the stage was won.
class StageWinMap {
 public:
  virtual ~StageWinMap() = default;
  // The picture has opened onto the map again: it shows and plays what follows the win.
  virtual void windowClosed() = 0;
};

// Minutes and seconds of a frame count, "m:ss".
void FormatTime(char* dst, int frames);

class StoryBlockFade : public CoveringTransition {
 public:
  // parent: the world map, told of the win at the end.
  StoryBlockFade(bool* covered, StageWinMap* parent, const StageResult& result);

  using CoveringTransition::handler;
  // The skip key of the results.
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;
  void removed() override;

  // One frame of the timeline: the phase's changes, sounds and counters.
  void step();

  // Phases in the order they run: 0, 4, 1, 2, 3.
  static constexpr int PHASE_BANNER = 0, PHASE_COVER = 4, PHASE_STRIPES = 1, PHASE_RESULTS = 2, PHASE_OPENING = 3;
  // The frame of the cover phase at which the picture is covered.
  static constexpr int kCoveredFrame = 38;

  int stage;
  int clearTime;
  int shownTotal;  // the purse on the Total line, counting up
  int pointsLeft;  // the part of the payment not yet counted into shownTotal
  int clearPoints;
  int specialPoints;
  int rank;
  int oldRank;  // -1 for a first clear; raised to rank when it improved
  SDL_Surface* picture;  // the heroine by rank; shared, not owned
  int counter;
  int smallOffset, bigOffset;
  int phase;
  StageWinMap* parent;
  bool* covered;
  // The alpha of the rank pictures, lowered as the window closes.
  int rankAlpha;

 private:
  void stepCover(int c);
  void stepStripes(int c);
  void stepResults(int c);
  void stepRank();
  void stepOpening(int c);
  void moveStripes(int bigStep, int smallStep);

  void drawBanner(SDL_Surface* target, int c);
  void drawCover(SDL_Surface* target, int c);
  void drawStripes(SDL_Surface* target, int v);
  void drawResults(SDL_Surface* target, int c);
  void drawOpening(SDL_Surface* target, int c);
  // The stage plate: label, stage number, old rank box, line (and the closing line).
  void drawPlate(SDL_Surface* target, int alpha, bool withLabel);
  void drawLines(SDL_Surface* target, int d, int alpha);
  void drawRank(SDL_Surface* target, int e);
  void drawOldRank(SDL_Surface* target, int letter);
};
