#include "Screens/Game/MatchKeys.h"

#include <SDL/SDL.h>

#include "Engine/Cursor.h"
#include "Engine/KeyTable.h"
#include "Screens/Game/GameScreen.h"

const BoardKeys PLAYER1_BOARD_KEYS = {SDLK_s,  SDLK_a, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT,
                                      SDLK_u,  SDLK_j, SDLK_h,  SDLK_k,    SDLK_w,    SDLK_q};

namespace {

const int KEY_ABSENT = 0;  // the state of a key that is not in the table
const int KEY_RELEASED = -1;

// The arrow's state while it is in the table, else its letter's.
int stateOf(int arrow, int alternative) {
  const int slot = alternative < 0 ? findKey(arrow) : findKeyOr(arrow, alternative);
  return slot < 0 ? KEY_ABSENT : KeyArray[slot].state;
}

bool held(int state) { return state != KEY_ABSENT && state != KEY_RELEASED; }

bool pressed(int state) { return state == 1 || state == 2; }

// The first of two opposite keys that is held is the only one looked at.
void either(GameScreen* arena, int player, int first, int second, KeyType a, KeyType b, bool (*acts)(int)) {
  if (held(first)) {
    if (acts(first)) arena->handleKey(a, player);
  } else if (acts(second)) {
    arena->handleKey(b, player);
  }
}

}  // namespace

bool flipKeyActs(int state) { return pressed(state) || (state >= 8 && state % 10 == 0); }

bool moveKeyActs(int state) { return pressed(state) || (state > 5 && state % 4 == 0); }

void readBoardKeys(GameScreen* arena, int player, const BoardKeys& keys) {
  either(arena, player, keyState(keys.flipRight), keyState(keys.flipLeft), KEYTYPE_TURN_RIGHT, KEYTYPE_TURN_LEFT,
         flipKeyActs);
  either(arena, player, stateOf(keys.up, keys.upAlt), stateOf(keys.down, keys.downAlt), KEYTYPE_UP, KEYTYPE_DOWN,
         moveKeyActs);
  either(arena, player, stateOf(keys.left, keys.leftAlt), stateOf(keys.right, keys.rightAlt), KEYTYPE_LEFT,
         KEYTYPE_RIGHT, moveKeyActs);
  if (pressed(keyState(keys.drop))) arena->handleKey(KEYTYPE_DROP_PANEL, player);
  if (pressed(keyState(keys.chainCancel))) arena->handleKey(KEYTYPE_CHAIN_CANCEL, player);
}
