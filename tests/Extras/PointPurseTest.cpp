// The point purse: the wallet's cap by the best wallet owned, the lost excess, the
// uncapped total, and paying out.
#include "Extras/PointPurse.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"

namespace {

TEST(PointPurse, TheWalletStopsAtItsCapAndTheTotalCountsEverything) {
  struct Case {
    std::initializer_list<int> owned;
    int before, paid, after;
  };
  // A payment over the cap is cut, not refused: 190 + 11 is 201 and leaves 200. INT_MAX on top of
  // 100 does not fit a signed int, so the cap has to be applied without that sum wrapping round.
  const Case cases[] = {
      {{}, 0, 250, 200},           {{}, 190, 10, 200},       {{}, 190, 11, 200},
      {{0}, 0, 600, 500},          {{0, 3}, 0, 5000, 1000},  {{0, 3, 11}, 2999, 2, 3000},
      {{23}, 0, 20000, 9999},      {{3, 23}, 9000, 999, 9999}, {{11}, 100, INT_MAX, 3000},
      {{}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    playerInfo->ownedCollectItems = 0;
    for (int item : c.owned) SHOP_SetItemStatus(item, 1);
    playerInfo->RemainingPoints = (uint16_t)c.before;
    // The total starts at 7 rather than 0, so that setting it and adding to it give different
    // results.
    playerInfo->TotalPoints = 7;
    SHOP_AddPoints(c.paid);
    EXPECT_EQ(playerInfo->RemainingPoints, c.after) << c.before << " + " << c.paid;
    // The total takes the full payment, also what the wallet lost; 7 + INT_MAX still fits 32
    // unsigned bits.
    EXPECT_EQ(playerInfo->TotalPoints, 7u + (uint32_t)c.paid) << c.before << " + " << c.paid;
  }
}

TEST(PointPurse, PayingTakesNoMoreThanTheWalletHolds) {
  struct Case {
    int before, price;
    bool paid;
    int after, used;
  };
  const Case cases[] = {
      {120, 120, true, 0, 5 + 120},  // the whole wallet
      {120, 121, false, 120, 5},     // one point short: nothing moves
      {120, 0, true, 120, 5},
      {0, 1, false, 0, 5},
      {9999, 2500, true, 7499, 5 + 2500},
  };
  for (const Case& c : cases) {
    playerInfo->RemainingPoints = (uint16_t)c.before;
    playerInfo->UsedPoints = 5;
    playerInfo->TotalPoints = 7;
    // Asked before paying, because SHOP_PayPoints lowers the wallet that SHOP_CanPay judges by:
    // after 120 - 120 a second look would say no.
    EXPECT_EQ(SHOP_CanPay(c.price), c.paid) << c.before << " - " << c.price;
    EXPECT_EQ(SHOP_PayPoints(c.price), c.paid) << c.before << " - " << c.price;
    EXPECT_EQ(playerInfo->RemainingPoints, c.after) << c.before << " - " << c.price;
    EXPECT_EQ(playerInfo->UsedPoints, (uint32_t)c.used) << c.before << " - " << c.price;
    EXPECT_EQ(playerInfo->TotalPoints, 7u) << "spending earns nothing";
  }
}

TEST(PointPurse, TheBestWalletOwnedSetsTheCap) {
  struct Case {
    std::initializer_list<int> owned;
    int cap;
  };
  // Items 0, 3, 11 and 23 are the wallets. The highest one decides even without the smaller ones,
  // as item 3 alone gives 1000, and other items such as 1, 2 and 5 leave the basic 200.
  for (const Case& c : {Case{{}, 200}, Case{{0}, 500}, Case{{0, 3}, 1000}, Case{{3}, 1000}, Case{{0, 11}, 3000},
                        Case{{23}, 9999}, Case{{0, 3, 11, 23}, 9999}, Case{{1, 2, 5}, 200}}) {
    playerInfo->ownedCollectItems = 0;
    for (int item : c.owned) SHOP_SetItemStatus(item, 1);
    EXPECT_EQ(SHOP_WalletCap(), c.cap);
  }
}

}  // namespace
