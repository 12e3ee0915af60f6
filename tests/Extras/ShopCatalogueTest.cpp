#include "Extras/ShopCatalogue.h"

#include "Engine/PlayerInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopItemStatus, SetsAndClearsOneBitOfTheOwnedMask) {
  playerInfo->ownedCollectItems = 0;
  EXPECT_EQ(SHOP_SetItemStatus(5, 1), 1);
  EXPECT_EQ(SHOP_SetItemStatus(24, 1), 1);
  EXPECT_EQ(playerInfo->ownedCollectItems, (1u << 5) | (1u << 24));
  EXPECT_EQ(SHOP_GetItemStatus(5), 1);
  EXPECT_EQ(SHOP_GetItemStatus(6), 0);

  EXPECT_EQ(SHOP_SetItemStatus(5, 0), 1);
  EXPECT_EQ(SHOP_SetItemStatus(24, 7), 1);  // any value but 1 clears
  EXPECT_EQ(playerInfo->ownedCollectItems, 0u);
}

TEST(ShopItemStatus, NumbersOutsideTheMaskChangeNothing) {
  playerInfo->ownedCollectItems = 0xFFFFFFFFu;
  EXPECT_EQ(SHOP_GetItemStatus(31), 1);
  for (int item : {-1, 32, 100}) {
    EXPECT_EQ(SHOP_GetItemStatus(item), 0);
    EXPECT_EQ(SHOP_SetItemStatus(item, 0), 1);
  }
  EXPECT_EQ(playerInfo->ownedCollectItems, 0xFFFFFFFFu);
}

}  // namespace
