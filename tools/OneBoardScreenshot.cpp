// Plays one-board matches on the real mode screen, with the computer opponent at the
// keys, and writes a frame of each as a PNG picture, to look at the one-board screen as
// a player sees it: PREFIX-endless.png and PREFIX-game-over.png (its closing banner),
// PREFIX-time-battle.png and PREFIX-time-over.png, PREFIX-practice.png, PREFIX-story.png
// (a story stage with its head-up display, the story's pictures loaded as the story loads
// them), PREFIX-story-cleared.png and PREFIX-demo.png.
// usage: qln_one_board_screenshot ARCHIVE PREFIX [en|ja [FRAMES [SEED]]]
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/AI.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"
#include "PLIB.h"
#include "PngFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StoryImages.h"
#include "Screens/Story/StoryStageLink.h"
#include "Story/StoryStages.h"
#include "ToolScreen.h"

namespace {

struct Shot {
  const char* name;
  int skill, level, character;
  bool endless, timeBattle;
  // Changes to the match after the screen is built, as a story's launcher or the title
  // screen makes them.
  std::function<void(GameScreen*, SinglePlayerScreen*)> setUp;
  // The frame is worth a look.
  std::function<bool(GameScreen*, SinglePlayerScreen*)> ready;
  int frames;  // played before the look, 0 as many as asked for
};

const SDLKey AI_KEYS[8] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_s, SDLK_q, SDLK_w};

void pushKey(Uint8 type, SDLKey sym) {
  SDL_Event e = {};
  e.type = type;
  e.key.type = type;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sym;
  SDL_PushEvent(&e);
}

// Plays `frames` frames and then on, for as many again at most, until the frame is
// worth a look; the last frame drawn stays on the manager's picture.
void play(ScreenManager* mgr, const Shot& shot, int frames) {
  auto* arena = new GameScreen();
  mgr->addScreen(arena);
  auto* screen = new SinglePlayerScreen(arena, shot.skill, shot.level, shot.character, shot.endless, shot.timeBattle);
  if (shot.setUp) shot.setUp(arena, screen);
  mgr->addScreen(screen);
  AI ai(&arena->board[0], 0);
  ai.reset();
  ai.SetDifficulty(4);
  ai.useDrop = shot.skill == SKILL_EXPERT;
  for (int f = 0; f < 2 * frames; f++) {
    // The opponent's key reaches the table as a press and release within the frame.
    if (screen->phase == 2 && !screen->demo) {
      const int key = ai.ProcessState();
      if (key >= 0 && key < 8) {
        pushKey(SDL_KEYDOWN, AI_KEYS[key]);
        pushKey(SDL_KEYUP, AI_KEYS[key]);
      }
    }
    mgr->drawing = f + 1 >= frames;
    mgr->process();
    if (mgr->drawing && (!shot.ready || shot.ready(arena, screen))) break;
  }
}

bool popUpShows(GameScreen*, SinglePlayerScreen* s) { return s->effects->head != nullptr && s->effects->head->counter > 8; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 6 || (argc > 3 && std::strcmp(argv[3], "en") != 0 && std::strcmp(argv[3], "ja") != 0)) {
    std::fprintf(stderr, "usage: qln_one_board_screenshot ARCHIVE PREFIX [en|ja [FRAMES [SEED]]]\n");
    return 2;
  }
  PuzzleLANG = argc > 3 && std::strcmp(argv[3], "ja") == 0 ? 1 : 0;
  const int frames = argc > 4 ? std::atoi(argv[4]) : 900;
  const unsigned seed = argc > 5 ? static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10)) : 1;
  SDL_Surface* video = openToolGame("qln_one_board_screenshot", argv[1]);
  if (video == nullptr) return 1;
  initGameEffectLayerSprites();
  playerInfo->HiScoreEndless[3] = 48200;
  playerInfo->HiScoreTimeAttack[0] = 23500;
  playerInfo->HiScorePractice[4] = 9100;
  ScreenManager* mgr = new ScreenManager(video);
  globalScreenManager = mgr;
  // The picture shows the game, not the pointer.
  PuzzleMouseEnabled = 0;

  const auto story = [](bool cleared) {
    return [cleared](GameScreen* arena, SinglePlayerScreen* s) {
      storyStages[4] = StoryStage{};
      storyStages[4].title = "Across the Marsh of Echoes";
      // With a special objective, so that every item icon shows.
      storyStages[4].specialHelp[0] = storyStages[4].specialHelp[1] = "*";
      STAGE_iCurrent = 4;
      sm_stage_clear = 205;
      sm_clearedStage = cleared;
      s->changeBackgroundScreen(PLIB_sprites_story_one_board_story_frame_picture_world_b_png);
      arena->timeLimit = 0;
      s->practice = 1;
      s->timeBattle = 0;
      arena->story = 1;
      arena->stageLink = storyStageLink();
      arena->storyStage = 4;
      arena->hideBoardsCountdown = 14;
      s->hasSkipItem = s->hasSpecialSkipItem = s->hasBeeper = s->hasGlasses = 1;
    };
  };
  const Shot shots[] = {
      {"endless", SKILL_ADVANCED, LEVEL_NORMAL, CHARACTER_ILVO, true, false, nullptr, popUpShows, 0},
      {"time-battle", SKILL_BEGINNER, LEVEL_NORMAL, CHARACTER_8, false, true, nullptr,
       [](GameScreen* a, SinglePlayerScreen* s) { return a->board[0].comboTimer > 0 && popUpShows(a, s); }, 0},
      {"time-over", SKILL_BEGINNER, LEVEL_NORMAL, CHARACTER_8, false, true, nullptr,
       [](GameScreen* a, SinglePlayerScreen* s) { return s->phase == 4 && a->bannerCounter[0] > 40; }, 3700},
      {"game-over", SKILL_BEGINNER, LEVEL_NORMAL, CHARACTER_RARIVERI, true, false, nullptr,
       [](GameScreen* a, SinglePlayerScreen* s) {
         // The press wins at once.
         if (s->phase == 2) a->board[0].lost = true;
         return s->phase == 4 && a->bannerCounter[0] > 90;
       },
       0},
      {"practice", SKILL_ADVANCED, LEVEL_HARD, CHARACTER_KEPH, false, false, nullptr, popUpShows, 0},
      {"story", SKILL_BEGINNER, LEVEL_NORMAL, CHARACTER_VAZ, false, true, story(false),
       [](GameScreen*, SinglePlayerScreen* s) { return s->tickerCounter >= 1100 && s->tickerCounter < 1120; }, 0},
      {"story-cleared", SKILL_BEGINNER, LEVEL_NORMAL, CHARACTER_VAZ, false, true, story(true),
       [](GameScreen*, SinglePlayerScreen*) { return AnimationEndedArray(&animClearBubble, 0); }, 0},
      {"demo", SKILL_EXPERT, LEVEL_NORMAL, CHARACTER_ZAZURO, true, false,
       [](GameScreen* arena, SinglePlayerScreen* s) {
         s->demo = 1;
         s->endless = 0;
         arena->autoPress = 0;
         arena->SetScoreCountSave(false);
         arena->hideBoardsCountdown = 14;
         arena->LoadReplayLib(&QuillonEPLib, "demoplay/expert_t1.prep", "demoplay/expert_t1.crep", 0);
       },
       nullptr, 300},
  };
  // The story's head-up pictures, as the story mode loads them for its one-board stages.
  STORY_LoadSinglePlayerRes();
  const std::string prefix = argv[2];
  int failed = 0;
  for (const Shot& shot : shots) {
    srand(seed);
    play(mgr, shot, shot.frames != 0 ? shot.frames : frames);
    const std::string path = prefix + "-" + shot.name + ".png";
    if (!writePng(mgr->target, path.c_str())) {
      std::fprintf(stderr, "qln_one_board_screenshot: cannot write %s\n", path.c_str());
      failed = 1;
    } else {
      std::printf("%s\n", path.c_str());
    }
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    sm_clearedStage = false;
    STAGE_iCurrent = -1;
  }
  STORY_UnloadSinglePlayerRes();
  delete mgr;
  return failed;
}
