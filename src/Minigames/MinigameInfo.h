// The six games of the handheld: their titles, pictures and descriptions, which of them
// the player owns, and how far each one's difficulties are cleared. The table is the
// program's own: unlocks are read again whenever the game center opens, and a game's
// rank only ever grows while the program runs. Ranks are kept in the player record
// (one byte a game, rank + 1), so progress comes back after a restart.
#pragma once

#include <cstdint>

constexpr int MINIGAME_COUNT = 6;
constexpr int MINIGAME_EASY = 0;
constexpr int MINIGAME_NORMAL = 1;
constexpr int MINIGAME_HARD = 2;
// Every difficulty cleared.
constexpr int MINIGAME_TOP_RANK = 3;

struct MinigameInfo {
  const char* title;
  // Archive entries of the title picture, the grid thumbnail and the 80 x 60 preview;
  // -1 none.
  int32_t nameLib, thumbLib, largeLib;
  // Two lines broken by a newline; English, then Japanese (by language).
  const char* description[2];
  uint8_t unlocked;
  // Difficulties below it are cleared, difficulty `rank` is the highest that can be
  // chosen, the ones above are locked.
  int32_t rank;
};

// In game order: the grid's row * 3 + column.
extern MinigameInfo minigameInfo[MINIGAME_COUNT];
// The collect item that unlocks each game, and each game's rank at program start.
extern const int minigameUnlockItem[MINIGAME_COUNT];
extern const int minigameStartRank[MINIGAME_COUNT];

// Unlocks each game by its item; raises each rank to the start rank and to what the
// player record holds (a stored value of 1 to 4 is rank + 1; 0 is never saved and
// larger values are not ours), never above the top rank and never down.
void minigameReadProgress();
// Writes each game's rank + 1 into the player record; the record is not saved here.
void minigameSaveProgress();
// The table as at program start.
void minigameResetProgress();

// Points for a win by difficulty (the fourth is never won): 15, 50, 100, 150, times 3
// with collect item 25, else times 2 with item 12.
void minigameBonusTable(int32_t table[4]);

// The highest difficulty a game of this rank lets the player choose.
int minigameHighestChoice(int rank);

// How a difficulty is shown for a game of this rank.
enum DifficultyLook { DIFFICULTY_CLEARED, DIFFICULTY_OPEN, DIFFICULTY_LOCKED };
DifficultyLook minigameDifficultyLook(int rank, int difficulty);
