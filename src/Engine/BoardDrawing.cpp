#include "Engine/BoardDrawing.h"

#include <algorithm>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/BlockAnimation.h"
#include "Engine/Cursor.h"

namespace {

struct Offset {
  int x, y;
};

// Where a turning block is drawn relative to its cell, by group (the neighbour it came
// from) and step 4 down to 0.
const Offset TURN_RIGHT[4][5] = {
    {{15, 8}, {14, 9}, {12, 9}, {3, 7}, {2, 2}},
    {{15, -7}, {18, -6}, {18, -4}, {3, 1}, {2, 0}},
    {{-15, -8}, {-14, -9}, {-12, -9}, {-3, -7}, {-2, -2}},
    {{-15, 7}, {-18, 6}, {-18, 4}, {-3, -1}, {-2, 0}},
};
const Offset TURN_LEFT[4][5] = {
    {{-15, 8}, {-14, 9}, {-12, 9}, {-3, 7}, {-2, 2}},
    {{15, 7}, {18, 6}, {18, 4}, {3, -1}, {2, 0}},
    {{15, -8}, {14, -9}, {12, -9}, {3, -7}, {2, -2}},
    {{-15, -7}, {-18, -6}, {-18, -4}, {-3, 1}, {-2, 0}},
};

// An all-clear shows neighbour i again once its half-frame count passes these.
const int NEIGHBOUR_SHOWN_AFTER[6] = {7, 10, 13, 16, 19, 22};
// The six flashes around the void block of an all-clear, from its position.
const Offset ALL_CLEAR_FLASHES[6] = {{-31, -24}, {-15, -32}, {1, -24}, {1, -8}, {-15, 0}, {-31, -8}};

// Each board keeps its player's counter slot of the shared animations.
int animationSlot(const PuzzleBoard* b) { return b->player; }

bool validKind(int kind) { return kind >= 0 && kind < BLOCK_KINDS; }

int cellX(const PuzzleBoard* b, int col) { return b->x + CELL_SIZE * (col - b->colBegin); }
int staggerOf(int col) { return col % 2 == 0 ? CELL_SIZE / 2 : 0; }
int cellY(const PuzzleBoard* b, int row, int col) { return b->y + CELL_SIZE * row + staggerOf(col); }

int flipper(const Offset table[4][5], SDL_Surface* surface, int dy, int x, int y, int kind, const PuzzleBoard* b,
            int row, int col) {
  int group, step;
  if (!turnTableEntry(b->state[row][col], &group, &step)) return 1;
  const Offset o = table[group][4 - step];
  if (validKind(kind)) DrawImage(surface, sprBlocks[kind], x + o.x, y + dy + o.y);
  return step;
}

void setBlockAlpha(int alpha) {
  for (int k = 0; k < BLOCK_KINDS; k++) {
    SetAlpha(sprBlocks[k], alpha);
    SetAlpha(animBlocks[k].image, alpha);
    SetAlpha(animBFall[k].image, alpha);
    SetAlpha(animPressUp[k].image, alpha);
  }
  SetAlpha(animFong.image, alpha);
  SetAlpha(animKong.image, alpha);
}

// A cell remembered for the special-clear effects.
struct Spot {
  bool found = false;
  int x = 0, y = 0, row = 0, col = 0;
};

// The block pictures while the press moves, by pressStep.
void drawPressedBlock(SDL_Surface* surface, const PuzzleBoard* b, int kind, int x, int y) {
  const int p = b->pressStep;
  if (p >= 100) {
    static const int frame[7] = {0, 0, 1, 1, 2, 2, 2};
    static const int lift[7] = {0, 0, 0, 0, 0, 8, 16};
    const int m = p % 100;
    if (m <= 6) DrawFrame(surface, &animPressUp[kind], frame[m], x, y - lift[m]);
  } else if (p >= 1) {
    if (p >= 5 && p <= 10) DrawFrame(surface, &animPressUp[kind], 3 + (p - 5) / 2, x, y);
  } else if (p <= -100) {
    static const int frame[7] = {0, 0, 1, 1, 2, 2, 2};
    static const int drop[7] = {0, 0, 0, 0, 0, 8, 16};
    const int m = -(p % 100);
    if (m <= 6) DrawFrame(surface, &animBFall[kind], frame[m], x, y + drop[m]);
  } else if (p <= -1) {
    const int m = -p;
    if (m >= 5 && m <= 12) DrawFrame(surface, &animBFall[kind], 3 + (m - 5) / 2, x, y);
  }
}

// A block of a board whose press is at rest, by its state.
void drawBlock(SDL_Surface* surface, const PuzzleBoard* b, int row, int col, Animation* kong, Animation* fong) {
  const int kind = b->kind[row][col];
  const int s = b->state[row][col];
  const int x = cellX(b, col);
  const int dy = staggerOf(col);
  const int top = b->y + CELL_SIZE * row;
  const int y = top + dy;
  const int slot = animationSlot(b);
  if (s == STATE_IDLE || s > STATE_LAND + 5) {
    if (kind == KIND_VOID) {
      RunAnimationArray(surface, kong, x, y, false, slot);
    } else if (kind == KIND_WIND) {
      RunAnimationArray(surface, fong, x, y, false, slot);
    } else {
      DrawImage(surface, sprBlocks[kind], x, y);
    }
  } else if (s < -20000) {
    flipperR(surface, dy, x, top, kind, b, row, col);
  } else if (s <= -10001) {
    flipperL(surface, dy, x, top, kind, b, row, col);
  } else if (isBursting(s)) {
    // A burst held past its last picture (Expert time chains) is no longer shown.
    if (s >= -56) DrawFrame(surface, &animBlocks[kind], -s / 3, x, y);
  } else if (s >= STATE_LIFT_LAST && s <= STATE_LIFT) {
    DrawFrame(surface, &animBFall[kind], (STATE_LIFT - s) / 3, x, y);
  } else if (s >= STATE_FALL && s <= STATE_FALLING) {
    DrawFrame(surface, &animBFall[kind], 2, x, y + STATE_FALLING - s);
  } else if (s >= STATE_LAND && s <= STATE_LAND + 5) {
    DrawFrame(surface, &animBFall[kind], (s - STATE_LAND) / 3, x, y);
  }
}

void drawShade(SDL_Surface* surface, const PuzzleBoard* b, int alpha) {
  SetAlpha(sprBlack, alpha);
  DrawImage(surface, sprBlack, b->x, b->y + CELL_SIZE);
}

// The wind or void clear: the board darkens and a flash plays over each special block.
void drawSpecialClear(SDL_Surface* surface, const PuzzleBoard* b, const Spot& wind, const Spot& voidBlock) {
  const int slot = animationSlot(b);
  const int t = animShinku.counter[slot];
  drawShade(surface, b, t < 6 ? 20 * t + 20 : t <= 13 ? 120 : 120 - 30 * (t - 14));
  // The flash shows the frame of the same counter; it moves on after the draw.
  if ((b->specialFlags & SPECIAL_WIND_CLEAR) && wind.found)
    RunAnimationArray(surface, &animShinku, wind.x - 15, wind.y - 16, false, slot);
  if ((b->specialFlags & SPECIAL_VOID_CLEAR) && voidBlock.found)
    RunAnimationArray(surface, &animShinku, voidBlock.x - 15, voidBlock.y - 16, false, slot);
}

// The all-clear: the void block's neighbours come back one by one with flashes around it,
// then the burst plays.
void drawAllClear(SDL_Surface* surface, const PuzzleBoard* b, const Spot& voidBlock) {
  const int t = b->allClearAnim;
  const int half = t / 2;
  drawShade(surface, b, t < 6 ? 20 * t + 20 : half <= 30 ? 120 : 120 - 20 * (half - 31));
  if (!voidBlock.found) return;
  Cell around[6];
  sixNeighbours(voidBlock.row, voidBlock.col, around);
  for (int i = 0; i < 6; i++) {
    if (half <= NEIGHBOUR_SHOWN_AFTER[i]) break;
    const int r = around[i].row, c = around[i].col;
    if (r < 0 || r >= BOARD_ROWS || c < 0 || c >= BOARD_COLS || !validKind(b->kind[r][c])) continue;
    DrawImage(surface, sprBlocks[b->kind[r][c]], cellX(b, c), cellY(b, r, c));
  }
  for (int i = 0; i < 6; i++) {
    DrawFrame(surface, &animShinku, half - 3 * i, voidBlock.x + ALL_CLEAR_FLASHES[i].x,
              voidBlock.y + ALL_CLEAR_FLASHES[i].y);
  }
  if (allClearBurstRuns(t)) {
    const int slot = animationSlot(b);
    Animation burst = animShinkuAllClear;
    NextFrameArray(&burst, slot);
    // The frame that ends the burst only counts.
    if (!allClearBurstEnded(&burst, slot))
      RunAnimationArray(surface, &burst, voidBlock.x - 15, voidBlock.y - 16, false, slot);
  }
}

}  // namespace

int flipperL(SDL_Surface* surface, int dy, int x, int y, int kind, const PuzzleBoard* b, int row, int col) {
  return flipper(TURN_LEFT, surface, dy, x, y, kind, b, row, col);
}

int flipperR(SDL_Surface* surface, int dy, int x, int y, int kind, const PuzzleBoard* b, int row, int col) {
  return flipper(TURN_RIGHT, surface, dy, x, y, kind, b, row, col);
}

void drawMetallicPress(SDL_Surface* surface, const PuzzleBoard* b, int x, int y) {
  for (int row = b->rowEnd; row < BOARD_ROWS; row++)
    DrawImage(surface, sprPress, x, y + CELL_SIZE * row + CELL_SIZE);
  const int headY = y + CELL_SIZE * b->rowEnd;
  const int p = b->pressStep;
  if (p == 0) {
    DrawFrame(surface, &animPress, 0, x, headY);
  } else if (p >= 5 && p <= 10) {
    DrawFrame(surface, &animPress, 3 + (p - 5) / 2, x, headY);
  } else if (p <= -5 && p >= -12) {
    DrawFrame(surface, &animPressFall, 3 + (-p - 5) / 2, x, headY);
  } else if (p >= 100) {
    const int m = p % 100;
    if (m <= 4) {
      DrawFrame(surface, &animPress, m / 2, x, headY);
    } else if (m <= 6) {
      const int lift = m == 5 ? 8 : 16;
      DrawFrame(surface, &animPress, 2, x, headY - lift);
      DrawImage(surface, sprPress, x, headY + CELL_SIZE - lift);
    }
  } else if (p <= -100) {
    const int m = -(p % 100);
    if (m <= 4) {
      DrawFrame(surface, &animPressFall, m / 2, x, headY);
    } else if (m <= 6) {
      const int drop = m == 5 ? 8 : 16;
      DrawFrame(surface, &animPressFall, 2, x, headY + drop);
      DrawImage(surface, sprPress, x, headY + CELL_SIZE + drop);
    }
  }
}

void drawPuzzle(SDL_Surface* surface, const PuzzleBoard* b, bool drawCursor, bool running, bool firstBoard) {
  // The board is drawn as this frame's step will show it: the first board's opacity and the
  // wind and void blocks' counters move before the blocks are drawn.
  const int alpha = firstBoard ? nextAlphaValue(running) : alphaValue;
  if (firstBoard) setBlockAlpha(alpha & 255);
  Animation kong = animKong, fong = animFong;
  stepWindVoidBlocks(b, blocksAdvance(b, running), &kong, &fong);

  drawMetallicPress(surface, b, b->x, b->y);
  if (alpha == 0) return;

  Spot wind, voidBlock, allClearVoid;
  const int rows = std::min(b->rowEnd, BOARD_ROWS);
  const int colBegin = std::max(b->colBegin, 0), colEnd = std::min(b->colEnd, BOARD_COLS);
  for (int r = 0; r < rows; r++) {
    for (int c = colBegin; c < colEnd; c++) {
      const int kind = b->kind[r][c];
      if (!validKind(kind)) continue;
      if (b->pressStep != 0) {
        drawPressedBlock(surface, b, kind, cellX(b, c), cellY(b, r, c));
        continue;
      }
      const Spot here{true, cellX(b, c), cellY(b, r, c), r, c};
      if ((b->specialFlags & SPECIAL_WIND_CLEAR) && kind == KIND_WIND) wind = here;
      if ((b->specialFlags & SPECIAL_VOID_CLEAR) && kind == KIND_VOID) voidBlock = here;
      if (b->allClearAnim != 0 && kind == KIND_VOID) allClearVoid = here;
      drawBlock(surface, b, r, c, &kong, &fong);
    }
  }

  if (drawCursor) {
    const int lift = b->cursorCol % 2 == 0 ? 0 : CELL_SIZE / 2;
    DrawImage(surface, sprCursor, b->x + CELL_SIZE * b->cursorCol - 2, b->y + CELL_SIZE * b->cursorRow - 2 - lift);
  }
  if (b->specialFlags != 0) drawSpecialClear(surface, b, wind, voidBlock);
  if (b->allClearAnim != 0) drawAllClear(surface, b, allClearVoid);
}
