// Puzzle Mode: fifty fixed boards, each to be cleared within a number of turns. The
// screen sits above a one-board arena that the main menu makes for it, shows the grid of
// puzzles to choose from, loads the chosen board from the archive, counts the turns,
// judges solved or failed, keeps the player's progress in the player record and moves on
// to the next puzzle. The pause and the game-over screens call back into it to start a
// puzzle again or to go back to the grid; they remove it together with the arena.
//
// The sequence of one puzzle is `phase`: -30 to -1 a short wait, 0 the ready banner, 1
// the start, 2 play (process judges the board once it is at rest), 400 to 419 and 500
// to 519 the board is held, 420 the solved banner, 520 the failed banner and the
// game-over menu (then 6), 6 the grid waits for a choice, 600 to 629 a pause after a
// solved puzzle, 630 the next puzzle.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <memory>

#include "Drawing/Owned.h"
#include "Screens/Game/GameEffectLayer.h"
#include "Screens/Screen.h"

class GameScreen;
struct LibData;

class PuzzleScreen : public Screen {
 public:
  // Built by the main menu over a fresh arena, with character 4.
  PuzzleScreen(GameScreen* gameScreen, int character);
  ~PuzzleScreen() override;
  PuzzleScreen(const PuzzleScreen&) = delete;
  PuzzleScreen& operator=(const PuzzleScreen&) = delete;

  using Screen::handler;
  void process() override;
  void postProcess() override;
  void removed() override;
  void handler(SDL_Event* event) override;
  void handler() override;
  void draw(SDL_Surface* target) override;
  void afterDraw() override;

  // The board set up afresh with the current puzzle. With `start` the ready banner comes
  // first (a retry, the next puzzle); without, play goes on at once (the pause menu's
  // restart). The puzzle clock keeps its time.
  void ResetPuzzle(bool start);
  // Records the current puzzle as solved and moves on to the next one.
  void NextStage();
  // The pause and the game-over menus' way back to the grid: the puzzle clock starts over
  // and the match stands still until a puzzle is chosen.
  void backToGrid();
  // The current puzzle counts as solved in the progress byte (and the percentage).
  void recordSolvedPuzzle();

  // A puzzle into the arena's board from the archive: the entry
  // "data/puzzles/stage_%c%i.pm", or the entry `name`.
  void LoadPuzzleFileLibStr(LibData* lib, char letter, int number);
  void LoadPuzzleFileLibStr(LibData* lib, const char* name);
  // The same from a plain file of that name in the working folder.
  void LoadPuzzleFile(char letter, int number);
  void LoadPuzzleFile(const char* name);

  // The puzzle clock as shown: under ten minutes minutes:seconds and hundredths, from
  // then on hours:minutes and seconds; the separator blinks every 15 frames.
  static void StageTimeText(int32_t frames, char* first, int firstSize, char* second, int secondSize);
  // All the time spent in Puzzle Mode: hours:minutes, each with two digits at least.
  static void TotalTimeText(uint32_t frames, char separator, char* out, int size);

  // The parts of the picture.
  void drawStageNumber(SDL_Surface* s);
  void drawHelpBubble(SDL_Surface* s);
  void drawMoves(SDL_Surface* s);
  void drawPercentage(SDL_Surface* s);
  void drawSolved(SDL_Surface* s);
  void drawFailed(SDL_Surface* s);
  void drawStageBoxes(SDL_Surface* s, int letterIndex);

  uint8_t paused;  // the arena's, as it stood in this frame's process
  int32_t phase;
  int32_t bubbleTick;  // 0 to 20: the help bubble bobs
  int32_t movesLeft;
  int32_t movesAllowed;  // -1 when the puzzle could not be read
  int32_t solvedHold, failedHold;
  char letter;  // 'A' to 'F'
  int32_t number;  // 1 to 9
  int32_t percentage;
  GameScreen* gameScreen;  // not owned
  uint8_t selectMode;  // the grid is shown and takes the keys
  uint8_t timerRunning;
  int32_t stageTime;  // frames spent on the current puzzle

  OwnedSurface background;
  OwnedSurface stageLetters;
  OwnedSurface helpBubble;
  OwnedSurface stageSelector;
  OwnedSurface storyStageLetters;
  OwnedSurface helpWindow;
  OwnedSurface selectStage;
  OwnedSurface tabLeft, tabRight;
  OwnedSurface stageBox;
  OwnedSurface lettersSmall, numbersSmall;
  OwnedSurface stageSmall, timeLabel, totalLabel;
  OwnedSurface selectAPuzzle;

  // 0 closed, 1 to 14 opening, 100 open, 101 to 112 closing.
  int32_t helpState;
  OwnedFont movesAvailableFont, movesLeftFont, stageNumbersFont, percentageFont, statsBlackFont,
      storyNumbersFont;
  std::unique_ptr<GameEffectLayer> effects;
  int32_t selLetter, selIndex;  // the grid's cursor: letter 0 to 5, puzzle 0 to 8
  // Short animations of the grid's cursor and of the two letter tabs; 0 stands still.
  int32_t cursorAnim, nextTabAnim, prevTabAnim;
  // The alpha of the grid's pictures and of the play panel's (and of the clock's texts).
  int32_t gridAlpha, panelAlpha;
  // The S that chose the way back to the grid is still down: it chooses no puzzle.
  uint8_t acceptHeld;

 private:
  void loadPictures();
  void setUpBoard();
  void gridKeys();
  void playKeys();
  void toggleHelp();
  void judge();
  // The clock stops, the figure cheers or falls, and the board is held for the banner.
  void endPuzzle(bool solved);
  // The logic of each draw step, in the order the steps draw.
  void advanceFades();
  void advanceHelpWindow();
  void advancePhase();
  bool advanceSolved();
  bool advanceFailed();
  // The pause menu over the match, and the failed puzzle's menu.
  void openPause();
  void showGameOver();
  int helpWindowX() const;
  // The alpha a fading picture shows in this frame.
  int shownGridAlpha() const;
  int shownPanelAlpha() const;
  void drawGrid(SDL_Surface* s);
  void drawPlayPanel(SDL_Surface* s);
  void drawPhase(SDL_Surface* s);
};
