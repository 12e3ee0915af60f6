// Matches: four equal blocks in a cursor diamond, the wind and void clears, and the
// flood fill that makes a match spread and counts chain links.
#pragma once

#include "Engine/PuzzleBoard.h"

// With fire false: true as soon as any match exists, nothing changes. With fire true:
// performs every match of one scan.
bool checkMatches(PuzzleBoard* b, bool fire);

// The special clears' tests on one diamond (its four kinds and the cursor cell). The
// out cell receives the special block; the caller presets -1. checkKongNormal returns
// the kind of the three blocks, or -1.
bool checkFong(int l, int t, int r, int bt, int row, int col, int* outRow, int* outCol,
               PuzzleBoard* b);
int checkKongNormal(int l, int t, int r, int bt, int row, int col, int* outRow, int* outCol,
                    PuzzleBoard* b);
bool checkKong(int l, int t, int r, int bt, int row, int col, int* outRow, int* outCol,
               PuzzleBoard* b);

// Marks every block of kind in the play field (every block for -1), inert blocks
// excepted; returns how many.
int explodeAll(PuzzleBoard* b, int kind);

int chainReaction(PuzzleBoard* b, int kind, int col, int row);
