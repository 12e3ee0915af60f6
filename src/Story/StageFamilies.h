// The building blocks the rule stages' routines share: what a stage reads of the running
// match, its cleared-block snapshots, the chain latches, the end of a time combo, the
// writer of a clear and the progress lines in both languages.
#pragma once

#include <cstdint>

#include "Engine/PuzzleBoard.h"
#include "Story/StoryRanks.h"

// What the running stage sees of its match: board 0, the match clock and the shown
// score. The arena's link fills it before it polls the stage; a test plants it.
struct StoryMatchView {
  PuzzleBoard* board;  // NULL while no match runs
  uint32_t frame;
  int32_t shownScore;
};
extern StoryMatchView storyMatch;

// The view the rank rules read.
StoryArenaView storyRankView();

// The player's running total of cleared blocks of `kind` for a skill and level.
uint32_t clearedBlocks(int kind, int skill, int level);
// The same for the match's own board (its skill and level), 0 without a match.
uint32_t stageClearedBlocks(int kind);
// The sum over kinds first..last of the match's own board.
uint32_t stageClearedSum(int first, int last);

// A latch keeps the chain's length after it has ended: it takes the counter in every
// frame in which the counter is positive.
void latchChain(uint32_t& latch);
void latchTimeChain(uint32_t& latch);

// The time combo of at least `count` blocks is in its last frame, before the engine
// scores it and sets its count back.
bool timeComboEnds(int count);

// The writers of a clear; the rank is set by the caller's rank rule before or after.
// A plain clear: cleared, its frame and points, no special points.
int clearPlain(int points);
// A clear with the special objective met: both points and the special flag.
int clearSpecial(int points, int specialPoints);
// After a plain clear ("then special"): the special objective was met as well.
void markSpecial(int specialPoints);

// A progress line with a number, in English (one form for 1, another otherwise) and
// Japanese (a marked literal, its marker skipped, with "%s" where the full-width number
// goes). `one` may be NULL when both English forms are the same.
struct ProgressLine {
  const char* one;
  const char* many;
  const char* japanese;
};
// Writes the line for n into sm_Objective1 in the player's language.
void writeProgress(const ProgressLine& line, int n);
// Writes a Japanese line with two numbers (each "%s" in order).
void writeProgressJapanese2(const char* japanese, int a, int b);

// The survival line: the time left until the goal frame.
void writeSurvivalLine(uint32_t goalFrame);
// The number of the kinds 0 to 4 whose counter is still below its word of storyVars.
int kindsStillShort();

// No match seen and no stage failed, as at program start.
void resetStageFamilies();

// A rank read off a count against three thresholds, highest first: top, A, B, else C.
int rankAtLeast(int value, int top, int a, int b);
// A time-chain latch that follows the counter only while it is at most `cap`.
void latchTimeChainUpTo(uint32_t& latch, uint32_t cap);
// An element combo: the cleared counter of `kind` has risen by at least `rise` since the
// frame before while the match's largest combo is at least `combo`. `snapshot` holds the
// counter of the frame before; a frame that does not clear takes it again.
bool elementCombo(uint32_t& snapshot, int kind, int combo, uint32_t rise);
// Adds the frame's time-combo blocks to `count` while the time combo is blue.
void addBlueTimeComboBlocks(uint32_t& count);
// The number of the first n words of storyVars that are still 0.
int wordsStillZero(int n);
// "%i more element(s) to go!": the kinds a stage of marked kinds still lacks.
extern const ProgressLine elementsToGoLine;
// "Score %i point!" / "Score %i more points!": the points a score goal still lacks.
extern const ProgressLine pointsLeftLine;
