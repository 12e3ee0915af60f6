// The rank rules a stage's clear test grades a clear with, on the rank scale of
// StoryProgress.h (0 C, 1 B, 2 A, 4 top). Time limits are seconds of the arena's match
// clock (30 frames a second); score limits are points of board 0's shown score.
#pragma once

#include <cstdint>

// What the rank rules read of the running arena.
struct StoryArenaView {
  uint32_t frame;      // the match clock
  int32_t shownScore;  // board 0's shown score, which lags its real score
};

// The rank earned by the stage being played, read by the stage's End routine.
extern int sm_rank;

// Top if the clock is within s seconds, A within a, B within b, else C.
void setRankTime(const StoryArenaView& arena, int s, int a, int b);
// B within s seconds, else C (a clear without the special objective).
void setRankTimeNormal(const StoryArenaView& arena, int s);
// Top within s seconds, else A (a clear with the special objective).
void setRankTimeSpecial(const StoryArenaView& arena, int s);
// Top from s points, A from a, B from b, else C.
void setRankScore(const StoryArenaView& arena, int s, int a, int b);
// B from s points, else C.
void setRankScoreNormal(const StoryArenaView& arena, int s);
// Top from s points, else A.
void setRankScoreSpecial(const StoryArenaView& arena, int s);

// Puts the running stage's rank back as at program start.
void resetStoryRanks();
