// Runs the main menu through the screen manager as a player would, in English and in
// Japanese, and writes PNG pictures of it: the slide-in, the wheel at rest and turning
// both ways, each submenu with its rows and choices, a locked and an open Extra row, and
// the screens that stand in for the menu's destinations not built yet.
// usage: qln_main_menu_screens ARCHIVE OUTPUT_FOLDER
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/MakingOf/MakingOfScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Stats/StatsScreen.h"
#include "Screens/Story/StoryModeScreen.h"
#include "ToolDriver.h"
#include "ToolScreen.h"

namespace {

struct Tool : ToolDriver {
  std::string folder;
  std::string language;

  // A key going down or up, and the frame that reads it.
  void push(SDLKey sym, bool down) {
    key(sym, down);
    mgr->process();
  }

  void shot(const std::string& name) { write(folder + "/menu-" + language + "-" + name + ".png"); }

  // A fresh menu on the given tab, at rest.
  MainMenuScreen2* menuAt(int tab) {
    clear();
    MainMenuScreen2::selected = tab;
    auto* menu = new MainMenuScreen2();
    mgr->addScreen(menu);
    frames(40);
    return menu;
  }

  void wheel() {
    clear();
    MainMenuScreen2::selected = MainMenuScreen2::TAB_STORY;
    mgr->addScreen(new MainMenuScreen2());
    for (int step : {1, 4, 8, 14, 19, 22, 26}) {
      while (MainMenuScreen2::step < step) mgr->process();
      shot("slide-in-" + std::to_string(step));
    }
    frames(40);
    for (int tab = 0; tab < MainMenuScreen2::TAB_COUNT; tab++) {
      menuAt(tab);
      frames(20);
      shot("rest-" + std::to_string(tab));
    }
    for (SDLKey k : {SDLK_UP, SDLK_DOWN}) {
      menuAt(MainMenuScreen2::TAB_PUZZLE);
      push(k, true);
      for (int step = 2; step <= 10; step += 2) {
        while (MainMenuScreen2::step < step) mgr->process();
        shot(std::string(k == SDLK_UP ? "turn-next-" : "turn-previous-") + std::to_string(step));
      }
      push(k, false);
    }
  }

  void submenus() {
    menuAt(MainMenuScreen2::TAB_ARCADE);
    tap(SDLK_s);
    frames(2);
    shot("arcade-opening");
    frames(12);
    shot("arcade-endless");
    tap(SDLK_DOWN);
    frames(1);
    shot("arcade-time-battle-bounce");
    frames(8);
    tap(SDLK_DOWN);
    frames(8);
    shot("arcade-versus");
    tap(SDLK_s);
    frames(8);
    shot("arcade-versus-two-players");
    tap(SDLK_DOWN);
    frames(8);
    shot("arcade-versus-computer");
    tap(SDLK_a);
    tap(SDLK_UP);
    frames(8);
    tap(SDLK_s);
    frames(8);
    // The row opens on the choice kept from Versus, the lower one; a flip takes one player.
    shot("arcade-time-battle-kept-choice");
    tap(SDLK_DOWN);
    frames(8);
    shot("arcade-time-battle-one-player");
    tap(SDLK_a);
    tap(SDLK_a);
    frames(4);
    shot("arcade-closing");

    menuAt(MainMenuScreen2::TAB_EXTRA);
    tap(SDLK_s);
    frames(14);
    shot("extra-minigames-locked");
    for (int row = 1; row < 5; row++) {
      tap(SDLK_DOWN);
      frames(8);
      shot("extra-row-" + std::to_string(row));
    }
  }

  void destinations() {
    const char* names[] = {"story", "making-of", "museum", "statistics"};
    for (int i = 0; i < 4; i++) {
      clear();
      Screen* s = i == 0   ? static_cast<Screen*>(new StoryModeScreen())
                  : i == 1 ? static_cast<Screen*>(new MakingOfScreen())
                  : i == 2 ? static_cast<Screen*>(new MuseumScreen(nullptr))
                           : static_cast<Screen*>(new StatsScreen());
      mgr->addScreen(s);
      frames(2);
      shot(std::string("destination-") + names[i]);
    }
    clear();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_main_menu_screens ARCHIVE OUTPUT_FOLDER\n");
    return 2;
  }
  SDL_Surface* video = openToolGame("qln_main_menu_screens", argv[1]);
  if (video == nullptr) return 1;
  resetConfigOptions();
  bool ok = true;
  for (int language : {0, 1}) {
    PuzzleLANG = language;
    ScreenManager mgr(video);
    globalScreenManager = &mgr;
    Tool tool{{&mgr, video, "qln_main_menu_screens"}, argv[2], language == 0 ? "en" : "ja"};
    tool.wheel();
    tool.submenus();
    tool.destinations();
    ok &= tool.ok;
    globalScreenManager = nullptr;
  }
  return ok ? 0 : 1;
}
