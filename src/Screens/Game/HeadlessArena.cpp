#include "Engine/HeadlessArena.h"

#include "Data/Globals.h"
#include "Engine/ArenaRules.h"
#include "Engine/BlockAnimation.h"
#include "Engine/BoardDrawing.h"
#include "Engine/ComboTimer.h"
#include "Engine/Cursor.h"
#include "Engine/DamageExchange.h"
#include "Engine/FallingBlocks.h"
#include "Engine/HudLogic.h"
#include "Engine/Matcher.h"
#include "Engine/MetalPress.h"
#include "Engine/Replay.h"
#include "Engine/ScoreSystem.h"

// The shared danger-break strip's timing, with counters of this arena's own.
HeadlessArena::HeadlessArena() : dangerBreakStrip(animDangerBreak) {}

void HeadlessArena::start(int n) {
  numBoards = n;
  frame = 0;
  initPuzzleRounds(&board[0]);
  initPuzzleRounds(&board[1]);
  for (int p = 0; p < 2; p++) {
    timeFadeAlpha[p] = 0;
    dangerBreakAlpha[p] = 255;
    AnimationReset(&dangerBreakStrip, p);
    attackSent[p] = attackTaken[p] = 0;
  }
}

void HeadlessArena::setUpBoard(int p, int skill, int level, int stance) {
  static const int origins[3][2] = {{96, 40}, {16, 48}, {176, 48}};
  const int* origin = numBoards == 1 ? origins[0] : origins[1 + p];
  initPuzzleBoard(&board[p], p, origin[0], origin[1], 1, 11, 0, 8, 3, 6, true, skill, level,
                  stance, true);
  board[p].cursorEnabled = true;
}

bool HeadlessArena::handleKey(int key, int player) { return applyKeyType(&board[player], key); }

int HeadlessArena::runFrame(SDL_Surface* drawOn) {
  process();
  advanceBoards(drawOn);
  int ended = modeProcess();
  headUpDisplay();
  postProcess();
  return ended;
}

void HeadlessArena::process() {
  if (paused) return;
  if (!frameFrozen) frame++;
  if (numBoards == 1 && metallicRecoverOn) metallicRecover(&board[0]);
  for (int p = 0; p < numBoards; p++) processBoard(p);
}

void HeadlessArena::processBoard(int p) {
  PuzzleBoard* b = &board[p];
  int spawnKind = inertSpawns ? KIND_INERT : -1;
  if (versus) {
    int before = b->attack;
    attackTaken[p] += receiveDamage(b, &board[(p + 1) % 2]);
    attackSent[p] += b->attack - before;
  }
  refillAutoGauge(b);
  cursorCooldown(b);
  if (cursorCanFire(b)) checkMatches(b, true);
  if (fallingPiece(b, spawnKind)) columnStreamRow(b, p, recording[p], replaying[p]);
  int rowEnd = b->rowEnd;
  metallicPress(b, autoPress, spawnKind);
  // A receding press let a new row in at the top.
  if (b->rowEnd > rowEnd && b->result == RESULT_PLAYING) columnStreamRow(b, p, recording[p], replaying[p]);
  raiseSpeedLevel(b, frame);
  // A pushed-out board's cursor leaves the field.
  if (b->result != RESULT_WIN && (b->rowEnd <= 2 || b->result == RESULT_LOSE)) {
    b->cursorCol = 0;
    b->cursorRow = -3;
  }
  bool oneLost = numBoards == 2 && (board[0].lost || board[1].lost);
  int before = b->attack;
  breakOrDamage(b, oneLost);
  attackSent[p] += b->attack - before;
  b->score += scoreSystem(b);
  // Once a board has lost, the presses stop between levels.
  if (oneLost) b->pressHP = b->pressLevelHP;
}

void HeadlessArena::advanceBoards(SDL_Surface* drawOn) {
  drawOffset();
  for (int p = 0; p < numBoards; p++) {
    if (drawOn != nullptr) drawPuzzle(drawOn, &board[p], true, !paused, p == 0);
    advancePuzzle(&board[p], !paused, p == 0);
  }
}

int HeadlessArena::modeProcess() {
  if (paused) return 0;
  for (int p = 0; p < numBoards; p++) effectFeedStep(&board[p], noFullComboPopup);
  // The end test runs while the round is being played.
  for (int p = 0; p < numBoards; p++) {
    if (board[p].result != RESULT_PLAYING) return 0;
  }
  return roundEnded(board, numBoards);
}

void HeadlessArena::headUpDisplay() {
  for (int p = 0; p < numBoards; p++) {
    timeComboDisplayStep(&board[p], &timeFadeAlpha[p]);
    timeChainDisplayStep(&board[p], &timeFadeAlpha[p]);
    dangerDisplayStep(&board[p], &dangerBreakStrip, p, &dangerBreakAlpha[p]);
  }
}

void HeadlessArena::postProcess() {
  if (paused) return;
  for (int p = 0; p < numBoards; p++) {
    clearFrameCounters(&board[p]);
    countDownComboTimer(&board[p], frame);
    countDownDanger(&board[p]);
  }
}
