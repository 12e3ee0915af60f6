/*
 * Ownership lives in two bit masks of the player record, and what the shop lists is derived from
 * them: SHOP_CheckForUpdates runs both catalogues through updateCatalogue, which sets each status
 * and rebuilds the list of visible item numbers. The setters change only the mask, so statuses and
 * lists keep their old values until the next SHOP_CheckForUpdates. Cleared story stages and, for
 * collect items, prerequisites decide what is offered.
 */
#include "Extras/ShopCatalogue.h"

#include <cstdint>
#include <cstdio>

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Story/StoryProgress.h"

// The catalogues themselves are compiled from the content's text source.

int shop_CollectItemsToShow[SHOP_COLLECT_ITEMS];
int shop_CollectItemsToShowCount = 0;
int shop_MuseumItemsToShow[SHOP_MUSEUM_ITEMS];
int shop_MuseumItemsToShowCount = 0;
int* shop_ItemsToShow = nullptr;
int shop_ItemsToShowCount = 0;
ShopItem* shop_Items = nullptr;

namespace {

// An item number names one bit of a 32-bit mask; any other number is reported and
// otherwise ignored.
bool inMask(int item) {
  if (item >= 0 && item <= 31) {
    return true;
  }
  std::fputs("ITEMS >> UN ITEM SE PASO DE 32 EXPLODE!!\n", stderr);
  std::fflush(stderr);
  return false;
}

int getBit(uint32_t mask, int item) { return inMask(item) ? (int)((mask >> item) & 1u) : 0; }

void setBit(uint32_t& mask, int item, int value) {
  if (!inMask(item)) {
    return;
  }
  if (value == 1) {
    mask |= 1u << item;
  } else {
    mask &= ~(1u << item);
  }
}

// What a prerequisite code asks for besides the item's own stage.
bool prerequisiteMet(int code) {
  // The item cases read the owned bits, not the status fields, so the answer does not depend on
  // how far updateCatalogue has got.
  switch (code) {
    case 1: return SHOP_GetItemStatus(0) != 0;   // the Saifu
    case 2: return SHOP_GetItemStatus(3) != 0;   // the Wallet
    case 3: return SHOP_GetItemStatus(11) != 0;  // the Briefcase
    case 4: return getStageStatus(405) != 0;
    case 5: return SHOP_GetItemStatus(15) != 0;  // the Beeper
    case 6: return SHOP_GetItemStatus(12) != 0;  // the Duplifier
    default: return true;
  }
}

int countBits(uint32_t mask) {
  int n = 0;
  // Each round clears the lowest set bit: binary 10100 becomes 10000, then 0, which counts 2.
  for (; mask != 0; mask &= mask - 1) {
    n++;
  }
  return n;
}

// Statuses from the owned mask and availability, then the list of the listed ones.
void updateCatalogue(ShopItem* items, int count, uint32_t owned, int (*available)(int), int* list,
                     int* listCount) {
  *listCount = 0;
  for (int n = 0; n < count; n++) {
    // Ownership wins over availability, so an owned item stays listed whatever its requirement
    // says. The 0 or 1 from `available` doubles as SHOP_HIDDEN or SHOP_ON_SALE.
    items[n].status = ((owned >> n) & 1u) ? SHOP_OWNED : available(n);
    if (items[n].status > SHOP_HIDDEN) {
      list[(*listCount)++] = n;
    }
  }
}

}  // namespace

int sizeof_CollectItems() { return SHOP_COLLECT_ITEMS; }
int sizeof_MuseumItems() { return SHOP_MUSEUM_ITEMS; }

int SHOP_GetItemStatus(int item) { return getBit(playerInfo->ownedCollectItems, item); }

int SHOP_SetItemStatus(int item, int value) {
  setBit(playerInfo->ownedCollectItems, item, value);
  return 1;
}

int SHOP_getMuseumStatus(int item) { return getBit(playerInfo->ownedMuseumItems, item); }

int SHOP_SetMuseumStatus(int item, int value) {
  setBit(playerInfo->ownedMuseumItems, item, value);
  return 1;
}

int SHOP_CheckItemAvailable(int item) {
  const int requirement = shop_CollectItems[item].requirement;
  // A requirement of 3012 asks for code 3 and stage 12; a plain 12 has no code and asks for stage
  // 12 alone.
  if (requirement > 1000 && !prerequisiteMet(requirement / 1000)) {
    return 0;
  }
  return getStageStatus(requirement % 1000) != 0 ? 1 : 0;
}

int SHOP_CheckMuseumAvailable(int item) {
  // The remainder drops any prerequisite code, which is not tested for museum items.
  return getStageStatus(shop_MuseumItems[item].requirement % 1000) != 0 ? 1 : 0;
}

void SHOP_CheckForUpdates() {
  updateCatalogue(shop_CollectItems, sizeof_CollectItems(), playerInfo->ownedCollectItems, SHOP_CheckItemAvailable,
                  shop_CollectItemsToShow, &shop_CollectItemsToShowCount);
  updateCatalogue(shop_MuseumItems, sizeof_MuseumItems(), playerInfo->ownedMuseumItems, SHOP_CheckMuseumAvailable,
                  shop_MuseumItemsToShow, &shop_MuseumItemsToShowCount);
}

int SHOP_SaveFile() { return savePlayersEncrypt(); }

int NumExtras() { return countBits(playerInfo->ownedCollectItems) + countBits(playerInfo->ownedMuseumItems); }

int NumMuseumItems() { return countBits(playerInfo->ownedMuseumItems); }

void resetShopCatalogue() {
  for (ShopItem& item : shop_CollectItems) item.status = SHOP_HIDDEN;
  for (ShopItem& item : shop_MuseumItems) item.status = SHOP_HIDDEN;
  shop_CollectItemsToShowCount = shop_MuseumItemsToShowCount = 0;
  // With no list set, SHOP_ListedNumber answers -1 for every index until SHOP_ShowTab picks a tab.
  shop_ItemsToShow = nullptr;
  shop_ItemsToShowCount = 0;
  shop_Items = nullptr;
}
