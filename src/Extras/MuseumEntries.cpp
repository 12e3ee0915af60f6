/*
 * Loads, opens and saves the entries of three slide collections through one table of descriptors,
 * so the same loops serve them all. MUS_CheckForUpdates fills the states and the index lists;
 * MUS_SaveFile then walks those lists, so it stores nothing for a collection whose list is empty.
 * The states live in the item tables themselves, and the lists hold indices into them.
 */
#include "Extras/MuseumEntries.h"

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Engine/TwoBitSlots.h"
#include "Extras/ShopCatalogue.h"

// The tables themselves are compiled from the content's text source.

int museum_BiographyToShow[MUSEUM_BIOGRAPHY_ENTRIES];
int museum_BiographyToShowCount = 0;
int museum_HistoryToShow[MUSEUM_HISTORY_ENTRIES];
int museum_HistoryToShowCount = 0;
int museum_GalleryToShow[MUSEUM_GALLERY_ENTRIES];
int museum_GalleryToShowCount = 0;
int* museum_ItemsToShow = nullptr;
int museum_ItemsToShowCount = 0;
MuseumItem* museum_Items = nullptr;

namespace {

// The museum items that open biographies 1 to 14, history slides two by two and
// gallery pictures five by five.
constexpr int kBiographyItems[MUSEUM_BIOGRAPHY_ENTRIES - 1] = {0, 1, 4, 5, 6, 9, 10, 11, 14, 15, 16, 19, 21, 23};
constexpr int kHistoryItems[MUSEUM_HISTORY_ENTRIES / 2] = {2, 7, 12, 17, 20};
constexpr int kGalleryItems[MUSEUM_GALLERY_ENTRIES / 5] = {3, 8, 13, 18, 22};

// `covered` takes an entry index within the collection and `base` is a word index. The pointers
// refer to the globals, so changes made through a const Collection reach them.
struct Collection {
  MuseumItem* items;
  int count;
  int base;
  int (*covered)(int);
  int* list;
  int* listCount;
};

const Collection kCollections[] = {
    {museum_Biography, MUSEUM_BIOGRAPHY_ENTRIES, MUSEUM_BIOGRAPHY_BASE, getBiographyStatus, museum_BiographyToShow,
     &museum_BiographyToShowCount},
    {museum_History, MUSEUM_HISTORY_ENTRIES, MUSEUM_HISTORY_BASE, getHistoryStatus, museum_HistoryToShow,
     &museum_HistoryToShowCount},
    {museum_Gallery, MUSEUM_GALLERY_ENTRIES, MUSEUM_GALLERY_BASE, getGalleryStatus, museum_GalleryToShow,
     &museum_GalleryToShowCount},
};

}  // namespace

int sizeof_Biography() { return MUSEUM_BIOGRAPHY_ENTRIES; }
int sizeof_History() { return MUSEUM_HISTORY_ENTRIES; }
int sizeof_Gallery() { return MUSEUM_GALLERY_ENTRIES; }

// Entry 0 has no item, hence the shift by one: entry 3 looks up element 2, item 4.
int getBiographyStatus(int i) { return i == 0 ? 1 : SHOP_getMuseumStatus(kBiographyItems[i - 1]); }

// Entries 4 and 5 share element 2, item 12.
int getHistoryStatus(int i) { return SHOP_getMuseumStatus(kHistoryItems[i / 2]); }

int getGalleryStatus(int i) { return SHOP_getMuseumStatus(kGalleryItems[i / 5]); }

// A word holds 16 slots, so history entry 2 with base 3 is slot 50.
int MUS_GetSaveState(int base, int i) { return (int)getTwoBitSlot(playerInfo->museumStates, base * 16 + i); }

void MUS_SetSaveState(int base, int i, unsigned char state) {
  setTwoBitSlot(playerInfo->museumStates, base * 16 + i, state);
}

void MUS_CheckForUpdates() {
  for (const Collection& c : kCollections) {
    *c.listCount = 0;
    for (int i = 0; i < c.count; i++) {
      c.items[i].state = MUS_GetSaveState(c.base, i);
    }
    for (int i = 0; i < c.count; i++) {
      // Ownership is asked only for an entry still locked; one saved as open is listed without it.
      if (c.items[i].state < MUSEUM_NEW) {
        if (c.covered(i) != 1) {
          continue;
        }
        c.items[i].state = MUSEUM_NEW;
      }
      c.list[(*c.listCount)++] = i;
    }
  }
}

int MUS_SaveFile() {
  for (const Collection& c : kCollections) {
    for (int k = 0; k < *c.listCount; k++) {
      const int i = c.list[k];
      if (c.items[i].state != MUSEUM_LOCKED) {
        MUS_SetSaveState(c.base, i, (unsigned char)c.items[i].state);
      }
    }
  }
  return savePlayersEncrypt();
}

void resetMuseumEntries() {
  for (const Collection& c : kCollections) {
    for (int i = 0; i < c.count; i++) {
      // The next MUS_CheckForUpdates overwrites these states from the record.
      c.items[i].state = MUSEUM_NEW;
    }
    *c.listCount = 0;
  }
  museum_ItemsToShow = nullptr;
  museum_ItemsToShowCount = 0;
  museum_Items = nullptr;
}
