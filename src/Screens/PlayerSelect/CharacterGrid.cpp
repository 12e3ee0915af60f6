#include "Screens/PlayerSelect/CharacterGrid.h"

const GridDirection HIDDEN_SEQUENCE[HIDDEN_SEQUENCE_LENGTH] = {GRID_DOWN, GRID_RIGHT, GRID_UP,   GRID_LEFT, GRID_DOWN,
                                                               GRID_RIGHT, GRID_UP,   GRID_LEFT, GRID_UP};

namespace {

const CharacterId SLOT_CHARACTER[GRID_SLOTS] = {CHARACTER_ILVO,     CHARACTER_VAZ, CHARACTER_KEPH, CHARACTER_ZAZURO,
                                                CHARACTER_8,        CHARACTER_RARIVERI, CHARACTER_2};

// One press without the other player: the other row of the column for up and down, the
// neighbouring column of the row, wrapping, for left and right.
int step(int slot, GridDirection direction, bool secondPlayer) {
  const int row = slot / 3;
  const int col = slot - row * 3;
  switch (direction) {
    case GRID_UP:
      return (slot + 3) % 6;
    case GRID_DOWN:
      return (slot + 9) % 6;
    case GRID_LEFT:
      return (row * 3 + (col + 2) % 3) % 6;
    case GRID_RIGHT:
      return (row * 3 + (col + 1) % 3) % (secondPlayer ? 7 : 6);
  }
  return slot;
}

}  // namespace

CharacterId characterOfSlot(int slot) {
  return slot >= 0 && slot < GRID_SLOTS ? SLOT_CHARACTER[slot] : SLOT_CHARACTER[0];
}

int slotOfCharacter(CharacterId character) {
  for (int slot = 0; slot < GRID_HIDDEN_SLOT; slot++)
    if (SLOT_CHARACTER[slot] == character) return slot;
  return -1;
}

int gridMove(int slot, GridDirection direction, int otherSlot, bool secondPlayer) {
  const int next = step(slot, direction, secondPlayer);
  // Onto the other player: a second step of the same kind, which for up and down is
  // back in the row the cursor came from.
  return next == otherSlot ? step(next, direction, secondPlayer) : next;
}

bool countHiddenPress(int* progress, GridDirection direction) {
  if (HIDDEN_SEQUENCE[*progress] == direction) {
    if (++*progress < HIDDEN_SEQUENCE_LENGTH) return false;
    *progress = 0;
    return true;
  }
  *progress = HIDDEN_SEQUENCE[0] == direction ? 1 : 0;
  return false;
}
