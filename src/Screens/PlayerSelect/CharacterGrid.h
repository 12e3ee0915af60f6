// The grid of the character selection: six slots in two rows of three (slot = row x 3 +
// column, row 0 on top) and a hidden seventh slot above the middle, which a player
// reaches by entering a fixed sequence of nine direction presses. Each slot stands for
// one character.
#pragma once

#include "Screens/Game/GameMode.h"

enum GridDirection : int { GRID_UP, GRID_DOWN, GRID_LEFT, GRID_RIGHT };

constexpr int GRID_SLOTS = 7;
constexpr int GRID_HIDDEN_SLOT = 6;
constexpr int HIDDEN_SEQUENCE_LENGTH = 9;

// The presses that unlock the hidden slot: twice round the grid, then up toward it.
extern const GridDirection HIDDEN_SEQUENCE[HIDDEN_SEQUENCE_LENGTH];

// The character of a slot (0 to 6).
CharacterId characterOfSlot(int slot);
// The ordinary slot (0 to 5) of a character, or -1 for the hidden one and for a number
// no slot holds.
int slotOfCharacter(CharacterId character);

// Where one press moves a cursor from `slot`. `otherSlot` is the other player's cursor,
// -1 when nobody else steers one: up and down never land on it, left and right jump
// over it. The second player's right wraps through all seven slots, so from the hidden
// slot it leads to slot 0 where the first player's leads to slot 1.
int gridMove(int slot, GridDirection direction, int otherSlot, bool secondPlayer);

// Counts one press toward the hidden sequence: the next press of the sequence counts
// on, any other starts the count over (at 1 when it is the sequence's first press).
// True when the press completes the sequence; the count is then 0 again.
bool countHiddenPress(int* progress, GridDirection direction);
