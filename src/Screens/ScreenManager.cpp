#include "Screens/ScreenManager.h"

#include <cstdio>
#include <initializer_list>

#include "Data/ExtractLib.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/SaveNoticePlate.h"
#include "Screens/Screen.h"
#include "Screens/ScreenDebug.h"
#include "Screens/ScreenEffect.h"
#include "Screens/ScreenZoom.h"
#include "Sound/MusicManager.h"

ScreenManager* globalScreenManager = nullptr;
int PuzzleMouseEnabled = 1;
SDL_Surface* buffer1 = nullptr;
SDL_Surface* buffer2 = nullptr;
SDL_Surface* temp_screen = nullptr;
SDL_Surface* mouseCursor = nullptr;

namespace {

constexpr int kStackCapacity = 10;
constexpr int kSavingFrames = 20;
constexpr int kIconX = 274;
constexpr int kIconY = 204;

SDL_Surface* loadKeyedImage(unsigned index) {
  SDL_Surface* image = LoadImageLib(&QuillonEPLib, index);
  if (image != nullptr) setTransparentColor(image, true, -1, 0, -1);
  return image;
}

int scaleOption() {
  const int s = CONFIG_Options[CONFIG_SCALE] + 1;
  return s >= 1 && s <= 4 ? s : 1;
}

}  // namespace

ScreenManager::ScreenManager(SDL_Surface* video)
    : stack(nullptr),
      mouseAllowed(0),
      target(video),
      globalBackground(nullptr),
      effect(nullptr),
      running(1),
      paused(false),
      pauseAfterFrame(false),
      statsFont(nullptr),
      frameCount(0),
      loadingCount(0),
      savingCount(0),
      iconX(kIconX),
      iconY(kIconY),
      loadingImage(nullptr),
      savingImage(nullptr),
      saveNotice(nullptr),
      drawing(true),
      scale(scaleOption()),
      debugOverlay(nullptr) {
  stack = new FixedSizeStack(kStackCapacity);
  initKeys();
  debugOverlay = new ScreenDebug(10, 100, false);
  DEBUGS = debugOverlay;
  statsFont = CreateStatsFont();
  loadingImage = loadKeyedImage(PLIB_sprites_common_loading_picture_png);
  savingImage = loadKeyedImage(PLIB_sprites_common_saving_icon_png);
  saveNotice = new SaveNoticePlate();
  if (scale > 1) {
    buffer1 = CreateBuffer(320, 240);
    buffer2 = CreateBuffer(320 * scale, 240 * scale);
    temp_screen = video;
    target = buffer1;
  }
  mouseCursor = loadKeyedImage(PLIB_sprites_common_mouse_cursor_png);
}

ScreenManager::~ScreenManager() {
  delete effect;
  delete stack;
  if (DEBUGS == debugOverlay) DEBUGS = nullptr;
  delete debugOverlay;
  FreeFont(statsFont);
  delete saveNotice;
  for (SDL_Surface** s : {&loadingImage, &savingImage, &mouseCursor, &buffer1, &buffer2}) {
    fun_DSDL_FreeSurface(*s, __FILE__, __LINE__, "manager picture");
    *s = nullptr;
  }
  temp_screen = nullptr;
  if (globalScreenManager == this) globalScreenManager = nullptr;
}

void ScreenManager::reindex() {
  for (int i = 0; i < stack->size(); i++) static_cast<Screen*>(stack->get(i))->setScreenManager(this, i);
}

bool ScreenManager::holds(Screen* s) {
  for (int i = 0; i < stack->size(); i++)
    if (stack->get(i) == s) return true;
  return false;
}

void ScreenManager::addScreen(Screen* s) {
  if (s == nullptr) return;
  if (stack->isFull()) {
    stack->push(s);  // refused, with the stack's diagnostic; the screens keep the focus
    return;
  }
  if (Screen* top = getTopScreen()) top->lostFocus();
  // Taken after lostFocus(), which may itself change the stack.
  const int n = stack->size();
  stack->push(s);
  s->setScreenManager(this, n);
  s->start();
  s->gainFocus();
}

void ScreenManager::addScreenBelow(Screen* s) {
  if (s == nullptr) return;
  const int n = stack->size();
  if (stack->isFull()) {
    stack->pushBelow(s);  // refused, with the stack's diagnostic
    return;
  }
  if (n == 0) {
    // Nothing to insert under: the screen becomes the only one.
    stack->push(s);
    s->setScreenManager(this, 0);
    s->start();
    return;
  }
  getTopScreen()->setScreenManager(this, n);
  stack->pushBelow(s);
  s->setScreenManager(this, n - 1);
  s->start();
}

// Taking a screen off the top or from under it ends a running effect, which holds
// pointers to the top screens.
void ScreenManager::endTakenScreen(Screen* s) {
  delete effect;
  effect = nullptr;
  if (s != nullptr) s->removed();
  reindex();
}

void ScreenManager::removeTopScreen() {
  endTakenScreen(static_cast<Screen*>(stack->pop()));
  if (Screen* top = getTopScreen()) top->gainFocus();
}

void ScreenManager::removeTopScreenBelow() { endTakenScreen(static_cast<Screen*>(stack->popBelow())); }

void ScreenManager::removeScreen(int i) {
  const int n = stack->size();
  if (i < 0 || i >= n) return;
  if (i == n - 1) {
    removeTopScreen();
    return;
  }
  Screen* s = static_cast<Screen*>(stack->remove(i));
  reindex();
  if (s != nullptr) s->removed();
}

void ScreenManager::removeScreen(Screen* s) {
  for (int i = 0; i < stack->size(); i++) {
    if (stack->get(i) == s) {
      removeScreen(i);
      return;
    }
  }
}

Screen* ScreenManager::getTopScreen() {
  const int n = stack->size();
  return n > 0 ? static_cast<Screen*>(stack->get(n - 1)) : nullptr;
}

Screen* ScreenManager::getTopScreenBelow() {
  const int n = stack->size();
  return n > 1 ? static_cast<Screen*>(stack->get(n - 2)) : nullptr;
}

Screen* ScreenManager::getScreen(int i) {
  return i >= 0 && i < stack->size() ? static_cast<Screen*>(stack->get(i)) : nullptr;
}

void ScreenManager::sendEvent(SDL_Event* e, int i) {
  if (Screen* s = getScreen(i)) s->handler(e);
}

void ScreenManager::sendHandleEvent(int i) {
  if (Screen* s = getScreen(i)) s->handler();
}

void ScreenManager::setEffect(ScreenEffect* e) {
  if (e == nullptr) return;
  const int n = e->numberOfScreensRequiered();
  if (n > stack->size()) {
    delete e;  // refused: it would never run, and the manager owns it
    return;
  }
  if (effect != nullptr && effect != e) delete effect;
  effect = e;
  if (n > 0) {
    Screen** screens = new Screen*[n];
    const int first = stack->size() - n;
    for (int i = 0; i < n; i++) screens[i] = static_cast<Screen*>(stack->get(first + i));
    e->setScreens(screens);
  }
}

void ScreenManager::quit() { running = 0; }

SDL_Surface* ScreenManager::getGlobalBackground() { return globalBackground; }

int ScreenManager::process() {
  // A song that ended on the audio thread is replaced here, on the main thread.
  MusicManagerUpdate();
  if (playerInfo != nullptr) playerInfo->TotalHours++;
  Screen* top = getTopScreen();
  const bool poll = top != nullptr && top->pollHandler;
  // Screens pushed from this frame's handlers first run next frame.
  const int screensAtStart = stack->size();
  ProcessKeys();

  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    HandleKey(&event);
    if (event.type == SDL_QUIT) return 0;
    if (event.type == SDL_KEYDOWN) {
      if (event.key.keysym.sym == SDLK_c && (event.key.keysym.mod & (KMOD_LCTRL | KMOD_RCTRL))) return 0;
      if (event.key.keysym.sym == SDLK_F2 && mouseAllowed) PuzzleMouseEnabled = !PuzzleMouseEnabled;
    }
    if (effect == nullptr) {
      if (Screen* s = getTopScreen()) s->handler(&event);
    }
  }
  if (poll && effect == nullptr) {
    if (Screen* s = getTopScreen()) s->handler();
  }

  if (paused) return running;
  if (pauseAfterFrame) paused = true;

  if (effect != nullptr) {
    runEffectFrame();
  } else {
    runScreens(screensAtStart);
    drawOverlays();
    postProcessScreens();
  }

  debugOverlay->process();
  if (drawing) debugOverlay->draw(target);
  frameCount++;
  if (drawing) showFrame();
  return running;
}

void ScreenManager::runEffectFrame() {
  ScreenEffect* e = effect;
  const int n = e->numberOfScreensRequiered();
  const int size = stack->size();
  for (int i = 0; i < size - n; i++) drawScreen(static_cast<Screen*>(stack->get(i)));
  e->process();
  if (drawing) e->draw(target);
  e->afterDraw();
  if (!e->finished()) return;

  // Detached first, so that removing the screens cannot delete it under our feet.
  effect = nullptr;
  const int k = e->removeOtherScreensWhenFinished();
  if (k > 0) {
    const int below = stack->size() - n - k;
    for (int j = 0; j < k; j++) removeScreen(below);
  }
  const int m = e->removeScreensWhenFinished();
  delete e;
  for (int j = 0; j < m; j++) removeTopScreen();
}

void ScreenManager::runScreens(int count) {
  // By position: a screen pushed during the walk first runs next frame, and one that
  // moves down into a position already run waits for the next frame too.
  for (int i = 0; i < count && i < stack->size(); i++) {
    Screen* s = static_cast<Screen*>(stack->get(i));
    s->process();
    // A screen that removed itself in process() is gone: it must not be drawn.
    if (holds(s)) drawScreen(s);
  }
}

void ScreenManager::drawScreen(Screen* s) {
  s->beforeDraw();
  if (drawing) s->draw(target);
  s->afterDraw();
}

void ScreenManager::drawOverlays() {
  // The saving icon and the mouse's pointer pass over every screen by design.
  const WatchedOverlay passing;
  if (savingCount > 0) {
    savingCount--;
    if (drawing) DrawImage(target, savingImage, iconX, iconY);
  }
  saveNotice->take();
  saveNotice->frame(target, drawing);
  if (drawing && PuzzleMouseEnabled && mouseAllowed) {
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    DrawImage(target, mouseCursor, x / scale, y / scale);
  }
}

void ScreenManager::postProcessScreens() {
  // By position, top first; removals during the walk shift what the walk visits.
  int i = stack->size() - 1;
  while (i >= 0) {
    if (i >= stack->size()) {
      i = stack->size() - 1;
    } else {
      static_cast<Screen*>(stack->get(i))->postProcess();
    }
    i--;
  }
}

void ScreenManager::showFrame() {
  if (scale < 2 || scale > 4) {
    SDL_Flip(target);
    return;
  }
  // Straight into the window's surface; only a window of another pixel format goes
  // through the window-sized buffer and a converting blit.
  if (!zoomFrame(buffer1, temp_screen, scale)) {
    zoomFrame(buffer1, buffer2, scale);
    SDL_BlitSurface(buffer2, nullptr, temp_screen, nullptr);
  }
  SDL_Flip(temp_screen);
}

void ScreenManager::ShowSaving() { ShowSaving(kSavingFrames, kIconX, kIconY); }
void ScreenManager::ShowSaving(int frames) { ShowSaving(frames, kIconX, kIconY); }

// Every caller gets the same 20 frames, whatever count it passes.
void ScreenManager::ShowSaving(int, int x, int y) {
  savingCount = kSavingFrames;
  iconX = x;
  iconY = y;
}

void ScreenManager::HideSaving() { savingCount = 0; }

void ScreenManager::DrawSaving() { DrawSaving(kIconX, kIconY); }

void ScreenManager::DrawSaving(int x, int y) {
  DrawImage(target, savingImage, x, y);
  SDL_Flip(target);
}

void ScreenManager::ShowLoading() { ShowLoading(10000, kIconX, kIconY); }
void ScreenManager::ShowLoading(int frames) { ShowLoading(frames, kIconX, kIconY); }

void ScreenManager::ShowLoading(int frames, int x, int y) {
  loadingCount = frames;
  iconX = x;
  iconY = y;
}

void ScreenManager::HideLoading() { loadingCount = 0; }

// The loading picture is never shown: long loads just hold the last frame.
void ScreenManager::DrawLoading() { DrawLoading(kIconX, kIconY); }
void ScreenManager::DrawLoading(int, int) {}

void resetScreenManagerState() {
  globalScreenManager = nullptr;
  for (SDL_Surface** s : {&buffer1, &buffer2, &mouseCursor}) {
    fun_DSDL_FreeSurface(*s, __FILE__, __LINE__, "reset");
    *s = nullptr;
  }
  temp_screen = nullptr;
  PuzzleMouseEnabled = 1;
}
