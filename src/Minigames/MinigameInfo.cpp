/*
 * Keeps the table of games in memory and carries ranks between it and the player record. Reading
 * merges the record into the table, while saving overwrites the record with the table, so a save
 * before the first read would lose stored ranks above the starting ones. The shop's item status
 * decides both the unlocks and the bonus multiplier. Both progress calls dereference playerInfo,
 * which must be set by then.
 */
#include "Minigames/MinigameInfo.h"

#include <algorithm>

#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"
#include "MinigameDescriptions.h"
#include "PLIB.h"

const int minigameUnlockItem[MINIGAME_COUNT] = {9, 10, 17, 21, 19, 20};
const int minigameStartRank[MINIGAME_COUNT] = {1, 2, 2, 2, 2, 2};

namespace {

// The row starts locked; only minigameReadProgress fills in the unlock. The start ranks are
// constants, so they are ready when minigameInfo is built during static initialization.
MinigameInfo startRow(int game, const char* title, int32_t nameLib, int32_t thumbLib, int32_t largeLib) {
  return MinigameInfo{title,
                      nameLib,
                      thumbLib,
                      largeLib,
                      {minigameDescriptions[game][0], minigameDescriptions[game][1]},
                      0,
                      minigameStartRank[game]};
}

MinigameInfo startTable(int game) {
  switch (game) {
    case 0:
      return startRow(0, "Didero Zoviza", PLIB_sprites_minigames_minigame_0_title_picture_didero_zoviza_png,
                      PLIB_sprites_minigames_minigame_0_grid_thumbnail_png, PLIB_sprites_minigames_minigame_0_preview_png);
    case 1:
      return startRow(1, "Diviroz roller", PLIB_sprites_minigames_minigame_1_title_picture_diviroz_roller_png,
                      PLIB_sprites_minigames_minigame_1_grid_thumbnail_png, PLIB_sprites_minigames_minigame_1_preview_png);
    case 2:
      return startRow(2, "Samurai Kaseru", PLIB_sprites_minigames_minigame_2_title_picture_samurai_kaseru_png,
                      PLIB_sprites_minigames_minigame_2_grid_thumbnail_png, PLIB_sprites_minigames_minigame_2_preview_png);
    case 3:
      return startRow(3, "Don't Question Mark",
                      PLIB_sprites_minigames_minigame_3_title_picture_don_t_question_mark_png,
                      PLIB_sprites_minigames_minigame_3_grid_thumbnail_png, PLIB_sprites_minigames_minigame_3_preview_png);
    case 4:
      return startRow(4, "Rera To the Sky", PLIB_sprites_minigames_minigame_4_title_picture_rera_to_the_sky_png,
                      PLIB_sprites_minigames_minigame_4_grid_thumbnail_png, PLIB_sprites_minigames_minigame_4_preview_png);
    default:
      return startRow(5, "Ruzi's Treasure", PLIB_sprites_minigames_minigame_5_title_picture_ruzi_s_treasure_png,
                      PLIB_sprites_minigames_minigame_5_grid_thumbnail_png, PLIB_sprites_minigames_minigame_5_preview_png);
  }
}

}  // namespace

MinigameInfo minigameInfo[MINIGAME_COUNT] = {startTable(0), startTable(1), startTable(2),
                                              startTable(3), startTable(4), startTable(5)};

void minigameReadProgress() {
  for (int g = 0; g < MINIGAME_COUNT; g++) {
    MinigameInfo& info = minigameInfo[g];
    info.unlocked = (uint8_t)SHOP_GetItemStatus(minigameUnlockItem[g]);
    int rank = std::max(info.rank, minigameStartRank[g]);
    const int stored = playerInfo->minigameRank[g];
    // For example, rank 1 in memory and a stored 3 give max(1, 2) = 2, while a stored 0 or 5
    // leaves the rank at 1.
    if (stored >= 1 && stored <= MINIGAME_TOP_RANK + 1) rank = std::max(rank, stored - 1);
    info.rank = std::min(rank, MINIGAME_TOP_RANK);
  }
}

void minigameSaveProgress() {
  for (int g = 0; g < MINIGAME_COUNT; g++) playerInfo->minigameRank[g] = (uint8_t)(minigameInfo[g].rank + 1);
}

void minigameResetProgress() {
  // Whole rows are replaced, so the unlock flags go back to 0 as well and need
  // minigameReadProgress again.
  for (int g = 0; g < MINIGAME_COUNT; g++) minigameInfo[g] = startTable(g);
}

void minigameBonusTable(int32_t table[4]) {
  // Item 25 is tested first, so owning both items gives a factor of 3, not 6: the second entry
  // becomes 150.
  const int m = SHOP_GetItemStatus(25) ? 3 : SHOP_GetItemStatus(12) ? 2 : 1;
  const int32_t base[4] = {15, 50, 100, 150};
  for (int i = 0; i < 4; i++) table[i] = base[i] * m;
}

// A rank of 3 means all is cleared and is no difficulty itself, so it is capped to 2.
int minigameHighestChoice(int rank) { return std::min(rank, MINIGAME_HARD); }

DifficultyLook minigameDifficultyLook(int rank, int difficulty) {
  // At rank 2, difficulties 0 and 1 are cleared and 2 is open; at rank 3 all three are cleared and
  // none is left open.
  if (difficulty < rank) return DIFFICULTY_CLEARED;
  return difficulty == rank ? DIFFICULTY_OPEN : DIFFICULTY_LOCKED;
}
