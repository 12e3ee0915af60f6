// Runs the story's world map through the screen manager on a planted player record, in
// English and in Japanese, and writes PNG pictures of it: at home, walking, in the
// forest and the void worlds, idling, with the rank letters, a stage's objective bubble
// opening, open, switching to its special objective and opening to the left near the
// right edge, a reveal of newly opened paths, and the return-to-menu window.
// usage: qln_story_map_shots ARCHIVE OUTPUT_FOLDER
#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Story/StoryStages.h"
#include "ToolDriver.h"
#include "ToolScreen.h"

namespace {

// Marks every stage of worlds first..last cleared (with its special objective).
void plantCleared(int first, int last) {
  for (int world = first; world <= last; world++) {
    for (int n = 1; n <= 16; n++) {
      playerInfo->storyStatus[(world - 1) * 2 + n / 16] |= 3u << (2 * (n % 16));
    }
  }
}

struct Tool : ToolDriver {
  std::string folder, language;

  void shot(const std::string& name) { write(folder + "/map-" + language + "-" + name + ".png"); }
  StoryModeScreen* fresh() {
    clear();
    auto* map = new StoryModeScreen();
    mgr->addScreen(map);
    frames(3);
    return map;
  }
  StoryModeScreen* standingAt(int x, int y) {
    StoryModeScreen* map = fresh();
    map->map.walk.posX = map->map.walk.prevX = x;
    map->map.walk.posY = map->map.walk.prevY = y;
    STAGE_iCurrent = getStoryStageIndexByPos(x, y);
    frames(2);
    return map;
  }

  void run() {
    std::memset(playerInfo->storyStatus, 0, sizeof playerInfo->storyStatus);
    fresh();
    shot("home");
    tap(SDLK_RIGHT);
    frames(3);
    shot("walking");
    frames(30);
    shot("first-stage");
    plantCleared(1, 8);
    playerInfo->StoryHours = 108000 * 3 + 1800 * 25;
    standingAt(26, 28);
    shot("forest");
    standingAt(18, 4);
    shot("void");
    standingAt(20, 12);
    frames(200);
    shot("idle");
    standingAt(4, 20);
    tap(SDLK_LSHIFT);
    frames(4);
    shot("rank-letters");
    // The objective of stage 102, opening and open, with the tab of its special one.
    standingAt(6, 24);
    tap(SDLK_s);
    frames(2);
    shot("bubble-opening");
    frames(6);
    shot("bubble");
    tap(SDLK_w);
    frames(3);
    shot("bubble-switching");
    frames(10);
    shot("bubble-special");
    // Near the right edge the bubble opens to the left.
    standingAt(26, 24);
    tap(SDLK_s);
    frames(10);
    shot("bubble-left");
    // The paths stage 403 opens, half faded in.
    std::memset(playerInfo->storyStatus, 0, sizeof playerInfo->storyStatus);
    plantCleared(1, 3);
    playerInfo->storyStatus[6] |= 1u << 2;  // 401
    playerInfo->storyStatus[6] |= 1u << 22;  // 411
    playerInfo->storyStatus[6] |= 1u << 8;  // 404
    StoryModeScreen* map = standingAt(24, 26);
    map->mapState = 7;
    map->resultCode = 4030;
    map->frameCounter = 17;
    frames(1);
    shot("reveal");
    map = fresh();
    tap(SDLK_RETURN);
    frames(14);
    shot("quit-window");
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_story_map_shots ARCHIVE OUTPUT_FOLDER\n");
    return 2;
  }
  SDL_Surface* video = openToolScreen("qln_story_map_shots");
  if (video == nullptr) return 1;
  resetConfigOptions();
  QuillonEPLib = CreateLibData(argv[1], true);
  newPlayer(0, nullptr);
  initSprBlocks();
  initGameScreenSprites();
  bool ok = true;
  for (int language : {0, 1}) {
    PuzzleLANG = language;
    ScreenManager mgr(video);
    globalScreenManager = &mgr;
    Tool tool{{&mgr, video, "qln_story_map_shots"}, argv[2], language == 0 ? "en" : "ja"};
    tool.run();
    ok &= tool.ok;
    while (mgr.stack->size() > 0) mgr.removeTopScreen();
    globalScreenManager = nullptr;
  }
  return ok ? 0 : 1;
}
