/*
 * Builds the enciphered archive from a plain one in a single pass. encryptLib opens the log and
 * the replacement file, and buildArchive writes an enciphered 16-byte sub-header, then the
 * enciphered table, then hands each entry to encryptFile in table order. The output is written
 * front to back without seeking, while the plain file is sought for every entry. Any failed step
 * stops the build, and the replacement is committed only after all of them succeeded.
 */
#include "Data/EncryptLib.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Data/Encryption/PuzzleKey.h"
#include "Data/ExtractLib.h"
#include "Data/TranspEncrypt/TranspEncrypt.h"
#include "FileReplace.h"

namespace {

// The plain archive keeps its data one byte before the end of the records.
const unsigned long long PLAIN_DATA_BIAS = 3;

struct BuildFiles {
  FILE* plain;
  FILE* out;
  FILE* log;
};

// A position beyond LONG_MAX is refused, because fseek takes a long and the cast would change the
// value.
bool seekTo(FILE* fp, unsigned long long position) {
  return position <= (unsigned long long)LONG_MAX && std::fseek(fp, long(position), SEEK_SET) == 0;
}

// Size 0 succeeds without touching the stream, so empty entries pass even when their buffer
// pointer is null.
bool readExactly(FILE* fp, void* dst, size_t size) { return size == 0 || std::fread(dst, 1, size, fp) == size; }
bool writeExactly(FILE* fp, const void* src, size_t size) { return size == 0 || std::fwrite(src, 1, size, fp) == size; }

int encryptHeader(const unsigned char* in, unsigned char* out, int len) {
  keyInstance key;
  initPuzzleKey(&key);
  return fishyEncryptDirect(in, len, out, &key);
}

// Copies entry `index` of the plain archive to the built one, scrambled with `key`
// unless its path keeps it plain.
int encryptFile(const BuildFiles& files, unsigned index, unsigned count, char* key) {
  unsigned char record[LIB_RECORD_SIZE];
  if (!seekTo(files.plain, (unsigned long long)LIB_RECORD_SIZE * index + 4) ||
      !readExactly(files.plain, record, sizeof record))
    return -1;
  unsigned offset = LibReadU32(record), size = LibReadU32(record + 4);
  char name[LIB_NAME_SIZE + 1];
  // The name field may be filled to its last byte, so the copy gets a terminator of its own.
  std::memcpy(name, record + 8, LIB_NAME_SIZE);
  name[LIB_NAME_SIZE] = 0;
  std::vector<unsigned char> data(size);
  // With 2 entries the records end at 4 + 2 * 136 = 276, and an entry with offset 0 is read from
  // 275.
  if (!seekTo(files.plain, (unsigned long long)LIB_RECORD_SIZE * count + PLAIN_DATA_BIAS + offset) ||
      !readExactly(files.plain, data.data(), data.size()))
    return -1;
  if (LibIsPlainEntry(name)) {
    std::fprintf(files.log, " \xB7 %s\n", name);
    return writeExactly(files.out, data.data(), data.size()) ? 0 : -1;
  }
  unsigned keyLength = unsigned(std::strlen(key));
  // Only whole key lengths are scrambled: 10 bytes under a 4-character key give 8 scrambled bytes
  // and a tail of 2 copied as is.
  unsigned tail = size % keyLength;
  unsigned scrambled = size - tail;
  if (scrambled > 0 && tEncryptText(data.data(), int(scrambled), files.out, key) != 1) return -1;
  return writeExactly(files.out, data.data() + scrambled, tail) ? 0 : -1;
}

int buildArchive(const char* plainPath, ReplacingFile& out, const unsigned char* checkBytes, char** keys,
                 FILE* log) {
  FILE* plain = std::fopen(plainPath, "rb");
  if (plain == nullptr) return -1;
  unsigned char countBytes[4];
  bool ok = readExactly(plain, countBytes, 4);
  unsigned count = LibReadU32(countBytes);
  std::fprintf(log, "NUMFILES -> %u\n", count);

  // Padding after the records stays zero.
  unsigned long long tableLength = LibTableLength(count);
  std::vector<unsigned char> table, tableOut;
  // blockEncrypt counts its length in bits in an int, so the table is limited to INT_MAX / 8
  // bytes, checked before anything is allocated.
  ok = ok && tableLength <= (unsigned long long)INT_MAX / 8;
  if (ok) {
    table.assign(tableLength, 0);
    tableOut.assign(tableLength, 0);
    ok = readExactly(plain, table.data(), (size_t)LIB_RECORD_SIZE * count);
  }
  unsigned char sub[16], subOut[16];
  // The 12 check bytes are split around the entry count: 4 before it and 8 after, which fills one
  // 16-byte cipher block.
  std::memcpy(sub, checkBytes, 4);
  std::memcpy(sub + 4, countBytes, 4);
  std::memcpy(sub + 8, checkBytes + 4, 8);
  ok = ok && encryptHeader(table.data(), tableOut.data(), int(tableLength)) == 0 &&
       encryptHeader(sub, subOut, 16) == 0 && writeExactly(out.stream(), subOut, 16) &&
       writeExactly(out.stream(), tableOut.data(), tableOut.size());

  BuildFiles files = {plain, out.stream(), log};
  for (unsigned i = 0; ok && i < count; i++) {
    char key[TRANSP_KEY_BUFFER];
    // Keys rotate by entry index, so entries 0, 3 and 6 share the first. A plain entry still uses
    // up its turn. Each entry gets a fresh copy, so changes to the buffer reach neither the next
    // entry nor the caller's keys.
    std::snprintf(key, sizeof key, "%s", keys[i % 3]);
    ok = encryptFile(files, i, count, key) == 0;
  }
  std::fclose(plain);
  return ok ? 0 : -1;
}

}  // namespace

int encryptLib(const char* plainPath, const char* outPath, const unsigned char* checkBytes, char** keys) {
  FILE* log = std::fopen("elib_log.txt", "w+");
  if (log == nullptr) return -1;
  ReplacingFile out(outPath);
  int result = -1;
  // The order matters: commit runs only once the whole archive is built, so a failure before it
  // leaves the result at -1.
  if (out.stream() != nullptr && buildArchive(plainPath, out, checkBytes, keys, log) == 0 && out.commit())
    result = 0;
  std::fclose(log);
  return result;
}

int encryptLibWithGameKeys(const char* plainPath, const char* outPath, const unsigned char* checkBytes) {
  char keyText[3][TRANSP_KEY_BUFFER];
  char* keys[3];
  for (int i = 0; i < 3; i++) {
    GenerateKey(keyText[i], i);
    keys[i] = keyText[i];
  }
  return encryptLib(plainPath, outPath, checkBytes, keys);
}
