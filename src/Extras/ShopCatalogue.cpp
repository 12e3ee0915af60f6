#include "Extras/ShopCatalogue.h"

#include "Engine/PlayerInfo.h"

namespace {

bool inMask(int item) { return item >= 0 && item < 32; }

}  // namespace

int SHOP_GetItemStatus(int item) {
  if (!inMask(item)) {
    return 0;
  }
  return (int)((playerInfo->ownedCollectItems >> item) & 1u);
}

int SHOP_SetItemStatus(int item, int value) {
  if (inMask(item)) {
    if (value == 1) {
      playerInfo->ownedCollectItems |= 1u << item;
    } else {
      playerInfo->ownedCollectItems &= ~(1u << item);
    }
  }
  return 1;
}
