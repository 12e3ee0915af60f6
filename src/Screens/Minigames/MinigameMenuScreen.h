// The game center: a handheld console with six cartridges in a grid of 2 rows by 3
// columns. The player picks a cartridge, reads its two how-to-play pages, chooses a
// difficulty and starts it; the game runs on top in the handheld's screen, and its
// result is shown there while its points are counted into the purse.
//
// Opened from the main menu or the story map it shows the grid; a story stage presets
// it to one game and difficulty (menuState 10, stateFrame 10, story), which opens the
// pages at once and starts that game, owned or not. The games talk back through the
// public fields below (menuState, stateFrame, bonus, cleared, fullDraw) and borrow the
// fade and the Ready, Go and Finish strips.
//
// The states are MinigameMenuState (Minigames/MinigameSkeleton.h). The frame's timers
// and state changes run in stepState() after draw(); the result's count steps its frame
// before draw() and pays after it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "Drawing/Owned.h"
#include "Drawing/StillPicture.h"
#include "Minigames/MinigameInfo.h"
#include "Minigames/MinigameSkeleton.h"
#include "Screens/Screen.h"

class StageLink;
class StoryModeScreen;

class MinigameMenuScreen : public Screen {
 public:
  MinigameMenuScreen();

  using Screen::handler;
  void process() override;
  void beforeDraw() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // Unlocks and ranks from the shop and the player record.
  void ReadFile();
  // The ranks into the player record.
  void SaveFile();
  // Pushes the game's screen at `difficulty`; the menu then shows only the handheld's screen.
  void selectGame(int game, bool story);

  // The game under the cursor.
  int selectedGame() const { return row * 3 + column; }

  int32_t menuState;
  int32_t stateFrame;
  int32_t bonus;
  bool cleared;
  bool fullDraw;
  int32_t column, row;
  int32_t difficulty;
  bool story;
  StageLink* stageLink;  // the story's, for a story stage's game; not owned
  int32_t bonusTable[4];
  StoryModeScreen* storyMap;  // not owned
  int32_t pageCount, page, nextPage;
  int32_t cursorDir;
  int32_t option;
  int keyUp, keyDown, keyLeft, keyRight, keyAccept, keyBack, keyPagePrev, keyPageNext;
  bool exitFade;
  bool rankUp;

  // Lent to the games.
  OwnedSurface MinigameFade;
  OwnedSurface miniReadyImage, miniGoImage, miniFinishImage;

  OwnedSurface menuBack2;
  StillPicture restingFrame;  // menuBack2, MinigameMenu and its shadow at rest
  OwnedSurface MinigameMenu, MinigameMenuShadow, MinigameMenuSelectGame, MinigameMenuHandheld,
      MinigameMenuGameTitle, MinigameCursor, MinigameNameDisabled, MinigameThumbDisabled;
  OwnedSurface MinigameEasy, MinigameNormal, MinigameHard, MinigameClearBox, MinigameRank, MinigameRankLabels;
  OwnedSurface MinigameSelBox, MinigameSelGameStart, MinigameHoverGameStart, MinigameSelHowToPlay,
      MinigameHoverHowToPlay, MinigamePointsText;
  OwnedSurface MinigameWhite, MinigameStartToQuit, MinigameCleared, MinigameFailed, MinigameClearedMode[3],
      MinigameBonusPoints, MinigameRankUp;
  OwnedSurface MinigameHowToPlayFrame, MinigameHowToPlayReturn, MinigameHowToPlayStartGame;
  OwnedSurface MinigameHowToPlayShow[2];
  // Each game's title, grid thumbnail and preview, by game.
  OwnedSurface nameImage[MINIGAME_COUNT], thumbImage[MINIGAME_COUNT], largeImage[MINIGAME_COUNT];
  OwnedAnimation MinigameSnapDisabled, animMofTabL, animMofTabR, animMiniCursor;
  OwnedFont blackFont, pointsFont;

  // The opacities of what fades, kept here so that the fades run the same whether or
  // not a frame is drawn: the handheld's screen while a game runs, the how-to-play window
  // with its bottom tab, the two pages and the two page-turn tabs.
  int quitAlpha;
  int windowAlpha;
  int pageAlpha[2];
  int tabLeftAlpha, tabRightAlpha;

  // What the frame's drawing moves on (see the top of this file).
  void stepState();
  // The result's count once the frame is drawn (states 20 and 21).
  void countResult();
  void playResultSound(int sound);

 private:
  // The key of `order` that the frame considers: the first one present in the key
  // table; its state, or 0 when it does not act. `which` gets its index in `order`.
  int firstPresentKey(const int* order, int n, int* which) const;
  void handleGrid();
  void handleOptions();
  void handleDifficulty();
  void handlePages();
  void openPages();
  void closePages();
  void stepPages();

  void drawGridView(SDL_Surface* target);
  void drawOptionsView(SDL_Surface* target);
  void drawHowToPlay(SDL_Surface* target);
  void drawStoryStart(SDL_Surface* target);
  void drawFrame(SDL_Surface* target, int menuAlpha, int shadowAlpha);
  void drawRestingFrame(SDL_Surface* target);
  void drawPreview(SDL_Surface* target, bool grid, bool withLarge, bool withRank, int largeAlpha);
  void drawRankMark(SDL_Surface* target);
  void drawDescription(SDL_Surface* target);
  void drawThumbs(SDL_Surface* target, int alpha);
  void drawCursor(SDL_Surface* target);
  void drawDifficulty(SDL_Surface* target, int game);
  void drawLevelCursor(SDL_Surface* target);
  void drawPoints(SDL_Surface* target);
  void drawCleared(SDL_Surface* target);
  void drawFailed(SDL_Surface* target);
  void drawResult(SDL_Surface* target, SDL_Surface* word, int wordX);
};
