// Writes PNG pictures of the character selection as a player sees it, in English and
// in Japanese: one player choosing character, skill and level; one player against the
// computer through the stance, the computer's levels and the turning face, and the VS
// display; two players side by side, one on the hidden slot; each match it builds; and a
// story boss stage's VS display.
// The screen runs through a real screen manager, fed with key presses as a player makes
// them.
// usage: qln_player_select_shots ARCHIVE PREFIX
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/ConfigFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Screens/ScreenManager.h"
#include "ToolDriver.h"
#include "ToolScreen.h"

namespace {

struct Tool : ToolDriver {
  std::string prefix;

  // The frame on the screen now.
  void shoot(const char* name) { write(prefix + "-" + name + ".png"); }

  PlayerSelectScreen* begin(int mode, bool two, bool stances, bool cpu) {
    clear();
    auto* s = new PlayerSelectScreen(mode, two, stances, cpu);
    mgr->addScreen(s);
    return s;
  }

  void onePlayer() {
    begin(1, false, false, false);
    frames(22);
    shoot("1p-intro");
    frames(12);
    shoot("1p-portrait-flash");
    frames(10);
    shoot("1p-character");
    tap(SDLK_RIGHT);
    frames(3);
    shoot("1p-character-flash");
    frames(10);
    tap(SDLK_s);
    shoot("1p-skill");
    tap(SDLK_RIGHT);
    shoot("1p-skill-change");
    frames(4);
    tap(SDLK_RIGHT);
    frames(4);
    shoot("1p-skill-expert");
    tap(SDLK_s);
    shoot("1p-level");
    tap(SDLK_LEFT);
    frames(3);
    shoot("1p-level-master");
    tap(SDLK_s);
    frames(30);
    shoot("1p-fade");
    frames(90);
    shoot("1p-match");
  }

  void againstComputer() {
    PlayerSelectScreen* s = begin(14, false, true, true);
    frames(34);
    tap(SDLK_DOWN);
    tap(SDLK_RIGHT);
    frames(12);
    shoot("cpu-character");
    tap(SDLK_s);
    tap(SDLK_LEFT);
    frames(4);
    shoot("cpu-skill");
    tap(SDLK_s);
    shoot("cpu-level");
    tap(SDLK_s);
    shoot("cpu-stance");
    tap(SDLK_RIGHT);
    frames(3);
    shoot("cpu-stance-attack");
    tap(SDLK_s);
    frames(2);
    shoot("cpu-computer-level");
    tap(SDLK_RIGHT);
    frames(1);
    shoot("cpu-face-turning");
    frames(8);
    for (int i = 0; i < 4 && s->cpuLevel < 5; i++) {
      tap(SDLK_RIGHT);
      frames(8);
    }
    shoot("cpu-level-5");
    for (int i = 0; i < 3; i++) {
      tap(SDLK_RIGHT);
      frames(8);
    }
    shoot("cpu-level-6");
    tap(SDLK_LEFT);
    frames(8);
    for (int i = 0; i < 5; i++) {
      tap(SDLK_LEFT);
      frames(8);
    }
    shoot("cpu-level-0");
    tap(SDLK_s);
    frames(10);
    shoot("cpu-vs-banner");
    frames(8);
    shoot("cpu-vs-slide");
    frames(20);
    shoot("cpu-vs");
    frames(120);
    shoot("cpu-match");
  }

  void twoPlayers() {
    begin(14, true, true, false);
    frames(34);
    key(SDLK_KP4, true);
    mgr->process();
    key(SDLK_KP4, false);
    frames(14);
    shoot("2p-character");
    // Player 1 enters the hidden sequence; player 2 chooses meanwhile.
    for (SDLKey k : {SDLK_DOWN, SDLK_RIGHT, SDLK_UP, SDLK_LEFT, SDLK_DOWN, SDLK_RIGHT, SDLK_UP, SDLK_LEFT, SDLK_UP}) {
      tap(k);
    }
    frames(12);
    shoot("2p-hidden");
    tap(SDLK_s);
    key(SDLK_END, true);
    mgr->process();
    key(SDLK_END, false);
    frames(4);
    shoot("2p-skills");
    tap(SDLK_s);
    key(SDLK_END, true);
    mgr->process();
    key(SDLK_END, false);
    frames(4);
    shoot("2p-levels");
    tap(SDLK_s);
    key(SDLK_END, true);
    mgr->process();
    key(SDLK_END, false);
    frames(4);
    shoot("2p-stances");
    tap(SDLK_s);
    frames(4);
    shoot("2p-one-ready");
    key(SDLK_END, true);
    mgr->process();
    key(SDLK_END, false);
    frames(30);
    shoot("2p-vs");
    frames(160);
    shoot("2p-match");
  }

  // A story boss stage's VS display: no choice, the heroine against the stage's rival.
  void storyVS() {
    clear();
    auto* s = new PlayerSelectScreen(GAMEMODE_STORY, true, true, true);
    s->setStoryVS(110, CHARACTER_ZAZURO, nullptr);
    mgr->addScreen(s);
    frames(18);
    shoot("story-vs-slide");
    frames(20);
    shoot("story-vs");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_player_select_shots ARCHIVE PREFIX\n");
    return 2;
  }
  SDL_Surface* video = openToolGame("qln_player_select_shots", argv[1]);
  if (video == nullptr) return 1;
  std::srand(7);
  resetConfigOptions();
  ScreenManager mgr(video);
  globalScreenManager = &mgr;
  bool ok = true;
  for (int lang : {0, 1}) {
    PuzzleLANG = lang;
    Tool tool{{&mgr, video, "qln_player_select_shots"}, std::string(argv[2]) + (lang == 0 ? "-en" : "-ja")};
    tool.onePlayer();
    tool.againstComputer();
    tool.twoPlayers();
    tool.storyVS();
    ok &= tool.ok;
  }
  while (mgr.stack->size() > 0) mgr.removeTopScreen();
  return ok ? 0 : 1;
}
