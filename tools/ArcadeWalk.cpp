// The walk's engine: its steps, keys and frames, the checks of the files on disk, and
// the game folder it plays in (the arcade parts: ArcadeWalkArcade.cpp; story mode:
// ArcadeWalkStory.cpp; the rest of the game: GameWalkExtras.cpp).
#include "ArcadeWalk.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include <unistd.h>

#include "Drawing/DrawingHelpers.h"
#include "Engine/AI.h"
#include "Engine/ConfigFile.h"
#include "Engine/SaveFile.h"
#include "GameRun.h"
#include "KeyPresses.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/TwoPlayerScreen.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Screens/ScreenManager.h"

namespace {

// Frames the game may run on after the walk's last step before it has to end.
constexpr int kEndFrames = 600;

// The songs beside the game, "Quillon.eos1" onwards.
constexpr int kSongs = 30;

// __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. A status other than 0
// means that it gave no readable name, and the mangled one stands in.
std::string className(const Screen* s) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(typeid(*s).name(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 ? plain.get() : typeid(*s).name();
}

}  // namespace

const SDLKey ArcadeWalk::kBoardKeys[8] = {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_a, SDLK_s, SDLK_q, SDLK_w};

bool ArcadeWalk::stackIs(const std::string& names) {
  return globalScreenManager->effect == nullptr && stackText() == names;
}

bool ArcadeWalk::onTop(const char* name) {
  Screen* s = globalScreenManager->getTopScreen();
  return s != nullptr && std::strcmp(s->name, name) == 0;
}

ArcadeWalk::~ArcadeWalk() = default;

// The story cases queue their parts in the order they are walked. Those that finish on the map
// need leaveStory before quit; an ending gets back to the main menu by way of the logos, so it
// goes straight to quit.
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

// A missing manager gives "(empty)" as an empty stack does, so fail can call this at a time when
// no manager exists.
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
  // Setting stopped before the call to fail keeps it from pushing a quit event at a game that is
  // already over. A walk that had stopped earlier has its reason recorded and gets no second one
  // here.
  const bool ended = stopped;
  stopped = true;
  if (!ended && current < steps.size()) fail("the game ended before the step \"" + steps[current].name + "\"");
  return code;
}

void ArcadeWalk::afterFrame(void* self) { static_cast<ArcadeWalk*>(self)->frame(); }

// One look at the walk per game frame, in a fixed order: release a held key, then wait for a
// pending picture, then test the step, then act. Each stage that has something to do returns, so
// at most one of them happens in a frame.
void ArcadeWalk::frame() {
  frames++;
  if (afterEachFrame) afterEachFrame();
  globalScreenManager->drawing = drawing;
  if (keyDown != SDLK_UNKNOWN) {
    // With keyHold 3, a key tapped after frame 10 is let go after frame 13, and the walk next
    // looks at its step after frame 14. These frames do not count towards the step's limit.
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
  // done is not asked again while the picture is pending, so a condition that held for one frame
  // only still counts.
  if (picturePending) {
    if (onStep(step.name)) nextStep();
    return;
  }
  // Tested before act, so a step whose condition already holds presses nothing.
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
  // Steps of the other outcome are passed over in one go: with battleLost set, a WON step gives
  // false != true and is skipped, while a LOST step gives true != true and stays.
  while (current < steps.size() && steps[current].after != EITHER && (steps[current].after == LOST) != battleLost)
    current++;
  stepFrames = 0;
}

// The links get bare names, so the process must already be in the directory that the game will
// play in.
void ArcadeWalk::layOutGameFolder(const std::string& gameFolder) {
  std::vector<std::string> names = {"Quillon.eplib", "Quillon.png"};
  for (int n = 1; n <= kSongs; n++) names.push_back("Quillon.eos" + std::to_string(n));
  // Links: the game writes its files through a temporary name, so the built ones stay.
  for (const std::string& name : names) symlink((gameFolder + "/" + name).c_str(), name.c_str());
}

// The reason is recorded even when the walk has already stopped, but the quit event is pushed once
// only, and not before there is a screen manager.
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
  // The step takes its outcome from `adding` as it stands now, not when the step runs.
  steps.push_back(Step{name, std::move(done), std::move(act), limit, true, adding});
}

void ArcadeWalk::pressAfter(const std::string& name, int wait, SDLKey key) {
  // Shared because the two lambdas outlive this call and must see the same flag: act sets it and
  // done reads it.
  auto pressed = std::make_shared<bool>(false);
  add(
      name, [pressed] { return *pressed; },
      [this, pressed, wait, key] {
        // stepFrames is raised before act is called, so a wait of 30 presses in the step's 30th
        // counted frame.
        if (stepFrames < wait) return;
        tap(key);
        *pressed = true;
      },
      wait + 10);
}

void ArcadeWalk::waitFor(const std::string& name, std::function<bool()> done, int limit) {
  add(name, std::move(done), nullptr, limit);
}

// The body runs inside done, once, and the step then passes whatever the body found; a problem is
// reported through fail.
void ArcadeWalk::check(const std::string& name, std::function<void()> check) {
  add(name, [check] {
    check();
    return true;
  });
  // add has just appended this step, so back() is the one to mark; without a picture, onStep is
  // not called for it.
  steps.back().picture = false;
}

// The two checks have to stay next to each other: each takes one frame, so exactly one frame of
// the game is drawn between the painting and the look.
void ArcadeWalk::everyPixelDrawn(const std::string& name) {
  // Frames that are not drawn leave nothing to look at.
  check(name + ": the screen painted over", [this] {
    if (!drawing) return;
    SDL_Surface* s = globalScreenManager->target;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 0, 255));
  });
  check(name + ": every pixel drawn", [this, name] {
    if (!drawing) return;
    SDL_Surface* s = globalScreenManager->target;
    const unsigned planted = SDL_MapRGB(s->format, 255, 0, 255);
    // The box starts inside out, so the first pixel found sets all four sides. Its corners are
    // inclusive: a single pixel left at (4, 7) is reported as (4, 7) to (4, 7).
    int left = 0, x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; y++) {
      for (int x = 0; x < s->w; x++) {
        if (GetPixel(s, x, y) != planted) continue;
        left++;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
    }
    if (left > 0)
      fail(name + ": " + std::to_string(left) + " pixels not drawn, within (" + std::to_string(x0) + ", " +
           std::to_string(y0) + ") to (" + std::to_string(x1) + ", " + std::to_string(y1) + ")");
  });
}

// There is room for one key at a time. Steps may call this freely from act, since frame does not
// reach act while a key is down.
void ArcadeWalk::tap(SDLKey key) {
  pushKeyEvent(key, true);
  keyDown = key;
  keyFramesLeft = keyHold;
}

Screen* ArcadeWalk::topScreen() { return globalScreenManager->getTopScreen(); }

bool ArcadeWalk::savedRecord(PlayerInfo* out, int* result) {
  // The load goes through the game's global record, so the running game's copy is put aside first
  // and put back whatever the result. `out` is filled even when the load fails; callers must look
  // at the return value before using it.
  const PlayersGameInfo kept = playersGameInfo;
  *result = getPlayersDecrypt();
  *out = playersGameInfo.record;
  playersGameInfo = kept;
  playerInfo = &playersGameInfo.record;
  return *result == SAVE_LOADED;
}

bool ArcadeWalk::savedOptions(int* options) {
  // Starts from the options in force, so an entry that the parser does not set holds the running
  // game's value. The caller's array needs CONFIG_OPTION_COUNT entries.
  for (int i = 0; i < CONFIG_OPTION_COUNT; i++) options[i] = CONFIG_Options[i];
  return parseIniFile(options) == 1;
}

void ArcadeWalk::expectSavedName(const char* where) {
  PlayerInfo saved;
  int result = 0;
  // The name is compared only after a successful load, so a failure names one cause, with the
  // loader's result code.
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
  // The cast gives null when another kind of screen is on top, so the mode is read only from a
  // real menu. stackIs also refuses while a screen effect is running.
  auto* menu = top<MainMenuScreen2>();
  return menu != nullptr && menu->mode == MainMenuScreen2::MODE_IDLE && !menu->leaving &&
         stackIs("Screens/Menu/MainMenuScreen2");
}

