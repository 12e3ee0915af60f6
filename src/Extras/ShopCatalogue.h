// The shop's two catalogues, 28 collect items and 24 museum items bought with Ilvo$
// points. Ownership is one bit per item number in the player record's
// `ownedCollectItems` and `ownedMuseumItems`; each entry's status is recomputed from
// those bits and from story progress whenever the shop opens, and never saved.
#pragma once

struct SDL_Surface;

enum { SHOP_COLLECT_ITEMS = 28, SHOP_MUSEUM_ITEMS = 24 };

// Status of a catalogue entry.
enum { SHOP_HIDDEN = 0, SHOP_ON_SALE = 1, SHOP_OWNED = 2 };

struct ShopItem {
  const char* nameEN;
  const char* nameJP;       // begins with 0x01
  const char* shortDescEN;  // two lines, under the shop list
  const char* shortDescJP;
  const char* longDescEN;  // five lines, in the item window
  const char* longDescJP;
  int price;
  int iconLib;  // archive picture of the icon
  int status;   // SHOP_HIDDEN, SHOP_ON_SALE or SHOP_OWNED
  // Prerequisite code * 1000 + the id of the story stage that must be cleared.
  int requirement;
  SDL_Surface* iconImage;  // loaded and freed by the shop screen while it is open
};

extern ShopItem shop_CollectItems[SHOP_COLLECT_ITEMS];
extern ShopItem shop_MuseumItems[SHOP_MUSEUM_ITEMS];
int sizeof_CollectItems();
int sizeof_MuseumItems();

// The numbers of the items whose status is not hidden, in catalogue order.
extern int shop_CollectItemsToShow[SHOP_COLLECT_ITEMS];
extern int shop_CollectItemsToShowCount;
extern int shop_MuseumItemsToShow[SHOP_MUSEUM_ITEMS];
extern int shop_MuseumItemsToShowCount;
// The list, its length and the catalogue of the shop tab on show.
extern int* shop_ItemsToShow;
extern int shop_ItemsToShowCount;
extern ShopItem* shop_Items;

// 1 when collect item `item` is owned, else 0.
int SHOP_GetItemStatus(int item);
// Value 1 marks the collect item owned, any other value clears it. Returns 1.
int SHOP_SetItemStatus(int item, int value);
// The same for museum items.
int SHOP_getMuseumStatus(int item);
int SHOP_SetMuseumStatus(int item, int value);

// 1 when collect item `item` may be offered: its stage is cleared and its prerequisite
// is met.
int SHOP_CheckItemAvailable(int item);
// 1 when museum item `item` may be offered: its stage is cleared.
int SHOP_CheckMuseumAvailable(int item);
// Recomputes every status and the two visible lists.
void SHOP_CheckForUpdates();

// Writes the player record to the save file; 0 when written (see savePlayersEncrypt).
int SHOP_SaveFile();

// Owned collect and museum items together.
int NumExtras();
// Owned museum items.
int NumMuseumItems();

// Puts the statuses, lists and current-tab globals back as at program start.
void resetShopCatalogue();
