// The game's entry: it moves into its own folder, its diagnostics go there, then the
// game runs.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "GameRun.h"
#include "ProgramFolder.h"

int main(int, char**) {
  if (!changeToProgramFolder()) {
    std::fprintf(stderr, "Couldn't change to the game's folder: %s\n", std::strerror(errno));
  }
  std::freopen("stdout.txt", "w", stdout);
  std::freopen("stderr.txt", "w", stderr);
  return runGame(GameRunHooks{});
}
