/*
 * Drives the arena's frame steps by direct calls in the order runFrame fixes: the effect feed and
 * end test need what process left on the boards, and post-processing comes last. start must come
 * before setUpBoard, which reads the number of boards.
 */
#include "Screens/Game/HeadlessArena.h"

void HeadlessArena::start(int n) {
  InitPuzzle(n);
  initPuzzleRounds(&board[0]);
  initPuzzleRounds(&board[1]);
  effects.Reset();
}

void HeadlessArena::setUpBoard(int p, int skill, int level, int stance) {
  // One board starts at 96, 40; of two, board 0 starts at 16, 48 and board 1 at 176, 48.
  static const int origins[3][2] = {{96, 40}, {16, 48}, {176, 48}};
  const int* origin = numBoards == 1 ? origins[0] : origins[1 + p];
  initPuzzleBoard(&board[p], p, origin[0], origin[1], 1, 11, 0, 8, 3, 6, true, skill, level, stance, true);
  SetCursor(p, true);
}

bool HeadlessArena::handleKey(int key, int player) { return GameScreen::handleKey(KeyType(key), player); }

int HeadlessArena::runFrame(SDL_Surface* drawOn) {
  process();
  advanceBoards(drawOn);
  int ended = modeProcess();
  headUpDisplay();
  postProcess();
  return ended;
}

void HeadlessArena::advanceBoards(SDL_Surface* drawOn) {
  beforeDraw();
  if (drawOn != nullptr) draw(drawOn);
  afterDraw();
}

int HeadlessArena::modeProcess() {
  if (paused || suspended) return 0;
  for (int p = 0; p < numBoards; p++) {
    SetScore(p);
    ProcessEffects(p, &effects);
  }
  // The end test runs while the round is being played.
  for (int p = 0; p < numBoards; p++) {
    // Once a board in play has a result, this gives 0 and RoundEnded is not asked again.
    if (board[p].result != RESULT_PLAYING) return 0;
  }
  return RoundEnded();
}

void HeadlessArena::headUpDisplay() {
  // A pause does not stop these steps; only suspension does.
  if (suspended) return;
  for (int p = 0; p < numBoards; p++) {
    AdvanceCharacter(p);
    AdvanceAutoGauge(p);
    AdvanceTimeCombo(p);
    AdvanceTimeChain(p);
    if (numBoards == 1) {
      AdvanceFace(p);
      AdvanceSpecialBar(p);
    } else {
      AdvanceWinFaces(p);
      AdvanceSpecialBarVS(p);
      AdvanceDangerBar(p);
    }
  }
  if (numBoards == 1) AdvanceSpeed();
}

void HeadlessArena::postProcess() {
  // The mode screen above the arena is post-processed first.
  if (!paused && !suspended) effects.process();
  GameScreen::postProcess();
}
