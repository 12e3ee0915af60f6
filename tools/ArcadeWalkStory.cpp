// The walk's story mode: the map walked cell by cell to a stage or a place, a stage
// played to its clear, the boss battles and the two endings, each from a record that
// the walk plants (see ArcadeWalk.h).
#include "ArcadeWalk.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "Engine/AI.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "KeyPresses.h"
#include "RecordPlan.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Story/StageScreens.h"
#include "Screens/Story/StoryCutScene.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Story/MapWalk.h"
#include "Story/SceneMode.h"
#include "Story/StoryScenes.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

// The arrow keys by the map's directions: right, left, down, up.
const SDLKey kMapKeys[] = {SDLK_RIGHT, SDLK_LEFT, SDLK_DOWN, SDLK_UP};

// The most frames a boss battle played by the computer may take.
constexpr int kBattleFrames = 200000;

// Frames between two presses of S that move a scene, a result window or a dialogue on,
// as a reader who has read the line would.
constexpr int kReadFrames = 12;

// The records the story walks start from: every stage of worlds 1 to 6 cleared but the
// boss of world F, or every stage of the eight worlds.
const char* const kWorldOneButItsBoss = "status 101-109 1\nstatus 111-115 1\n";
// Stage 610 is the one left out of its world's listed stages: firstEnding walks to it and has to
// win it for the ending.
const char* const kBeforeTheLastBoss =
    "status 101-115 1\nstatus 201-212 1\nstatus 301-314 1\nstatus 401-412 1\nstatus 501-511 1\n"
    "status 601-609 1\n";
// Here 610 is cleared as well, along with the worlds after it. secondEnding starts from this
// record and fights no battle on its way.
const char* const kAllCleared =
    "status 101-115 1\nstatus 201-212 1\nstatus 301-314 1\nstatus 401-412 1\nstatus 501-511 1\n"
    "status 601-611 1\nstatus 701-708 1\nstatus 801-816 1\n";

}  // namespace

// Writes the save and the configuration that a story walk then starts from, so it has to run
// before the walk and in the folder the game will work in. The new player comes first, as the
// plan's stages are set on that record; saving comes last. Any start not named in the choice below
// gets kAllCleared.
bool ArcadeWalk::plantStory(Start start, int language) {
  newPlayer(0, kPlayerName);
  std::string error;
  const char* plan = start == STORY_FIRST_STAGE  ? ""
                     : start == STORY_WORLD_BOSS ? kWorldOneButItsBoss
                     : start == STORY_FIRST_ENDING ? kBeforeTheLastBoss
                                                   : kAllCleared;
  if (!plantRecord(plan, error)) {
    std::fprintf(stderr, "the story walk's record: %s\n", error.c_str());
    return false;
  }
  // The options are reset first, so the language is the one setting that differs from the
  // defaults.
  resetConfigOptions();
  CONFIG_Options[CONFIG_LANGUAGE] = language;
  if (savePlayersEncrypt() != 0 || createConfigFile(CONFIG_Options) != 0) {
    std::fprintf(stderr, "the story walk's record or configuration cannot be written\n");
    return false;
  }
  return true;
}

// True when the heroine stands still and the map can take a key: no scene, bubble, teleport or
// screen effect is running. The walking steps send nothing while this is false, so a press is not
// spent on a map that is busy.
bool ArcadeWalk::mapIdle() {
  auto* map = top<StoryModeScreen>();
  return map != nullptr && map->mode == 0 && map->mapState == STORY_MAP_IDLE && !map->hidden && !map->map.look.bubbleOpen &&
         map->map.look.teleportPhase == 0 && globalScreenManager->effect == nullptr;
}

void ArcadeWalk::openStory() {
  mainMenuTab(MainMenuScreen2::TAB_STORY);
  waitFor("story map", [this] { return mapIdle() && stackIs("Screens/Story/StoryModeScreen"); }, 2000);
}

// The first direction of a way to the cell, as an index into kMapKeys. The -1 has three meanings:
// no map on top, no way there, or the heroine already stands on the cell.
int ArcadeWalk::directionTo(int x, int y) {
  auto* map = top<StoryModeScreen>();
  return map != nullptr ? firstStepTo(map->map.walk, map->map.stages, x, y) : -1;
}

// A breadth-first search from the heroine's cell, so the way found is one with the fewest steps.
// It returns just the first direction, because the caller searches again after each step.
int ArcadeWalk::firstStepTo(const MapWalk& here, const MapStages& stages, int x, int y) {
  const MapGrids& grids = here.grids;
  auto inside = [&](int cx, int cy) { return cx >= 0 && cy >= 0 && cx < grids.gridWidth && cy < grids.gridHeight; };
  // A map whose files were refused has no cells to search.
  if (!inside(here.posX, here.posY)) return -1;
  // A search over the cells, each step as the map's own rule lets the heroine take it;
  // `first` keeps the direction each cell was first reached by from the start.
  std::vector<int> first(size_t(grids.gridWidth) * size_t(grids.gridHeight), -2);
  // One entry for each cell, row after row. The value -2 marks a cell not reached yet, -1 the
  // start, and 0 to 3 the direction in which the way to that cell leaves the start.
  auto at = [&](int cx, int cy) -> int& { return first[size_t(cy) * size_t(grids.gridWidth) + size_t(cx)]; };
  std::queue<std::pair<int, int>> open;
  at(here.posX, here.posY) = -1;
  open.push({here.posX, here.posY});
  while (!open.empty()) {
    // Taken as a copy, since pop() destroys the element that front() refers to.
    const auto [cx, cy] = open.front();
    open.pop();
    if (cx == x && cy == y) return at(cx, cy);
    // CheckDir judges from the position inside a MapWalk, so a copy is set on the cell being
    // searched. The map on the screen does not move.
    MapWalk probe = here;
    probe.posX = cx;
    probe.posY = cy;
    for (int dir = 0; dir < 4; dir++) {
      int tx = 0, ty = 0;
      stepTarget(cx, cy, dir, &tx, &ty);
      // The bounds have to be tested before at(), which indexes the vector without a check of its
      // own.
      if (!inside(tx, ty) || at(tx, ty) != -2) continue;
      if (!CheckDir(probe, stages, dir)) continue;
      // A neighbour of the start records the direction itself, and a cell further on inherits it.
      // If the way is right and then down, both cells hold 0 (right), so the first key is Right
      // and not Down.
      at(tx, ty) = at(cx, cy) == -1 ? dir : at(cx, cy);
      open.push({tx, ty});
    }
  }
  return -1;
}

// For a cell that is known from the beginning; the other overload does the work.
void ArcadeWalk::walkTo(const std::string& name, int x, int y) {
  walkTo(name, [x, y](int* cx, int* cy) {
    *cx = x;
    *cy = y;
    return true;
  });
}

// `cell` is asked anew each time, because a stage's cell can be read only while the map is there;
// it returns false when it has none. The way is searched again for each key, so the walk carries
// on from wherever the last step really led.
void ArcadeWalk::walkTo(const std::string& name, std::function<bool(int*, int*)> cell) {
  add(
      name,
      [this, cell] {
        auto* map = top<StoryModeScreen>();
        int x = 0, y = 0;
        // The order matters: mapIdle() makes sure that `map` is not null, and cell() fills x and y
        // before they are compared.
        return mapIdle() && cell(&x, &y) && map->map.walk.posX == x && map->map.walk.posY == y;
      },
      [this, name, cell] {
        int x = 0, y = 0;
        if (!mapIdle()) return;
        const int dir = cell(&x, &y) ? directionTo(x, y) : -1;
        // The condition above ends the step once the heroine is on the cell, so a negative
        // direction here means that the cell is unknown or cannot be reached.
        if (dir < 0) {
          fail(name + ": no way on the map");
          return;
        }
        tap(kMapKeys[dir]);
      },
      6000);
}

// The stage's id is turned into its index, and the loaded map gives the cell for it. An unknown id
// or a stage without a cell makes the walk fail with "no way on the map".
void ArcadeWalk::walkToStage(int stageId) {
  walkTo("map: walk to " + std::to_string(stageId), [this, stageId](int* x, int* y) {
    auto* map = top<StoryModeScreen>();
    const int index = getStoryStage(stageId);
    return map != nullptr && index >= 0 && map->map.stages.stageCell(index, x, y);
  });
}

// The heroine must already stand on the stage's cell. The first S opens the bubble and a second
// one accepts it, sent only when the bubble is active and in phase 6.
void ArcadeWalk::enterStage(int stageId) {
  const std::string id = std::to_string(stageId);
  add(
      id + ": bubble", [this] { return top<StoryModeScreen>() != nullptr && top<StoryModeScreen>()->map.look.bubbleOpen; },
      [this] {
        if (mapIdle()) tap(SDLK_s);
      },
      120);
  // The map may already have given way to another screen when this is tested, so its absence
  // counts as entered too.
  add(
      id + ": entered",
      [this] { return top<StoryModeScreen>() == nullptr || top<StoryModeScreen>()->mapState == STORY_MAP_ENTERING; },
      [this] {
        auto* map = top<StoryModeScreen>();
        if (map != nullptr && map->map.look.bubblePhase == 6 && map->map.look.bubbleActive) tap(SDLK_s);
      },
      600);
}

// Enters the stage and takes the battle to its end, in one of two ways. With computerAtEveryMatch
// it is really played and may be lost; otherwise a win is planted. In both cases tpp becoming null
// tells that the battle is over.
void ArcadeWalk::bossBattle(int stageId) {
  const std::string id = std::to_string(stageId);
  enterStage(stageId);
  // Its intro scene read line by line, the character selection taken as it stands.
  add(
      id + ": the battle", [this] { return tpp != nullptr && top<TwoPlayerScreen>() == tpp && tpp->phase == TWO_PHASE_PLAY; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  everyPixelDrawn(id);
  if (computerAtEveryMatch) {
    // tpp is tested instead of the top screen, so another screen lying over the battle does not
    // end this step.
    add(
        id + ": played by the computer", [] { return tpp == nullptr; }, [this] { playEndless(); }, kBattleFrames);
    // The outcome is noted here for the steps that were added under onlyAfter.
    check(id + ": won or lost", [this] {
      battleLost = !twoPlayerWin;
      (battleLost ? battlesLost : battlesWon)++;
      // The AI is dropped along with its board. A later battle's board could lie at the same
      // address, and playEndless, which compares just the pointer, would then go on with the old
      // AI.
      player.reset();
      playerBoard = nullptr;
    });
    return;
  }
  check(id + ": round wins planted", [this] {
    // One round each way won already: the opponent's board has just topped out.
    if (gs == nullptr) {
      fail("no arena under the battle");
      return;
    }
    // With this round win in hand, the round that the next line ends decides the match.
    gs->board[0].roundWins = 1;
    gs->board[1].lost = true;
  });
  waitFor(id + ": won", [] { return tpp == nullptr; }, 4000);
}

// Steps added inside `part` carry this outcome, and those added afterwards count for both again.
// Since the mark goes back to EITHER and not to its former value, calls must not be nested.
void ArcadeWalk::onlyAfter(Outcome outcome, const std::function<void()>& part) {
  adding = outcome;
  part();
  adding = EITHER;
}

// Follows a lost battle and ends with the heroine idle on the map, where a next step can walk on
// or leave.
void ArcadeWalk::lostOnTheMap(int stageId) {
  const std::string id = std::to_string(stageId);
  // The result screen read through, up to the heroine's fall on the map.
  add(
      id + ": lost on the map",
      [this] { return top<StoryModeScreen>() != nullptr && top<StoryModeScreen>()->mapState == STORY_MAP_FAILED; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  waitFor(id + ": back on the map", [this] { return mapIdle() && stackIs("Screens/Story/StoryModeScreen"); }, 2000);
}

// The steps for both outcomes are added in advance, as the battle has not been played yet at this
// point. A planted win cannot be lost, so the losing branch is added just for a played battle.
// Both branches end on the main menu, the lost one through leaveStory.
void ArcadeWalk::firstEnding() {
  walkToStage(610);
  bossBattle(610);
  if (computerAtEveryMatch)
    onlyAfter(LOST, [this] {
      lostOnTheMap(610);
      leaveStory();
    });
  onlyAfter(WON, [this] { firstEndingShown(); });
}

void ArcadeWalk::firstEndingShown() {
  // Null unless the first ending (show.type 5) is on top. Each condition below tests it before
  // reading the show.
  auto ending = [this] {
    auto* cut = top<StoryCutScene>();
    return cut != nullptr && cut->show.type == 5 ? cut : nullptr;
  };
  // The result window and the win scene read through, then the ending's festival.
  add(
      "610: the first ending", [ending] { return ending() != nullptr; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  waitFor("first ending: festival", [ending] { return ending() != nullptr && ending()->show.phase == END_FESTIVAL && ending()->show.frameCount == 600; }, 1000);
  // The text is tested as well as the phase, so the step does not pass on a dialogue that has no
  // line yet.
  waitFor("first ending: dialogue", [ending] {
    return ending() != nullptr && ending()->show.phase == END_DIALOGUE && ending()->dialogText != nullptr;
  }, 1200);
  add(
      "first ending: the journey's slides", [ending] { return ending() != nullptr && ending()->ending.slideIndex == 12; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  add(
      "first ending: to white", [ending] { return ending() != nullptr && ending()->show.phase == END_TO_WHITE; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  // getStageStatus reads the record in *playerInfo, so the loaded save is put there for one call
  // and the game's own record is put back straight after. An early return between the two would
  // leave the game running on the wrong record.
  check("first ending: 610 recorded and saved, the map gone", [this] {
    PlayerInfo saved;
    int result = 0;
    // Taken before the save is read and compared at the end, to show that neither savedRecord nor
    // the exchange below has altered the running record.
    const PlayerInfo now = *playerInfo;
    if (!savedRecord(&saved, &result)) {
      fail("the first ending's save does not load (" + std::to_string(result) + ")");
      return;
    }
    const PlayerInfo kept = *playerInfo;
    *playerInfo = saved;
    const bool recorded = (getStageStatus(610) & 1) != 0;
    *playerInfo = kept;
    if (!recorded || (getStageStatus(610) & 1) == 0) fail("stage 610 is not recorded as cleared");
    if (std::memcmp(&now, playerInfo, sizeof now) != 0) fail("reading the save changed the record");
    if (globalScreenManager->stack->size() != 1) fail("the map is still under the ending");
  });
  // No key is sent from here on; the pages turn by themselves. An alpha of 255 means that the page
  // has faded in completely.
  waitFor("first ending: credit page", [ending] {
    return ending() != nullptr && ending()->show.phase == END_PAGES && ending()->ending.creditIndex == 3 &&
           ending()->ending.pageAlpha == 255;
  }, 1000);
  waitFor("first ending: the dedication", [ending] {
    return ending() != nullptr && ending()->show.phase == END_PAGES && ending()->ending.creditIndex == 14 &&
           ending()->ending.pageAlpha == 255;
  }, 3000);
  logosAfterTheEnding("first ending", 5);
}

// Walks to the cell that starts the ending, follows its captions, and proves that the save file is
// the same before and after. It fights no battle, so it has no branches for won and lost.
void ArcadeWalk::secondEnding() {
  walkTo("map: walk to the ending place", 30, 2);
  // Filled by the check below and read again by the last one, long after this method has returned,
  // hence the shared ownership.
  auto saved = std::make_shared<PlayerInfo>();
  check("the record before the second ending", [this, saved] {
    int result = 0;
    if (!savedRecord(saved.get(), &result)) fail("the planted save does not load");
  });
  pressAfter("ending place: accepted", 5, SDLK_s);
  auto ending = [this] {
    auto* cut = top<StoryCutScene>();
    return cut != nullptr && cut->show.type == 6 ? cut : nullptr;
  };
  waitFor("second ending: the title", [ending] {
    return ending() != nullptr && ending()->show.phase == END_TO_WHITE && ending()->show.frameCount == 60;
  }, 600);
  check("second ending: the map gone", [this] {
    if (globalScreenManager->stack->size() != 1) fail("the map is still under the second ending");
  });
  // A selection of the captions, by index from 0; the step's name counts from 1, so index 4 is
  // shown as caption 5. No keys are sent between them, and each wait has 5000 frames for the pages
  // in between.
  for (int caption : {0, 4, 10, 16, 22}) {
    waitFor("second ending: caption " + std::to_string(caption + 1), [ending, caption] {
      return ending() != nullptr && ending()->show.phase == END_PAGES && ending()->ending.creditIndex == caption &&
             ending()->ending.pageAlpha == 255;
    }, 5000);
  }
  logosAfterTheEnding("second ending", 6);
  check("second ending: nothing saved", [this, saved] {
    PlayerInfo now;
    int result = 0;
    if (!savedRecord(&now, &result) || std::memcmp(&now, saved.get(), sizeof now) != 0)
      fail("the second ending changed the save file");
  });
}

// Shared by both endings, told apart by `type` (5 or 6). It leaves the last picture and goes the
// whole way from the logo to the main menu again.
void ArcadeWalk::logosAfterTheEnding(const std::string& name, int type) {
  auto ending = [this, type] {
    auto* cut = top<StoryCutScene>();
    return cut != nullptr && cut->show.type == type ? cut : nullptr;
  };
  // The picture has to be fully visible and to have stood longer than END_LAST_KEY_AFTER before
  // the key is sent.
  waitFor(name + ": the last picture", [ending] {
    return ending() != nullptr && ending()->show.phase == END_LAST && ending()->ending.lastAlpha == 255 &&
           ending()->show.frameCount > END_LAST_KEY_AFTER;
  }, 2000);
  pressAfter(name + ": left", 1, SDLK_s);
  waitFor("logos after the ending", [] { return stackIs("Screens/Logo/LogoScreen"); }, 600);
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  waitFor("main menu", [this] { return menuReady(); });
}

void ArcadeWalk::winScene(int stageId) {
  // Screen 0 is asked for instead of the top one, because the battle and its result may still lie
  // over the map. The cast gives null when something else is there.
  auto map = [] { return dynamic_cast<StoryModeScreen*>(globalScreenManager->getScreen(0)); };
  // The scene's first line in the language played: the script's second section is the
  // Japanese one.
  auto firstLine = [stageId]() -> const char* {
    // The index is checked against both ends of sceneStages. A stage without a win scene gives
    // null, and the step below then never passes.
    const int row = getStoryStage(stageId);
    const StorySceneAction* a = row >= 0 && row < STORY_SCENE_STAGES ? sceneStages[row].win : nullptr;
    if (a == nullptr) return nullptr;
    // Steps over the first section and its end mark. In a script of two lines, SCENE_END, two
    // lines, SCENE_END, the Japanese part begins at the fourth entry.
    if (PuzzleLANG == 1) {
      while (a->op != SCENE_END) a++;
      a++;
    }
    for (; a->op != SCENE_END; a++)
      if (a->op == SCENE_LINE) return a->text;
    return nullptr;
  };
  // Seen once the map is on top again with that line typed out (a letter a frame from
  // the text step on, a letter being at most a byte).
  add(
      std::to_string(stageId) + ": win scene",
      [map, firstLine] {
        const char* line = firstLine();
        // The text is compared as a pointer, not letter by letter, so it matches only when the
        // dialogue shows this very line of the script.
        return line != nullptr && map() != nullptr && globalScreenManager->getTopScreen() == map() &&
               map()->mode == 1 && sc_storyCharDialog.text == line &&
               sc_storyCharDialog.step >= SCENE_TEXT_STEP + 1 + (int)std::strlen(line);
      },
      [this, map] {
        // Keys for what comes before the scene, none for the line itself.
        if (stepFrames % kReadFrames == 0 && globalScreenManager->getTopScreen() != map()) tap(SDLK_s);
      },
      20000);
}

// Takes up where winScene stops, with the scene's first line on the screen, reads on to the result
// window and then back to an idle map. The clear has to be both in the save file and in the
// running record, and each has its own failure message.
void ArcadeWalk::recordedOnTheMap(int stageId) {
  const std::string id = std::to_string(stageId);
  auto map = [] { return dynamic_cast<StoryModeScreen*>(globalScreenManager->getScreen(0)); };
  // The win scene read a line at a time, up to the map's result window that records it.
  add(
      id + ": result window", [map] { return map() != nullptr && map()->mode == 0 && map()->mapState == STORY_MAP_RECORDING; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  add(
      id + ": back on the map", [this] { return mapIdle() && stackIs("Screens/Story/StoryModeScreen"); },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  check(id + ": recorded on disk", [this, id, stageId] {
    PlayerInfo saved;
    int result = 0;
    if (!savedRecord(&saved, &result)) {
      fail(id + ": the save file does not load (" + std::to_string(result) + ")");
      return;
    }
    // The same exchange as in firstEndingShown: the save stands in *playerInfo for the one call
    // that reads the status.
    const PlayerInfo kept = *playerInfo;
    *playerInfo = saved;
    const int status = getStageStatus(stageId);
    *playerInfo = kept;
    if (status == 0) fail(id + ": the save file does not hold the clear");
    if (getStageStatus(stageId) == 0) fail(id + ": the record does not hold the clear");
  });
}

// Plays a frame of a single-player stage, with the same AI and board pointer that playEndless
// uses. Outside phase 2 it does nothing, so it may be called before and after the play.
void ArcadeWalk::playStage() {
  auto* screen = top<SinglePlayerScreen>();
  if (screen == nullptr || screen->phase != 2) return;
  PuzzleBoard* board = &screen->gameScreen->board[0];
  if (player == nullptr || playerBoard != board) {
    player.reset(new AI(board, 0));
    player->reset();
    player->SetDifficulty(kEndlessDifficulty);
    playerBoard = board;
  }
  const int key = player->ProcessState();
  if (key < 0 || key >= int(sizeof kBoardKeys / sizeof kBoardKeys[0])) return;
  pushKeyEvent(kBoardKeys[key], true);
  pushKeyEvent(kBoardKeys[key], false);
}

void ArcadeWalk::firstStage() {
  walkToStage(101);
  enterStage(101);
  // Its intro read line by line up to the stage in play; the lesson it offers is
  // declined ("I know how", the second answer).
  const auto readOn = [this] {
    if (stepFrames % kReadFrames != 0) return;
    // While a question is open on its first answer, this press is Right. Twelve frames later the
    // second answer is selected, so the next press is S and takes it.
    tap(sc_askOp != nullptr && sc_askOpSelect == 0 ? SDLK_RIGHT : SDLK_s);
  };
  add("101: shown", [this] { return top<SinglePlayerScreen>() != nullptr; }, readOn, 6000);
  // From its first frames, while the boards are still hidden.
  everyPixelDrawn("101");
  // The reading goes on here, since the stage's screen is already on top before the boards are in
  // play.
  add(
      "101: in play", [this] { return top<SinglePlayerScreen>() != nullptr && top<SinglePlayerScreen>()->phase == 2; },
      readOn, 600);
  add(
      "101: played to its clear", [] { return sm_clearedStage; }, [this] { playStage(); }, 60000);
  winScene(101);
  recordedOnTheMap(101);
}

// Both outcomes end on the map: the lost one through lostOnTheMap, the won one through
// worldCutScene, whose last call waits for the idle map.
void ArcadeWalk::worldBoss() {
  walkToStage(110);
  bossBattle(110);
  if (computerAtEveryMatch) onlyAfter(LOST, [this] { lostOnTheMap(110); });
  onlyAfter(WON, [this] { worldCutScene(); });
}

void ArcadeWalk::worldCutScene() {
  winScene(110);
  add(
      "110: the world's cut scene", [this] { return top<StoryCutScene>() != nullptr; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
  // The phase alone is not enough for a picture, so the waits below add a frame count of 60, two
  // seconds into the phase at 30 frames a second.
  auto cut = [this](int phase) { return top<StoryCutScene>() != nullptr && top<StoryCutScene>()->show.phase == phase; };
  waitFor("110: the world's movie", [this, cut] { return cut(CUT_MOVIE) && top<StoryCutScene>()->show.frameCount == 60; }, 600);
  waitFor("110: the story so far", [this, cut] { return cut(CUT_TEXT) && top<StoryCutScene>()->show.frameCount == 60; }, 3000);
  recordedOnTheMap(110);
}

// Needs the idle map, where Return opens the quit window. S is pressed only while that window is
// open, so it cannot enter a stage by mistake.
void ArcadeWalk::leaveStory() {
  pressAfter("map: quit window", 5, SDLK_RETURN);
  add(
      "map: quit to the main menu", [this] { return menuReady(); },
      [this] {
        auto* map = top<StoryModeScreen>();
        if (map != nullptr && map->mapState == STORY_MAP_QUIT_MENU && stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      600);
}

