// The statistics screen: the player's name, the running play clock, a portrait (the map
// miniature marked with the conquered elements, or the custom sprite) and a top bar of
// purse, slides, extras, story, items, puzzles and medal; below them a window with the
// general summary (page -1) and five pages of play statistics filtered by skill and
// level. The top bar, the map and the general summary are drawn once when the screen
// is built; a statistics page is drawn into its buffer whenever the page or a filter
// changes. "a" leaves for a new main menu; nothing is saved.
#pragma once

#include <SDL.h>

#include "Drawing/Owned.h"
#include "Drawing/StillPicture.h"
#include "Screens/Screen.h"

class StatsScreen : public Screen {
 public:
  StatsScreen();

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler() override;
  void handler(SDL_Event* event) override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Draws the current page into pageBuffer over the clean board (only the board on page -1).
  void drawBuffer();

  OwnedFont statsFont, titleFont, statsBlackFont;
  OwnedAnimation miniArrows;
  OwnedSurface skillFlip, levelFlip;
  OwnedSurface leftTab, rightTab;
  int skill, oldSkill, level, oldLevel;
  bool levelFlipping, skillFlipping;
  int flipCounter;
  int page;
  OwnedSurface background;
  OwnedSurface board, pageBuffer;
  OwnedSurface placement, shadow;
  StillPicture restingFrame;  // the background, the placement and its shadow
  OwnedSurface topBar;
  OwnedFont stageFont, numbersFont, percentFont;
  OwnedSurface rankBox, rankLetters;
  OwnedSurface elementStones;
  OwnedSurface itemIcons[6];
  OwnedSurface puzzleDigits;
  OwnedSurface medals;
  OwnedSurface generalWindow;
  OwnedSurface longBar, shortBar, barMarker;
  OwnedSurface topMap;
  OwnedSurface mapElements[7];
  OwnedSurface noPuzzle;
  bool showMap;
  OwnedAnimation leftArrow, rightArrow;
  bool exitCovered;
  // The small Japanese font of the page texts, made only for a Japanese game.
  OwnedFontUTF8 japaneseFont;
  int language;

  // The plate animation's step of the frame, after its drawing.
  void stepPlates();

 private:
  void loadItemIcons();
  void drawTopBar();
  void drawTopMap();
  void drawGeneralWindow();
  void drawLongBar(SDL_Surface* into, int value, int x);
  void drawShortBar(SDL_Surface* into, int percent, int y);
  void drawRankLetter(SDL_Surface* into, int avgRank, int x, int y);
  bool hasCustomSprite() const;
  void drawPortrait(SDL_Surface* target);
  void drawPlates(SDL_Surface* target);
  void drawPageNames(SDL_Surface* target);
  void drawClocks(SDL_Surface* target);
  // Starts a plate's turn to the next filter value and redraws the page.
  void turnPlate(int& value, int& old, bool& flipping);
};
