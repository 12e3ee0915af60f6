/*
 * Opens a resource archive, checks and deciphers its entry table, and serves single entries as
 * memory streams or by positioning the archive's own file. OpenHeader runs decryptLib, which
 * compares the check bytes, deciphers the table and lets structHeader fill an indexed table and a
 * shorter named one. The extraction functions go through ensureOpened first, turn a path into an
 * index where needed, and then move the one file position they share in lib->fp. Streams own
 * separate buffers and outlive CloseHeader, while a position set by LibExtractFP lasts only until
 * the next extraction.
 */
#include "Data/ExtractLib.h"

#include <climits>
#include <cstring>
#include <vector>

#include "Data/Encryption/PuzzleKey.h"
#include "Data/TranspEncrypt/TranspEncrypt.h"
#include "Dmalloc.h"
#include "QuillonKeys.h"
#include "ReadableFile.h"

LibData QuillonEPLib = {};

const unsigned char testBytes[12] = {QLN_ARCHIVE_CHECK_BYTES};

namespace {

const unsigned SUB_HEADER_SIZE = 16;
const int CHECK_MISMATCH = -55;

bool beginsWith(const char* name, const char* word) { return std::strncmp(name, word, std::strlen(word)) == 0; }

// Leaves the position at the start of the file, where decryptLib expects to read the sub-header
// next. A failed seek or tell yields -1, which decryptLib then rejects as too short.
long long fileLength(FILE* fp) {
  if (std::fseek(fp, 0, SEEK_END) != 0) return -1;
  long long length = std::ftell(fp);
  if (std::fseek(fp, 0, SEEK_SET) != 0) return -1;
  return length;
}

// A zero size succeeds without a read, because an empty vector's data() may be null.
bool readExactly(FILE* fp, void* dst, size_t size) { return size == 0 || std::fread(dst, 1, size, fp) == size; }

// Each deciphering takes a fresh copy of the program's key.
int decryptHeader(const unsigned char* in, int len, unsigned char* out) {
  keyInstance key;
  initPuzzleKey(&key);
  return fishyDecryptDirect(in, len, out, 1, &key);
}

int decryptSubHeader(const unsigned char* in, unsigned char* out) { return decryptHeader(in, SUB_HEADER_SIZE, out); }

void freeTable(LibData* lib) {
  // headerStrLength counts only names already copied, so this also frees a table that structHeader
  // gave up on halfway.
  for (unsigned i = 0; i < lib->headerStrLength; i++) delete[] lib->headerStr[i].name;
  delete[] lib->header;
  delete[] lib->headerStr;
  lib->header = nullptr;
  lib->headerStr = nullptr;
  lib->headerLength = 0;
  lib->headerStrLength = 0;
}

// Builds the indexed and the named tables from the deciphered records. Fails when a
// name is not terminated inside its field or an entry does not lie inside the file.
bool structHeader(unsigned count, LibData* lib, const unsigned char* records, unsigned long long dataStart,
                  unsigned long long length) {
  lib->header = new LibHeaderEntry[count];
  lib->headerStr = new LibNamedEntry[count];
  lib->headerLength = count;
  lib->headerStrLength = 0;
  for (unsigned i = 0; i < count; i++) {
    const unsigned char* record = records + (unsigned long long)i * LIB_RECORD_SIZE;
    const char* name = reinterpret_cast<const char*>(record + 8);
    unsigned offset = LibReadU32(record), size = LibReadU32(record + 4);
    if (std::memchr(name, 0, LIB_NAME_SIZE) == nullptr) {
      std::printf("LibData >> entry %u has no terminated name\n", i);
      return false;
    }
    // The sum is 64-bit because dataStart is, so a large offset cannot wrap round. The size limit
    // leaves room for the spare byte in extractToStream and lets the size be returned as an int.
    if (size > INT_MAX - 1 || dataStart + offset + size > length) {
      std::printf("LibData >> entry %u lies outside the archive\n", i);
      return false;
    }
    lib->header[i] = {offset, size};
    if (LibIsNamedEntry(name)) {
      size_t n = std::strlen(name) + 1;
      char* copy = new char[n];
      std::memcpy(copy, name, n);
      lib->headerStr[lib->headerStrLength++] = {i, offset, size, copy};
    }
  }
  return true;
}

// Reads and checks the sub-header and the table of the archive open in `lib->fp`.
int decryptLib(LibData* lib, const unsigned char* checkBytes) {
  long long length = fileLength(lib->fp);
  unsigned char raw[SUB_HEADER_SIZE], sub[SUB_HEADER_SIZE];
  if (length < (long long)SUB_HEADER_SIZE || !readExactly(lib->fp, raw, SUB_HEADER_SIZE)) {
    std::printf("LibData >> archive too short: %s\n", lib->path);
    return -1;
  }
  if (decryptSubHeader(raw, sub) != 0) return -1;
  // The expected bytes are part of the build's secrets: only the position is shown.
  static const int checkedAt[8] = {0, 1, 2, 3, 8, 9, 10, 11};
  // The positions step over bytes 4 to 7, which hold the entry count, so k = 4 compares sub[8]
  // with checkBytes[4].
  for (int k = 0; k < 8; k++) {
    int pos = checkedAt[k];
    if (sub[pos] != checkBytes[k]) {
      std::printf("Ooops diferencia!!! [%i]\n", pos);
      return CHECK_MISMATCH;
    }
  }
  unsigned count = LibReadU32(sub + 4);
  unsigned long long tableLength = LibTableLength(count);
  unsigned long long dataStart = SUB_HEADER_SIZE + tableLength;
  // Tested before the vectors are allocated, so a corrupt count cannot ask for a huge buffer.
  // INT_MAX / 8 is the cipher's own limit on a length.
  if (dataStart > (unsigned long long)length || tableLength > INT_MAX / 8) {
    std::printf("LibData >> archive table does not fit in %s\n", lib->path);
    return -1;
  }
  std::vector<unsigned char> table(tableLength), records(tableLength);
  if (!readExactly(lib->fp, table.data(), table.size())) return -1;
  if (decryptHeader(table.data(), int(tableLength), records.data()) != 0) return -1;
  if (!structHeader(count, lib, records.data(), dataStart, (unsigned long long)length)) {
    freeTable(lib);
    return -1;
  }
  return 0;
}

bool ensureOpened(LibData* lib) { return lib->opened || OpenHeader(lib) == 1; }

unsigned long long dataStartOf(const LibData* lib) { return SUB_HEADER_SIZE + LibTableLength(lib->headerLength); }

// Offsets count from the end of the table. With 3 entries the table takes 416 bytes, data starts
// at 432 and offset 100 is file position 532. The LONG_MAX test matters where long has 32 bits.
bool seekTo(LibData* lib, unsigned offset) {
  unsigned long long position = dataStartOf(lib) + offset;
  return position <= LONG_MAX && std::fseek(lib->fp, long(position), SEEK_SET) == 0;
}

// The match is exact and case-sensitive; among duplicate names the first in table order wins.
const LibNamedEntry* findNamed(const LibData* lib, const char* name) {
  for (unsigned i = 0; i < lib->headerStrLength; i++)
    if (std::strcmp(lib->headerStr[i].name, name) == 0) return &lib->headerStr[i];
  return nullptr;
}

// Reads entry `index` whole into a counted buffer, undoing the scrambling when asked.
int extractToStream(SDL_RWops** rw, LibData* lib, unsigned index, bool unscramble) {
  if (index >= lib->headerLength) return -1;
  const LibHeaderEntry& entry = lib->header[index];
  if (!seekTo(lib, entry.offset)) return -1;
  // One spare byte so that an empty entry still gets a buffer of its own.
  unsigned char* result = static_cast<unsigned char*>(fun_Dmalloc(__FILE__, __LINE__, entry.size + 1, "LibExtract"));
  if (result == nullptr) return -1;
  std::vector<unsigned char> stored(entry.size);
  if (!readExactly(lib->fp, stored.data(), stored.size())) {
    fun_Dfree(__FILE__, __LINE__, "LibExtract", result);
    return -1;
  }
  char key[TRANSP_KEY_BUFFER];
  // The key depends on the entry's index, which is why lookups by path pass on entry->index and
  // not just the offset.
  GenerateKey(key, int(index % 3));
  unsigned keyLength = unsigned(std::strlen(key));
  // Only whole multiples of the key length are scrambled. With a 10-character key, a 25-byte entry
  // has 20 bytes deciphered and 5 copied as stored. Without unscrambling, the whole entry counts
  // as tail.
  unsigned tail = unscramble ? entry.size % keyLength : entry.size;
  unsigned scrambled = entry.size - tail;
  if (scrambled > 0) tDecryptText(stored.data(), int(scrambled), key, result);
  if (tail > 0) std::memcpy(result + scrambled, stored.data() + scrambled, tail);
  *rw = SDL_RWFromConstMem(result, int(entry.size));
  // The stream does not own its memory, so the buffer has to be released here when no stream was
  // made.
  if (*rw == nullptr) {
    fun_Dfree(__FILE__, __LINE__, "LibExtract", result);
    return -1;
  }
  return int(entry.size);
}

}  // namespace

unsigned LibReadU32(const unsigned char* p) {
  return unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 | unsigned(p[3]) << 24;
}

// Rounds down to a whole block and adds one more: 3 records are 408 bytes and give 416, 2 records
// are 272 and give 288. The result always exceeds the records' own length, so structHeader stays
// inside the buffer.
unsigned long long LibTableLength(unsigned long long count) { return (LIB_RECORD_SIZE * count) / 16 * 16 + 16; }

bool LibIsPlainEntry(const char* name) {
  return std::strstr(name, ".dotscene") != nullptr || std::strstr(name, ".aex") != nullptr ||
         beginsWith(name, "data") || beginsWith(name, "replays") || beginsWith(name, "demoplay");
}

bool LibIsNamedEntry(const char* name) {
  return beginsWith(name, "scenes") || beginsWith(name, "data") || beginsWith(name, "replays") ||
         beginsWith(name, "demoplay");
}

LibData CreateLibData(const char* path, bool flag) {
  LibData lib = {};
  lib.path = path;
  lib.flag = flag;
  return lib;
}

// Meant for a closed handle, since lib->fp is overwritten. After a failure `opened` stays 0, so
// the next extraction tries again.
int OpenHeader(LibData* lib) {
  // A handle made without a name has no file to open.
  lib->fp = lib->path != nullptr ? openRegularFile(lib->path, kAnySize).fp : nullptr;
  if (lib->fp == nullptr) {
    std::printf("LibData >> no se pudo abrir el archivo %s\n", lib->path != nullptr ? lib->path : "(no name)");
    return -5;
  }
  if (decryptLib(lib, testBytes) != 0) {
    std::fclose(lib->fp);
    lib->fp = nullptr;
    return 0;
  }
  lib->opened = 1;
  return 1;
}

// Path and flag are kept, so a later extraction can reopen the same handle.
int CloseHeader(LibData* lib) {
  if (!lib->opened) return 0;
  lib->opened = 0;
  std::fclose(lib->fp);
  lib->fp = nullptr;
  freeTable(lib);
  return 1;
}

int LibExtractRW(SDL_RWops** rw, LibData* lib, unsigned index) {
  if (!ensureOpened(lib)) return -1;
  return extractToStream(rw, lib, index, true);
}

int LibExtractStrRW(SDL_RWops** rw, LibData* lib, const char* name) {
  if (!ensureOpened(lib)) return -1;
  const LibNamedEntry* entry = findNamed(lib, name);
  return entry ? extractToStream(rw, lib, entry->index, true) : -2;
}

int LibExtractStrRWNoEnc(SDL_RWops** rw, LibData* lib, const char* name) {
  if (!ensureOpened(lib)) return -1;
  const LibNamedEntry* entry = findNamed(lib, name);
  return entry ? extractToStream(rw, lib, entry->index, false) : -2;
}

int LibExtractFP(LibData* lib, unsigned index) {
  if (!ensureOpened(lib)) return -1;
  if (index >= lib->headerLength || !seekTo(lib, lib->header[index].offset)) return -1;
  return int(lib->header[index].size);
}

int LibExtractStrFP(LibData* lib, const char* name) {
  if (!ensureOpened(lib)) return -1;
  const LibNamedEntry* entry = findNamed(lib, name);
  return entry ? LibExtractFP(lib, entry->index) : -2;
}

void LibFreeRW(SDL_RWops* rw) {
  if (rw == nullptr) return;
  // The base pointer is still the start of the buffer however far the stream was read, and it must
  // be fetched before SDL_FreeRW releases the structure holding it.
  fun_Dfree(__FILE__, __LINE__, "LibExtract", rw->hidden.mem.base);
  SDL_FreeRW(rw);
}

long long LibEntryBytesLeft(FILE* fp, int entrySize) {
  if (entrySize >= 0) return entrySize;
  const long here = std::ftell(fp);
  if (here < 0 || std::fseek(fp, 0, SEEK_END) != 0) return 0;
  const long end = std::ftell(fp);
  std::fseek(fp, here, SEEK_SET);
  return end - here;
}

void resetGameArchive() {
  // Closing comes first, because the blank handle would lose the file and the tables. The path
  // goes too, so later extractions fail until a new handle is assigned.
  CloseHeader(&QuillonEPLib);
  QuillonEPLib = LibData{};
}
