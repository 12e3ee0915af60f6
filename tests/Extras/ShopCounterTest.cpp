// The shop's counter: what the window offers and what a purchase changes, on either tab.
#include "Extras/ShopCounter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/PlayerInfo.h"
#include "Story/StoryProgress.h"

namespace {

TEST(ShopCounter, APurchaseSetsTheBitOfTheTabOnShowAndIsRefusedWhenDearOrOwned) {
  // Stage 305 puts Biography No. 1 (20 points) first on the museum tab and Slide Pack
  // No. 4 (40) first on the collect tab.
  setStageStatus(305, 1);
  SHOP_CheckForUpdates();
  playerInfo->RemainingPoints = 30;

  SHOP_ShowTab(SHOP_TAB_MUSEUM);
  ShopItem* biography = SHOP_ListedItem(0);
  ASSERT_EQ(biography, &shop_MuseumItems[0]);
  EXPECT_EQ(SHOP_Offer(*biography), SHOP_OFFER_FOR_SALE);
  EXPECT_TRUE(SHOP_Purchase(0));
  EXPECT_EQ(SHOP_getMuseumStatus(0), 1);
  EXPECT_EQ(SHOP_GetItemStatus(0), 0);
  EXPECT_EQ(playerInfo->RemainingPoints, 10);
  EXPECT_EQ(SHOP_Offer(*biography), SHOP_OFFER_SOLD_OUT);
  EXPECT_FALSE(SHOP_Purchase(0));  // owned
  EXPECT_EQ(playerInfo->RemainingPoints, 10);

  SHOP_ShowTab(SHOP_TAB_COLLECT);
  ASSERT_EQ(SHOP_ListedNumber(0), 6);
  EXPECT_EQ(SHOP_Offer(*SHOP_ListedItem(0)), SHOP_OFFER_TOO_DEAR);
  EXPECT_FALSE(SHOP_Purchase(0));
  EXPECT_EQ(SHOP_GetItemStatus(6), 0);
  EXPECT_EQ(playerInfo->UsedPoints, 20u);

  // Past the list's end there is no row to buy.
  EXPECT_EQ(SHOP_ListedItem(shop_ItemsToShowCount), nullptr);
  EXPECT_FALSE(SHOP_Purchase(-1));
}

TEST(ShopCounter, TheThanksFadesInAndOutAndEndsInItsFiftyFifthFrame) {
  ShopThanks thanks{0, 0};
  EXPECT_FALSE(stepThanks(thanks));  // nothing to acknowledge
  startThanks(thanks);
  int peak = 0;
  for (int frame = 1; frame < 55; frame++) {
    ASSERT_FALSE(stepThanks(thanks)) << frame;
    peak = std::max(peak, thanks.alpha);
  }
  EXPECT_EQ(peak, 255);
  EXPECT_TRUE(stepThanks(thanks));
  EXPECT_EQ(thanks.counter, 0);
  EXPECT_EQ(thanks.alpha, 0);
}

}  // namespace
