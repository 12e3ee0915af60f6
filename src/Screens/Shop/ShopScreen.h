// The shop the story map opens when the heroine walks into it. It lists the items of one
// catalogue at a time, five rows at a time, with the selected item's price and the
// wallet; the collect tab, and once any museum item is on offer the museum tab. "s"
// slides in a window with the item's long description, its price and a Yes/No choice,
// and buying takes the points and sets the item's ownership bit. "a" leaves under a
// covering transition back to the map, which then recounts its extras; the record is
// saved when the shop goes.
//
// States: 1 list, 2 page-up mark, 3 page-down mark, 4 tab slide to the left key, 5 tab
// slide to the right key, 6 window opening, 7 window open, 8 window closing. What the
// frame's drawing moves on runs in stepState() after draw().
#pragma once

#include <SDL.h>

#include "Drawing/ExtrasKit.h"
#include "Drawing/Owned.h"
#include "Extras/ExtrasList.h"
#include "Extras/ShopCounter.h"
#include "Screens/Screen.h"

class StoryModeScreen;

enum {
  SHOP_LIST = 1,
  SHOP_PAGE_UP = 2,
  SHOP_PAGE_DOWN = 3,
  SHOP_TAB_LEFT = 4,
  SHOP_TAB_RIGHT = 5,
  SHOP_WINDOW_OPENING = 6,
  SHOP_WINDOW_OPEN = 7,
  SHOP_WINDOW_CLOSING = 8,
};

class ShopScreen : public Screen {
 public:
  // The map that opened the shop, or NULL.
  explicit ShopScreen(StoryModeScreen* parent);
  ~ShopScreen() override;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void beforeDraw() override;
  void afterDraw() override;

  // One row up or down the list on show.
  void GoToPreviousEntry();
  void GoToNextEntry();

  StoryModeScreen* parent;  // not owned
  int state;
  int step;
  ShopThanks thanks;
  bool thanksEnded;  // the thank-you faded out in this frame
  ListMarks marks;
  ExtrasList list;
  int tab, previousTab;
  int choice;  // 0 Yes, 1 No; kept from one window to the next
  LogoCycle logo;
  bool covered;
  // The tags over the tabs, each shown while its tab is the other one.
  int itemsTagAlpha, museumTagAlpha;

  OwnedSurface shopBack;
  OwnedSurface MakingOfSlideArrowUp, MakingOfSlideArrowDown, MakingOfSlideArrowL, MakingOfSlideArrowR;
  OwnedSurface imgScrollbar, imgIWLogo, imgQXLogo, imgScrollTip;
  OwnedSurface imgExplain, imgExplainBuffer;
  OwnedSurface imgTabs[2];
  OwnedSurface imgSoldout, imgBuyThankyou, imgItemsTag, imgMuseumTag;
  OwnedAnimation animArrowLeft, animArrowRight;
  OwnedAEX shopkeeper;
  OwnedFont blackFont, disabledFont, pointsFont;
  SDL_Rect tabClip;

  // What the frame's drawing moves on (see the top of this file).
  void stepState();

 private:
  void loadIcons();
  void freeIcons();
  void switchTab(int slideState);
  void pageKey(bool down);
  void backKey();
  void acceptKey();
  // Draws the selected item into the window buffer.
  void prepareWindow();
  // Where the window stands in the opening and closing states.
  int windowX() const;

  void drawEntries(SDL_Surface* target);
  void drawSelectedEntry(SDL_Surface* target);
  void drawCursor(SDL_Surface* target);
  void drawScrollbar(SDL_Surface* target);
  void drawTabs(SDL_Surface* target);
  void drawStateAnimation(SDL_Surface* target);
  void drawWindow(SDL_Surface* target);
};
