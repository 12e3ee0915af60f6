// Runs Puzzle Mode through the screen manager as the game does and writes three frames
// as PNG pictures, to look at the screen: PREFIX-grid.png (the grid of puzzles of a
// player half-way through), PREFIX-play.png (a puzzle in play with its clock running
// and the first turn made) and PREFIX-help.png (the help window open over it).
// usage: qln_puzzle_screenshot ARCHIVE PREFIX [en|ja]
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "PngFile.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/ScreenManager.h"
#include "ToolScreen.h"

namespace {

void key(SDLKey sym, Uint8 type) {
  SDL_Event e = {};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  SDL_PushEvent(&e);
}

// A key pressed and let go within one frame.
void tap(ScreenManager* mgr, SDLKey sym) {
  key(sym, SDL_KEYDOWN);
  key(sym, SDL_KEYUP);
  mgr->process();
}

void frames(ScreenManager* mgr, int n) {
  for (int i = 0; i < n; i++) mgr->process();
}

bool shoot(SDL_Surface* video, const std::string& path) { return shootPng(video, path, "qln_puzzle_screenshot"); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4 || (argc > 3 && std::strcmp(argv[3], "en") != 0 && std::strcmp(argv[3], "ja") != 0)) {
    std::fprintf(stderr, "usage: qln_puzzle_screenshot ARCHIVE PREFIX [en|ja]\n");
    return 2;
  }
  PuzzleLANG = argc > 3 && std::strcmp(argv[3], "ja") == 0 ? 1 : 0;
  SDL_Surface* video = openToolGame("qln_puzzle_screenshot", argv[1]);
  if (video == nullptr) return 1;
  auto* mgr = new ScreenManager(video);
  globalScreenManager = mgr;
  initGameEffectLayerSprites();
  srand(1);
  // The pointer of mouse play would stand over the pictures.
  PuzzleMouseEnabled = 0;

  // Half-way through B: A done, B1 to B4 solved, a few hours in Puzzle Mode already.
  playerInfo->PuzzleClearedStage = 14;
  playerInfo->PuzzleHours = 108000u * 2 + 1800u * 17;
  auto* arena = new GameScreen();
  mgr->addScreen(arena);
  auto* puzzle = new PuzzleScreen(arena, CHARACTER_VAZ);
  mgr->addScreen(puzzle);

  const std::string prefix = argv[2];
  frames(mgr, 12);
  tap(mgr, SDLK_DOWN);
  frames(mgr, 3);
  if (!shoot(video, prefix + "-grid.png")) return 1;

  // Back on B5, the next to play; the ready banner, then some thirteen seconds of play.
  tap(mgr, SDLK_UP);
  tap(mgr, SDLK_s);
  for (int i = 0; i < 400 && puzzle->phase != 2; i++) mgr->process();
  frames(mgr, 390);
  tap(mgr, SDLK_s);
  frames(mgr, 4);
  if (!shoot(video, prefix + "-play.png")) return 1;

  tap(mgr, SDLK_LSHIFT);
  frames(mgr, 20);
  if (!shoot(video, prefix + "-help.png")) return 1;
  return 0;
}
