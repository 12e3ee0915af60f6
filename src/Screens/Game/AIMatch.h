// A versus round between two computer opponents on a headless arena: both boards with
// the damage exchange and the automatic press, each driven by its own AI through
// KeyType actions at the point of the frame where the mode screen asks it.
#pragma once

#include "Engine/AI.h"
#include "Screens/Game/HeadlessArena.h"

class AIMatch {
 public:
  HeadlessArena arena;
  AI ai[2];

  AIMatch();
  AIMatch(const AIMatch&) = delete;
  AIMatch& operator=(const AIMatch&) = delete;

  // Sets both boards up for a round (from the current rand() stream) and gives each
  // side its difficulty. An Expert side presses drop after its plans.
  void start(int skill, int level, const int difficulty[2]);

  // One frame, each board's AI asked once; returns the arena's end test (0 while the
  // round runs).
  int step();

  // Plays until the round ends or maxFrames have run: the winning board, or -1 for a
  // draw or an unfinished round.
  int play(int maxFrames);
  // The same from the end test's result.
  int winner(int ended) const;
  int frames = 0;
  int lastKey[2] = {-1, -1};  // what each side pressed in the last frame, -1 nothing
};
