// The shop's catalogues over the player record: owned bits, what is offered and listed,
// and the diagnostic of an item number that names no bit.
#include "Extras/ShopCatalogue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Story/StoryProgress.h"

namespace {

const char kWarning[] = "ITEMS >> UN ITEM SE PASO DE 32 EXPLODE!!\n";

TEST(ShopItemStatus, SetsAndClearsOneBitOfEachOwnedMask) {
  EXPECT_EQ(SHOP_SetItemStatus(5, 1), 1);
  EXPECT_EQ(SHOP_SetItemStatus(24, 1), 1);
  EXPECT_EQ(SHOP_SetMuseumStatus(3, 1), 1);
  EXPECT_EQ(playerInfo->ownedCollectItems, (1u << 5) | (1u << 24));
  EXPECT_EQ(playerInfo->ownedMuseumItems, 1u << 3);
  EXPECT_EQ(SHOP_GetItemStatus(5), 1);
  EXPECT_EQ(SHOP_GetItemStatus(3), 0);
  EXPECT_EQ(SHOP_getMuseumStatus(3), 1);
  SHOP_SetItemStatus(0, 1);
  // Extras are the items of both masks: collect 0, 5 and 24 plus museum 3 make 4, while the museum
  // count sees its one alone.
  EXPECT_EQ(NumExtras(), 4);
  EXPECT_EQ(NumMuseumItems(), 1);

  EXPECT_EQ(SHOP_SetItemStatus(5, 0), 1);
  EXPECT_EQ(SHOP_SetItemStatus(24, 7), 1);  // any value but 1 clears
  EXPECT_EQ(playerInfo->ownedCollectItems, 1u);
}

TEST(ShopItemStatus, NumbersThatNameNoBitAreReportedAndChangeNothing) {
  // With every bit set, clearing a wrong one shows in the masks at the end, which an empty mask
  // would hide.
  playerInfo->ownedCollectItems = playerInfo->ownedMuseumItems = 0xFFFFFFFFu;
  testing::internal::CaptureStderr();
  // 31 is the highest number that names a bit and must pass without a warning.
  EXPECT_EQ(SHOP_GetItemStatus(31), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  struct Case {
    int (*call)(int);
    int item;
  };
  // The setters take two arguments; fixing the status at 0 gives them the getters' shape. The
  // lambdas capture nothing, so they convert to the plain function pointer in Case.
  auto clearCollect = [](int item) { return SHOP_SetItemStatus(item, 0); };
  auto clearMuseum = [](int item) { return SHOP_SetMuseumStatus(item, 0); };
  for (Case c : {Case{SHOP_GetItemStatus, 32}, Case{SHOP_getMuseumStatus, 32}, Case{clearCollect, 40},
                 Case{clearMuseum, 40}, Case{SHOP_GetItemStatus, -1}}) {
    testing::internal::CaptureStderr();
    const int result = c.call(c.item);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kWarning) << c.item;
    // The getters answer 0 for a number out of range, the setters 1 although they changed nothing,
    // so a caller cannot tell a refusal from the setter's result.
    EXPECT_EQ(result, c.call == SHOP_GetItemStatus || c.call == SHOP_getMuseumStatus ? 0 : 1) << c.item;
  }
  EXPECT_EQ(playerInfo->ownedCollectItems, 0xFFFFFFFFu);
  EXPECT_EQ(playerInfo->ownedMuseumItems, 0xFFFFFFFFu);
}

TEST(ShopCatalogue, PricesRequirementsAndIconsAsTabled) {
  // The sizes are asserted first because the rows below index up to 27 and 23, the last item of
  // either table.
  ASSERT_EQ(sizeof_CollectItems(), 28);
  ASSERT_EQ(sizeof_MuseumItems(), 24);
  struct Row {
    int item, price, requirement, icon;
    const char* name;
  };
  // A requirement can be more than a stage number: 1210 on the Wallet goes with stage 210 and the
  // Saifu, and 4505 on Zadirode Rore with stages 405 and 505, as the tests further down show.
  for (Row r : {Row{0, 200, 101, PLIB_sprites_shop_shop_item_saifu_png, "Saifu"},
                Row{3, 500, 1210, PLIB_sprites_shop_shop_item_wallet_png, "Wallet"},
                Row{17, 500, 4505, PLIB_sprites_extras_shop_icon_collect_item_17_zadirode_rore_png, "Zadirode Rore"},
                Row{23, 3000, 3610, PLIB_sprites_shop_shop_item_card_png, "Ilvo$ Card"},
                Row{27, 500, 610, PLIB_sprites_extras_shop_icon_collect_item_27_slide_pack_no_10_png,
                    "Slide Pack No. 10"}}) {
    const ShopItem& item = shop_CollectItems[r.item];
    EXPECT_STREQ(item.nameEN, r.name);
    EXPECT_EQ(item.price, r.price) << r.name;
    EXPECT_EQ(item.requirement, r.requirement) << r.name;
    EXPECT_EQ(item.iconLib, r.icon) << r.name;
  }
  EXPECT_STREQ(shop_MuseumItems[23].nameEN, "Biography No. 14");
  EXPECT_EQ(shop_MuseumItems[23].requirement, 813);
  EXPECT_EQ(shop_MuseumItems[22].price, 1500);
  EXPECT_EQ(shop_MuseumItems[22].iconLib, PLIB_sprites_extras_shop_icon_museum_gallery_items_3_8_13_18_22_png);
}

// The collect items listed and their statuses after the shop has looked again.
std::string listed() {
  // The list and the statuses are brought up to date here, so a test may change stages and owned
  // bits and compare straight away.
  SHOP_CheckForUpdates();
  std::string out;
  for (int k = 0; k < shop_CollectItemsToShowCount; k++) {
    const int n = shop_CollectItemsToShow[k];
    out += std::to_string(n) + (shop_CollectItems[n].status == SHOP_OWNED ? "* " : " ");
  }
  return out;
}

TEST(ShopCatalogue, WhatIsOfferedFollowsStagesAndPrerequisites) {
  EXPECT_EQ(listed(), "");
  setStageStatus(101, 1);
  EXPECT_EQ(listed(), "0 ");
  setStageStatus(210, 1);
  EXPECT_EQ(listed(), "0 4 5 ") << "the Wallet waits for the Saifu, even with 210 cleared";
  SHOP_SetItemStatus(0, 1);
  EXPECT_EQ(listed(), "0* 3 4 5 ");

  setStageStatus(505, 1);
  SHOP_CheckForUpdates();
  EXPECT_EQ(shop_CollectItems[17].status, SHOP_HIDDEN) << "Zadirode Rore needs 405 as well as 505";
  setStageStatus(405, 1);
  SHOP_CheckForUpdates();
  EXPECT_EQ(shop_CollectItems[17].status, SHOP_ON_SALE);
}

TEST(ShopCatalogue, OwnedItemsAreListedAsOwnedAndUsedUpItemsComeBack) {
  SHOP_SetItemStatus(26, 1);
  EXPECT_EQ(listed(), "26* ") << "owned without its stage";
  setStageStatus(210, 1);
  SHOP_SetItemStatus(5, 1);
  // Item 26 is listed because it is owned, while 4 gets in by stage 210; the list stays in order
  // of number, whichever came first.
  EXPECT_EQ(listed(), "4 5* 26* ");
  SHOP_SetItemStatus(5, 0);
  EXPECT_EQ(listed(), "4 5 26* ") << "used up, on sale again";

  SHOP_SetMuseumStatus(20, 1);
  setStageStatus(305, 1);
  SHOP_CheckForUpdates();
  // Stage 305 adds four items on sale to the owned number 20. The count is asserted before row 4
  // is read.
  ASSERT_EQ(shop_MuseumItemsToShowCount, 5);
  EXPECT_EQ(shop_MuseumItemsToShow[4], 20);
  EXPECT_EQ(shop_MuseumItems[20].status, SHOP_OWNED);
  EXPECT_EQ(shop_MuseumItems[3].status, SHOP_ON_SALE);
}

}  // namespace
