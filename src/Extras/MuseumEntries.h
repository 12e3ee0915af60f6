// The museum's three collections of slides: biographies, history and the gallery. An
// entry opens when the museum item of the shop that covers it is owned (the first
// biography is always open) and keeps a 2-bit state in the player record's
// `museumStates`, so an entry once opened stays open.
#pragma once

enum { MUSEUM_BIOGRAPHY_ENTRIES = 15, MUSEUM_HISTORY_ENTRIES = 10, MUSEUM_GALLERY_ENTRIES = 25 };

// State of an entry.
enum { MUSEUM_LOCKED = 0, MUSEUM_NEW = 1, MUSEUM_SEEN = 2 };

// The first word of each collection's states in `museumStates`.
enum { MUSEUM_BIOGRAPHY_BASE = 0, MUSEUM_HISTORY_BASE = 3, MUSEUM_GALLERY_BASE = 6 };

struct MuseumItem {
  const char* titleEN;
  const char* titleJP;  // begins with 0x01
  // The slide's archive picture; a biography or history slide is in English with its
  // Japanese twin next to it, a gallery picture serves both languages.
  int slideLib;
  int state;  // MUSEUM_LOCKED, MUSEUM_NEW or MUSEUM_SEEN
};

extern MuseumItem museum_Biography[MUSEUM_BIOGRAPHY_ENTRIES];
extern MuseumItem museum_History[MUSEUM_HISTORY_ENTRIES];
extern MuseumItem museum_Gallery[MUSEUM_GALLERY_ENTRIES];
int sizeof_Biography();
int sizeof_History();
int sizeof_Gallery();

// The two lines each room shows under its list.
extern const char* const desc_Biography;
extern const char* const desc_History;
extern const char* const desc_Gallery;
extern const char* const desc_Biography_JPN;
extern const char* const desc_History_JPN;
extern const char* const desc_Gallery_JPN;

// The open entries of each collection, in table order.
extern int museum_BiographyToShow[MUSEUM_BIOGRAPHY_ENTRIES];
extern int museum_BiographyToShowCount;
extern int museum_HistoryToShow[MUSEUM_HISTORY_ENTRIES];
extern int museum_HistoryToShowCount;
extern int museum_GalleryToShow[MUSEUM_GALLERY_ENTRIES];
extern int museum_GalleryToShowCount;
// The collection of the museum tab on show.
extern int* museum_ItemsToShow;
extern int museum_ItemsToShowCount;
extern MuseumItem* museum_Items;

// 1 when entry i is covered by an owned museum item, else 0.
int getBiographyStatus(int i);
int getHistoryStatus(int i);
int getGalleryStatus(int i);

// The 2-bit state of entry i of the collection whose states start at word `base`.
int MUS_GetSaveState(int base, int i);
void MUS_SetSaveState(int base, int i, unsigned char state);

// Loads the states from the record, opens the newly covered entries and rebuilds the
// three lists.
void MUS_CheckForUpdates();
// Writes the listed entries' states into the record and saves it; 0 when written.
int MUS_SaveFile();

// Puts the tables' states, the lists and the current-tab globals back as at start.
void resetMuseumEntries();
