// The making-of gallery: 50 slides about how the game was made, in sections of five.
// Each slide unlocks by itself once its condition on the play statistics, the story or
// the spending holds; a section's condition texts show once its slide pack is owned.
// Each entry keeps a 2-bit state in the player record's `makingOfSlides`.
#pragma once

#include <cstdint>

enum { MAKING_OF_ENTRIES = 50, MAKING_OF_SECTIONS = 10, MAKING_OF_SLOTS = 160 };

// State of an entry.
enum { MAKING_OF_LOCKED = 0, MAKING_OF_NEW = 1, MAKING_OF_SEEN = 2 };

struct MakingOfEntry {
  const char* titleEN;
  const char* titleJP;  // begins with 0x01
  const char* conditionEN;
  const char* conditionJP;
  bool (*condition)();    // true once the entry unlocks
  const char* imagePath;  // a slide file on disk, used only when imageLib is negative
  int imageLib;           // the English slide; its Japanese twin is next to it
};

extern MakingOfEntry Entries[MAKING_OF_ENTRIES];
int sizeof_Entries();

// Each entry's state while the making-of is open.
extern uint32_t EntriesData[MAKING_OF_ENTRIES];
// Per section of five entries, 1 when its slide pack is owned.
extern uint8_t makingof_titlesToShow[MAKING_OF_SECTIONS];
// The rows of the list the making-of screen shows.
extern int makingof_SlidesToShow;

// The collect item of the slide pack of section s.
int MOF_SectionPack(int section);

// The 2-bit state of slot i of `makingOfSlides` (0 to 159).
int MOF_GetSlide(int i);
void MOF_SetSlide(int i, unsigned char state);
// The slots whose saved state is not locked.
int NumSlides();

// Reads the states, unlocks the entries whose condition now holds (in order, so the
// last entry sees what this pass unlocked), sets the section flags and the list length.
void MOF_CheckForUpdates();
// Writes every unlocked entry's state into the record and saves it; 0 when written.
int MOF_SaveFile();

// Puts the states, flags and list length back as at program start.
void resetMakingOfEntries();
