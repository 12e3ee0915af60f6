// The museum's unlocking and the 2-bit states it keeps in the player record.
#include "Extras/MuseumEntries.h"

#include <gtest/gtest.h>

#include <string>

#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"
#include "PLIB.h"

namespace {

// A collection's list as "index:state" pairs.
std::string shown(const int* list, int count, const MuseumItem* items) {
  // Every pair ends with a space, so an empty list gives an empty string and the expected texts
  // keep their trailing blank.
  std::string out;
  for (int k = 0; k < count; k++) {
    out += std::to_string(list[k]) + ":" + std::to_string(items[list[k]].state) + " ";
  }
  return out;
}

std::string biographies() { return shown(museum_BiographyToShow, museum_BiographyToShowCount, museum_Biography); }
std::string history() { return shown(museum_HistoryToShow, museum_HistoryToShowCount, museum_History); }
std::string gallery() { return shown(museum_GalleryToShow, museum_GalleryToShowCount, museum_Gallery); }

TEST(Museum, AFreshRecordShowsOnlyTheFirstBiographyAsNew) {
  MUS_CheckForUpdates();
  EXPECT_EQ(biographies(), "0:1 ");
  EXPECT_EQ(history(), "");
  EXPECT_EQ(gallery(), "");
}

TEST(Museum, EachMuseumItemOpensItsEntries) {
  SHOP_SetMuseumStatus(8, 1);   // Gallery No. 2
  SHOP_SetMuseumStatus(2, 1);   // History No. 1
  SHOP_SetMuseumStatus(16, 1);  // Biography No. 11
  SHOP_SetMuseumStatus(23, 1);  // Biography No. 14
  MUS_CheckForUpdates();
  // Gallery No. 2 opens five entries, 5 to 9, and History No. 1 opens two. A biography item opens
  // the entry of its own number, next to entry 0, which needs no item.
  EXPECT_EQ(gallery(), "5:1 6:1 7:1 8:1 9:1 ");
  EXPECT_EQ(history(), "0:1 1:1 ");
  EXPECT_EQ(biographies(), "0:1 11:1 14:1 ");
  EXPECT_EQ(MUS_SaveFile(), 0);
  EXPECT_EQ(MUS_GetSaveState(MUSEUM_GALLERY_BASE, 9), 1);
  EXPECT_EQ(MUS_GetSaveState(MUSEUM_GALLERY_BASE, 10), 0);
}

TEST(Museum, StatesPackTwoBitsAndLeaveTheirNeighboursAlone) {
  struct Case {
    int base, entry, word, shift;
  };
  for (Case c : {Case{MUSEUM_GALLERY_BASE, 14, 6, 28}, Case{MUSEUM_GALLERY_BASE, 16, 7, 0},
                 Case{MUSEUM_HISTORY_BASE, 9, 3, 18}, Case{MUSEUM_BIOGRAPHY_BASE, 0, 0, 0}}) {
    // All bits start set, so a write that spills over shows as a cleared neighbour. State 2 is
    // binary 10, so only the low bit of the pair may drop: gallery entry 14 lies at bit 28 of word
    // 6, and that word must end as ~(1u << 28).
    for (uint32_t& w : playerInfo->museumStates) w = 0xFFFFFFFFu;
    MUS_SetSaveState(c.base, c.entry, 2);
    for (int w = 0; w < 10; w++) {
      EXPECT_EQ(playerInfo->museumStates[w], w == c.word ? ~(1u << c.shift) : 0xFFFFFFFFu)
          << "entry " << c.entry << ", word " << w;
    }
    EXPECT_EQ(MUS_GetSaveState(c.base, c.entry), 2);
  }
}

TEST(Museum, AnEntrySeenOnceStaysOpenWithoutItsItem) {
  SHOP_SetMuseumStatus(3, 1);  // Gallery No. 1
  MUS_CheckForUpdates();
  museum_Gallery[2].state = MUSEUM_SEEN;  // the museum screen marks what was looked at
  MUS_SaveFile();
  // Takes the item away again. What was saved holds the entries open, and each keeps its saved
  // state: entry 2 comes back as 2, the others as 1.
  SHOP_SetMuseumStatus(3, 0);
  MUS_CheckForUpdates();
  EXPECT_EQ(gallery(), "0:1 1:1 2:2 3:1 4:1 ");

  // Wiping the saved words closes the gallery although the states in museum_Gallery were open a
  // moment ago, so the check works them out afresh from the record.
  for (uint32_t& w : playerInfo->museumStates) w = 0;
  MUS_CheckForUpdates();
  EXPECT_EQ(gallery(), "") << "without the item and without saved states nothing is open";
}

TEST(Museum, SlidesAreTheirCollectionsPictures) {
  EXPECT_EQ(museum_Biography[11].slideLib, PLIB_sprites_extras_museum_biography_11_slide_english_png);
  EXPECT_EQ(museum_History[9].slideLib, PLIB_sprites_extras_museum_history_9_slide_english_png);
  EXPECT_EQ(museum_Gallery[17].slideLib, PLIB_sprites_extras_museum_gallery_17_picture_png);
  EXPECT_STREQ(museum_Biography[11].titleEN, museum_Gallery[17].titleEN) << "both name the same device";
  EXPECT_STREQ(museum_Biography[0].titleEN, "A Lovely Newcomer!");
  EXPECT_STREQ(desc_Gallery, "This is the Picture Gallery! You can see\ntons of art here! They're all pixely!");
}

}  // namespace
