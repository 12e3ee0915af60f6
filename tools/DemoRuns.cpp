#include "DemoRuns.h"

#include <SDL/SDL.h>

#include <cstring>

#include "Engine/Replay.h"
#include "Engine/ScoreSystem.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Logo/IntroScreen.h"
#include "Screens/Menu/TitleScreen.h"
#include "Screens/Screen.h"
#include "Screens/ScreenManager.h"

namespace {

bool onStack(ScreenManager* m, const Screen* s) {
  for (int i = 0; i < m->stack->size(); i++)
    if (m->getScreen(i) == s) return true;
  return false;
}

GameScreen* arenaOnStack(ScreenManager* m) {
  for (int i = 0; i < m->stack->size(); i++)
    if (auto* arena = dynamic_cast<GameScreen*>(m->getScreen(i))) return arena;
  return nullptr;
}

bool arenaRuns(const GameScreen* arena) { return arena != nullptr && !arena->paused && !arena->suspended; }

// The board as the frame left it.
void takeBoard(const GameScreen* arena, int b, bool ran, DemoBoardFrame* out) {
  const PuzzleBoard& board = arena->board[b];
  out->arenaFrame = arena->frame;
  out->ran = ran;
  std::memcpy(out->kind, board.kind, sizeof out->kind);
  std::memcpy(out->state, board.state, sizeof out->state);
  out->replaying = arena->replaying[b] != 0;
  out->columnsLeft = arena->recording[b] != 0 || libUserColumn[b] != nullptr;
}

// Sits directly under the intro and reads the boards' matches of the frame between the
// arena's work and its post-processing, which clears them. The special clears are seen
// by the flash each one starts, which lasts beyond the frame.
class MatchWatch : public Screen {
 public:
  GameScreen* arena = nullptr;  // set before every frame; NULL without a battle
  bool ran = false;
  DemoBoardFrame seen[2] = {};

  void process() override {
    ran = arenaRuns(arena);
    for (int b = 0; b < 2; b++) {
      DemoBoardFrame& f = seen[b];
      const PuzzleBoard* board = ran ? &arena->board[b] : nullptr;
      const bool wind = board != nullptr && (board->specialFlags & SPECIAL_WIND_CLEAR) != 0;
      const bool all = board != nullptr && board->allClearAnim != 0;
      f.windClear = wind && !windShown[b];
      f.voidAllClear = all && !allShown[b];
      if (board != nullptr) {
        windShown[b] = wind;
        allShown[b] = all;
      }
      f.fullCombo = board != nullptr ? fullCombo(board) : 0;
      f.kindsBurst = board != nullptr ? board->kindsBurst : 0;
    }
  }
  void handler(SDL_Event*) override {}
  void draw(SDL_Surface*) override {}
  void removed() override { delete this; }

 private:
  bool windShown[2] = {false, false}, allShown[2] = {false, false};
};

}  // namespace

bool sameBlocks(const DemoBoardFrame& a, const DemoBoardFrame& b) {
  return std::memcmp(a.kind, b.kind, sizeof a.kind) == 0 && std::memcmp(a.state, b.state, sizeof a.state) == 0;
}

std::vector<DemoBoardFrame> runTitleReplay(ScreenManager* m, int index, const DemoHooks& hooks, int maxFrames) {
  std::vector<DemoBoardFrame> frames;
  int entry = -1;
  for (int e = 0; e < TitleScreen::DEMO_ENTRIES; e++) {
    if (TitleScreen::DEMO_CYCLE[e].kind == TitleScreen::DEMO_REPLAY && TitleScreen::DEMO_CYCLE[e].index == index)
      entry = e;
  }
  if (entry < 0) return frames;
  Title_currentDemoPlay = entry;
  auto* title = new TitleScreen(20, 180);
  m->addScreen(title);
  GameScreen* arena = nullptr;
  for (int n = 0; n < maxFrames && arena == nullptr; n++) {
    if (onStack(m, title) && title->titleFrame == 105) {
      // "a" leads to the demonstration the cycle stands at.
      SDL_Event e = {};
      e.type = SDL_KEYDOWN;
      e.key.type = SDL_KEYDOWN;
      e.key.state = SDL_PRESSED;
      e.key.keysym.sym = SDLK_a;
      SDL_PushEvent(&e);
      e.type = e.key.type = SDL_KEYUP;
      e.key.state = SDL_RELEASED;
      SDL_PushEvent(&e);
    }
    m->process();
    if (!onStack(m, title)) arena = arenaOnStack(m);
  }
  if (arena == nullptr) return frames;
  if (hooks.started) hooks.started(arena, 0);
  while (int(frames.size()) < maxFrames) {
    if (hooks.beforeFrame && !hooks.beforeFrame(arena)) break;
    const bool ran = arenaRuns(arena);
    m->process();
    // The demonstration has handed back to the title.
    if (arenaOnStack(m) != arena) break;
    DemoBoardFrame f = {};
    takeBoard(arena, 0, ran, &f);
    frames.push_back(f);
  }
  return frames;
}

std::vector<IntroDemoFrame> runIntroBattles(ScreenManager* m, const DemoHooks& hooks, int maxFrames) {
  std::vector<IntroDemoFrame> frames;
  auto* intro = new IntroScreen();
  m->addScreen(intro);
  MatchWatch* watch = nullptr;
  int partsStarted = 0, partsEnded = 0;
  for (int n = 0; n < maxFrames; n++) {
    GameScreen* arena = intro->arena;
    if (arena != nullptr && watch == nullptr) {
      watch = new MatchWatch();
      m->addScreenBelow(watch);
    }
    if (watch != nullptr) watch->arena = arena;
    if (partsStarted > 0 && arena != nullptr && hooks.beforeFrame && !hooks.beforeFrame(arena)) break;
    const int scene = intro->state.scene, sceneFrame = intro->state.sceneFrame;
    m->process();
    if (!onStack(m, intro)) break;
    const IntroScreen::Frame& s = intro->state;
    // The first battle is over once the cast comes in, the second once it is held.
    const bool over = partsEnded == 0 ? s.scene >= 8 : s.scene > 10 || (s.scene == 10 && intro->arena->suspended);
    if (partsEnded < partsStarted && over) {
      if (hooks.ended) hooks.ended(intro->arena, partsEnded);
      partsEnded++;
    }
    // Each part's replays were loaded in this frame's step; the arena runs them next.
    const int partScene = partsStarted == 0 ? 3 : 10;
    if (partsStarted < 2 && s.scene == partScene && s.sceneFrame == 1) {
      if (hooks.started) hooks.started(intro->arena, partsStarted);
      partsStarted++;
    }
    if (watch == nullptr || !watch->ran || intro->arena == nullptr) continue;
    // The scene in which the arena ran this frame.
    IntroDemoFrame f = {};
    f.scene = scene;
    f.sceneFrame = sceneFrame;
    for (int b = 0; b < 2; b++) {
      f.board[b] = watch->seen[b];
      takeBoard(intro->arena, b, true, &f.board[b]);
    }
    frames.push_back(f);
  }
  if (watch != nullptr && onStack(m, watch)) m->removeScreen(watch);
  return frames;
}
