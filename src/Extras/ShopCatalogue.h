// The shop's collect items as owned by the player: one bit per item number in the
// player record's `ownedCollectItems`.
#pragma once

// 1 when item `item` is owned, else 0 (also for numbers outside the mask).
int SHOP_GetItemStatus(int item);
// Value 1 marks the item owned, any other value clears it. Returns 1.
int SHOP_SetItemStatus(int item, int value);
// Pays points into the purse, which holds at most what the best owned wallet allows
// (the rest is lost); `TotalPoints` counts every point paid.
void SHOP_AddPoints(int points);
// How many shop items the player owns, collect and museum items together.
int NumExtras();
