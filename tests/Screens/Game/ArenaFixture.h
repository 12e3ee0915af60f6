// Arenas for tests: boards of inert blocks, which never match, in play.
#pragma once

#include "Engine/BoardFixture.h"
#include "Screens/Game/GameScreen.h"

namespace qln_test {

// An arena of n settled inert Beginner boards, each its own player's.
inline void inertArena(GameScreen* arena, int n) {
  arena->InitPuzzle(n);
  for (int p = 0; p < n; p++) {
    inertBoard(&arena->board[p], SKILL_BEGINNER, LEVEL_NORMAL);
    arena->board[p].player = p;
  }
}

}  // namespace qln_test
