// The board keys of both players as the key table holds them: which of two keys wins, the
// letters that stand in for the arrows, and the order in which the actions go.
#include "Screens/Game/MatchKeys.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "Engine/KeyTable.h"

namespace {

// The key table holding exactly these keys in these states.
void holdKeys(std::initializer_list<std::pair<int, int>> keys) {
  initKeys();
  for (const auto& k : keys) {
    pressKey(k.first);
    KeyArray[findKey(k.first)].state = k.second;
  }
}

std::vector<int> actions(const BoardKeys& keys) {
  KeyType out[BOARD_ACTIONS_MAX];
  const int n = readBoardActions(keys, out);
  return std::vector<int>(out, out + n);
}

const int RELEASED = -1;

TEST(BoardKeys, OfTwoOppositeKeysTheFirstWinsUnlessItWasReleasedForBothPlayers) {
  struct Case {
    const char* what;
    const BoardKeys* player;
    std::initializer_list<std::pair<int, int>> keys;
    std::vector<int> expected;
  } cases[] = {
      {"S held between repeats holds A back", &PLAYER1_BOARD_KEYS, {{SDLK_s, 5}, {SDLK_a, 1}}, {}},
      {"S released lets A turn", &PLAYER1_BOARD_KEYS, {{SDLK_s, RELEASED}, {SDLK_a, 1}}, {KEYTYPE_TURN_LEFT}},
      {"up released lets down move", &PLAYER1_BOARD_KEYS, {{SDLK_UP, RELEASED}, {SDLK_DOWN, 2}}, {KEYTYPE_DOWN}},
      // The letter counts only while its arrow is not in the table at all.
      {"U beside a held up arrow", &PLAYER1_BOARD_KEYS, {{SDLK_UP, 5}, {SDLK_u, 1}}, {}},
      {"U beside a released up arrow", &PLAYER1_BOARD_KEYS, {{SDLK_UP, RELEASED}, {SDLK_u, 1}}, {}},
      {"W drops, Q cancels, on the press", &PLAYER1_BOARD_KEYS, {{SDLK_q, 2}, {SDLK_w, 1}},
       {KEYTYPE_DROP_PANEL, KEYTYPE_CHAIN_CANCEL}},
      {"W held does not drop again", &PLAYER1_BOARD_KEYS, {{SDLK_w, 20}}, {}},
      {"every action at once, in order", &PLAYER1_BOARD_KEYS,
       {{SDLK_q, 1}, {SDLK_w, 1}, {SDLK_RIGHT, 1}, {SDLK_DOWN, 1}, {SDLK_a, 1}},
       {KEYTYPE_TURN_LEFT, KEYTYPE_DOWN, KEYTYPE_RIGHT, KEYTYPE_DROP_PANEL, KEYTYPE_CHAIN_CANCEL}},
      {"End and Delete: right only", &PLAYER2_BOARD_KEYS, {{SDLK_END, 1}, {SDLK_DELETE, 1}}, {KEYTYPE_TURN_RIGHT}},
      {"End released lets Delete turn", &PLAYER2_BOARD_KEYS, {{SDLK_END, RELEASED}, {SDLK_DELETE, 1}},
       {KEYTYPE_TURN_LEFT}},
      {"keypad 8 and 5: up only", &PLAYER2_BOARD_KEYS, {{SDLK_KP8, 1}, {SDLK_KP5, 1}}, {KEYTYPE_UP}},
      {"keypad 4 and 6: left only", &PLAYER2_BOARD_KEYS, {{SDLK_KP4, 1}, {SDLK_KP6, 1}}, {KEYTYPE_LEFT}},
      {"keypad 5 and 6 alone", &PLAYER2_BOARD_KEYS, {{SDLK_KP5, 1}, {SDLK_KP6, 1}}, {KEYTYPE_DOWN, KEYTYPE_RIGHT}},
      {"Home drops, Insert cancels", &PLAYER2_BOARD_KEYS, {{SDLK_HOME, 1}, {SDLK_INSERT, 1}},
       {KEYTYPE_DROP_PANEL, KEYTYPE_CHAIN_CANCEL}},
      // The second player has no letters: the first player's keys are not theirs.
      {"the first player's keys", &PLAYER2_BOARD_KEYS, {{SDLK_s, 1}, {SDLK_UP, 1}, {SDLK_u, 1}, {SDLK_w, 1}}, {}},
      {"the second player's keys", &PLAYER1_BOARD_KEYS, {{SDLK_END, 1}, {SDLK_KP8, 1}, {SDLK_HOME, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    holdKeys(c.keys);
    EXPECT_EQ(actions(*c.player), c.expected);
  }
  initKeys();
}

}  // namespace
