// The base of every screen: menus, match screens, pop-up windows and covering
// transitions. A screen is a heap object owned by the screen manager's stack once it is
// pushed; when the manager takes it off, it calls removed(), in which every concrete
// screen destroys and frees itself (delete this).
//
// The contract every screen keeps (LanguageScreen is the model to copy):
// - process() runs the frame's logic; draw() only draws and never changes the screen's
//   state. Where the drawing step decides something (a fade that reaches its end, a
//   counter that runs out, an animation's last frame that hands over), that decision is
//   a named logic function of the screen called from afterDraw(), or from beforeDraw()
//   when the drawing step changes it before it draws what depends on it. The manager
//   calls beforeDraw(), draw() and afterDraw() in that order in the draw slot of the
//   frame, whether or not the frame is drawn, so a run without pictures gives the same
//   state frame by frame and the logic is tested without drawing.
// - A screen that can leave in more than one way (two keys in one frame, a clear and a
//   loss in one frame) takes the first with beginLeaving(): it returns true once; from
//   then on `leaving` is set and the screen ignores input.
// - Pictures, fonts, animations and sounds a screen loads are held by owning members
//   (OwnedSurface and its relatives in Drawing/Owned.h, OwnedChunk in
//   Sound/SoundEffects.h), so removed() is only `delete this`.
// - A screen that overrides one handler overload writes `using Screen::handler;` so the
//   other stays visible.
#pragma once

#include <SDL/SDL.h>

class ScreenManager;

class Screen {
 public:
  Screen();
  // Virtual so that the delete this in a concrete removed() is always well defined.
  virtual ~Screen();

  virtual void gainFocus();
  virtual void lostFocus();
  virtual void process() = 0;
  virtual void postProcess();
  virtual void start();
  virtual void removed();
  virtual void handler(SDL_Event* event) = 0;
  virtual void handler();
  virtual void draw(SDL_Surface* target) = 0;
  // The logic of the draw step; see the contract above.
  virtual void beforeDraw();
  virtual void afterDraw();
  virtual bool useGlobalBackground();

  // Set by the manager whenever the screen is pushed, inserted or moved in the stack.
  void setScreenManager(ScreenManager* manager, int index);

  // These hand the request to the manager, and do nothing before the screen is pushed.
  void addScreen(Screen* screen);
  // Removes this screen wherever it stands; the object is gone when the call returns.
  void removeScreen();
  // Passes the event to the screen directly below this one.
  void sendRecursiveEvent(SDL_Event* event);
  // Calls the polled handler of the screen directly below this one.
  void sendRecursiveHandleEvent();

  // True the first time only; afterwards `leaving` stays set.
  bool beginLeaving();

  // When true, the manager calls handler() once per frame while this is the top screen.
  bool pollHandler;
  ScreenManager* manager;
  char name[256];
  // Position in the stack, 0 at the bottom; -1 until pushed.
  int index;
  // Set once the screen has started to leave.
  bool leaving;
};
