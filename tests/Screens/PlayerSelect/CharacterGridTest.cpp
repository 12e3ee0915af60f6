// The character grid: where each press leads for either player, with and without the
// other player's cursor in the way, and the hidden sequence.
#include "Screens/PlayerSelect/CharacterGrid.h"

#include <gtest/gtest.h>

namespace {

TEST(CharacterGrid, PressesLeadToTheOtherRowOrTheNeighbourAndKeepClearOfTheOtherPlayer) {
  const struct Case {
    int slot;
    GridDirection d;
    int other;
    bool second;
    int expected;
  } cases[] = {
      // alone: up and down change the row, left and right wrap within it
      {0, GRID_UP, -1, false, 3},
      {0, GRID_DOWN, -1, false, 3},
      {4, GRID_UP, -1, false, 1},
      {5, GRID_DOWN, -1, false, 2},
      {0, GRID_LEFT, -1, false, 2},
      {2, GRID_RIGHT, -1, false, 0},
      {3, GRID_LEFT, -1, false, 5},
      {5, GRID_RIGHT, -1, false, 3},
      // onto the other player: up and down stay, left and right jump over
      {0, GRID_DOWN, 3, false, 0},
      {4, GRID_UP, 1, true, 4},
      {0, GRID_RIGHT, 1, false, 2},
      {2, GRID_LEFT, 1, true, 0},
      {3, GRID_RIGHT, 4, true, 5},
      // from the hidden slot: right to 1 (player 1) or 0 (player 2), left to 2, up and
      // down to 3
      {6, GRID_RIGHT, -1, false, 1},
      {6, GRID_RIGHT, 3, true, 0},
      {6, GRID_LEFT, -1, false, 2},
      {6, GRID_LEFT, -1, true, 2},
      {6, GRID_UP, -1, false, 3},
      {6, GRID_DOWN, 4, true, 3},
      {6, GRID_RIGHT, 1, false, 2},
      {6, GRID_UP, 3, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " direction " << c.d << " other " << c.other
                                    << (c.second ? " player 2" : " player 1"));
    EXPECT_EQ(gridMove(c.slot, c.d, c.other, c.second), c.expected);
  }
}

TEST(CharacterGrid, SlotsStandForTheSevenCharactersAndTheHiddenOneHasNoOrdinarySlot) {
  const CharacterId expected[GRID_SLOTS] = {0, 4, 1, 5, 8, 6, 2};
  for (int slot = 0; slot < GRID_SLOTS; slot++) {
    EXPECT_EQ(characterOfSlot(slot), expected[slot]);
    EXPECT_EQ(slotOfCharacter(expected[slot]), slot < GRID_HIDDEN_SLOT ? slot : -1);
  }
  EXPECT_EQ(slotOfCharacter(3), -1);
  EXPECT_EQ(slotOfCharacter(7), -1);
}

TEST(CharacterGrid, TheHiddenSequenceCountsPressesInOrderAndStartsOverOnAWrongOne) {
  int progress = 0;
  for (int i = 0; i < HIDDEN_SEQUENCE_LENGTH - 1; i++) {
    EXPECT_FALSE(countHiddenPress(&progress, HIDDEN_SEQUENCE[i]));
    EXPECT_EQ(progress, i + 1);
  }
  EXPECT_TRUE(countHiddenPress(&progress, HIDDEN_SEQUENCE[HIDDEN_SEQUENCE_LENGTH - 1]));
  EXPECT_EQ(progress, 0);

  // A wrong press part way: back to 0, or to 1 when it is the sequence's first press.
  const GridDirection first = HIDDEN_SEQUENCE[0];
  for (int at = 1; at < HIDDEN_SEQUENCE_LENGTH; at++) {
    for (GridDirection d : {GRID_UP, GRID_DOWN, GRID_LEFT, GRID_RIGHT}) {
      if (d == HIDDEN_SEQUENCE[at]) continue;
      progress = at;
      EXPECT_FALSE(countHiddenPress(&progress, d));
      EXPECT_EQ(progress, d == first ? 1 : 0) << "at " << at << ", direction " << d;
    }
  }
}

}  // namespace
