// The game's entry: its diagnostics go into its folder, then the game runs.
#include <SDL.h>

#include <cstdio>

#include "GameRun.h"

int main(int, char**) {
  std::freopen("stdout.txt", "w", stdout);
  std::freopen("stderr.txt", "w", stderr);
  return runGame(GameRunHooks{});
}
