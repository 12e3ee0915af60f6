// A match without a screen: one or two boards advanced frame by frame in the order the
// battle arena runs them, fed with KeyType actions. Tests and tools drive it.
#pragma once

#include <cstdint>

#include <SDL/SDL.h>

#include "Drawing/Animation.h"
#include "Engine/PuzzleBoard.h"

class HeadlessArena {
 public:
  HeadlessArena();

  PuzzleBoard board[2] = {};
  int numBoards = 1;
  uint32_t frame = 0;  // the match clock
  bool paused = false;
  bool frameFrozen = false;
  bool inertSpawns = false;
  bool autoPress = false;          // the press advances by itself (Endless)
  bool versus = false;             // the boards exchange damage
  bool metallicRecoverOn = true;   // a single board's attack heals its press
  bool noFullComboPopup = false;
  // Per board: its new top rows go to its column file, or come from its column stream.
  bool recording[2] = {};
  bool replaying[2] = {};

  // What the head-up display keeps per player between frames.
  uint8_t timeFadeAlpha[2] = {};
  int32_t dangerBreakAlpha[2] = {255, 255};
  Animation dangerBreakStrip;  // the danger-break picture's timing

  // Attack points each board has put up against the other (its events' share and the
  // attack it blocked and sends back), and the opponent's attack points its exchange took.
  int64_t attackSent[2] = {};
  int64_t attackTaken[2] = {};

  // Starts a match of n boards at the mode screens' positions; the clock restarts.
  void start(int n);
  // Prepares board p for a round with a random fill and lets its player turn blocks.
  void setUpBoard(int p, int skill, int level, int stance);

  // One key of a player, as the input handler delivers it before the frame runs.
  bool handleKey(int key, int player);

  // One whole frame: the engine step, the blocks' step where the boards are drawn, the
  // mode screen's effect feed and end test, its head-up display, and the end-of-frame
  // bookkeeping. Returns the end test's result (roundEnded).
  // With drawOn the boards are drawn on it as the arena draws them, each just before its
  // blocks' step; the frame's states are the same either way.
  int runFrame(SDL_Surface* drawOn = nullptr);
  void process();
  void advanceBoards(SDL_Surface* drawOn = nullptr);
  int modeProcess();
  void headUpDisplay();
  void postProcess();

 private:
  void processBoard(int p);
};
