// Plays the game center through the screen manager as a player would, in English and in
// Japanese, and writes PNG pictures of it: the grid with an owned and a locked
// cartridge and the cursor sliding, the options, both how-to-play pages, the difficulty
// choice, a game running, its result while counted and once counted with the rank-up
// mark, and the start of a story stage's game.
// usage: qln_minigame_menu_shots ARCHIVE OUTPUT_FOLDER
#include <SDL/SDL.h>

#include <cstdio>
#include <string>

#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Minigames/MinigameInfo.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Minigames/MinigameMenuScreen.h"
#include "Screens/ScreenManager.h"
#include "ToolDriver.h"
#include "ToolScreen.h"

namespace {

struct Tool : ToolDriver {
  std::string folder;
  std::string language;

  // A key pressed in one frame and released in the next, then `after` frames.
  void press(SDLKey sym, int after) {
    tap(sym);
    frames(after);
  }

  void shot(const std::string& name) { write(folder + "/minigames-" + language + "-" + name + ".png"); }

  void freePlay() {
    clear();
    auto* menu = new MinigameMenuScreen();
    mgr->addScreen(menu);
    frames(13);
    shot("grid-fading-in");
    frames(4);
    shot("grid");
    press(SDLK_RIGHT, 0);
    shot("grid-cursor-sliding");
    frames(4);
    press(SDLK_RIGHT, 4);
    press(SDLK_DOWN, 4);
    shot("grid-locked");
    press(SDLK_UP, 5);
    press(SDLK_LEFT, 4);
    press(SDLK_LEFT, 4);
    press(SDLK_s, 8);
    shot("options");
    press(SDLK_DOWN, 8);
    shot("options-how-to-play");
    press(SDLK_s, 16);
    shot("pages-1");
    press(SDLK_RIGHT, 4);
    shot("pages-turning");
    frames(16);
    shot("pages-2");
    press(SDLK_a, 30);
    press(SDLK_UP, 8);
    press(SDLK_s, 14);
    press(SDLK_DOWN, 2);
    shot("difficulty");
    press(SDLK_s, 12);
    shot("game-running");
    press(SDLK_s, 40);
    shot("result-words");
    frames(64);
    shot("result-counting");
    frames(60);
    shot("result-counted");
    press(SDLK_z, 20);
    shot("grid-after-the-win");
  }

  void storyStage() {
    clear();
    auto* menu = new MinigameMenuScreen();
    mgr->addScreen(menu);
    menu->menuState = 10;
    menu->stateFrame = 10;
    menu->story = true;
    menu->column = 2;
    menu->row = 1;
    menu->difficulty = MINIGAME_HARD;
    frames(12);
    shot("story-pages");
    press(SDLK_a, 0);
    for (int f = 0; f < 60 && menu->menuState != 5; f++) frames(1);
    frames(6);
    shot("story-start");
    frames(12);
    shot("story-game-running");
    clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_minigame_menu_shots ARCHIVE OUTPUT_FOLDER\n");
    return 2;
  }
  SDL_Surface* video = openToolGame("qln_minigame_menu_shots", argv[1]);
  if (video == nullptr) return 1;
  resetConfigOptions();
  bool ok = true;
  for (int language : {0, 1}) {
    PuzzleLANG = language;
    // Five cartridges bought, the sixth not; a purse of 120 and the card that holds 9999.
    newPlayer(0, nullptr);
    playerInfo->ownedCollectItems = (1u << 9) | (1u << 10) | (1u << 17) | (1u << 21) | (1u << 19) | (1u << 23);
    playerInfo->RemainingPoints = 120;
    minigameResetProgress();
    ScreenManager mgr(video);
    globalScreenManager = &mgr;
    Tool tool{{&mgr, video, "qln_minigame_menu_shots"}, argv[2], language == 0 ? "en" : "ja"};
    tool.freePlay();
    tool.storyStage();
    ok &= tool.ok;
    globalScreenManager = nullptr;
  }
  return ok ? 0 : 1;
}
