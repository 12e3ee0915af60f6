// The museum: the open entries of three collections (biographies, history, gallery) in
// tabs, eight rows at a time over the collection's two-line description. "s" fades the
// list out and shows the entry's slide with its number and title; "q" and "w" then step
// through the tab's slides with wrap-around, "a" closes the slide, and "a" at the list
// leaves: to a new main menu, or back to the map that opened it. Entry states reach the
// record when the screen goes.
//
// States: 0 list, 1 page-up mark, 2 page-down mark, 3 tab slide to the left key, 4 tab
// slide to the right key, 5 list fading in, 6 list fading out (then the slide loads),
// 7 slide fading in, 8 slide shown, 9 slide changing, 10 slide fading out. What the
// frame's drawing moves on runs in stepState() after draw(), but for the list's fade-in,
// which moves on before it is drawn.
#pragma once

#include <SDL.h>

#include "Drawing/ExtrasKit.h"
#include "Drawing/Owned.h"
#include "Drawing/StillPicture.h"
#include "Extras/ExtrasList.h"
#include "Extras/MuseumEntries.h"
#include "Screens/Screen.h"
#include "Screens/SlideView.h"

class StoryModeScreen;

enum {
  MUSEUM_LIST = 0,
  MUSEUM_PAGE_UP = 1,
  MUSEUM_PAGE_DOWN = 2,
  MUSEUM_TAB_LEFT = 3,
  MUSEUM_TAB_RIGHT = 4,
  MUSEUM_LIST_FADING_IN = 5,
  MUSEUM_LIST_FADING_OUT = 6,
  MUSEUM_SLIDE_FADING_IN = 7,
  MUSEUM_SLIDE_SHOWN = 8,
  MUSEUM_SLIDE_CHANGING = 9,
  MUSEUM_SLIDE_FADING_OUT = 10,
};

enum { MUSEUM_TAB_BIOGRAPHY = 0, MUSEUM_TAB_HISTORY = 1, MUSEUM_TAB_GALLERY = 2 };

class MuseumScreen : public Screen {
 public:
  // The map that opened the museum, or NULL for the main menu.
  explicit MuseumScreen(StoryModeScreen* parent);
  ~MuseumScreen() override;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void beforeDraw() override;
  void afterDraw() override;

  // One row up or down the tab's list.
  void GoToPreviousEntry(bool unused);
  void GoToNextEntry(bool unused);

  StoryModeScreen* parent;  // not owned
  int state;
  int step;
  ListMarks marks;
  ExtrasList list;
  int tab, previousTab;
  int frames;  // process() calls, for the song that starts late
  bool covered;

  OwnedSurface menuBack2, museumBack, museumBackShadow;
  StillPicture restingFrame;  // menuBack2, museumBack and its shadow at rest
  OwnedSurface MakingOfMenuNew;
  OwnedSurface MakingOfSlideArrowUp, MakingOfSlideArrowDown, MakingOfSlideArrowL, MakingOfSlideArrowR;
  OwnedSurface imgScrollbar;
  OwnedSurface imgTabs[3];
  OwnedSurface menuDescriptionBuffer[3];
  OwnedSurface listBuffer[3];
  OwnedAnimation animArrowLeft, animArrowRight;
  OwnedFont blackFont;
  SDL_Rect tabClip;
  SlideView slides;

  // What the frame's drawing moves on (see the top of this file).
  void stepState();

 private:
  void showTab(int t);
  void buildDescription(int t);
  void buildList(int t);
  void switchTab(bool right);
  void loadSlide();
  // The entry on show loses its new mark, in the state and in the list at once.
  void markSeen();
  MuseumItem& shownItem() const;

  // The background, the list's frame at `frameAlpha` and its shadow at `shadowAlpha`.
  void drawFrame(SDL_Surface* target, int frameAlpha, int shadowAlpha);
  void drawMenu(SDL_Surface* target);
  void drawSlideView(SDL_Surface* target);
};
