#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "Engine/ConfigFile.h"

void Terminate() { SDL_Quit(); }

int main(int, char**) {
  if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) < 0) {
    std::fprintf(stderr, "Couldn't initialize SDL: %s\n", SDL_GetError());
    std::exit(1);
  }
  std::atexit(Terminate);

  // Read, then rewrite at once in the fixed form: a missing file is created this way.
  resetConfigOptions();
  parseIniFile(CONFIG_Options);
  createConfigFile(CONFIG_Options);

  Terminate();
  return 0;
}
