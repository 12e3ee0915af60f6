#include "ArcadeWalk.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <queue>
#include <typeinfo>

#include <unistd.h>

#include "Engine/AI.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "GameRun.h"
#include "KeyPresses.h"
#include "Screens/FileSelection/FileSelectionScreen.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/PuzzleScreen.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/CreditsScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/Menu/OptionsScreenPC.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/PlayerSelect/PlayerSelectScreen.h"
#include "Screens/ScreenManager.h"
#include "Screens/Startup/LanguageScreen.h"
#include "Screens/Startup/StartupLogosScreen.h"
#include "Screens/Story/StoryCutScene.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "RecordPlan.h"
#include "Story/MapResults.h"
#include "Story/MapWalk.h"
#include "Story/StoryProgress.h"
#include "Story/StoryScenes.h"
#include "Story/StoryStages.h"

namespace {

// A1's solution as its source gives it: the cursor at column 3, row 9, one right turn.
constexpr int kA1Column = 3, kA1Row = 9;

// The exit screen's frame at which it saves.
constexpr int kExitSaveFrame = 15;

// Frames the game may run on after the walk's last step before it has to end.
constexpr int kEndFrames = 600;

// The songs beside the game, "Quillon.eos1" onwards.
constexpr int kSongs = 30;

// Player 1's keys by the computer opponent's KeyType: the four moves, the turns to the
// left and the right, and the two that the one-board game does not use.
const SDLKey kBoardKeys[] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_s, SDLK_q, SDLK_w};

// The computer's speed at player 1's keys in Endless: the slowest, whose game makes
// combos and chains before the press wins, in some five minutes of play.
constexpr int kEndlessDifficulty = 0;

// Frames of Endless in play before the walk looks at it.
constexpr int kEndlessLookFrames = 900;

// The key that turns player 1's cursor to the right.
constexpr SDLKey kTurnRight = SDLK_s;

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
const char* const kBeforeTheLastBoss =
    "status 101-115 1\nstatus 201-212 1\nstatus 301-314 1\nstatus 401-412 1\nstatus 501-511 1\n"
    "status 601-609 1\n";
const char* const kAllCleared =
    "status 101-115 1\nstatus 201-212 1\nstatus 301-314 1\nstatus 401-412 1\nstatus 501-511 1\n"
    "status 601-611 1\nstatus 701-708 1\nstatus 801-816 1\n";

std::string className(const Screen* s) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(typeid(*s).name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 ? plain.get() : typeid(*s).name();
}

// The screens on the stack are these, bottom to top, and no effect runs over them.
bool stackIs(const std::string& names) {
  return globalScreenManager->effect == nullptr && ArcadeWalk::stackText() == names;
}

bool onTop(const char* name) {
  Screen* s = globalScreenManager->getTopScreen();
  return s != nullptr && std::strcmp(s->name, name) == 0;
}

}  // namespace

ArcadeWalk::~ArcadeWalk() = default;

ArcadeWalk::ArcadeWalk(Start start, int language, const PlayerInfo& expected, bool computerAtEveryMatch)
    : computerAtEveryMatch(computerAtEveryMatch), language(language), expected(expected), start(start) {
  switch (start) {
    case FIRST_START:
      firstStart();
      break;
    case FROM_SAVE:
    case AGAIN_FROM_SAVE:
      fromSave();
      break;
    case STORY_FIRST_STAGE:
      toMainMenu();
      openStory();
      firstStage();
      leaveStory();
      quit();
      break;
    case STORY_WORLD_BOSS:
      toMainMenu();
      openStory();
      worldBoss();
      leaveStory();
      quit();
      break;
    case STORY_FIRST_ENDING:
      toMainMenu();
      openStory();
      firstEnding();
      quit();
      break;
    case STORY_SECOND_ENDING:
      toMainMenu();
      openStory();
      secondEnding();
      quit();
      break;
  }
}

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
  resetConfigOptions();
  CONFIG_Options[CONFIG_LANGUAGE] = language;
  if (savePlayersEncrypt() != 0 || createConfigFile(CONFIG_Options) != 0) {
    std::fprintf(stderr, "the story walk's record or configuration cannot be written\n");
    return false;
  }
  return true;
}

std::string ArcadeWalk::stackText() {
  std::string text;
  ScreenManager* m = globalScreenManager;
  for (int i = 0; m != nullptr && i < m->stack->size(); i++) {
    Screen* s = m->getScreen(i);
    if (!text.empty()) text += " / ";
    text += std::strcmp(s->name, "(no-name)") != 0 ? s->name : className(s);
  }
  return text.empty() ? "(empty)" : text;
}

int ArcadeWalk::run(bool pacing) {
  GameRunHooks hooks;
  hooks.pacing = pacing;
  hooks.afterFrame = afterFrame;
  hooks.context = this;
  const int code = runGame(hooks);
  const bool ended = stopped;
  stopped = true;
  if (!ended && current < steps.size()) fail("the game ended before the step \"" + steps[current].name + "\"");
  return code;
}

void ArcadeWalk::afterFrame(void* self) { static_cast<ArcadeWalk*>(self)->frame(); }

void ArcadeWalk::frame() {
  frames++;
  if (afterEachFrame) afterEachFrame();
  globalScreenManager->drawing = drawing;
  if (keyDown != SDLK_UNKNOWN) {
    if (--keyFramesLeft > 0) return;
    pushKeyEvent(keyDown, false);
    keyDown = SDLK_UNKNOWN;
    return;
  }
  if (stopped) return;
  if (current >= steps.size()) {
    if (++stepFrames > kEndFrames) fail("the game goes on after the last step");
    return;
  }
  Step& step = steps[current];
  if (picturePending) {
    if (onStep(step.name)) nextStep();
    return;
  }
  if (step.done()) {
    trace.push_back("frame " + std::to_string(frames) + ": " + step.name + ": " + stackText());
    if (onStep && step.picture && !onStep(step.name)) {
      picturePending = true;
      return;
    }
    nextStep();
    return;
  }
  if (++stepFrames > step.limit) {
    fail("no way through \"" + step.name + "\" in " + std::to_string(step.limit) + " frames");
    return;
  }
  if (step.act) step.act();
}

void ArcadeWalk::nextStep() {
  picturePending = false;
  current++;
  while (current < steps.size() && steps[current].after != EITHER && (steps[current].after == LOST) != battleLost)
    current++;
  stepFrames = 0;
}

void ArcadeWalk::layOutGameFolder(const std::string& gameFolder) {
  std::vector<std::string> names = {"Quillon.eplib", "Quillon.png"};
  for (int n = 1; n <= kSongs; n++) names.push_back("Quillon.eos" + std::to_string(n));
  // Links: the game writes its files through a temporary name, so the built ones stay.
  for (const std::string& name : names) symlink((gameFolder + "/" + name).c_str(), name.c_str());
}

void ArcadeWalk::fail(const std::string& why) {
  failures.push_back("frame " + std::to_string(frames) + ": " + why + "; the stack: " + stackText());
  if (globalScreenManager == nullptr || stopped) return;
  // Nothing further makes sense: the game ends as closing its window would.
  stopped = true;
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

void ArcadeWalk::add(const std::string& name, std::function<bool()> done, std::function<void()> act, int limit) {
  steps.push_back(Step{name, std::move(done), std::move(act), limit, true, adding});
}

void ArcadeWalk::pressAfter(const std::string& name, int wait, SDLKey key) {
  auto pressed = std::make_shared<bool>(false);
  add(
      name, [pressed] { return *pressed; },
      [this, pressed, wait, key] {
        if (stepFrames < wait) return;
        tap(key);
        *pressed = true;
      },
      wait + 10);
}

void ArcadeWalk::waitFor(const std::string& name, std::function<bool()> done, int limit) {
  add(name, std::move(done), nullptr, limit);
}

void ArcadeWalk::check(const std::string& name, std::function<void()> check) {
  add(name, [check] {
    check();
    return true;
  });
  steps.back().picture = false;
}

void ArcadeWalk::tap(SDLKey key) {
  pushKeyEvent(key, true);
  keyDown = key;
  keyFramesLeft = keyHold;
}

Screen* ArcadeWalk::topScreen() { return globalScreenManager->getTopScreen(); }

bool ArcadeWalk::savedRecord(PlayerInfo* out, int* result) {
  const PlayersGameInfo kept = playersGameInfo;
  *result = getPlayersDecrypt();
  *out = playersGameInfo.record;
  playersGameInfo = kept;
  playerInfo = &playersGameInfo.record;
  return *result == SAVE_LOADED;
}

bool ArcadeWalk::savedOptions(int* options) {
  for (int i = 0; i < CONFIG_OPTION_COUNT; i++) options[i] = CONFIG_Options[i];
  return parseIniFile(options) == 1;
}

void ArcadeWalk::expectSavedName(const char* where) {
  PlayerInfo saved;
  int result = 0;
  if (!savedRecord(&saved, &result))
    fail(std::string(where) + ": the save file does not load (" + std::to_string(result) + ")");
  else if (std::strcmp(saved.PlayerName, kPlayerName) != 0)
    fail(std::string(where) + ": the saved name is \"" + saved.PlayerName + "\"");
}

void ArcadeWalk::expectConfiguredLanguage(const char* where) {
  int options[CONFIG_OPTION_COUNT];
  if (!savedOptions(options))
    fail(std::string(where) + ": the configuration file does not read");
  else if (options[CONFIG_LANGUAGE] != language)
    fail(std::string(where) + ": the configured language is " + std::to_string(options[CONFIG_LANGUAGE]));
}

// The main menu alone, with nothing left of the screens before it, takes keys.
bool ArcadeWalk::menuReady() {
  auto* menu = top<MainMenuScreen2>();
  return menu != nullptr && menu->mode == MainMenuScreen2::MODE_IDLE && !menu->leaving &&
         stackIs("Screens/Menu/MainMenuScreen2");
}

// ---- the walk's parts -------------------------------------------------------------

void ArcadeWalk::firstStart() {
  waitFor("language", [] { return onTop("Screens/Startup/LanguageScreen"); });
  // The first row is Japanese; either direction toggles.
  if (language == 0) pressAfter("language: English", 5, SDLK_DOWN);
  pressAfter("language: accepted", 5, SDLK_RETURN);
  waitFor("logo", [] { return onTop("Screens/Logo/LogoScreen"); });
  check("language stored", [this] { expectConfiguredLanguage("after the language"); });
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  nameEntry();
  endlessGame();
  versusMatch();
  puzzleMode();
  tutorialLesson();
  options();
  credits();
  quit();
}

void ArcadeWalk::toMainMenu() {
  waitFor("logo", [] { return onTop("Screens/Logo/LogoScreen"); });
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  waitFor("main menu", [this] { return menuReady(); });
}

void ArcadeWalk::fromSave() {
  waitFor("logo", [] { return onTop("Screens/Logo/LogoScreen"); });
  check("the record", [this] {
    const PlayerInfo& p = *playerInfo;
    if (std::strcmp(p.PlayerName, kPlayerName) != 0) fail(std::string("the name loaded is \"") + p.PlayerName + "\"");
    if (p.PuzzleClearedStage != expected.PuzzleClearedStage) fail("the solved puzzle is not in the record");
    // The statistics as the first walk left them; the total time has counted on since.
    if (p.GameHours != expected.GameHours || p.PuzzleHours != expected.PuzzleHours ||
        p.StoryHours != expected.StoryHours || p.TotalHours < expected.TotalHours ||
        std::memcmp(p.TotalCombo, expected.TotalCombo, offsetof(PlayerInfo, PuzzleClearedStage) -
                                                           offsetof(PlayerInfo, TotalCombo)) != 0)
      fail("the statistics are not those of the first walk");
    expectExtrasLoaded();
  });
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  waitFor("main menu", [this] { return menuReady(); });
  if (start == AGAIN_FROM_SAVE) {
    quit();
    return;
  }
  // Puzzle Mode opens on its grid, where A1 is solved and A2 is the next.
  mainMenuTab(MainMenuScreen2::TAB_PUZZLE);
  waitFor("puzzle grid", [this] {
    auto* p = top<PuzzleScreen>();
    return p != nullptr && p->selectMode;
  });
  check("puzzle grid: A2 next", [this] {
    auto* p = top<PuzzleScreen>();
    if (p->selLetter != 0 || p->selIndex != 1) fail("the grid's cursor is not on A2");
  });
  // The grid has no way back: A2 is played and left through the pause menu.
  pressAfter("puzzle grid: A2 chosen", 5, SDLK_s);
  waitFor("puzzle A2", [this] { return puzzleInPlay(2); });
  leavePuzzleMode();
  restOfTheGame();
  quit();
}

void ArcadeWalk::nameEntry() {
  waitFor("name entry", [this] {
    auto* s = top<FileSelectionScreen>();
    return s != nullptr && s->active != 0;
  });
  // Each letter: the cursor to it over the grid, then S types it.
  for (const char* c = kPlayerName; *c != '\0'; c++) {
    int row = 0, column = 0;
    for (int r = 0; r < FileSelectionScreen::kRows; r++) {
      const char* at = std::strchr(FileSelectionScreen::kGrid[r], *c);
      if (at != nullptr) {
        row = r;
        column = int(at - FileSelectionScreen::kGrid[r]);
      }
    }
    add(
        std::string("name entry: ") + *c,
        [this, row, column] {
          auto* s = top<FileSelectionScreen>();
          return s != nullptr && s->row == row && s->column == column;
        },
        [this, row, column] {
          auto* s = top<FileSelectionScreen>();
          if (s == nullptr) return;
          tap(s->row < row ? SDLK_DOWN : s->row > row ? SDLK_UP : s->column < column ? SDLK_RIGHT : SDLK_LEFT);
        },
        120);
    auto typed = std::make_shared<bool>(false);
    const size_t length = size_t(c - kPlayerName) + 1;
    add(
        std::string("name entry: typed ") + *c,
        [this, length] {
          auto* s = top<FileSelectionScreen>();
          return s != nullptr && std::strlen(s->name) == length;
        },
        [this, typed] {
          if (*typed) return;
          *typed = true;
          tap(SDLK_s);
        },
        20);
  }
  add(
      "name entry: on OK",
      [this] {
        auto* s = top<FileSelectionScreen>();
        return s != nullptr && s->button == FileSelectionScreen::BUTTON_OK;
      },
      [this] {
        auto* s = top<FileSelectionScreen>();
        if (s != nullptr) tap(s->row < FileSelectionScreen::kButtonRow ? SDLK_DOWN : SDLK_RIGHT);
      },
      120);
  pressAfter("name entry: OK", 5, SDLK_s);
  waitFor("main menu", [this] { return menuReady(); });
  check("name saved", [this] { expectSavedName("after the name entry"); });
}

void ArcadeWalk::mainMenuTab(int tab) {
  add(
      std::string("main menu: tab ") + std::to_string(tab),
      [this, tab] { return menuReady() && MainMenuScreen2::selected == tab; },
      [this, tab] {
        if (!menuReady()) return;
        // Up turns to the next tab, Down to the one before.
        const int ahead = (tab - MainMenuScreen2::selected + MainMenuScreen2::TAB_COUNT) % MainMenuScreen2::TAB_COUNT;
        tap(ahead <= MainMenuScreen2::TAB_COUNT / 2 ? SDLK_UP : SDLK_DOWN);
      });
  pressAfter(std::string("main menu: open tab ") + std::to_string(tab), 3, SDLK_s);
}

void ArcadeWalk::arcadeRow(int row, int choice) {
  mainMenuTab(MainMenuScreen2::TAB_ARCADE);
  auto windowReady = [this] {
    auto* menu = top<MainMenuScreen2>();
    return menu != nullptr && menu->submenuTakesKeys();
  };
  add(
      "arcade: row " + std::to_string(row),
      [this, windowReady, row] { return windowReady() && top<MainMenuScreen2>()->submenuRow == row; },
      [this, windowReady] {
        if (windowReady()) tap(SDLK_DOWN);
      });
  pressAfter("arcade: row chosen", 3, SDLK_s);
  add(
      "arcade: choice " + std::to_string(choice),
      [this, windowReady, choice] {
        return windowReady() && top<MainMenuScreen2>()->secondChoiceOpen &&
               top<MainMenuScreen2>()->secondChoice == choice;
      },
      [this, windowReady] {
        if (windowReady() && top<MainMenuScreen2>()->secondChoiceOpen) tap(SDLK_DOWN);
      });
  pressAfter("arcade: start", 3, SDLK_s);
}

// Accepts every choice of player 1 until the character selection is over.
void ArcadeWalk::endlessGame() {
  arcadeRow(1, 0);
  auto choose = [this](const std::string& name) {
    waitFor(name, [this] {
      auto* s = top<PlayerSelectScreen>();
      return s != nullptr && s->phase == 1;
    });
    add(
        name + ": chosen", [this] { return top<PlayerSelectScreen>() == nullptr; },
        [this] {
          auto* s = top<PlayerSelectScreen>();
          if (s != nullptr && s->phase == 1 && s->player1.step % 2 == 0 && s->player1.step < CHOICE_READY)
            tap(SDLK_s);
        });
  };
  choose("character selection (Endless)");
  waitFor("Endless in play", [] { return stackIs("Screens/Game/GameScreen / Screens/Game/SinglePlayerScreen"); });
  // The computer opponent's pattern search plays at player 1's keys, as a person would
  // press them, until the press wins.
  add(
      "Endless: the computer plays", [this] { return stepFrames >= kEndlessLookFrames; },
      [this] { playEndless(); }, kEndlessLookFrames + 10);
  add(
      "Endless: game over",
      [this] {
        auto* over = top<GameOverScreen>();
        return over != nullptr && over->fade >= 255;
      },
      [this] { playEndless(); }, 60000);
  add(
      "game over: main menu",
      [this] { return top<GameOverScreen>() != nullptr && top<GameOverScreen>()->selection == 1; },
      [this] { tap(SDLK_DOWN); }, 60);
  pressAfter("game over: chosen", 3, SDLK_s);
  waitFor("main menu after Endless", [this] { return menuReady(); });
  check("saved after Endless", [this] {
    PlayerInfo saved;
    int result = 0;
    if (!savedRecord(&saved, &result) || saved.GameHours == 0)
      fail("after Endless: the save file does not hold the game's play time");
  });

  // The versus match against the computer: row 3, its lower choice.
  arcadeRow(3, 1);
  choose("character selection (versus)");
}

void ArcadeWalk::playEndless() {
  PuzzleBoard* board = nullptr;
  int speed = kEndlessDifficulty;
  if (auto* one = top<SinglePlayerScreen>()) {
    if (one->phase == 2) board = &one->gameScreen->board[0];
  } else if (auto* two = top<TwoPlayerScreen>()) {
    if (computerAtEveryMatch && two->gameScreen->board[0].cursorEnabled) board = &two->gameScreen->board[0];
    if (two->gameScreen->story) speed = bossSpeed;
  }
  if (board == nullptr) return;
  if (player == nullptr || playerBoard != board) {
    playerBoard = board;
    player.reset(new AI(board, 0));
    player->reset();
    player->SetDifficulty(speed);
  }
  const int key = player->ProcessState();
  if (key < 0 || key >= int(sizeof kBoardKeys / sizeof kBoardKeys[0])) return;
  pushKeyEvent(kBoardKeys[key], true);
  pushKeyEvent(kBoardKeys[key], false);
}

void ArcadeWalk::versusMatch() {
  waitFor("versus in play", [] { return stackIs("Screens/Game/GameScreen / Screens/Game/TwoPlayerScreen"); });
  // The result screen alone: the slice wipe has taken the match away under it.
  add(
      "versus: result", [] { return stackIs("Screens/Game/YouWinScreen"); },
      [this] {
        if (computerAtEveryMatch) playEndless();
      },
      computerAtEveryMatch ? 200000 : 30000);
  // Keys are taken once the show has stood for a while.
  waitFor("result: the show stands", [this] {
    auto* r = top<YouWinScreen>();
    return r != nullptr && r->showFrames > YouWinScreen::kKeyDelay;
  });
  pressAfter("result: leave", 1, SDLK_s);
  waitFor("main menu after versus", [this] { return menuReady(); });
}

void ArcadeWalk::puzzleMode() {
  mainMenuTab(MainMenuScreen2::TAB_PUZZLE);
  // A fresh record plays A1 at once.
  waitFor("puzzle A1", [this] { return puzzleInPlay(1); });
  auto playing = [this] { return puzzleInPlay(1); };
  auto board = [this]() -> PuzzleBoard& { return top<PuzzleScreen>()->gameScreen->board[0]; };
  add(
      "puzzle A1: the cursor to the turn",
      [this, playing, board] {
        return playing() && board().cursorCol == kA1Column && board().cursorRow == kA1Row;
      },
      [this, playing, board] {
        if (!playing()) return;
        const PuzzleBoard& b = board();
        tap(b.cursorCol < kA1Column   ? SDLK_RIGHT
            : b.cursorCol > kA1Column ? SDLK_LEFT
            : b.cursorRow < kA1Row    ? SDLK_DOWN
                                      : SDLK_UP);
      },
      120);
  pressAfter("puzzle A1: turned", 2, kTurnRight);
  waitFor("puzzle A1: solved", [this] {
    auto* p = top<PuzzleScreen>();
    return p != nullptr && p->phase == 420;
  });
  waitFor("puzzle A2", [this] { return puzzleInPlay(2); });
  check("saved after A1", [this] {
    PlayerInfo saved;
    int result = 0;
    if (!savedRecord(&saved, &result) || saved.PuzzleClearedStage != 1)
      fail("after A1: the save file does not hold the solved puzzle");
  });
  leavePuzzleMode();
}

bool ArcadeWalk::puzzleInPlay(int number) {
  auto* p = top<PuzzleScreen>();
  return p != nullptr && p->phase == 2 && !p->selectMode && p->letter == 'A' && p->number == number;
}

void ArcadeWalk::leavePuzzleMode() {
  pressAfter("puzzle: pause", 5, SDLK_RETURN);
  add(
      "pause: quit", [this] { return top<PauseScreen>() != nullptr && top<PauseScreen>()->selection == 2; },
      [this] {
        if (top<PauseScreen>() != nullptr && top<PauseScreen>()->fade >= 255) tap(SDLK_DOWN);
      },
      120);
  pressAfter("pause: chosen", 3, SDLK_s);
  waitFor("main menu after Puzzle Mode", [this] { return menuReady(); });
}

void ArcadeWalk::tutorialLesson() {
  mainMenuTab(MainMenuScreen2::TAB_TUTORIAL);
  auto screen = [this] { return top<TutorialDemoScreen>(); };
  // The greeting's texts go on with S until the lesson menu stands.
  auto menuShown = [screen] { return screen() != nullptr && screen()->mode == TUTORIAL_MODE_MENU; };
  add("tutorial: lesson menu", menuShown, [this] {
    if (stepFrames % 20 == 0) tap(SDLK_s);
  }, 3000);
  pressAfter("tutorial: lesson 1", 10, SDLK_s);
  waitFor("tutorial: lesson 1 plays",
          [screen] { return screen() != nullptr && screen()->mode == TUTORIAL_MODE_LESSON; });
  add("tutorial: lesson 1 to its end", [screen] { return screen() != nullptr && screen()->mode != TUTORIAL_MODE_LESSON; },
      [this] {
        if (stepFrames % 20 == 0) tap(SDLK_s);
      },
      12000);
  add("tutorial: lesson menu again", menuShown, [this] {
    if (stepFrames % 20 == 0) tap(SDLK_s);
  }, 3000);
  add(
      "tutorial: Back", [screen] { return screen() != nullptr && screen()->menu->GetSelectedValue() < 0; },
      [this] { tap(SDLK_DOWN); }, 120);
  pressAfter("tutorial: back chosen", 3, SDLK_s);
  waitFor("main menu after the tutorial", [this] { return menuReady(); });
}

void ArcadeWalk::options() {
  mainMenuTab(MainMenuScreen2::TAB_OPTION);
  waitFor("options", [this] { return top<OptionsScreenPC>() != nullptr; });
  pressAfter("options: back", 20, SDLK_a);
  waitFor("main menu after the options", [this] { return menuReady(); });
  check("configuration after the options", [this] { expectConfiguredLanguage("after the options"); });
}

void ArcadeWalk::credits() {
  mainMenuTab(MainMenuScreen2::TAB_EXTRA);
  add(
      "extra: credits",
      [this] {
        auto* m = top<MainMenuScreen2>();
        return m != nullptr && m->submenuTakesKeys() && m->submenuRow == 4;
      },
      [this] {
        auto* m = top<MainMenuScreen2>();
        if (m != nullptr && m->submenuTakesKeys()) tap(SDLK_UP);
      });
  pressAfter("extra: chosen", 3, SDLK_s);
  waitFor("credits", [this] { return top<CreditsScreen>() != nullptr; });
  pressAfter("credits: leave", 60, SDLK_s);
  waitFor("main menu after the credits", [this] { return menuReady(); });
}

void ArcadeWalk::quit() {
  mainMenuTab(MainMenuScreen2::TAB_QUIT);
  // The exit screen wipes in over the menu, which goes once the wipe is over; the exit
  // saves and ends the game on its own.
  waitFor("exit screen", [] { return stackIs("Screens/Startup/StartupLogosScreen"); });
  waitFor("exit screen: saved", [this] {
    auto* s = top<StartupLogosScreen>();
    return s != nullptr && s->frame > kExitSaveFrame;
  });
  check("the exit's save", [this] {
    PlayerInfo saved;
    int result = 0;
    const bool loaded = savedRecord(&saved, &result);
    // The total time counts every frame, also those after the save.
    const bool timeKept = saved.TotalHours <= playerInfo->TotalHours;
    saved.TotalHours = playerInfo->TotalHours;
    if (!loaded || !timeKept || std::memcmp(&saved, playerInfo, sizeof saved) != 0)
      fail("the exit screen's save does not hold the record as it stood");
  });
}

// ---- story mode ---------------------------------------------------------------------

bool ArcadeWalk::mapIdle() {
  auto* map = top<StoryModeScreen>();
  return map != nullptr && map->mode == 0 && map->mapState == 0 && !map->hidden && !map->map.look.bubbleOpen &&
         map->map.look.teleportPhase == 0 && globalScreenManager->effect == nullptr;
}

void ArcadeWalk::openStory() {
  mainMenuTab(MainMenuScreen2::TAB_STORY);
  waitFor("story map", [this] { return mapIdle() && stackIs("Screens/Story/StoryModeScreen"); }, 2000);
}

int ArcadeWalk::directionTo(int x, int y) {
  auto* map = top<StoryModeScreen>();
  if (map == nullptr) return -1;
  const MapWalk& here = map->map.walk;
  const MapGrids& grids = here.grids;
  // A search over the cells, each step as the map's own rule lets the heroine take it;
  // `first` keeps the direction each cell was first reached by from the start.
  std::vector<int> first(size_t(grids.gridWidth * grids.gridHeight), -2);
  auto at = [&](int cx, int cy) -> int& { return first[size_t(cy * grids.gridWidth + cx)]; };
  std::queue<std::pair<int, int>> open;
  at(here.posX, here.posY) = -1;
  open.push({here.posX, here.posY});
  while (!open.empty()) {
    const auto [cx, cy] = open.front();
    open.pop();
    if (cx == x && cy == y) return at(cx, cy);
    MapWalk probe = here;
    probe.posX = cx;
    probe.posY = cy;
    for (int dir = 0; dir < 4; dir++) {
      int tx = 0, ty = 0;
      stepTarget(cx, cy, dir, &tx, &ty);
      if (tx < 0 || ty < 0 || tx >= grids.gridWidth || ty >= grids.gridHeight || at(tx, ty) != -2) continue;
      if (!CheckDir(probe, map->map.stages, dir)) continue;
      at(tx, ty) = at(cx, cy) == -1 ? dir : at(cx, cy);
      open.push({tx, ty});
    }
  }
  return -1;
}

void ArcadeWalk::walkTo(const std::string& name, int x, int y) {
  walkTo(name, [x, y](int* cx, int* cy) {
    *cx = x;
    *cy = y;
    return true;
  });
}

void ArcadeWalk::walkTo(const std::string& name, std::function<bool(int*, int*)> cell) {
  add(
      name,
      [this, cell] {
        auto* map = top<StoryModeScreen>();
        int x = 0, y = 0;
        return mapIdle() && cell(&x, &y) && map->map.walk.posX == x && map->map.walk.posY == y;
      },
      [this, name, cell] {
        int x = 0, y = 0;
        if (!mapIdle()) return;
        const int dir = cell(&x, &y) ? directionTo(x, y) : -1;
        if (dir < 0) {
          fail(name + ": no way on the map");
          return;
        }
        tap(kMapKeys[dir]);
      },
      6000);
}

void ArcadeWalk::walkToStage(int stageId) {
  walkTo("map: walk to " + std::to_string(stageId), [this, stageId](int* x, int* y) {
    auto* map = top<StoryModeScreen>();
    const int index = getStoryStage(stageId);
    return map != nullptr && index >= 0 && map->map.stages.stageCell(index, x, y);
  });
}

void ArcadeWalk::enterStage(int stageId) {
  const std::string id = std::to_string(stageId);
  add(
      id + ": bubble", [this] { return top<StoryModeScreen>() != nullptr && top<StoryModeScreen>()->map.look.bubbleOpen; },
      [this] {
        if (mapIdle()) tap(SDLK_s);
      },
      120);
  add(
      id + ": entered", [this] { return top<StoryModeScreen>() == nullptr || top<StoryModeScreen>()->mapState == 2; },
      [this] {
        auto* map = top<StoryModeScreen>();
        if (map != nullptr && map->map.look.bubblePhase == 6 && map->map.look.bubbleActive) tap(SDLK_s);
      },
      600);
}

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
  if (computerAtEveryMatch) {
    add(
        id + ": played by the computer", [] { return tpp == nullptr; }, [this] { playEndless(); }, kBattleFrames);
    check(id + ": won or lost", [this] {
      battleLost = !twoPlayerWin;
      (battleLost ? battlesLost : battlesWon)++;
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
    gs->board[0].roundWins = 1;
    gs->board[1].lost = true;
  });
  waitFor(id + ": won", [] { return tpp == nullptr; }, 4000);
}

void ArcadeWalk::onlyAfter(Outcome outcome, const std::function<void()>& part) {
  adding = outcome;
  part();
  adding = EITHER;
}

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
  check("first ending: 610 recorded and saved, the map gone", [this] {
    PlayerInfo saved;
    int result = 0;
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
  waitFor("first ending: credit page", [ending] {
    return ending() != nullptr && ending()->show.phase == END_PAGES && ending()->ending.creditIndex == 3 &&
           ending()->ending.pageAlpha == 255;
  }, 1000);
  waitFor("first ending: the dedication", [ending] {
    return ending() != nullptr && ending()->show.phase == END_PAGES && ending()->ending.creditIndex == 14 &&
           ending()->ending.pageAlpha == 255;
  }, 3000);
  waitFor("first ending: the last picture", [ending] {
    return ending() != nullptr && ending()->show.phase == END_LAST && ending()->ending.lastAlpha == 255 &&
           ending()->show.frameCount > END_LAST_KEY_AFTER;
  }, 2000);
  pressAfter("first ending: left", 1, SDLK_s);
  logosAfterTheEnding();
}

void ArcadeWalk::secondEnding() {
  walkTo("map: walk to the ending place", 30, 2);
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
  for (int caption : {0, 4, 10, 16, 22}) {
    waitFor("second ending: caption " + std::to_string(caption + 1), [ending, caption] {
      return ending() != nullptr && ending()->show.phase == END_PAGES && ending()->ending.creditIndex == caption &&
             ending()->ending.pageAlpha == 255;
    }, 5000);
  }
  waitFor("second ending: the last picture", [ending] {
    return ending() != nullptr && ending()->show.phase == END_LAST && ending()->ending.lastAlpha == 255 &&
           ending()->show.frameCount > END_LAST_KEY_AFTER;
  }, 2000);
  pressAfter("second ending: left", 1, SDLK_s);
  logosAfterTheEnding();
  check("second ending: nothing saved", [this, saved] {
    PlayerInfo now;
    int result = 0;
    if (!savedRecord(&now, &result) || std::memcmp(&now, saved.get(), sizeof now) != 0)
      fail("the second ending changed the save file");
  });
}

void ArcadeWalk::logosAfterTheEnding() {
  waitFor("logos after the ending", [] { return stackIs("Screens/Logo/LogoScreen"); }, 600);
  waitFor("intro", [] { return onTop("Screens/Logo/IntroScreen"); }, 2000);
  pressAfter("intro: skipped", 30, SDLK_RETURN);
  waitFor("title", [this] { return top<TitleScreen>() != nullptr; });
  pressAfter("title: Return", 110, SDLK_RETURN);
  waitFor("main menu", [this] { return menuReady(); });
}

void ArcadeWalk::winScene(int stageId) {
  auto map = [] { return dynamic_cast<StoryModeScreen*>(globalScreenManager->getScreen(0)); };
  add(
      std::to_string(stageId) + ": win scene", [this, map] { return map() != nullptr && map()->mode == 1 && stepFrames >= 40; },
      [this] {
        if (stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      20000);
}

void ArcadeWalk::recordedOnTheMap(int stageId) {
  const std::string id = std::to_string(stageId);
  auto map = [] { return dynamic_cast<StoryModeScreen*>(globalScreenManager->getScreen(0)); };
  // The win scene read a line at a time, up to the map's result window that records it.
  add(
      id + ": result window", [map] { return map() != nullptr && map()->mode == 0 && map()->mapState == 7; },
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
    const PlayerInfo kept = *playerInfo;
    *playerInfo = saved;
    const int status = getStageStatus(stageId);
    *playerInfo = kept;
    if (status == 0) fail(id + ": the save file does not hold the clear");
    if (getStageStatus(stageId) == 0) fail(id + ": the record does not hold the clear");
  });
}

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
  add(
      "101: in play", [this] { return top<SinglePlayerScreen>() != nullptr && top<SinglePlayerScreen>()->phase == 2; },
      [this] {
        if (stepFrames % kReadFrames != 0) return;
        tap(sc_askOp != nullptr && sc_askOpSelect == 0 ? SDLK_RIGHT : SDLK_s);
      },
      6000);
  add(
      "101: played to its clear", [] { return sm_clearedStage; }, [this] { playStage(); }, 60000);
  winScene(101);
  recordedOnTheMap(101);
}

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
  auto cut = [this](int phase) { return top<StoryCutScene>() != nullptr && top<StoryCutScene>()->show.phase == phase; };
  waitFor("110: the world's movie", [this, cut] { return cut(CUT_MOVIE) && top<StoryCutScene>()->show.frameCount == 60; }, 600);
  waitFor("110: the story so far", [this, cut] { return cut(CUT_TEXT) && top<StoryCutScene>()->show.frameCount == 60; }, 3000);
  recordedOnTheMap(110);
}

void ArcadeWalk::leaveStory() {
  pressAfter("map: quit window", 5, SDLK_RETURN);
  add(
      "map: quit to the main menu", [this] { return menuReady(); },
      [this] {
        auto* map = top<StoryModeScreen>();
        if (map != nullptr && map->mapState == 8 && stepFrames % kReadFrames == 0) tap(SDLK_s);
      },
      600);
}
