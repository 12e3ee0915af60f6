// The shop's collect items as owned by the player: one bit per item number in the
// player record's `ownedCollectItems`; and the point purse.
#pragma once

// 1 when item `item` is owned, else 0 (also for numbers outside the mask).
int SHOP_GetItemStatus(int item);
// Value 1 marks the item owned, any other value clears it. Returns 1.
int SHOP_SetItemStatus(int item, int value);
// Pays points into the purse up to its cap (the best wallet owned: 9999 with item 23,
// 3000 with item 11, 1000 with item 3, 500 with item 0, else 200); what does not fit is
// lost. All points count into the lifetime total.
void SHOP_AddPoints(int points);
