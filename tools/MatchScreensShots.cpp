// Writes PNG pictures of the screens over a match, to look at them as a player sees
// them: the pause menus (arcade, Puzzle Mode, story with the skip hints), the game-over
// menus (arcade, failed puzzle), each over a one-board match in play, and six moments of
// the versus result screen, from the sliding mask to the settled show with the winner's
// line. The screens run through a real screen manager.
// usage: qln_match_screens_shots ARCHIVE PREFIX [en|ja [WINNER LOSER [SEED]]]
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/AI.h"
#include "Engine/ConfigFile.h"
#include "Extras/ShopCatalogue.h"
#include "PLIB.h"
#include "PngFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameMode.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/HeadlessArena.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryStageLink.h"
#include "Story/StoryStages.h"
#include "ToolScreen.h"

namespace {

// The one-board screen's picture over the arena: its frame, the figure and the score.
class FrameScreen : public Screen {
 public:
  FrameScreen(GameScreen* arena, SDL_Surface* frame) : arena(arena), frame(frame) {}
  using Screen::handler;
  void process() override {}
  void handler(SDL_Event*) override {}
  void draw(SDL_Surface* target) override {
    DrawImage(target, frame, 0, 0);
    arena->DrawCharacter(target, 0);
    arena->DrawScore(target, 0, 309, 73);
    arena->DrawNameScore(target, 0, 240, 48);
  }
  void removed() override { delete this; }

  GameScreen* arena;
  SDL_Surface* frame;  // not owned
};

SDL_Surface* keyedPicture(int entry) {
  SDL_Surface* s = LoadImageLib(&QuillonEPLib, entry);
  setTransparentColor(s, true, 255, 0, 255);
  return s;
}

// An Endless match played for a while by the computer, drawn as it plays so that its
// blocks fade as in the game, then put on the stack as the one-board screen builds it.
HeadlessArena* matchInPlay(ScreenManager* mgr, SDL_Surface* frame) {
  auto* arena = new HeadlessArena();
  arena->SetCharacters(CHARACTER_8, 36, 180, false);
  // The arena frees the board back with itself.
  imagePuzzleBack = LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_board_back_one_board_endless_and_time_battle_png);
  arena->SetPuzzleBack(imagePuzzleBack);
  arena->start(1);
  arena->autoPress = 1;
  arena->setUpBoard(0, SKILL_BEGINNER, LEVEL_NORMAL, 2);
  AI ai(&arena->board[0], 0);
  ai.reset();
  ai.SetDifficulty(4);
  SDL_Surface* scratch = CreateBuffer(320, 240);
  for (int f = 0; f < 700 && arena->runFrame(scratch) == 0; f++) {
    int key = ai.ProcessState();
    if (key >= 0) arena->handleKey(key, 0);
  }
  fun_DSDL_FreeSurface(scratch, __FILE__, __LINE__, "scratch");
  mgr->addScreen(arena);
  mgr->addScreen(new FrameScreen(arena, frame));
  return arena;
}

void clear(ScreenManager* mgr) {
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
}

bool shoot(SDL_Surface* video, const std::string& path) { return shootPng(video, path, "qln_match_screens_shots"); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 7 || (argc > 3 && std::strcmp(argv[3], "en") != 0 && std::strcmp(argv[3], "ja") != 0)) {
    std::fprintf(stderr, "usage: qln_match_screens_shots ARCHIVE PREFIX [en|ja [WINNER LOSER [SEED]]]\n");
    return 2;
  }
  PuzzleLANG = argc > 3 && std::strcmp(argv[3], "ja") == 0 ? 1 : 0;
  const int winner = argc > 5 ? std::atoi(argv[4]) : CHARACTER_8;
  const int loser = argc > 5 ? std::atoi(argv[5]) : CHARACTER_VAZ;
  const unsigned seed = argc > 6 ? static_cast<unsigned>(std::strtoul(argv[6], nullptr, 10)) : 1;
  SDL_Surface* video = openToolGame("qln_match_screens_shots", argv[1]);
  if (video == nullptr) return 1;
  auto* mgr = new ScreenManager(video);
  globalScreenManager = mgr;
  const std::string prefix = argv[2];
  SDL_Surface* frame = keyedPicture(PLIB_sprites_battle_one_board_frame_picture_endless_and_time_png);

  // A story stage with a special objective, and both skip items owned, for the hints.
  storyStages[0].specialHelp[0] = "Clear without the press";
  storyStages[0].specialHelp[1] = "\x01プレスなしでクリア";
  STAGE_iCurrent = 0;
  SHOP_SetItemStatus(5, 1);
  SHOP_SetItemStatus(24, 1);

  const struct {
    const char* name;
    std::function<Screen*(GameScreen*)> make;
  } menus[] = {
      {"-pause.png", [](GameScreen* a) { return new PauseScreen(a); }},
      {"-pause-puzzle.png",
       [mgr](GameScreen* a) {
         auto* puzzle = new PuzzleScreen(a, 4);
         mgr->addScreen(puzzle);
         auto* p = new PauseScreen(a);
         p->puzzleMenu = 1;
         p->puzzleScreen = puzzle;
         return p;
       }},
      {"-pause-story.png",
       [](GameScreen* a) {
         a->story = 1;
         a->stageLink = storyStageLink();
         auto* p = new PauseScreen(a);
         p->storyMenu = 1;
         return p;
       }},
      {"-game-over.png", [](GameScreen*) { return new GameOverScreen(1); }},
      {"-puzzle-failed.png", [](GameScreen*) { return new GameOverScreen(4); }},
  };
  for (const auto& m : menus) {
    srand(seed);
    GameScreen* arena = matchInPlay(mgr, frame);
    arena->paused = 1;
    mgr->addScreen(m.make(arena));
    // The menu is opaque from its 18th frame; the cursor on the second entry.
    for (int f = 0; f < 24; f++) mgr->process();
    if (auto* p = dynamic_cast<PauseScreen*>(mgr->getTopScreen())) p->selection = 1;
    if (auto* g = dynamic_cast<GameOverScreen*>(mgr->getTopScreen())) g->selection = 1;
    for (int f = 0; f < 6; f++) mgr->process();
    if (!shoot(video, prefix + m.name)) return 1;
    clear(mgr);
  }

  // The result show, at six moments.
  srand(seed);
  SDL_FillRect(video, nullptr, 0);
  auto* result = new YouWinScreen(winner, loser, 0, 0, 0, nullptr);
  mgr->addScreen(result);
  const std::function<bool()> moments[] = {
      [result] { return result->stage == 0 && result->maskX <= 160; },
      [result] { return result->stage == 1 && result->alphaB > 0; },
      [result] { return result->stage == 2 && result->portraitY <= 120; },
      [result] { return result->stage == 2 && result->alphaA == 255; },
      [result] { return result->stage == 3 && result->loserX <= 220; },
      [result] { return result->stage == 3 && result->showFrames >= 60; },
  };
  int shot = 1;
  for (const auto& moment : moments) {
    for (int f = 0; f < 400 && !moment(); f++) mgr->process();
    if (!shoot(video, prefix + "-result-" + std::to_string(shot++) + ".png")) return 1;
  }
  clear(mgr);
  return 0;
}
