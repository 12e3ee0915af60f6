#include "Screens/Game/MatchKeys.h"

#include <SDL/SDL.h>

#include "Engine/KeyTable.h"
#include "Screens/Game/GameScreen.h"

bool keyDown(int state) { return state != 0 && state != -1; }

bool keyFires(int state, int after, int every) {
  return state == 1 || state == 2 || (state > after && state % every == 0);
}

namespace {

// A held direction moves again after 8 frames and then every 4.
bool moveFires(int state) { return keyFires(state, 5, 4); }

// Of two opposite directions the first wins while it is held.
void pair(GameScreen* arena, int player, int first, KeyType firstKey, int second, KeyType secondKey) {
  if (keyDown(first)) {
    if (moveFires(first)) arena->handleKey(firstKey, player);
  } else if (moveFires(second)) {
    arena->handleKey(secondKey, player);
  }
}

}  // namespace

void playerOneMoves(GameScreen* arena, int player) {
  pair(arena, player, keyStateOr(SDLK_UP, SDLK_u), KEYTYPE_UP, keyStateOr(SDLK_DOWN, SDLK_j), KEYTYPE_DOWN);
  pair(arena, player, keyStateOr(SDLK_LEFT, SDLK_h), KEYTYPE_LEFT, keyStateOr(SDLK_RIGHT, SDLK_k), KEYTYPE_RIGHT);
  const int drop = keyState(SDLK_w), cancel = keyState(SDLK_q);
  if (drop == 1 || drop == 2) arena->handleKey(KEYTYPE_DROP_PANEL, player);
  if (cancel == 1 || cancel == 2) arena->handleKey(KEYTYPE_CHAIN_CANCEL, player);
}
