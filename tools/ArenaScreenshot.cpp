// Plays a match on the battle arena with computer players and writes a frame with the
// whole head-up display as PNG pictures, to look at the arena as the match screens show
// it: PREFIX-one-board.png (Endless on one board), PREFIX-two-board.png (Versus) and
// PREFIX-banners.png, six such frames with the banners of a match over them.
// The head-up display is laid out here as the one-board and two-board screens lay it.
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
#include "ToolScreen.h"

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

// What a frame shows over the head-up display; nothing when null.
using Banner = void (*)(HeadlessArena&, SDL_Surface*);

// Endless on one board, laid out as the one-board screen draws it.
void oneBoard(SDL_Surface* s, int frames, Banner banner = nullptr) {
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
  if (banner != nullptr) banner(arena, s);
  fun_DSDL_FreeSurface(frame, __FILE__, __LINE__, "frame picture");
}

// Versus of an Expert against a Beginner, laid out as the two-board screen draws it.
void twoBoards(SDL_Surface* s, int frames, Banner banner = nullptr) {
  AIMatch match;
  HeadlessArena& arena = match.arena;
  arena.SetCharacters(CHARACTER_KEPH, 98, 7, false, CHARACTER_ILVO, 175, 7, true);
  SDL_Surface* backs[2] = {picture(PLIB_backgrounds_twoplayer_screen_back1_png, false),
                           picture(PLIB_backgrounds_twoplayer_screen_back2_png, false)};
  arena.SetPuzzleBack(backs[0], backs[1]);
  SDL_Surface* overlay = picture(PLIB_sprites_battle_two_board_overlay_world_0_two_player_png, true);
  const int difficulty[2] = {4, 3};
  play(
      &match, frames,
      [&] {
        match.start(SKILL_EXPERT, LEVEL_NORMAL, difficulty);
        arena.setUpBoard(1, SKILL_BEGINNER, LEVEL_HARD, 0);
        // As in a second round.
        arena.board[0].roundWins = 1;
      },
      [&] { return arena.board[0].dangerLatch != 0 || arena.board[1].dangerLatch != 0; });
  // Without a big hit in the match so far, the second board shows the bar of one, a third
  // of it gone, its counter's picture come in.
  if (arena.board[0].dangerLatch == 0 && arena.board[1].dangerLatch == 0) {
    arena.board[1].dangerLatch = 90;
    arena.board[1].dangerTime = 60;
    for (int k = 0; k < 12; k++) arena.AdvanceDangerBar(1);
  }

  arena.draw(s);
  DrawImage(s, overlay, 0, 0);
  arena.DrawElapsedTime(s, 160, 12);
  const struct {
    int score, skill, stance, special, faces, gaugeX, gaugeY;
  } sides[2] = {{74, 16, 14, 16, 80, -1, -1}, {275, 246, 242, 245, 224, 217, 53}};
  for (int p = 0; p < 2; p++) {
    arena.DrawScoreSmall(s, p, sides[p].score, 16);
    arena.DrawCharacter(s, p);
    arena.DrawSkillPanelVS(s, p, sides[p].skill, 24);
    arena.DrawStanceType(s, p, sides[p].stance, 49);
    arena.DrawSpecialBarVS(s, p, sides[p].special, 32);
    arena.DrawWinFaces(s, p, sides[p].faces, 16);
    arena.DrawAutoGauge(s, p, sides[p].gaugeX, sides[p].gaugeY);
    arena.DrawTimeCombo(s, p);
    arena.DrawTimeChain(s, p, true);
    arena.DrawDangerBar(s, p);
    arena.DrawVSAttack(s, p);
  }
  arena.effects.draw(s);
  if (banner != nullptr) banner(arena, s);
  fun_DSDL_FreeSurface(overlay, __FILE__, __LINE__, "overlay");
  for (SDL_Surface* back : backs) fun_DSDL_FreeSurface(back, __FILE__, __LINE__, "board back");
}

// Each banner is moved on to where it stands still and drawn at its screen's place.
void ready(HeadlessArena& a, SDL_Surface* s) {
  for (int k = 0; k < 18; k++) a.AdvanceReadyAnimation();
  a.DrawReadyAnimation(s, 97, 103);
}

void go(HeadlessArena& a, SDL_Surface* s) {
  AnimationReset(&animGo);
  for (int k = 0; k < 16; k++) a.AdvanceGoAnimation();
  a.DrawGoAnimation(s, 72, 35);
}

void gameOver(HeadlessArena& a, SDL_Surface* s) {
  a.board[0].result = RESULT_GAME_OVER;
  for (int k = 0; k < 100; k++) a.AdvanceGameOver(0);
  a.DrawGameOver(s, 0, -1, -1);
}

void round(HeadlessArena& a, SDL_Surface* s) {
  for (int k = 0; k < 30; k++) a.AdvanceRoundAnimation(1);
  a.DrawRoundAnimation(s, 82, 103, 1);
}

void winLose(HeadlessArena& a, SDL_Surface* s) {
  a.board[0].result = RESULT_WIN;
  a.board[1].result = RESULT_LOSE;
  for (int p = 0; p < 2; p++) {
    for (int k = 0; k < 90; k++) a.AdvanceWinLose(p);
    a.DrawWinLose(s, p, -1, -1);
  }
}

void timeOver(HeadlessArena& a, SDL_Surface* s) {
  for (int k = 0; k < 50; k++) a.AdvanceTimeOver();
  a.DrawTimeOver(s, 110, 90);
}

// Six frames side by side, three a row.
void banners(SDL_Surface* sheet, int frames) {
  const struct {
    void (*layout)(SDL_Surface*, int, Banner);
    Banner banner;
  } shots[6] = {{oneBoard, ready}, {oneBoard, go}, {oneBoard, gameOver},
                {twoBoards, round}, {twoBoards, winLose}, {twoBoards, timeOver}};
  SDL_Surface* shot = CreateBuffer(320, 240);
  for (int i = 0; i < 6; i++) {
    SDL_FillRect(shot, nullptr, 0);
    shots[i].layout(shot, frames, shots[i].banner);
    SDL_Rect at = {Sint16(320 * (i % 3)), Sint16(240 * (i / 3)), 320, 240};
    SDL_BlitSurface(shot, nullptr, sheet, &at);
  }
  fun_DSDL_FreeSurface(shot, __FILE__, __LINE__, "banner frame");
}

void oneBoardShot(SDL_Surface* s, int frames) { oneBoard(s, frames); }
void twoBoardShot(SDL_Surface* s, int frames) { twoBoards(s, frames); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 6 || (argc > 3 && std::strcmp(argv[3], "en") != 0 && std::strcmp(argv[3], "ja") != 0)) {
    std::fprintf(stderr, "usage: qln_arena_screenshot ARCHIVE PREFIX [en|ja [FRAMES [SEED]]]\n");
    return 2;
  }
  PuzzleLANG = argc > 3 && std::strcmp(argv[3], "ja") == 0 ? 1 : 0;
  const int frames = argc > 4 ? std::atoi(argv[4]) : 900;
  const unsigned seed = argc > 5 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)) : 1;
  if (openToolGame("qln_arena_screenshot", argv[1]) == nullptr) return 1;

  const std::string prefix = argv[2];
  SDL_Surface* shot = CreateBuffer(320, 240);
  SDL_Surface* sheet = CreateBuffer(960, 480);
  const struct {
    const char* name;
    void (*draw)(SDL_Surface*, int);
    SDL_Surface* on;
  } layouts[3] = {{"-one-board.png", oneBoardShot, shot}, {"-two-board.png", twoBoardShot, shot},
                  {"-banners.png", banners, sheet}};
  for (const auto& layout : layouts) {
    srand(seed);
    SDL_FillRect(layout.on, nullptr, 0);
    layout.draw(layout.on, frames);
    const std::string path = prefix + layout.name;
    if (!writePng(layout.on, path.c_str())) {
      std::fprintf(stderr, "qln_arena_screenshot: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
