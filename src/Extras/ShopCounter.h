// The shop's counter: which catalogue is on show, what the item window offers for the
// selected item, and the purchase itself.
#pragma once

#include "Extras/ShopCatalogue.h"

enum { SHOP_TAB_COLLECT = 0, SHOP_TAB_MUSEUM = 1 };

// What the item window says under the description.
enum ShopOffer { SHOP_OFFER_SOLD_OUT, SHOP_OFFER_TOO_DEAR, SHOP_OFFER_FOR_SALE };

// Points the current-tab globals at the collect or the museum side.
void SHOP_ShowTab(int tab);
// The item at `index` of the list on show, or NULL when the list has no such row.
ShopItem* SHOP_ListedItem(int index);
// The catalogue number of that row, or -1.
int SHOP_ListedNumber(int index);

// The price fits in the wallet.
bool SHOP_Affordable(const ShopItem& item);
ShopOffer SHOP_Offer(const ShopItem& item);

// Buys row `index` of the list on show when the wallet holds its price and it is not
// owned yet: the wallet pays, `UsedPoints` grows, the item is owned. False when refused.
bool SHOP_Purchase(int index);

// The thank-you picture after a purchase: it fades in 50 a frame and out again once the
// counter passes 50.
struct ShopThanks {
  int counter;  // 0 while no purchase is acknowledged
  int alpha;
};
// Starts the thanks for a purchase just made.
void startThanks(ShopThanks& thanks);
// One frame of it; true in the frame it has faded out.
bool stepThanks(ShopThanks& thanks);
