// The cursor, the diamond turns with their cooldown and lock-out, and the eight board
// actions every input source delivers.
#pragma once

#include "Engine/PuzzleBoard.h"

enum KeyType : int32_t {
  KEYTYPE_UP = 0,
  KEYTYPE_DOWN = 1,
  KEYTYPE_LEFT = 2,
  KEYTYPE_RIGHT = 3,
  KEYTYPE_TURN_LEFT = 4,
  KEYTYPE_TURN_RIGHT = 5,
  KEYTYPE_CHAIN_CANCEL = 6,  // Expert only
  KEYTYPE_DROP_PANEL = 7,    // Expert only
};

// dir 1 left, 2 right, 3 up, 4 down. 1 when the cursor moved.
int moveCursor(PuzzleBoard* b, int dir);
bool cursorCanFlip(PuzzleBoard* b);
void cursorFlipL(PuzzleBoard* b);
void cursorFlipR(PuzzleBoard* b);
void cursorSetCoolfire(PuzzleBoard* b, int frames);
bool cursorCanFire(const PuzzleBoard* b);
void cursorCooldown(PuzzleBoard* b);

// A turning cell's place in the turn picture table: group 0..3 (where the block came
// from) and step 4..0. False for values outside the table.
bool turnTableEntry(int32_t state, int* group, int* step);
// The turn has shown its last step; the next drawn frame makes the cell idle.
bool turnFinished(int32_t state);

// What a KeyType does to its board. True only for a turn that happened.
bool applyKeyType(PuzzleBoard* b, int key);
