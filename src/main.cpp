// The game's entry: it moves into its own folder, its diagnostics go there, then the
// game runs.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "FileReplace.h"
#include "GameRun.h"
#include "ProgramFolder.h"

int main(int, char**) {
  if (!changeToProgramFolder()) {
    std::fprintf(stderr, "Couldn't change to the game's folder: %s\n", std::strerror(errno));
  }
  redirectToNewFile(stdout, "stdout.txt");
  redirectToNewFile(stderr, "stderr.txt");
  return runGame(GameRunHooks{});
}
