// Plays a match on the battle arena with a computer player and writes a frame with the
// whole head-up display as a PNG picture, to look at the arena as the one-board screen
// shows it: PREFIX-one-board.png (Endless on one board), the head-up display laid out as
// the one-board screen lays it. The two-board screens take their own pictures
// (qln_two_board_shots).
// usage: qln_arena_screenshot ARCHIVE PREFIX [en|ja [FRAMES [SEED]]]
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "PLIB.h"
#include "PngFile.h"
#include "Screens/Game/AIMatch.h"

namespace {

SDL_Surface* picture(int entry, bool keyed) {
  SDL_Surface* s = LoadImageLib(&QuillonEPLib, entry);
  if (keyed) setTransparentColor(s, true, 255, 0, 255);
  return s;
}

// Plays until `frames` have run and then on, for as many again at most, until the frame
// is worth a look; a round that ends starts again.
template <typename Start, typename Interesting>
void play(AIMatch* match, int frames, Start start, Interesting interesting) {
  start();
  for (int f = 0; f < 2 * frames; f++) {
    if (f >= frames && interesting()) return;
    if (match->step() != 0) start();
  }
}

// Endless on one board, laid out as the one-board screen draws it.
void oneBoard(SDL_Surface* s, int frames) {
  AIMatch match;
  HeadlessArena& arena = match.arena;
  // Character 8's name plate speaks the player's language.
  arena.SetCharacters(CHARACTER_8, 36, 180, false);
  imagePuzzleBack = picture(PLIB_sprites_battle_board_back_one_board_endless_and_time_battle_png, false);
  arena.SetPuzzleBack(imagePuzzleBack);
  SDL_Surface* frame = picture(PLIB_sprites_battle_one_board_frame_picture_endless_and_time_png, true);
  play(
      &match, frames,
      [&] {
        arena.start(1);
        arena.autoPress = 1;
        arena.setUpBoard(0, SKILL_BEGINNER, LEVEL_NORMAL, 2);
        arena.board[0].speedLevel = 1;
        match.ai[0].reset();
        match.ai[0].SetDifficulty(4);
      },
      [&] { return arena.board[0].comboTimer > 0 && arena.effects.head != nullptr; });

  arena.draw(s);
  DrawImage(s, frame, 0, 0);
  arena.DrawElapsedTime(s, 160, 12);
  arena.DrawTimeCombo(s, 0);
  arena.DrawTimeChain(s, 0, false);
  arena.DrawCharacter(s, 0);
  arena.DrawScore(s, 0, 309, 73);
  arena.DrawSkillPanel(s, 0, 244, 93);
  arena.DrawSpecialBar(s, 0, 256, 132);
  arena.DrawLevel(s, 0, 278, 177);
  arena.DrawSpeed(s, arena.board[0].speedLevel, 310, 200);
  arena.DrawFace(s, 0, 296, 48);
  arena.DrawNameScore(s, 0, 240, 48);
  arena.DrawAutoGauge(s, 0, 99, 40);
  arena.DrawHiScore(s, 12000, 310, 25);
  arena.effects.draw(s);
  fun_DSDL_FreeSurface(frame, __FILE__, __LINE__, "frame picture");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 6 || (argc > 3 && std::strcmp(argv[3], "en") != 0 && std::strcmp(argv[3], "ja") != 0)) {
    std::fprintf(stderr, "usage: qln_arena_screenshot ARCHIVE PREFIX [en|ja [FRAMES [SEED]]]\n");
    return 2;
  }
  PuzzleLANG = argc > 3 && std::strcmp(argv[3], "ja") == 0 ? 1 : 0;
  const int frames = argc > 4 ? std::atoi(argv[4]) : 900;
  const unsigned seed = argc > 5 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)) : 1;
  // No window is needed for a picture.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_SetVideoMode(320, 240, 16, 0) == nullptr) {
    std::fprintf(stderr, "qln_arena_screenshot: %s\n", SDL_GetError());
    return 1;
  }
  QuillonEPLib = CreateLibData(argv[1], true);
  initSprBlocks();
  initGameScreenSprites();

  const std::string prefix = argv[2];
  SDL_Surface* shot = CreateBuffer(320, 240);
  srand(seed);
  SDL_FillRect(shot, nullptr, 0);
  oneBoard(shot, frames);
  const std::string path = prefix + "-one-board.png";
  if (!writePng(shot, path.c_str())) {
    std::fprintf(stderr, "qln_arena_screenshot: cannot write %s\n", path.c_str());
    return 1;
  }
  std::printf("%s\n", path.c_str());
  return 0;
}
