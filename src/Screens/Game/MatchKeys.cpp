#include "Screens/Game/MatchKeys.h"

#include <SDL/SDL.h>

#include "Engine/KeyTable.h"

const SideKeys PLAYER1_KEYS = {SDLK_s,  SDLK_a, SDLK_UP,    SDLK_u, SDLK_DOWN, SDLK_j, SDLK_LEFT,
                               SDLK_h,  SDLK_RIGHT, SDLK_k, SDLK_w, SDLK_q,    SDLK_RETURN};
const SideKeys PLAYER2_KEYS = {SDLK_END, SDLK_DELETE, SDLK_KP8, -1, SDLK_KP5, -1, SDLK_KP4,
                               -1,       SDLK_KP6,    -1,       SDLK_HOME, SDLK_INSERT, SDLK_RCTRL};

namespace {

const int RELEASED = -1;
const int ABSENT = 0;

// A key a side does not have is never down.
int stateOf(int sym) { return sym < 0 ? ABSENT : keyState(sym); }

// A key, or its second key while the first is not in the table.
int stateOf(int sym, int alt) { return findKey(sym) >= 0 ? stateOf(sym) : stateOf(alt); }

bool pressed(int state) { return state == 1 || state == 2; }
bool turnFires(int state) { return pressed(state) || (state >= 10 && state % 10 == 0); }
bool moveFires(int state) { return pressed(state) || (state >= 6 && state % 4 == 0); }

// The first of a pair holds the pair while it is down; the second acts only otherwise.
struct Pair {
  int first, second;
};

// The action of a pair of opposite keys, or -1.
int pairAction(Pair states, KeyType first, KeyType second, bool (*fires)(int)) {
  if (states.first != ABSENT && states.first != RELEASED) return fires(states.first) ? first : -1;
  return fires(states.second) ? second : -1;
}

}  // namespace

int readSideActions(const SideKeys& k, KeyType out[SIDE_ACTIONS_MAX]) {
  const int actions[SIDE_ACTIONS_MAX] = {
      pairAction({stateOf(k.turnRight), stateOf(k.turnLeft)}, KEYTYPE_TURN_RIGHT, KEYTYPE_TURN_LEFT, turnFires),
      pairAction({stateOf(k.up, k.upAlt), stateOf(k.down, k.downAlt)}, KEYTYPE_UP, KEYTYPE_DOWN, moveFires),
      pairAction({stateOf(k.left, k.leftAlt), stateOf(k.right, k.rightAlt)}, KEYTYPE_LEFT, KEYTYPE_RIGHT, moveFires),
      pressed(stateOf(k.drop)) ? KEYTYPE_DROP_PANEL : -1,
      pressed(stateOf(k.chainCancel)) ? KEYTYPE_CHAIN_CANCEL : -1,
  };
  int n = 0;
  for (int a : actions) {
    if (a >= 0) out[n++] = KeyType(a);
  }
  return n;
}
