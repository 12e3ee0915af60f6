// The computer opponent's pattern scanners: 26 block patterns that a few turns
// complete into a match. A scanner that finds one writes where the cursor must stand
// and the KeyType actions to play from there.
#pragma once

#include "Engine/PuzzleBoard.h"

const int PLAN_MOVES = 12;
const int PATTERN_COUNT = 26;

struct PatternPlan {
  int targetCol, targetRow;
  int moves[PLAN_MOVES];  // KeyType values, ended by -1
};

// A block a plan may rely on: present, idle and below the running chain of its column,
// so it will not move before the plan is played.
bool patternCellUsable(const PuzzleBoard* b, int row, int col);

// Scanner n (1 to 26, by the pattern's own number) returns 0 when its pattern is not on
// the board, else its variant number (1 to 3, or 10 for scanners 19 to 26) after filling
// the plan. Rows are scanned top to bottom, columns left to right; the first place wins.
int patternScanner(const PuzzleBoard* b, int n, PatternPlan* plan);

// The search order: index 1 to 26 picks a scanner (values above 26 lose 26 first);
// other indices find nothing.
int patternSearchByIndex(const PuzzleBoard* b, int index, PatternPlan* plan);
