// Plays a two-board match under random keys and writes the last frame as a PNG picture,
// to look at the boards, their backs, the frame over them and the figures as the game
// draws them.
// usage: qln_board_screenshot ARCHIVE OUTPUT.png [FRAMES [SEED]]
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Scenes/SceneObject.h"
#include "Engine/HeadlessArena.h"
#include "PLIB.h"
#include "PngFile.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: qln_board_screenshot ARCHIVE OUTPUT.png [FRAMES [SEED]]\n");
    return 2;
  }
  const int frames = argc > 3 ? std::atoi(argv[3]) : 900;
  const unsigned seed = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 1;
  // No window is needed for a picture.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(320, 240, 16, 0) == nullptr) {
    std::fprintf(stderr, "qln_board_screenshot: %s\n", SDL_GetError());
    return 1;
  }
  QuillonEPLib = CreateLibData(argv[1], true);
  initSprBlocks();

  srand(seed);
  HeadlessArena arena;
  arena.start(2);
  arena.versus = true;
  arena.setUpBoard(0, SKILL_ADVANCED, LEVEL_NORMAL, 1);
  arena.setUpBoard(1, SKILL_ADVANCED, LEVEL_NORMAL, 1);
  // The two-board screen's figures: player 2's faces the other way.
  SceneObject left(10, 98, 7, 4, false), right(10, 175, 7, 1, true);
  left.SetAnim(0, MODE_LOOP);
  right.SetAnim(0, MODE_LOOP);

  // The versus screen of world 0: a back behind each board, the frame over them.
  SDL_Surface* backs[2] = {LoadImageLib(&QuillonEPLib, PLIB_backgrounds_twoplayer_screen_back1_png),
                           LoadImageLib(&QuillonEPLib, PLIB_backgrounds_twoplayer_screen_back2_png)};
  SDL_Surface* overlay = LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_two_board_overlay_world_0_two_player_png);
  setTransparentColor(overlay, true, 255, 0, 255);

  SDL_Surface* picture = CreateBuffer(320, 240);
  const Uint32 back = SDL_MapRGB(picture->format, 40, 44, 64);
  std::mt19937 rng(seed);
  for (int f = 0; f < frames; f++) {
    for (int p = 0; p < 2; p++) {
      if (rng() % 3 == 0) arena.handleKey(static_cast<int>(rng() % 6), p);
    }
    SDL_FillRect(picture, nullptr, back);
    DrawImage(picture, backs[0], 16, 64);
    DrawImage(picture, backs[1], 176, 64);
    if (arena.runFrame(picture) != 0) break;
    DrawImage(picture, overlay, 0, 0);
    left.Draw(picture);
    right.Draw(picture);
  }
  // shown in the window as well, when there is one
  SDL_BlitSurface(picture, nullptr, SDL_GetVideoSurface(), nullptr);
  SDL_Flip(SDL_GetVideoSurface());
  if (!writePng(picture, argv[2])) {
    std::fprintf(stderr, "qln_board_screenshot: cannot write %s\n", argv[2]);
    return 1;
  }
  std::printf("%s: frame %u\n", argv[2], arena.frame);
  for (SDL_Surface* b : backs) SDL_FreeSurface(b);
  SDL_FreeSurface(overlay);
  SDL_FreeSurface(picture);
  return 0;
}
