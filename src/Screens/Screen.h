// The base of every screen: menus, match screens, pop-up windows and covering
// transitions. A screen is a heap object owned by the screen manager's stack once it is
// pushed; when the manager takes it off, it calls removed(), in which every concrete
// screen destroys and frees itself (delete this).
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

  // When true, the manager calls handler() once per frame while this is the top screen.
  bool pollHandler;
  ScreenManager* manager;
  char name[256];
  // Position in the stack, 0 at the bottom; -1 until pushed.
  int index;
};
