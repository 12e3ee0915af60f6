#include "Engine/Cursor.h"

#include "Data/Globals.h"
#include "Engine/ComboTimer.h"
#include "Sound/SoundEffects.h"

int moveCursor(PuzzleBoard* b, int dir) {
  bool odd = b->cursorCol % 2 != 0;
  switch (dir) {
    case 1:
      if (b->cursorCol <= b->colBegin) return 0;
      b->cursorRow += odd ? -1 : 1;
      b->cursorCol--;
      return 1;
    case 2:
      if (b->cursorCol >= b->colEnd - 3) return 0;
      b->cursorRow += odd ? -1 : 1;
      b->cursorCol++;
      return 1;
    case 3:
      if (b->cursorRow <= cursorRowMin(b, b->cursorCol)) return 0;
      b->cursorRow--;
      return 1;
    case 4:
      if (b->cursorRow >= cursorRowMax(b, b->cursorCol)) return 0;
      b->cursorRow++;
      return 1;
    default:
      return 0;
  }
}

bool cursorCanFlip(PuzzleBoard* b) {
  if (b->flipCooldown == 0 && b->flipCounter <= 99) b->flipCounter = 0;
  if (b->flipCooldown > 4) return false;
  if (b->pressStep != 0 || !b->cursorEnabled) return false;
  if (b->flipCounter > 100) return false;
  if (b->flipCounter == 100) {
    b->flipCounter = 0;
  } else if (b->flipCooldown > 0) {
    b->flipCounter++;
  }
  // A cursor put off the board (a lost board's) has no blocks to turn.
  if (b->cursorCol < b->colBegin || b->cursorCol > b->colEnd - 3 ||
      b->cursorRow < cursorRowMin(b, b->cursorCol) || b->cursorRow > cursorRowMax(b, b->cursorCol))
    return false;
  Cell cells[4];
  diamondCells(b->cursorRow, b->cursorCol, cells);
  for (const Cell& cell : cells) {
    int32_t s = b->state[cell.row][cell.col];
    if (b->kind[cell.row][cell.col] == KIND_EMPTY) return false;
    if (s != STATE_IDLE && !isTurning(s)) return false;
  }
  return true;
}

namespace {

// Moves the four kinds: each cell takes the kind of the cell given as its source.
void turnDiamond(PuzzleBoard* b, const int source[4], const int32_t states[4]) {
  Cell cells[4];
  diamondCells(b->cursorRow, b->cursorCol, cells);
  BlockKind before[4];
  for (int i = 0; i < 4; i++) before[i] = b->kind[cells[i].row][cells[i].col];
  for (int i = 0; i < 4; i++) {
    b->kind[cells[i].row][cells[i].col] = before[source[i]];
    b->state[cells[i].row][cells[i].col] = states[i];
  }
}

}  // namespace

void cursorFlipR(PuzzleBoard* b) {
  // Clockwise: L from B, T from L, R from T, B from R.
  const int source[4] = {DIAMOND_B, DIAMOND_L, DIAMOND_T, DIAMOND_R};
  const int32_t states[4] = {-20040, -20010, -20020, -20030};
  turnDiamond(b, source, states);
}

void cursorFlipL(PuzzleBoard* b) {
  // Counter-clockwise: L from T, T from R, R from B, B from L.
  const int source[4] = {DIAMOND_T, DIAMOND_R, DIAMOND_B, DIAMOND_L};
  const int32_t states[4] = {-10020, -10030, -10040, -10010};
  turnDiamond(b, source, states);
}

void cursorSetCoolfire(PuzzleBoard* b, int frames) {
  b->flipCooldown = frames;
  // The seventh rapid turn in a row locks turning out for 15 frames.
  if (b->flipCounter >= 6 && b->flipCounter <= 99) b->flipCounter = 115;
}

bool cursorCanFire(const PuzzleBoard* b) { return b->flipCooldown == 0; }

void cursorCooldown(PuzzleBoard* b) {
  if (b->flipCooldown > 0) b->flipCooldown--;
  if (b->flipCounter > 100) b->flipCounter--;
}

bool turnTableEntry(int32_t state, int* group, int* step) {
  int v = state - (state < -20000 ? STATE_TURN_RIGHT : STATE_TURN_LEFT);
  if (v < 0 || v > 34 || v % 10 > 4) return false;
  *group = v / 10;
  *step = v % 10;
  return true;
}

bool turnFinished(int32_t state) {
  int group, step;
  return turnTableEntry(state, &group, &step) && step == 0;
}

bool applyKeyType(PuzzleBoard* b, int key) {
  static const int directions[4] = {3, 4, 1, 2};  // up, down, left, right
  switch (key) {
    case KEYTYPE_UP:
    case KEYTYPE_DOWN:
    case KEYTYPE_LEFT:
    case KEYTYPE_RIGHT:
      // The move sound plays even against the edge of the board.
      PlaySoundEffect(soundMoveCursorGame, 0);
      moveCursor(b, directions[key]);
      return false;
    case KEYTYPE_TURN_LEFT:
    case KEYTYPE_TURN_RIGHT:
      if (!cursorCanFlip(b)) return false;
      PlaySoundEffect(soundRotateBlocks, 0);
      if (key == KEYTYPE_TURN_LEFT) {
        cursorFlipL(b);
      } else {
        cursorFlipR(b);
      }
      cursorSetCoolfire(b, 6);
      return true;
    case KEYTYPE_CHAIN_CANCEL:
    case KEYTYPE_DROP_PANEL:
      if (b->skill != SKILL_EXPERT) return false;
      PlaySoundEffect(soundPlayerSelTab, 0);
      if (key == KEYTYPE_CHAIN_CANCEL) {
        chainCancel(b);
      } else {
        dropPanel(b);
      }
      return false;
    default:
      return false;
  }
}
