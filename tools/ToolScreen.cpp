/*
 * Starts SDL first, then opens the archive, then puts the game past its logos; an SDL failure
 * returns before the archive is touched.
 */
#include "ToolScreen.h"

#include <cstdio>
#include <cstdlib>

#include "Data/ExtractLib.h"
#include "GameRun.h"

SDL_Surface* openToolScreen(const char* tool, bool withSound) {
  // Set before SDL_Init reads them; the 0 keeps a driver already named in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  SDL_Surface* video = nullptr;
  if (SDL_Init(SDL_INIT_VIDEO | (withSound ? SDL_INIT_AUDIO : 0)) != 0 ||
      (video = SDL_SetVideoMode(320, 240, 16, 0)) == nullptr) {
    std::fprintf(stderr, "%s: %s\n", tool, SDL_GetError());
    return nullptr;
  }
  return video;
}

SDL_Surface* openToolGame(const char* tool, const char* archive) {
  SDL_Surface* video = openToolScreen(tool, true);
  if (video == nullptr) return nullptr;
  QuillonEPLib = CreateLibData(archive, true);
  startAsAfterTheLogos();
  return video;
}
