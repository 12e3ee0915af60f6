// The match keys of both sides as the key table holds them: which of two keys wins, the
// letters that stand in for the arrows, and when a held key acts again.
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

std::vector<int> actions(const SideKeys& side) {
  KeyType out[SIDE_ACTIONS_MAX];
  const int n = readSideActions(side, out);
  return std::vector<int>(out, out + n);
}

const int RELEASED = -1;

TEST(MatchKeys, OfTwoOppositeKeysTheFirstWinsUnlessItWasReleased) {
  struct Case {
    const char* what;
    const SideKeys* side;
    std::initializer_list<std::pair<int, int>> keys;
    std::vector<int> expected;
  } cases[] = {
      {"S and A: right only", &PLAYER1_KEYS, {{SDLK_s, 1}, {SDLK_a, 1}}, {KEYTYPE_TURN_RIGHT}},
      {"S held between repeats holds A back", &PLAYER1_KEYS, {{SDLK_s, 5}, {SDLK_a, 1}}, {}},
      {"S released lets A turn", &PLAYER1_KEYS, {{SDLK_s, RELEASED}, {SDLK_a, 1}}, {KEYTYPE_TURN_LEFT}},
      {"up and down: up only", &PLAYER1_KEYS, {{SDLK_UP, 1}, {SDLK_DOWN, 1}}, {KEYTYPE_UP}},
      {"up released lets down move", &PLAYER1_KEYS, {{SDLK_UP, RELEASED}, {SDLK_DOWN, 2}}, {KEYTYPE_DOWN}},
      {"left and right: left only", &PLAYER1_KEYS, {{SDLK_LEFT, 1}, {SDLK_RIGHT, 1}}, {KEYTYPE_LEFT}},
      {"U, J, H, K without the arrows", &PLAYER1_KEYS, {{SDLK_u, 1}, {SDLK_h, 1}}, {KEYTYPE_UP, KEYTYPE_LEFT}},
      {"J and K", &PLAYER1_KEYS, {{SDLK_j, 1}, {SDLK_k, 1}}, {KEYTYPE_DOWN, KEYTYPE_RIGHT}},
      // The letter counts only while its arrow is not in the table at all.
      {"U beside a held up arrow", &PLAYER1_KEYS, {{SDLK_UP, 5}, {SDLK_u, 1}}, {}},
      {"U beside a released up arrow", &PLAYER1_KEYS, {{SDLK_UP, RELEASED}, {SDLK_u, 1}}, {}},
      {"W drops, Q cancels, on the press", &PLAYER1_KEYS, {{SDLK_q, 2}, {SDLK_w, 1}},
       {KEYTYPE_DROP_PANEL, KEYTYPE_CHAIN_CANCEL}},
      {"W held does not drop again", &PLAYER1_KEYS, {{SDLK_w, 20}}, {}},
      {"every action at once, in order", &PLAYER1_KEYS,
       {{SDLK_q, 1}, {SDLK_w, 1}, {SDLK_RIGHT, 1}, {SDLK_DOWN, 1}, {SDLK_a, 1}},
       {KEYTYPE_TURN_LEFT, KEYTYPE_DOWN, KEYTYPE_RIGHT, KEYTYPE_DROP_PANEL, KEYTYPE_CHAIN_CANCEL}},
      {"End and Delete: right only", &PLAYER2_KEYS, {{SDLK_END, 1}, {SDLK_DELETE, 1}}, {KEYTYPE_TURN_RIGHT}},
      {"End released lets Delete turn", &PLAYER2_KEYS, {{SDLK_END, RELEASED}, {SDLK_DELETE, 1}},
       {KEYTYPE_TURN_LEFT}},
      {"keypad 8 and 5: up only", &PLAYER2_KEYS, {{SDLK_KP8, 1}, {SDLK_KP5, 1}}, {KEYTYPE_UP}},
      {"keypad 4 and 6: left only", &PLAYER2_KEYS, {{SDLK_KP4, 1}, {SDLK_KP6, 1}}, {KEYTYPE_LEFT}},
      {"keypad 5 and 6 alone", &PLAYER2_KEYS, {{SDLK_KP5, 1}, {SDLK_KP6, 1}}, {KEYTYPE_DOWN, KEYTYPE_RIGHT}},
      {"Home drops, Insert cancels", &PLAYER2_KEYS, {{SDLK_HOME, 1}, {SDLK_INSERT, 1}},
       {KEYTYPE_DROP_PANEL, KEYTYPE_CHAIN_CANCEL}},
      // The second player has no letters: the first player's keys are not theirs.
      {"the first player's keys", &PLAYER2_KEYS, {{SDLK_s, 1}, {SDLK_UP, 1}, {SDLK_u, 1}, {SDLK_w, 1}}, {}},
      {"the second player's keys", &PLAYER1_KEYS, {{SDLK_END, 1}, {SDLK_KP8, 1}, {SDLK_HOME, 1}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    holdKeys(c.keys);
    EXPECT_EQ(actions(*c.side), c.expected);
  }
  initKeys();
}

TEST(MatchKeys, AHeldTurnRepeatsEveryTenFramesAndAHeldMoveEveryFourFromTheEighthState) {
  // States 1 (the press) and 3 onwards: k + 2 in the k-th frame held.
  std::vector<int> turns, moves;
  for (int state = 1; state <= 32; state++) {
    if (state == 2) continue;
    holdKeys({{SDLK_s, state}});
    if (!actions(PLAYER1_KEYS).empty()) turns.push_back(state);
    holdKeys({{SDLK_KP4, state}});
    if (!actions(PLAYER2_KEYS).empty()) moves.push_back(state);
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 10, 20, 30}));
  EXPECT_EQ(moves, (std::vector<int>{1, 8, 12, 16, 20, 24, 28, 32}));
  initKeys();
}

}  // namespace
