/*
 * Checks the conversion of songs between plain Ogg Vorbis and the stored form, on files as well as
 * on bytes in memory. The file tests write a song into the working folder, convert it and compare
 * what is on disk with a copy read earlier. A result of 1 also covers a file that needed no
 * change, so the bytes have to be compared too. Names such as Quillon.eos1 recur, and the
 * missing-file test needs a folder where that one does not exist.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "QuillonKeys.h"
#include "Sound/MusicStoredForm.h"
#include "support/Digest.h"
#include "support/SongMaker.h"

using qln_test::makeSong;
using qln_test::readBytes;
using qln_test::writeBytes;

namespace {

// Where the comment header's "vorbis" starts: after its packet type byte 3.
std::size_t commentAt(const SongBytes& plain) {
  // The search starts at 85 to pass the first "vorbis" at 29: the second Ogg page begins at 58 and
  // its fixed header takes 27 bytes. The page's segment table comes next, so the result depends on
  // its length: 15 entries put the type byte at 100 and the result at 101. Without a match the
  // result is one more than the size, so pass only a plain song.
  const unsigned char header[] = {3, 'v', 'o', 'r', 'b', 'i', 's'};
  return std::search(plain.begin() + 85, plain.end(), header, header + 7) - plain.begin() + 1;
}

std::string songName(int n) {
  return "Quillon.eos" + std::to_string(n);
}

}  // namespace

TEST(MusicStoredForm, StoresOnlyTheFourRegionsAndRestoresByteForByte) {
  ASSERT_TRUE(makeSong("song.ogg", 0.2));
  const SongBytes plain = readBytes("song.ogg");
  ASSERT_FALSE(IsStoredSong(plain));

  ASSERT_EQ(EncryptOGG("song.ogg"), 1);
  const SongBytes stored = readBytes("song.ogg");
  ASSERT_EQ(stored.size(), plain.size());
  EXPECT_TRUE(IsStoredSong(stored));
  std::size_t p = commentAt(plain);
  ASSERT_GE(p, 96u);
  ASSERT_LE(p, 127u);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // With p = 101 the last region covers bytes 101 to 150. Bytes inside the regions are passed
    // over here; after the loop the 50 comment bytes must differ as a block.
    bool inRegion = i < 4 || (i >= 29 && i < 35) || (i >= 58 && i < 62) || (i >= p && i < p + 50);
    if (!inRegion) {
      ASSERT_EQ(stored[i], plain[i]) << "byte " << i;
    }
  }
  EXPECT_NE(std::memcmp(&stored[p], &plain[p], 50), 0);

  EXPECT_EQ(EncryptOGG("song.ogg"), 1);  // already stored: unchanged
  EXPECT_EQ(readBytes("song.ogg"), stored);

  EXPECT_EQ(DecryptOGG("song.ogg"), 1);
  EXPECT_EQ(readBytes("song.ogg"), plain);
  EXPECT_EQ(DecryptOGG("song.ogg"), 1);  // plain: unchanged
  EXPECT_EQ(readBytes("song.ogg"), plain);
  EXPECT_FALSE(std::filesystem::exists("song.ogg.tmp"));
}

TEST(MusicStoredForm, AMissingFileIsNothingToRestoreButCannotBeStored) {
  EXPECT_EQ(DecryptOGG("Quillon.eos1"), 1);
  EXPECT_EQ(EncryptOGG("Quillon.eos1"), 0);
  EXPECT_FALSE(std::filesystem::exists("Quillon.eos1"));
}

TEST(MusicStoredForm, EncryptMusicFilesStoresOneTo27ButNot18And19) {
  ASSERT_TRUE(makeSong("song.ogg", 0.2));
  const SongBytes plain = readBytes("song.ogg");
  for (int n = 1; n <= 30; ++n) writeBytes(songName(n), plain);

  EncryptMusicFiles();

  for (int n = 1; n <= 30; ++n) {
    // Songs 28 to 30 exist only to show the upper bound, so 25 of the 30 files change.
    bool expectStored = n <= 27 && n != 18 && n != 19;
    EXPECT_EQ(readBytes(songName(n)) != plain, expectStored) << songName(n);
  }
}

// Files the restore or the store cannot handle without losing bytes are left as they
// are, with one diagnostic each.
TEST(MusicStoredForm, DamagedFilesAreLeftAloneWithADiagnostic) {
  ASSERT_TRUE(makeSong("song.ogg", 0.2));
  const SongBytes plain = readBytes("song.ogg");
  ASSERT_EQ(EncryptOGG("song.ogg"), 1);
  const SongBytes stored = readBytes("song.ogg");

  SongBytes storedNoTable = stored;
  const unsigned char tableStart = stored[commentAt(plain)];
  for (std::size_t i = 96; i < 128; ++i) {
    // Flipping the lowest bit of each match leaves no byte in 96..127 equal to the first stored
    // comment byte, so the restore finds no place to start.
    if (storedNoTable[i] == tableStart) storedNoTable[i] = tableStart ^ 1;
  }
  SongBytes otherVendor = plain;
  // Six bytes of "vorbis" and a four-byte length come first, so offset 10 is the first letter of
  // the vendor name. The page markers stay intact and only the comment block is wrong.
  otherVendor[commentAt(plain) + 10] ^= 1;
  SongBytes notOgg(300, 'x');
  // The first byte matches "OggS", so a check of that byte alone would not refuse the file.
  notOgg[0] = 'O';

  // The cuts to 176 bytes are one short of the 127 + 50 = 177 that a comment block at its latest
  // start would need.
  struct Case {
    const char* name;
    SongBytes bytes;
    bool restore;  // which direction is tried
    const char* diagnostic;
  } cases[] = {
      {"stored, too short", SongBytes(stored.begin(), stored.begin() + 176), true, "too short"},
      {"empty", SongBytes(), true, "too short"},
      {"stored, no table in 96..127", storedNoTable, true, "stored comment header not found"},
      {"plain, too short", SongBytes(plain.begin(), plain.begin() + 176), false, "too short"},
      {"plain, another vendor", otherVendor, false, "does not hold the expected"},
      {"plain, not Ogg", notOgg, false, "does not hold the expected"},
  };
  for (const Case& c : cases) {
    writeBytes("bad.ogg", c.bytes);
    testing::internal::CaptureStdout();
    int result = c.restore ? DecryptOGG("bad.ogg") : EncryptOGG("bad.ogg");
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_EQ(readBytes("bad.ogg"), c.bytes) << c.name;
    EXPECT_NE(out.find(c.diagnostic), std::string::npos) << c.name << ": " << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << c.name << ": " << out;
  }
}

// What no song can be under a song's name: a FIFO (which would hold the game in open()),
// a link to an endless device, a file over the limit (sparse, so the test stays light).
TEST(MusicStoredForm, ANameThatIsNoSongIsRefusedAtOnce) {
  namespace fs = std::filesystem;
  const struct {
    const char* what;
    void (*plant)();
    const char* said;
  } cases[] = {
      {"a FIFO", [] { ASSERT_EQ(mkfifo("Quillon.eos1", 0600), 0); }, "is not a regular file"},
      {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "Quillon.eos1"); }, "is not a regular file"},
      {"a file of 64 MB and a byte",
       [] {
         // The temporary stream closes at the end of this statement, so the byte is on disk before
         // the file is resized.
         std::ofstream("Quillon.eos1") << "x";
         fs::resize_file("Quillon.eos1", kSongFileLimit + 1);
       },
       "is larger than 67108864 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the previous case's entry; for the link that is the link itself, not the device. An
    // absent name is no error, which the first case relies on.
    fs::remove("Quillon.eos1");
    c.plant();
    SongBytes song;
    testing::internal::CaptureStdout();
    EXPECT_EQ(RestoreSongFile("Quillon.eos1", song), SongRestore::Unusable);
    EXPECT_EQ(EncryptOGG("Quillon.eos1"), 0);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find(std::string("Quillon.eos1 ") + c.said), std::string::npos) << said;
    EXPECT_TRUE(song.empty());
  }
  fs::remove("Quillon.eos1");
}

// Guards the stored form's values against silent change: shipped songs and the game
// must agree on them.
TEST(MusicStoredForm, GoldenDigestOfAStoredSong) {
  // Built by hand so that the digest does not depend on what an encoder writes. The 15 table
  // entries fill 85 to 99, the type byte is at 100 and the comment block starts at 101.
  const unsigned char plainComment[50] = {QLN_MUSIC_PLAIN_COMMENT};
  SongBytes song(400, 0x2A);
  std::memcpy(song.data(), "OggS", 4);
  song[28] = 0x01;
  std::memcpy(song.data() + 29, "vorbis", 6);
  std::memcpy(song.data() + 58, "OggS", 4);
  std::memset(song.data() + 85, 0xFF, 15);
  song[100] = 0x03;
  std::memcpy(song.data() + 101, plainComment, 50);
  const SongBytes plain = song;

  ASSERT_TRUE(StoreSongBytes(song, "golden"));
  // Storing and restoring both work in place, so the digest has to be taken between them.
  EXPECT_EQ(qln_test::digestOf(song), "53225c1c3bbfedbc");
  ASSERT_TRUE(RestoreSongBytes(song, "golden"));
  EXPECT_EQ(song, plain);
}
