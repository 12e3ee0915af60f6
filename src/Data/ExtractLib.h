// The resource archive reader. The archive is a 16-byte enciphered sub-header (check
// value and entry count), an enciphered table of 136-byte entry records and the
// entries' data back to back. Most entries are scrambled and handed over as memory
// streams; plain entries (cut scenes, animations, data files, replays) are read by the
// caller straight from the archive's own file stream.
#pragma once

#include <SDL.h>

#include <cstdio>

// Archive check value: bytes 0-7 are compared on opening, 8-11 only written.
extern const unsigned char testBytes[12];

enum {
  LIB_RECORD_SIZE = 136,
  LIB_NAME_SIZE = 128,
};

struct LibHeaderEntry {
  unsigned offset;  // from the first byte after the table
  unsigned size;
};

// An entry that can also be found by path.
struct LibNamedEntry {
  unsigned index;
  unsigned offset;
  unsigned size;
  char* name;
};

struct LibData {
  const char* path;  // not copied
  FILE* fp;          // shared by every extraction
  Uint8 opened;
  Uint8 flag;
  LibHeaderEntry* header;
  LibNamedEntry* headerStr;
  Uint32 headerLength;
  Uint32 headerStrLength;
};

// The game's own archive, "Quillon.eplib", opened at start-up.
extern LibData QuillonEPLib;

// A little-endian 32-bit number of the archive formats.
unsigned LibReadU32(const unsigned char* p);
// Length of the enciphered table for `count` entries.
unsigned long long LibTableLength(unsigned long long count);
// Whether the builder stores an entry of this path unscrambled.
bool LibIsPlainEntry(const char* name);
// Whether an entry of this path can be found by path.
bool LibIsNamedEntry(const char* name);

// A closed handle: nothing is opened until the first extraction.
LibData CreateLibData(const char* path, bool flag);
// 1 when opened; 0 when the check or the table fails; -5 when the file cannot be opened.
int OpenHeader(LibData* lib);
// When opened: closes the file and frees the table; 1, else 0.
int CloseHeader(LibData* lib);

// Every extraction opens the archive first when needed and returns -1 when that fails,
// when the entry is not in the file or when it cannot be read. By path: -2 when no
// named entry has exactly that path.

// A new read-only memory stream over the unscrambled entry; free it with LibFreeRW.
int LibExtractRW(SDL_RWops** rw, LibData* lib, unsigned index);
int LibExtractStrRW(SDL_RWops** rw, LibData* lib, const char* name);
// The entry's bytes as stored, without undoing the scrambling.
int LibExtractStrRWNoEnc(SDL_RWops** rw, LibData* lib, const char* name);
// Positions `lib->fp` at the entry's first byte and returns its size.
int LibExtractFP(LibData* lib, unsigned index);
int LibExtractStrFP(LibData* lib, const char* name);

// Frees a stream made by the extractions above together with its buffer.
void LibFreeRW(SDL_RWops* rw);

// Bytes a plain entry's reader may still take from the stream: the entry's size when it is
// known (not negative), else what is left of the file (0 when that cannot be told).
long long LibEntryBytesLeft(FILE* fp, int entrySize);

// The game's archive closed.
void resetGameArchive();
