// Plays two-board matches of computer players on the real arena and two-board screen,
// through the screen manager as the game runs them, and writes frames as PNG pictures
// to look at: PREFIX-versus.png, -endless.png, -time-battle.png and -practice.png during
// play, PREFIX-round.png with the Round banner and PREFIX-result.png with the win and
// lose banners.
// usage: qln_two_board_shots ARCHIVE PREFIX [en|ja [FRAMES [SEED]]]
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "Engine/ConfigFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "ToolDriver.h"
#include "ToolScreen.h"

namespace {

struct Shot {
  const char* name;
  bool endless, timeBattle, versus;
  CharacterId characters[2];
  int skills[2], levels[2], stances[2];
  // Once the frames have run (from the start for a banner): true when the frame is worth
  // a look.
  std::function<bool(TwoPlayerScreen*)> interesting;
  bool banner;
};

bool inPlayWithPopUp(TwoPlayerScreen* s) { return s->phase == TWO_PHASE_PLAY && s->effects->head != nullptr; }

struct Tool : ToolDriver {
  std::string prefix;
  int length;  // the frames a match runs before a shot

  // Runs the match until its frames have run and the frame is interesting (for as many
  // frames again at most; a banner as long as a match), then writes what the manager
  // showed.
  void shoot(const Shot& shot) {
    auto* arena = new GameScreen();
    mgr->addScreen(arena);
    auto* screen = new TwoPlayerScreen(arena, shot.characters[0], shot.skills[0], shot.levels[0], shot.stances[0],
                                       shot.characters[1], shot.skills[1], shot.levels[1], shot.stances[1],
                                       shot.endless, shot.timeBattle, shot.versus, true, true);
    mgr->addScreen(screen);
    // The faster opponent on the left, so that the rounds do not all end alike.
    screen->ai[0]->SetDifficulty(4);
    const int from = shot.banner ? 0 : length, until = shot.banner ? 40000 : 2 * length;
    for (int f = 0; f < until && mgr->getTopScreen() == screen; f++) {
      mgr->process();
      if (f >= from && shot.interesting(screen)) break;
    }
    write(prefix + "-" + shot.name + ".png");
    clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 6 || (argc > 3 && std::strcmp(argv[3], "en") != 0 && std::strcmp(argv[3], "ja") != 0)) {
    std::fprintf(stderr, "usage: qln_two_board_shots ARCHIVE PREFIX [en|ja [FRAMES [SEED]]]\n");
    return 2;
  }
  const int frames = argc > 4 ? std::atoi(argv[4]) : 900;
  const unsigned seed = argc > 5 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)) : 1;
  PuzzleLANG = argc > 3 && std::strcmp(argv[3], "ja") == 0 ? 1 : 0;
  SDL_Surface* video = openToolGame("qln_two_board_shots", argv[1]);
  if (video == nullptr) return 1;
  resetConfigOptions();
  ScreenManager mgr(video);
  globalScreenManager = &mgr;
  // Nobody plays with the mouse here: its pointer would stand in the corner.
  PuzzleMouseEnabled = 0;
  Tool tool{{&mgr, video, "qln_two_board_shots"}, argv[2], frames};

  const Shot shots[] = {
      {"versus", false, false, true, {CHARACTER_VAZ, CHARACTER_8}, {SKILL_EXPERT, SKILL_BEGINNER},
       {LEVEL_NORMAL, LEVEL_HARD}, {2, 0}, inPlayWithPopUp, false},
      {"endless", true, false, false, {CHARACTER_ILVO, CHARACTER_KEPH}, {SKILL_ADVANCED, SKILL_BEGINNER},
       {LEVEL_NORMAL, LEVEL_NORMAL}, {1, 1}, inPlayWithPopUp, false},
      {"time-battle", false, true, false, {CHARACTER_ZAZURO, CHARACTER_RARIVERI}, {SKILL_BEGINNER, SKILL_EXPERT},
       {LEVEL_HARD, LEVEL_NORMAL}, {1, 1}, inPlayWithPopUp, false},
      {"practice", false, false, false, {CHARACTER_2, CHARACTER_VAZ}, {SKILL_ADVANCED, SKILL_ADVANCED},
       {LEVEL_MASTER, LEVEL_NORMAL}, {1, 1}, inPlayWithPopUp, false},
      {"round", false, false, true, {CHARACTER_KEPH, CHARACTER_VAZ}, {SKILL_BEGINNER, SKILL_ADVANCED},
       {LEVEL_NORMAL, LEVEL_NORMAL}, {0, 2},
       [](TwoPlayerScreen* s) { return s->phase == TWO_PHASE_ROUND && s->gameScreen->roundHold > 4; }, true},
      {"result", false, false, true, {CHARACTER_VAZ, CHARACTER_ILVO}, {SKILL_EXPERT, SKILL_EXPERT},
       {LEVEL_NORMAL, LEVEL_NORMAL}, {2, 2},
       [](TwoPlayerScreen* s) { return s->phase == TWO_PHASE_RESULT && s->gameScreen->bannerCounter[0] > 90; }, true},
  };
  for (const Shot& shot : shots) {
    srand(seed);
    tool.shoot(shot);
  }
  return tool.ok ? 0 : 1;
}
