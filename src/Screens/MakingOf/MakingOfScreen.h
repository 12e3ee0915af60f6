// The making-of gallery: every entry up to the list's length, open or not, eight rows at
// a time with its number, title and new or seen mark; under the list the selected
// entry's condition, or "???" while its section's slide pack is not owned. "s" on an
// open entry fades the list out and shows its slide; "q" and "w" then step to the
// nearest other open slide with wrap-around, "a" closes it, and "a" at the list leaves:
// to a new main menu, or back to the map that set itself as `parent`. Entry states reach
// the record when the screen goes.
//
// States: 0 list fading in, 1 list, 2 page-up mark, 3 page-down mark, 4 list fading out
// (then the slide loads), 5 slide fading in, 6 slide shown, 7 slide changing, 8 slide
// fading out. What the frame's drawing moves on runs in stepState() after draw().
#pragma once

#include <SDL.h>

#include "Drawing/ExtrasKit.h"
#include "Drawing/Owned.h"
#include "Drawing/StillPicture.h"
#include "Extras/ExtrasList.h"
#include "Screens/Screen.h"
#include "Screens/SlideView.h"

class StoryModeScreen;

enum {
  MAKING_OF_LIST_FADING_IN = 0,
  MAKING_OF_LIST = 1,
  MAKING_OF_PAGE_UP = 2,
  MAKING_OF_PAGE_DOWN = 3,
  MAKING_OF_LIST_FADING_OUT = 4,
  MAKING_OF_SLIDE_FADING_IN = 5,
  MAKING_OF_SLIDE_SHOWN = 6,
  MAKING_OF_SLIDE_CHANGING = 7,
  MAKING_OF_SLIDE_FADING_OUT = 8,
};

class MakingOfScreen : public Screen {
 public:
  MakingOfScreen();
  ~MakingOfScreen() override;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // One row up or down the list.
  void GoToPreviousEntry(bool unused);
  void GoToNextEntry(bool unused);

  StoryModeScreen* parent;  // the map that opened the gallery, or NULL; not owned
  int state;
  int step;
  ListMarks marks;
  ExtrasList list;
  LogoCycle logo;
  bool covered;
  bool exiting;

  OwnedSurface menuBack2, MakingOfMenu, MakingOfMenuShadow;
  StillPicture restingFrame;  // menuBack2, MakingOfMenu and its shadow at rest
  OwnedSurface MakingOfMenuCleared, MakingOfMenuNew, MakingOfMenuUnlocked, MakingOfMenuToUnlock;
  OwnedSurface MakingOfSlideArrowUp, MakingOfSlideArrowDown, MakingOfSlideArrowL, MakingOfSlideArrowR;
  OwnedSurface imgScrollbar, imgIWLogo, imgQXLogo, imgScrollTip;
  OwnedSurface entriesBuffer;
  OwnedFont blackFont, disabledFont;
  SlideView slides;

  // What the frame's drawing moves on (see the top of this file).
  void stepState();

 private:
  void drawEntries();
  void loadSlide();
  // The entry on show, when new, becomes seen.
  void markSeen();
  // The list's frame, rows and labels at `alpha`, the shadow at `shadow`.
  void setMenuAlpha(int alpha, int shadow);

  // The background, the list's frame and its shadow at the alphas setMenuAlpha gave them.
  void drawFrame(SDL_Surface* target);
  void drawMenu(SDL_Surface* target, bool decorations);
  void drawSelectedEntry(SDL_Surface* target);
  void drawSlideView(SDL_Surface* target);
};
