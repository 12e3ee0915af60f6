/*
 * Keeps the working states of the slides in EntriesData, between the player record and the screen.
 * MOF_CheckForUpdates copies them out of the record, applies the unlock conditions and works out
 * how many rows to list; MOF_SaveFile copies them back and saves the record. A newly met condition
 * therefore does not reach the record until a save.
 */
#include "Extras/MakingOfEntries.h"

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Engine/TwoBitSlots.h"
#include "Extras/ShopCatalogue.h"

// The table itself is compiled from the content's text source.

uint32_t EntriesData[MAKING_OF_ENTRIES];
uint8_t makingof_titlesToShow[MAKING_OF_SECTIONS];
int makingof_SlidesToShow = 1;

namespace {

// Slide packs 1 to 10 among the collect items.
constexpr int kSectionPacks[MAKING_OF_SECTIONS] = {1, 2, 4, 6, 8, 13, 14, 18, 22, 27};

}  // namespace

int sizeof_Entries() { return MAKING_OF_ENTRIES; }

int MOF_SectionPack(int section) { return kSectionPacks[section]; }

int MOF_GetSlide(int i) { return (int)getTwoBitSlot(playerInfo->makingOfSlides, i); }

void MOF_SetSlide(int i, unsigned char state) { setTwoBitSlot(playerInfo->makingOfSlides, i, state); }

// Reads the record over 160 slots, so unlocks not yet saved are not counted.
int NumSlides() {
  int n = 0;
  for (int i = 0; i < MAKING_OF_SLOTS; i++) {
    n += MOF_GetSlide(i) != MAKING_OF_LOCKED;
  }
  return n;
}

void MOF_CheckForUpdates() {
  for (int s = 0; s < MAKING_OF_SECTIONS; s++) {
    makingof_titlesToShow[s] = SHOP_GetItemStatus(kSectionPacks[s]) ? 1 : 0;
  }
  makingof_SlidesToShow = 1;
  for (int i = 0; i < sizeof_Entries(); i++) {
    EntriesData[i] = (uint32_t)MOF_GetSlide(i);
  }
  for (int i = 0; i < sizeof_Entries(); i++) {
    if (EntriesData[i] == MAKING_OF_LOCKED && Entries[i].condition()) {
      EntriesData[i] = MAKING_OF_NEW;
    }
    if (EntriesData[i] != MAKING_OF_LOCKED) {
      // The length reaches the highest unlocked entry, locked ones before it included: unlocking
      // only entry 7 gives 8.
      makingof_SlidesToShow = i + 1;
    }
  }
  // An owned pack shows its whole section, unlocked or not.
  for (int s = 0; s < MAKING_OF_SECTIONS; s++) {
    // Owning the pack of section 2 asks for at least 15 rows.
    if (makingof_titlesToShow[s] && makingof_SlidesToShow < 5 * s + 5) {
      makingof_SlidesToShow = 5 * s + 5;
    }
  }
}

int MOF_SaveFile() {
  for (int i = 0; i < sizeof_Entries(); i++) {
    // Skipping locked entries means a save before the first load changes no slot.
    if (EntriesData[i] != MAKING_OF_LOCKED) {
      MOF_SetSlide(i, (unsigned char)EntriesData[i]);
    }
  }
  return savePlayersEncrypt();
}

void resetMakingOfEntries() {
  for (uint32_t& state : EntriesData) state = MAKING_OF_LOCKED;
  for (uint8_t& shown : makingof_titlesToShow) shown = 0;
  makingof_SlidesToShow = 1;
}
