/*
 * Row indices of the tab on show are turned into catalogue entries, which are then judged and
 * bought. SHOP_ShowTab must run first, since the lookups and SHOP_Purchase go through the
 * current-tab globals it sets.
 */
#include "Extras/ShopCounter.h"

#include <algorithm>

#include "Extras/PointPurse.h"

void SHOP_ShowTab(int tab) {
  if (tab == SHOP_TAB_MUSEUM) {
    shop_ItemsToShow = shop_MuseumItemsToShow;
    // The length is copied, so after SHOP_CheckForUpdates the tab must be shown again to pick up a
    // new one.
    shop_ItemsToShowCount = shop_MuseumItemsToShowCount;
    shop_Items = shop_MuseumItems;
  } else {
    shop_ItemsToShow = shop_CollectItemsToShow;
    shop_ItemsToShowCount = shop_CollectItemsToShowCount;
    shop_Items = shop_CollectItems;
  }
}

int SHOP_ListedNumber(int index) {
  if (shop_ItemsToShow == nullptr || index < 0 || index >= shop_ItemsToShowCount) return -1;
  return shop_ItemsToShow[index];
}

ShopItem* SHOP_ListedItem(int index) {
  const int n = SHOP_ListedNumber(index);
  return n < 0 ? nullptr : &shop_Items[n];
}

bool SHOP_Affordable(const ShopItem& item) { return SHOP_CanPay(item.price); }

ShopOffer SHOP_Offer(const ShopItem& item) {
  if (item.status == SHOP_OWNED) return SHOP_OFFER_SOLD_OUT;
  return SHOP_Affordable(item) ? SHOP_OFFER_FOR_SALE : SHOP_OFFER_TOO_DEAR;
}

bool SHOP_Purchase(int index) {
  ShopItem* item = SHOP_ListedItem(index);
  if (item == nullptr || SHOP_Offer(*item) != SHOP_OFFER_FOR_SALE || !SHOP_PayPoints(item->price)) return false;
  item->status = SHOP_OWNED;
  const int n = SHOP_ListedNumber(index);
  if (shop_Items == shop_MuseumItems) {
    SHOP_SetMuseumStatus(n, 1);
  } else {
    SHOP_SetItemStatus(n, 1);
  }
  return true;
}

void startThanks(ShopThanks& thanks) {
  thanks.counter = 1;
  thanks.alpha = 0;
}

bool stepThanks(ShopThanks& thanks) {
  if (thanks.counter == 0) return false;
  const int before = thanks.counter++;
  // Alpha climbs 50, 100 and so on to 255 and holds; from counter 50 it falls 205, 155, 105, 55,
  // 5, 0, and that last frame ends the thanks.
  thanks.alpha = std::max(0, std::min(255, thanks.alpha + (before < 50 ? 50 : -50)));
  if (thanks.alpha != 0) return false;
  thanks.counter = 0;
  return true;
}
