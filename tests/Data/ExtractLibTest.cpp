/*
 * Writes archives with the fixture's builder, reads them back through the LibData calls, and
 * damages them to see that they are refused. CreateLibData opens nothing; the first lookup or
 * extraction opens the file, checks the sub-header and table and keeps the stream until
 * CloseHeader. Scrambled entries come back as an SDL_RWops to be freed with LibFreeRW, plain ones
 * as a position in the handle's own stream, which must be read before the next extraction moves
 * it. editTable deciphers and re-enciphers the front of an archive so that single table fields can
 * be changed.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Data/Encryption/PuzzleKey.h"
#include "Data/ExtractLib.h"
#include "Data/TranspEncrypt/TranspEncrypt.h"
#include "support/ArchiveFixture.h"

using qln_test::ArchiveEntry;
using qln_test::buildTestArchive;
using qln_test::readBytes;
using qln_test::writeBytes;

namespace {

// The same size and seed give the same bytes on each call, so a test can build the list anew and
// still compare with it.
std::vector<unsigned char> randomBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<unsigned char> v(n);
  for (auto& b : v) b = static_cast<unsigned char>(rng());
  return v;
}

// Entries of every kind: scrambled ones of sizes around the key lengths (15, 14, 15
// for entries 0, 1, 2 mod 3), an empty one, and plain ones by each rule.
std::vector<ArchiveEntry> mixedEntries() {
  // Order is part of the data: position mod 3 picks the scrambler key, and tests address entries
  // by index, such as 3 for the picture under scenes. Inserting an entry in the middle would shift
  // both.
  std::vector<ArchiveEntry> e = {
      {"sprites/a.png", randomBytes(45, 1)},           // key 0: 3 whole rows
      {"sprites/b.png", randomBytes(14 * 7 + 5, 2)},   // key 1: plain tail of 5
      {"sprites/c.png", randomBytes(9, 3)},            // shorter than key 2
      {"scenes/back.png", randomBytes(1000, 4)},       // scrambled, found by path
      {"scenes/intro.dotscene", randomBytes(77, 5)},   // plain
      {"sprites/walk.aex/strip.png", randomBytes(64, 6)},  // plain: ".aex" in a folder
      {"data/puzzles/story_B2.pm", randomBytes(33, 7)},
      {"replays/match1.crep", randomBytes(20, 8)},
      {"demoplay/beginner_t1.prep", randomBytes(31, 9)},
      {"sounds/empty.wav", {}},
      {"database/info.bin", randomBytes(16, 10)},  // begins with "data": plain
  };
  return e;
}

// A negative size, the mark of a failed extraction, gives an empty vector instead of a huge
// allocation. The stream must already stand at the entry, and reading moves it on.
std::vector<unsigned char> readFromFp(LibData* lib, int size) {
  std::vector<unsigned char> v(size_t(size > 0 ? size : 0));
  EXPECT_EQ(std::fread(v.data(), 1, v.size(), lib->fp), v.size());
  return v;
}

std::vector<unsigned char> streamBytes(SDL_RWops* rw) {
  std::vector<unsigned char> v;
  unsigned char buf[256];
  int n;
  while ((n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) v.insert(v.end(), buf, buf + n);
  return v;
}

// Extracts entry `i` the way its kind is read: a stream for scrambled entries, the
// shared file stream for plain ones.
std::vector<unsigned char> extract(LibData* lib, unsigned i, const std::string& path) {
  if (LibIsPlainEntry(path.c_str())) {
    int size = LibExtractFP(lib, i);
    EXPECT_GE(size, 0) << path;
    return readFromFp(lib, size);
  }
  SDL_RWops* rw = nullptr;
  int size = LibExtractRW(&rw, lib, i);
  EXPECT_GE(size, 0) << path;
  // After a failure rw may still be null, so it is neither read nor freed.
  if (size < 0) return {};
  std::vector<unsigned char> v = streamBytes(rw);
  EXPECT_EQ(int(v.size()), size);
  LibFreeRW(rw);
  return v;
}

unsigned long long tableLength(unsigned n) { return (136ull * n) / 16 * 16 + 16; }

// Deciphers the archive's sub-header and table, lets `edit` change them, and writes
// them back enciphered.
void editTable(const std::string& path, const std::function<void(std::vector<unsigned char>&)>& edit) {
  std::vector<unsigned char> file = readBytes(path);
  keyInstance key;
  initPuzzleKey(&key);
  unsigned char sub[16];
  ASSERT_EQ(fishyDecryptDirect(file.data(), 16, sub, 1, &key), 0);
  unsigned n;
  std::memcpy(&n, sub + 4, 4);
  size_t h = size_t(tableLength(n));
  std::vector<unsigned char> plain(16 + h);
  std::memcpy(plain.data(), sub, 16);
  initPuzzleKey(&key);
  ASSERT_EQ(fishyDecryptDirect(file.data() + 16, int(h), plain.data() + 16, 1, &key), 0);
  edit(plain);
  // Deciphering has left the subkeys in the reverse order, so enciphering starts from a fresh key.
  // Both parts go through in one call although they were deciphered in two, which relies on each
  // 16-byte block being ciphered by itself; the entry data behind them stays as it was.
  initPuzzleKey(&key);
  ASSERT_EQ(fishyEncryptDirect(plain.data(), int(plain.size()), file.data(), &key), 0);
  writeBytes(path, file);
}

void putU32(std::vector<unsigned char>& v, size_t at, unsigned value) { std::memcpy(&v[at], &value, 4); }

}  // namespace

TEST(ExtractLib, BuiltArchiveGivesBackEveryEntry) {
  // Odd and even entry counts.
  for (size_t drop : {0, 1}) {
    std::vector<ArchiveEntry> entries = mixedEntries();
    entries.resize(entries.size() - drop);
    ASSERT_EQ(buildTestArchive(entries, "test.eplib"), 0);
    LibData lib = CreateLibData("test.eplib", true);
    for (unsigned i = 0; i < entries.size(); i++)
      EXPECT_EQ(extract(&lib, i, entries[i].path), entries[i].bytes) << entries[i].path;
    EXPECT_EQ(lib.headerLength, entries.size());
    CloseHeader(&lib);
  }
}

TEST(ExtractLib, StoredFormFollowsTheKeyOfEachEntry) {
  for (unsigned n : {10u, 11u}) {
    std::vector<ArchiveEntry> entries = mixedEntries();
    entries.resize(n);
    ASSERT_EQ(buildTestArchive(entries, "test.eplib"), 0);
    std::vector<unsigned char> file = readBytes("test.eplib");
    unsigned long long h = tableLength(n);
    // The table is followed by 8 bytes of padding for odd counts, 16 for even ones.
    EXPECT_EQ(h - 136ull * n, n % 2 ? 8u : 16u);
    // Entry data starts right after the table and lies packed in entry order. Scrambling keeps the
    // length, so the plain size is enough to find the next entry.
    size_t pos = size_t(16 + h);
    for (unsigned i = 0; i < n; i++) {
      const std::vector<unsigned char>& plain = entries[i].bytes;
      std::vector<unsigned char> stored(file.begin() + long(pos), file.begin() + long(pos + plain.size()));
      pos += plain.size();
      std::vector<unsigned char> expected = plain;
      if (!LibIsPlainEntry(entries[i].path.c_str())) {
        char key[TRANSP_KEY_BUFFER];
        GenerateKey(key, int(i % 3));
        // Whole key lengths are scrambled and the rest is stored plain. Entry 1 has 103 bytes and
        // a 14-byte key: 103 - 103 % 14 = 98 are scrambled and 5 stay. Entry 2 has 9 bytes and a
        // 15-byte key, so whole is 0 and it is stored as it is.
        size_t k = std::strlen(key), whole = plain.size() - plain.size() % k;
        if (whole > 0) {
          // tEncryptText writes to a FILE, so a temporary file catches the output; it has to be
          // rewound before the read.
          FILE* f = std::tmpfile();
          tEncryptText(plain.data(), int(whole), f, key);
          std::rewind(f);
          ASSERT_EQ(std::fread(expected.data(), 1, whole, f), whole);
          std::fclose(f);
          EXPECT_NE(stored, plain) << entries[i].path;
        }
      }
      EXPECT_EQ(stored, expected) << entries[i].path;
    }
    EXPECT_EQ(pos, file.size());
  }
}

TEST(ExtractLib, NamedLookups) {
  std::vector<ArchiveEntry> entries = mixedEntries();
  ASSERT_EQ(buildTestArchive(entries, "test.eplib"), 0);
  LibData lib = CreateLibData("test.eplib", true);

  // A scrambled picture under "scenes" is found by path and uses its entry's key.
  SDL_RWops* rw = nullptr;
  ASSERT_EQ(LibExtractStrRW(&rw, &lib, "scenes/back.png"), 1000);
  EXPECT_EQ(streamBytes(rw), entries[3].bytes);
  LibFreeRW(rw);

  // Stored bytes without unscrambling.
  ASSERT_EQ(LibExtractStrRWNoEnc(&rw, &lib, "scenes/back.png"), 1000);
  std::vector<unsigned char> asStored = streamBytes(rw);
  LibFreeRW(rw);
  EXPECT_NE(asStored, entries[3].bytes);

  // These paths begin with scenes, data, replays or demoplay; number 10 qualifies because database
  // also begins with data. They are stored plain, so the bytes from the stream compare directly.
  for (unsigned i : {4u, 6u, 7u, 8u, 10u}) {
    int size = LibExtractStrFP(&lib, entries[i].path.c_str());
    ASSERT_EQ(size, int(entries[i].bytes.size())) << entries[i].path;
    EXPECT_EQ(readFromFp(&lib, size), entries[i].bytes);
  }

  // Unknown paths, paths outside the four prefixes, and a different case are not found.
  for (const char* name : {"data/none.pm", "sprites/a.png", "sounds/empty.wav", "Data/puzzles/story_B2.pm",
                           "data/puzzles/story_B2", ""}) {
    // The result -2 means not found in an archive that opened, as opposed to -1 for a failure to
    // open or read. sprites/a.png and sounds/empty.wav are in the archive and still give -2,
    // because lookups by path leave their prefixes out.
    EXPECT_EQ(LibExtractStrFP(&lib, name), -2) << name;
    EXPECT_EQ(LibExtractStrRW(&rw, &lib, name), -2) << name;
  }
  CloseHeader(&lib);
}

TEST(ExtractLib, OpensLazilyOnceAndRetriesAfterFailure) {
  LibData lib = CreateLibData("later.eplib", true);
  EXPECT_EQ(lib.fp, nullptr);
  EXPECT_EQ(lib.opened, 0);
  EXPECT_TRUE(lib.flag);

  testing::internal::CaptureStdout();
  SDL_RWops* rw = nullptr;
  // A failed open is not remembered: each of the five calls tries the file again and prints its
  // own line, which the count of 5 below confirms.
  EXPECT_EQ(LibExtractRW(&rw, &lib, 0), -1);
  EXPECT_EQ(LibExtractStrRW(&rw, &lib, "data/x"), -1);
  EXPECT_EQ(LibExtractStrRWNoEnc(&rw, &lib, "data/x"), -1);
  EXPECT_EQ(LibExtractFP(&lib, 0), -1);
  EXPECT_EQ(LibExtractStrFP(&lib, "data/x"), -1);
  std::string out = testing::internal::GetCapturedStdout();
  std::string line = "LibData >> no se pudo abrir el archivo later.eplib\n";
  size_t count = 0;
  for (size_t p = out.find(line); p != std::string::npos; p = out.find(line, p + 1)) count++;
  EXPECT_EQ(count, 5u);
  EXPECT_EQ(lib.opened, 0);

  std::vector<ArchiveEntry> entries = {{"data/x", {1, 2, 3}}, {"sprites/y.png", randomBytes(40, 3)}};
  ASSERT_EQ(buildTestArchive(entries, "later.eplib"), 0);
  // The same handle works as soon as the file exists; no reset is needed.
  EXPECT_EQ(LibExtractStrFP(&lib, "data/x"), 3);
  EXPECT_EQ(lib.opened, 1);

  // The table is not read again: the open stream still serves after the file is gone.
  std::filesystem::remove("later.eplib");
  EXPECT_EQ(extract(&lib, 1, entries[1].path), entries[1].bytes);
  EXPECT_EQ(CloseHeader(&lib), 1);
  EXPECT_EQ(CloseHeader(&lib), 0);
}

TEST(ExtractLib, AHandleWithoutANameFailsWithItsMessage) {
  LibData lib = CreateLibData(nullptr, true);
  testing::internal::CaptureStdout();
  // OpenHeader reports -5 for the null name, while the extract calls turn a failed open into -1.
  // Each of the three calls prints the message once, so the output is the line three times.
  EXPECT_EQ(OpenHeader(&lib), -5);
  SDL_RWops* rw = nullptr;
  EXPECT_EQ(LibExtractRW(&rw, &lib, 0), -1);
  EXPECT_EQ(LibExtractStrFP(&lib, "data/x"), -1);
  std::string line = "LibData >> no se pudo abrir el archivo (no name)\n";
  EXPECT_EQ(testing::internal::GetCapturedStdout(), line + line + line);
  EXPECT_EQ(lib.fp, nullptr);
  EXPECT_EQ(lib.opened, 0);
}

TEST(ExtractLib, WrongCheckValueIsRefused) {
  std::vector<ArchiveEntry> entries = {{"data/x", {1, 2, 3}}};
  struct Case {
    int byte;       // check byte changed
    int position;   // where it sits in the sub-header
  };
  // The count occupies bytes 4-7 of the sub-header, so check bytes 4-7 sit four places later, at
  // 8-11. The cases take the first and last byte of each half.
  for (Case c : {Case{0, 0}, Case{3, 3}, Case{4, 8}, Case{7, 11}}) {
    unsigned char wrong[12];
    std::memcpy(wrong, testBytes, 12);
    wrong[c.byte] ^= 0x5A;
    ASSERT_EQ(buildTestArchive(entries, "test.eplib", wrong), 0);
    LibData lib = CreateLibData("test.eplib", true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(LibExtractStrFP(&lib, "data/x"), -1);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "Ooops diferencia!!! [" + std::to_string(c.position) + "]\n");
    EXPECT_EQ(lib.opened, 0);
    EXPECT_EQ(lib.fp, nullptr);
  }
  // Bytes 8-11 of the check value are written but not compared.
  unsigned char lastDiffer[12];
  std::memcpy(lastDiffer, testBytes, 12);
  lastDiffer[9] ^= 1;
  ASSERT_EQ(buildTestArchive(entries, "test.eplib", lastDiffer), 0);
  LibData lib = CreateLibData("test.eplib", true);
  EXPECT_EQ(LibExtractStrFP(&lib, "data/x"), 3);
  CloseHeader(&lib);
}

TEST(ExtractLib, DamagedArchivesFailWithoutReadingOutOfBounds) {
  std::vector<ArchiveEntry> entries = {{"data/x", {1, 2, 3}}, {"sprites/y.png", randomBytes(40, 3)}};
  // Records start behind the sub-header: offset at +0, size at +4, name at +8 over 128 bytes.
  // Entry 1 therefore begins at 16 + 136 = 152.
  const size_t recordBase = 16;
  const size_t fileSize = size_t(16 + tableLength(2) + 43);
  struct Case {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> edit;
    size_t truncateTo;  // 0 keeps the length
    const char* message;
  };
  // The intact file has 16 + 288 + 43 = 347 bytes, and several cases miss by little: the table
  // ends one byte early at 303, the last entry at 346. The offset 0xFFFFFFF0 plus the size 40
  // would wrap to 24 in 32 bits, so the range check has to avoid that overflow to refuse it.
  std::vector<Case> cases = {
      {"count past the file", [](std::vector<unsigned char>& t) { putU32(t, 4, 1000); }, 0, "does not fit"},
      {"huge count", [](std::vector<unsigned char>& t) { putU32(t, 4, 0xFFFFFFFFu); }, 0, "does not fit"},
      {"offset past the file", [&](std::vector<unsigned char>& t) { putU32(t, recordBase + 136, 0xFFFFFFF0u); }, 0, "entry 1 lies outside"},
      {"size past the file", [&](std::vector<unsigned char>& t) { putU32(t, recordBase + 136 + 4, 44); }, 0, "entry 1 lies outside"},
      {"huge size", [&](std::vector<unsigned char>& t) { putU32(t, recordBase + 4, 0xFFFFFFFFu); }, 0, "entry 0 lies outside"},
      {"unterminated name",
       [&](std::vector<unsigned char>& t) { std::memset(&t[recordBase + 8], 'd', 128); }, 0, "entry 0 has no terminated name"},
      {"table cut short", nullptr, 16 + size_t(tableLength(2)) - 1, "does not fit"},
      {"last entry cut short", nullptr, fileSize - 1, "entry 1 lies outside"},
      {"sub-header cut short", nullptr, 15, "too short"},
      {"empty file", nullptr, 0, "too short"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(buildTestArchive(entries, "test.eplib"), 0);
    ASSERT_EQ(std::filesystem::file_size("test.eplib"), fileSize);
    if (c.edit) editTable("test.eplib", c.edit);
    // A zero truncateTo empties the file when no edit is given and keeps the length when one is.
    if (c.truncateTo || !c.edit) std::filesystem::resize_file("test.eplib", c.truncateTo);
    LibData lib = CreateLibData("test.eplib", true);
    testing::internal::CaptureStdout();
    SDL_RWops* rw = nullptr;
    // The open fails as a whole: data/x is refused as well, even where the damage concerns entry
    // 1.
    EXPECT_EQ(LibExtractRW(&rw, &lib, 1), -1) << c.what;
    EXPECT_EQ(LibExtractStrFP(&lib, "data/x"), -1) << c.what;
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ": " << out;
    EXPECT_EQ(lib.opened, 0) << c.what;
    EXPECT_EQ(lib.header, nullptr) << c.what;
  }
}

TEST(ExtractLib, BadIndexAndShortReadFail) {
  // Larger than the stream's buffer, so the cut below is really read.
  std::vector<ArchiveEntry> entries = {{"data/x", {1, 2, 3}}, {"sprites/y.png", randomBytes(40000, 3)}};
  ASSERT_EQ(buildTestArchive(entries, "test.eplib"), 0);
  LibData lib = CreateLibData("test.eplib", true);
  SDL_RWops* rw = nullptr;
  EXPECT_EQ(LibExtractRW(&rw, &lib, 2), -1);
  // 2 is the first index past the end and 0xFFFFFFFF the largest possible; the archive itself has
  // opened, as the check of opened below shows.
  EXPECT_EQ(LibExtractRW(&rw, &lib, 0xFFFFFFFFu), -1);
  EXPECT_EQ(LibExtractFP(&lib, 2), -1);
  EXPECT_EQ(lib.opened, 1);

  // The file shrinks after opening: the read comes up short.
  std::filesystem::resize_file("test.eplib", std::filesystem::file_size("test.eplib") - 1);
  EXPECT_EQ(LibExtractRW(&rw, &lib, 1), -1);
  // The short read does not spoil the handle: entry 0 is still served from the same stream.
  EXPECT_EQ(LibExtractFP(&lib, 0), 3);
  CloseHeader(&lib);
}

TEST(ExtractLib, GoldenDigestOfSmallArchive) {
  // Guards the cipher key, the check value and the scrambler keys against silent
  // change: archives built before would no longer open.
  std::vector<ArchiveEntry> entries;
  for (int i = 0; i < 5; i++) {
    std::vector<unsigned char> bytes(40 + i);
    // The bytes wrap at 256: j = 43 in the last picture gives 43 * 7 + 4 = 305, stored as 49. The
    // five pictures go through key indexes 0, 1, 2, 0, 1, so each scrambler key takes part in the
    // digest.
    for (size_t j = 0; j < bytes.size(); j++) bytes[j] = static_cast<unsigned char>(j * 7 + i);
    entries.push_back({"sprites/golden" + std::to_string(i) + ".png", bytes});
  }
  entries.push_back({"data/golden.pm", {'q', 'l', 'n'}});
  ASSERT_EQ(buildTestArchive(entries, "golden.eplib"), 0);
  // The digest covers the whole file, so a change in layout or padding alters it as well as a
  // change of keys.
  EXPECT_EQ(qln_test::fnv1a64(readBytes("golden.eplib")), 342944776912190922ull);
}
