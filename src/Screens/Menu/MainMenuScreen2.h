// The main menu, the hub of the game: a wheel of seven tabs down the left edge, turned
// with the direction keys and opened with accept. Story, Puzzle and Tutorial start their
// mode at once, Arcade and Extra open a submenu window, Option opens the options and
// Quit the exit screen; cancel on the wheel, or a minute without a key, goes back to the
// title. The menu builds the next screen under its covering transition and removes
// itself; every screen that comes back makes a new menu and sets its entry delay.
//
// The wheel's state is kept in statics, so that a new menu opens on the tab chosen
// last. The drawing follows the frame's step: what the picture moves on (the entry
// delay, the arrows and the emblem, the fades of the descriptions, the submenu window
// and its badges, the highlight's bounce) is moved on by stepPictures() after draw().
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Screen.h"

class MainMenuScreen2 : public Screen {
 public:
  enum Tab { TAB_STORY, TAB_ARCADE, TAB_PUZZLE, TAB_TUTORIAL, TAB_EXTRA, TAB_OPTION, TAB_QUIT, TAB_COUNT };
  enum Mode { MODE_SLIDE_IN, MODE_IDLE, MODE_TURN_PREVIOUS, MODE_TURN_NEXT };
  enum SubmenuMode { SUBMENU_OPEN = 0, SUBMENU_CLOSING = 2 };

  MainMenuScreen2();

  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  void HandleUpKey();
  void HandleDownKey();
  void HandleOkKey();
  void HandleCancelKey();
  void WaitTimeExpired();
  void ShowSubmenu(int unused);
  void HideSubmenu();

  // What the drawing step moves on; see the top of this file.
  void stepPictures();

  // A submenu window stands and is fully opaque: only then do its keys act.
  bool submenuTakesKeys() const;

  // Frames of background before the wheel slides in; -1 none. Set by the creator.
  int entryDelay;

  OwnedSurface logo;
  OwnedAnimation animArrowLeft;
  OwnedAnimation animTurnLeft;
  OwnedAnimation animArrowRight;
  OwnedAnimation animTurnRight;
  OwnedSurface backgroundTile;
  OwnedSurface slideBar;
  OwnedSurface tabImages[TAB_COUNT];
  OwnedSurface tabTexts[TAB_COUNT];
  OwnedAEX emblem;

  bool goTab;
  bool goSubmenu;
  bool goTitle;
  bool goOptions;
  int submenuArcade;
  int submenuRow;
  int secondChoiceOpen;
  int secondChoice;

  OwnedSurface arcadeWindow;
  OwnedSurface extraWindow;
  OwnedSurface arcadeRows;
  OwnedSurface extraRows;
  OwnedSurface badge1PTop;
  OwnedSurface badge2PTop;
  OwnedSurface badge2PBottom;
  OwnedSurface badgeCPUBottom;

  // The per-surface alphas of the fading pictures, kept here so that the fades run the
  // same whether or not a frame is drawn (and with pictures missing): the submenu
  // window shown, the four badges together, and each tab's description.
  int windowAlpha;
  int badgeAlpha;
  int textAlpha[TAB_COUNT];

  // The wheel, kept from one menu to the next.
  static int selected;
  static int mode;
  static int step;
  static int wait_time;
  static int menuTextPos;
  static int backX, backY;
  static bool submenu_visible;
  static int submenu_mode;
  // By tab: the x of the left and of the right wheel arrow.
  static int menuArrowPositions[TAB_COUNT][2];

  static int built;  // menus built in this run

 private:
  SDL_Surface* tab(int place);
  void endTurn();
  bool directionActs(int first, int second);
  bool submenuDirection(bool up);
  void launchTab();
  void launchSubmenuRow();

  void drawBackground(SDL_Surface* target, bool limited);
  void drawSlideIn(SDL_Surface* target);
  void drawWheel(SDL_Surface* target);
  void drawTurningArrows(SDL_Surface* target);
  void drawDescriptions(SDL_Surface* target);
  void drawSubmenu(SDL_Surface* target);
  void drawBadges(SDL_Surface* target, int badgeStep);
  void fillTextStrip(SDL_Surface* target);
};

// The wheel on Story, where it opens at program start.
void resetMainMenuState();
