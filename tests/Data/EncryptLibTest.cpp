/*
 * Builds small archives and compares the resulting bytes with what a reader needs: the deciphered
 * sub-header and table, the log text, and the state of the output after a failed build. The first
 * test goes through the fixture's builder, the second calls encryptLib directly with bad input.
 * Both write fixed names in the working directory, so a later build replaces the earlier output.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/EncryptLib.h"
#include "Data/Encryption/PuzzleKey.h"
#include "Data/ExtractLib.h"
#include "support/ArchiveFixture.h"

using qln_test::ArchiveEntry;
using qln_test::buildTestArchive;
using qln_test::readBytes;

TEST(EncryptLib, WritesCheckValueZeroPaddingAndLog) {
  for (unsigned n : {1u, 2u, 3u}) {
    std::vector<ArchiveEntry> entries = {
        {"data/x.pm", {1, 2, 3}}, {"sprites/y.png", std::vector<unsigned char>(30, 7)}, {"sounds/z.wav", {9}}};
    entries.resize(n);
    ASSERT_EQ(buildTestArchive(entries, "out.eplib"), 0);
    std::vector<unsigned char> file = readBytes("out.eplib");
    // The table takes 136 bytes per entry, cut down to whole 16-byte blocks plus one extra block:
    // one entry gives 128 + 16 = 144, two give 272 + 16 = 288.
    size_t h = (136 * n) / 16 * 16 + 16;
    ASSERT_GE(file.size(), 16 + h);
    std::vector<unsigned char> plain(16 + h);
    keyInstance key;
    initPuzzleKey(&key);
    ASSERT_EQ(fishyDecryptDirect(file.data(), int(plain.size()), plain.data(), 1, &key), 0);
    // The check value is split round the count: four bytes before it, the rest from byte 8 on.
    EXPECT_EQ(std::memcmp(plain.data(), testBytes, 4), 0);
    unsigned count;
    std::memcpy(&count, plain.data() + 4, 4);
    EXPECT_EQ(count, n);
    EXPECT_EQ(std::memcmp(plain.data() + 8, testBytes + 4, 8), 0);
    for (size_t i = 16 + 136 * n; i < plain.size(); i++) EXPECT_EQ(plain[i], 0) << "padding byte " << i;

    std::vector<unsigned char> log = readBytes("elib_log.txt");
    // The log names the data/ entry alone, so its text changes with the count but not with the
    // other paths.
    std::string expected = "NUMFILES -> " + std::to_string(n) + "\n \xB7 data/x.pm\n";
    EXPECT_EQ(std::string(log.begin(), log.end()), expected);
  }
}

TEST(EncryptLib, FailedBuildKeepsThePreviousArchive) {
  qln_test::writeBytes("out.eplib", {'o', 'l', 'd'});
  char k0[] = "abc", k1[] = "abd", k2[] = "abe";
  char* keys[3] = {k0, k1, k2};
  EXPECT_EQ(encryptLib("missing.plain", "out.eplib", testBytes, keys), -1);
  // A plain archive whose table promises more than it holds.
  qln_test::writeBytes("short.plain", {5, 0, 0, 0, 1, 2});
  EXPECT_EQ(encryptLib("short.plain", "out.eplib", testBytes, keys), -1);
  EXPECT_EQ(readBytes("out.eplib"), (std::vector<unsigned char>{'o', 'l', 'd'}));
  EXPECT_FALSE(std::filesystem::exists("out.eplib.tmp"));
}
