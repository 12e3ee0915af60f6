#include "Screens/Game/MatchKeys.h"

#include <SDL/SDL.h>

#include "Engine/KeyTable.h"
#include "Screens/Game/GameScreen.h"

const BoardKeys PLAYER1_BOARD_KEYS = {SDLK_s,  SDLK_a, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT,
                                      SDLK_u,  SDLK_j, SDLK_h,  SDLK_k,    SDLK_w,    SDLK_q};
const BoardKeys PLAYER2_BOARD_KEYS = {SDLK_END, SDLK_DELETE, SDLK_KP8, SDLK_KP5, SDLK_KP4,    SDLK_KP6,
                                      -1,       -1,          -1,       -1,       SDLK_HOME, SDLK_INSERT};

namespace {

const int KEY_ABSENT = 0;  // the state of a key that is not in the table
const int KEY_RELEASED = -1;

// The arrow's state while it is in the table, else its letter's.
int stateOf(int arrow, int alternative) { return alternative < 0 ? keyState(arrow) : keyStateOr(arrow, alternative); }

bool pressed(int state) { return state == 1 || state == 2; }

// The first of two opposite keys that is held is the only one looked at: its action,
// the second's, or -1.
int either(int first, int second, KeyType a, KeyType b, bool (*acts)(int)) {
  if (keyHeld(first)) return acts(first) ? a : -1;
  return acts(second) ? b : -1;
}

// The moves, drop and chain cancel of this frame, in that order; returns their number.
int moveActions(const BoardKeys& keys, KeyType* out) {
  const int actions[] = {
      either(stateOf(keys.up, keys.upAlt), stateOf(keys.down, keys.downAlt), KEYTYPE_UP, KEYTYPE_DOWN, moveKeyActs),
      either(stateOf(keys.left, keys.leftAlt), stateOf(keys.right, keys.rightAlt), KEYTYPE_LEFT, KEYTYPE_RIGHT,
             moveKeyActs),
      pressed(keyState(keys.drop)) ? KEYTYPE_DROP_PANEL : -1,
      pressed(keyState(keys.chainCancel)) ? KEYTYPE_CHAIN_CANCEL : -1,
  };
  int n = 0;
  for (int a : actions) {
    if (a >= 0) out[n++] = KeyType(a);
  }
  return n;
}

void handOver(GameScreen* arena, int player, const KeyType* actions, int n) {
  for (int i = 0; i < n; i++) arena->handleKey(actions[i], player);
}

}  // namespace

bool keyHeld(int state) { return state != KEY_ABSENT && state != KEY_RELEASED; }

bool flipKeyActs(int state) { return pressed(state) || (state >= 8 && state % 10 == 0); }

bool moveKeyActs(int state) { return pressed(state) || (state > 5 && state % 4 == 0); }

int turnKey(const BoardKeys& keys) {
  return either(keyState(keys.flipRight), keyState(keys.flipLeft), KEYTYPE_TURN_RIGHT, KEYTYPE_TURN_LEFT,
                flipKeyActs);
}

int readBoardActions(const BoardKeys& keys, KeyType out[BOARD_ACTIONS_MAX]) {
  int n = 0;
  const int turn = turnKey(keys);
  if (turn >= 0) out[n++] = KeyType(turn);
  return n + moveActions(keys, out + n);
}

void readMoveKeys(GameScreen* arena, int player, const BoardKeys& keys) {
  KeyType actions[BOARD_ACTIONS_MAX];
  handOver(arena, player, actions, moveActions(keys, actions));
}

void readBoardKeys(GameScreen* arena, int player, const BoardKeys& keys) {
  KeyType actions[BOARD_ACTIONS_MAX];
  handOver(arena, player, actions, readBoardActions(keys, actions));
}
