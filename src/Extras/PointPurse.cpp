#include "Extras/PointPurse.h"

#include <cstdint>

#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"

int SHOP_WalletCap() {
  if (SHOP_GetItemStatus(23)) return 9999;  // the Ilvo$ Card
  if (SHOP_GetItemStatus(11)) return 3000;  // the Briefcase
  if (SHOP_GetItemStatus(3)) return 1000;   // the Wallet
  if (SHOP_GetItemStatus(0)) return 500;    // the Saifu
  return 200;
}

void SHOP_AddPoints(int points) {
  const int cap = SHOP_WalletCap();
  // Summed wide, so that a payment near 2^31 cannot wrap to a negative sum that would
  // pass as under the cap.
  const int64_t sum = (int64_t)playerInfo->RemainingPoints + points;
  playerInfo->RemainingPoints = (uint16_t)(sum <= cap ? sum : cap);
  playerInfo->TotalPoints += (uint32_t)points;
}

bool SHOP_CanPay(int price) { return price <= playerInfo->RemainingPoints; }

bool SHOP_PayPoints(int price) {
  if (!SHOP_CanPay(price)) return false;
  playerInfo->RemainingPoints = (uint16_t)(playerInfo->RemainingPoints - price);
  playerInfo->UsedPoints += (uint32_t)price;
  return true;
}
