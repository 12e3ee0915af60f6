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

namespace {

// The wallets from the largest down, and what each holds.
struct Wallet {
  int item, cap;
};
const Wallet kWallets[] = {{23, 9999}, {11, 3000}, {3, 1000}, {0, 500}};
const int kNoWalletCap = 200;

int purseCap() {
  for (const Wallet& w : kWallets) {
    if (SHOP_GetItemStatus(w.item) == 1) return w.cap;
  }
  return kNoWalletCap;
}

}  // namespace

void SHOP_AddPoints(int points) {
  const int cap = purseCap();
  const int32_t sum = (int32_t)playerInfo->RemainingPoints + points;
  playerInfo->RemainingPoints = (uint16_t)(sum > cap ? cap : sum);
  playerInfo->TotalPoints += (uint32_t)points;
}

int NumExtras() {
  // 28 collect items and 24 museum items.
  const uint32_t collect = playerInfo->ownedCollectItems & ((1u << 28) - 1);
  const uint32_t museum = playerInfo->ownedMuseumItems & ((1u << 24) - 1);
  return __builtin_popcount(collect) + __builtin_popcount(museum);
}
