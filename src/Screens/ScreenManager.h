// The screen manager runs the game: one call of process() is one frame of input, the
// screens' work and drawing, the overlays and the enlargement to the window.
#pragma once

#include <SDL.h>

class Screen;
class ScreenDebug;
class ScreenEffect;
class FixedSizeStack;
class SaveNoticePlate;
struct Font;

class ScreenManager {
 public:
  explicit ScreenManager(SDL_Surface* video);
  // The game keeps its manager to the end; a run that deletes one (tests, tools) gets
  // back everything the manager made. Its screens are removed before.
  ~ScreenManager();

  // Stack operations; screens call them from process(), draw(), postProcess() and
  // their handlers. The stack owns the screens it holds.
  void addScreen(Screen* s);
  void addScreenBelow(Screen* s);
  void removeTopScreen();
  void removeTopScreenBelow();
  void removeScreen(int i);
  // Removes the screen wherever it stands now; nothing when the stack does not hold it.
  void removeScreen(Screen* s);
  Screen* getTopScreen();
  Screen* getTopScreenBelow();
  Screen* getScreen(int i);
  void sendEvent(SDL_Event* e, int i);
  void sendHandleEvent(int i);

  // The manager owns the effect from here on.
  void setEffect(ScreenEffect* e);

  void quit();
  // One frame; 0 once the game is to end.
  int process();
  SDL_Surface* getGlobalBackground();

  void ShowSaving();
  void ShowSaving(int frames);
  void ShowSaving(int frames, int x, int y);
  void HideSaving();
  void DrawSaving();
  void DrawSaving(int x, int y);
  void ShowLoading();
  void ShowLoading(int frames);
  void ShowLoading(int frames, int x, int y);
  void HideLoading();
  void DrawLoading();
  void DrawLoading(int x, int y);

  FixedSizeStack* stack;
  int mouseAllowed;
  SDL_Surface* target;
  SDL_Surface* globalBackground;
  ScreenEffect* effect;
  int running;
  bool paused;
  bool pauseAfterFrame;
  Font* statsFont;
  int frameCount;
  int loadingCount;
  int savingCount;
  int iconX, iconY;
  SDL_Surface* loadingImage;
  SDL_Surface* savingImage;
  // What the player is told of a failed save, or of a run that saves nothing.
  SaveNoticePlate* saveNotice;
  // False only in tests and headless runs: frames run every screen's logic, beforeDraw()
  // and afterDraw() included, but nothing is drawn, overlaid, enlarged or shown.
  bool drawing;
  // The scale the window was opened with (1 to 4), taken once: the enlargement
  // buffers are made for it.
  int scale;

 private:
  // The overlay this manager made and runs, published as DEBUGS.
  ScreenDebug* debugOverlay;

  void reindex();
  void endTakenScreen(Screen* s);
  bool holds(Screen* s);
  void runEffectFrame();
  void runScreens(int count);
  void drawScreen(Screen* s);
  void drawOverlays();
  void postProcessScreens();
  void showFrame();
};

extern ScreenManager* globalScreenManager;

// Mouse play in the match screens, toggled with F2 while a match screen allows it.
extern int PuzzleMouseEnabled;

// The enlargement buffers (scales 2 to 4 only) and the game's own mouse pointer.
extern SDL_Surface* buffer1;
extern SDL_Surface* buffer2;
extern SDL_Surface* temp_screen;
extern SDL_Surface* mouseCursor;

// The published manager forgotten (its screens are the owner's), the zoom buffers and
// the cursor freed.
void resetScreenManagerState();
