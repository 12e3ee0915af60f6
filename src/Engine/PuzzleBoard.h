// One player's board: the block grid, the cursor, the gauges and counters, the press
// and the round result. The engine is free functions over this record.
#pragma once

#include <cstdint>

#include "BlockKind.h"

// A cell's state. Values between the named ones belong to the range above them.
enum : int32_t {
  STATE_IDLE = -1,
  STATE_BURST = -2,          // marked; -2 per frame down to the vanish point
  STATE_BURST_LAST = -9999,  // deepest burst value
  STATE_TURN_LEFT = -10044,  // + 10 * group + step, step 4 down to 0
  STATE_TURN_RIGHT = -20044,
  STATE_FALL = 0,       // the next gravity step moves the block one cell down
  STATE_FALLING = 16,   // 16, 8, 0
  STATE_LIFT_LAST = 17, // lifting off: 25 down to 17
  STATE_LIFT = 25,
  STATE_LAND = 26,      // landing: 26 up to 31
  STATE_LANDED = 32,
  STATE_LANDED_WAIT = 33,
};

inline bool isBursting(int32_t s) { return s <= STATE_BURST && s >= STATE_BURST_LAST; }
inline bool isTurning(int32_t s) { return s <= -10000; }

enum BoardResult : int32_t {
  RESULT_PLAYING = 0,
  RESULT_DRAW = 2,
  RESULT_WIN = 3,
  RESULT_LOSE = 4,
  RESULT_GAME_OVER = 5,
  RESULT_TIME_OVER = 6,
  RESULT_TIME_OVER_TWO = 7,
};

enum : int32_t { SKILL_BEGINNER = 0, SKILL_ADVANCED = 1, SKILL_EXPERT = 2 };
enum : int32_t { LEVEL_NORMAL = 0, LEVEL_HARD = 1, LEVEL_MASTER = 2 };

const int BOARD_ROWS = 12;
const int BOARD_COLS = 8;
const int CELL_SIZE = 16;

struct PuzzleBoard {
  int32_t player;
  int32_t x, y;
  int32_t rowBegin;
  int32_t rowEnd;
  int32_t colBegin, colEnd;
  int32_t rowsMax;
  BlockKind kind[BOARD_ROWS][BOARD_COLS];
  int32_t state[BOARD_ROWS][BOARD_COLS];
  int32_t skill;
  int32_t level;
  int32_t gauge;
  int32_t gaugeMultiplier;
  bool gaugeFrozen;
  int32_t attack, defence;
  int32_t dangerTime;
  int32_t dangerLatch;
  int32_t pendingDamage;
  bool dangerBreakUsed;
  int32_t stance;
  int32_t attackShare, defenceShare;
  int32_t cursorCol, cursorRow;
  int32_t flipCooldown;
  bool cursorEnabled;
  int32_t flipCounter;
  bool settled;
  int32_t matchReady;
  bool matched;
  bool justBursted;
  int32_t chainLine[BOARD_COLS];
  int32_t score;
  int32_t chainStep;
  int32_t comboSize;
  int32_t chainCount;
  int32_t chainsAnnounced;
  int32_t chainBlocks;
  int32_t timeChain;
  int32_t timedComboSize;
  int32_t timeComboCount;
  bool blueTimeCombo;
  int32_t lastTimeCombo;
  int32_t lastChainCount, lastTimeChain;
  int32_t burstCount[BLOCK_KINDS];
  int32_t blockCount[BLOCK_KINDS];
  int32_t specialClearBlocks;
  int32_t allClearBlocks;
  int32_t autoGauge;
  int32_t autoGaugeStep;
  int32_t autoGaugeAnim;
  int32_t comboTimer;
  int32_t timerAtBurst;
  int32_t dropRequest;
  bool timeChainMode;
  int32_t kindsBurst;
  int32_t hiCombo, hiChain, hiTimeChain;
  int32_t hiElemental[3];
  int32_t hiTimeCombo, hiBlueTimeCombo, hiFullCombo;
  int32_t kongPending, fongPending;
  int32_t specialFlags;
  int32_t allClearAnim;
  int32_t voidTimerMode;
  int32_t pressStep;
  int32_t pressHP;
  int32_t pressLevelHP;
  int32_t speedLevel;
  int32_t autoPressCountdown;
  int32_t roundWins;
  bool lost;
  int32_t result;
  bool tremble;
  bool columnsFromArchive;
};

const int AUTO_GAUGE_FULL = 8400;
const int GAUGE_MAX = 1000;
const int PRESS_HP_MAX = 99999;
const int CHAIN_LINE_NONE = -100;
// bits of specialFlags
const int SPECIAL_WIND_CLEAR = 1;
const int SPECIAL_VOID_CLEAR = 2;

// A cell of the grid.
struct Cell {
  int row, col;
};

// The four cells under a cursor at (row, col): left, top, right, bottom. Even columns
// sit half a block lower, so the middle column's pair depends on the parity.
enum { DIAMOND_L = 0, DIAMOND_T = 1, DIAMOND_R = 2, DIAMOND_B = 3 };
// Inline: the match scan asks for every diamond of both boards every frame.
inline void diamondCells(int row, int col, Cell out[4]) {
  const bool even = col % 2 == 0;
  out[DIAMOND_L] = {row, col};
  out[DIAMOND_T] = {even ? row : row - 1, col + 1};
  out[DIAMOND_R] = {row, col + 2};
  out[DIAMOND_B] = {even ? row + 1 : row, col + 1};
}
// The six cells around (row, col), clockwise from the upper left; they may lie outside
// the grid.
void sixNeighbours(int row, int col, Cell out[6]);
// Calls f(row, col) for each of those cells inside the rows [rowBegin, rowEnd) and the
// columns [colBegin, colEnd): the cells a burst spreads to, in the order it spreads.
template <typename F>
inline void forEachNeighbourWithin(int rowBegin, int rowEnd, int colBegin, int colEnd, int row, int col,
                                   F f) {
  const bool firstRow = row == rowBegin, lastRow = row == rowEnd - 1;
  const bool firstCol = col == colBegin, lastCol = col == colEnd - 1;
  if (!firstRow) f(row - 1, col);
  if (!lastRow) f(row + 1, col);
  if (!firstCol) f(row, col - 1);
  if (!lastCol) f(row, col + 1);
  if (col % 2 == 0) {
    if (!lastRow && !firstCol) f(row + 1, col - 1);
    if (!lastRow && !lastCol) f(row + 1, col + 1);
  } else {
    if (!firstRow && !firstCol) f(row - 1, col - 1);
    if (!firstRow && !lastCol) f(row - 1, col + 1);
  }
}

// The rows a cursor (and so a diamond) may stand on in a column.
inline int cursorRowMin(const PuzzleBoard* b, int col) { return col % 2 == 0 ? b->rowBegin : b->rowBegin + 1; }
inline int cursorRowMax(const PuzzleBoard* b, int col) { return col % 2 == 0 ? b->rowEnd - 2 : b->rowEnd - 1; }

void initPuzzleBoard(PuzzleBoard* b, int player, int x, int y, int rowBegin, int rowEnd,
                     int colBegin, int colEnd, int cursorCol, int cursorRow, bool randomFill,
                     int skill, int level, int stance, bool resetTotals);
void initPuzzleRounds(PuzzleBoard* b);
void randomBlocks(PuzzleBoard* b, bool resetStates);
void fillBlocks(PuzzleBoard* b, bool resetStates, int kind);
void initBMask(PuzzleBoard* b, int value);
int randomNumber(int a, int b);
bool puzzleIsIdle(const PuzzleBoard* b);
void printBlocks(const PuzzleBoard* b);
void AI_SetJustBursted(PuzzleBoard* b, bool value);

// The per-frame event counters, cleared at the end of every frame once they are read.
void clearFrameCounters(PuzzleBoard* b);
