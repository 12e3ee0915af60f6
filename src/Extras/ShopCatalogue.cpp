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

void SHOP_AddPoints(int points) {
  int cap = 200;
  if (SHOP_GetItemStatus(23)) {
    cap = 9999;
  } else if (SHOP_GetItemStatus(11)) {
    cap = 3000;
  } else if (SHOP_GetItemStatus(3)) {
    cap = 1000;
  } else if (SHOP_GetItemStatus(0)) {
    cap = 500;
  }
  const int32_t sum = (int32_t)playerInfo->RemainingPoints + points;
  playerInfo->RemainingPoints = (uint16_t)(sum > cap ? cap : sum);
  playerInfo->TotalPoints += (uint32_t)points;
}
