// The save file: round trip, each rejection from a crafted file and saves that are cut
// off part way.
#include "Engine/SaveFile.h"

#include "Data/Encryption/PuzzleKey.h"
#include "Engine/PlayerInfo.h"
#include "support/Digest.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using qln_test::readBytes;
using qln_test::writeBytes;
using Bytes = std::vector<unsigned char>;

std::string text(const char* path) {
  Bytes b = readBytes(path);
  return std::string(b.begin(), b.end());
}

// The record of a save file, deciphered, and the file made again from it.
Bytes decipherRecord(const Bytes& file) {
  Bytes plain(1200);
  keyInstance key;
  initPuzzleKey(&key);
  EXPECT_EQ(fishyDecryptDirect(file.data() + 4, 1200, plain.data(), 1, &key), 0);
  return plain;
}

Bytes withRecord(const Bytes& file, const Bytes& plain) {
  Bytes out(file.begin(), file.begin() + 4);
  out.resize(1204);
  keyInstance key;
  initPuzzleKey(&key);
  EXPECT_EQ(fishyEncryptDirect(plain.data(), 1200, out.data() + 4, &key), 0);
  return out;
}

// A played record: name and a few statistics across the layout.
void playSomething(const char* name, uint32_t combos) {
  newPlayer(0, name);
  playerInfo->TotalCombo[4] = combos;
  playerInfo->HiChain[8] = 12;
  playerInfo->RemainingPoints = 777;
  playerInfo->storyStatus[15] = 0x80000001u;
  playerInfo->CheeseVictories = 3;
}

class SaveFile : public testing::Test {
 protected:
  void SetUp() override {
    playSomething("Ayla", 41);
    ASSERT_EQ(savePlayersEncrypt(), 0);
    good = readBytes("Quillon.esav");
    ASSERT_EQ(good.size(), 1204u);
  }

  // Loads `file` as the save file; the record afterwards starts cleared.
  int load(const Bytes& file) {
    writeBytes("Quillon.esav", file);
    std::filesystem::remove("error.txt");
    newPlayer(0, "cleared");
    return getPlayersDecrypt();
  }

  Bytes good;
};

TEST_F(SaveFile, RoundTripKeepsTheWholeRecord) {
  PlayerInfo saved = *playerInfo;
  EXPECT_EQ(load(good), SAVE_LOADED);
  EXPECT_EQ(std::memcmp(playerInfo, &saved, sizeof saved), 0);
  EXPECT_STREQ(playerInfo->PlayerName, "Ayla");
  EXPECT_EQ(playerInfo->TotalCombo[4], 41u);
  EXPECT_EQ(playerInfo->storyStatus[15], 0x80000001u);
  EXPECT_FALSE(std::filesystem::exists("error.txt"));

  // Version and marker stand plain in front; the filler after the record is zero.
  EXPECT_EQ(good[0], 103);
  EXPECT_EQ(good[1], 0);
  EXPECT_EQ(good[2], 0xD0);
  EXPECT_EQ(good[3], 0xDA);
  Bytes plain = decipherRecord(good);
  EXPECT_EQ(Bytes(plain.begin() + 1196, plain.end()), Bytes(4, 0));
}

TEST_F(SaveFile, AlignmentGapsAreWrittenAsZerosAndEveryFieldAsItStands) {
  const std::vector<std::pair<size_t, size_t>> gaps = {
      {18, 2}, {25, 3}, {45, 3}, {121, 3}, {185, 3}, {361, 1},
      {430, 2}, {541, 3}, {626, 2}, {1037, 1}, {1194, 2}};
  Bytes plain = decipherRecord(good);
  for (size_t i = 0; i < 1196; ++i) {
    plain[i] = (unsigned char)(i * 13 + 1);
  }
  for (const auto& gap : gaps) {
    std::memset(plain.data() + gap.first, 0xFF, gap.second);
  }
  load(withRecord(good, plain));  // check bytes are garbage: rejected, but read in
  savePlayersEncrypt();
  Bytes saved = decipherRecord(readBytes("Quillon.esav"));
  Bytes expected = plain;
  for (const auto& gap : gaps) {
    std::memset(expected.data() + gap.first, 0, gap.second);
  }
  const size_t checkOffsets[12] = {0, 44, 120, 184, 332, 360, 392, 429, 540, 625, 1036, 24};
  for (size_t offset : checkOffsets) {
    expected[offset] = saved[offset];  // planted by the save
  }
  expected[17] = 0;  // the name's terminator, forced on loading
  saved.resize(1196);
  expected.resize(1196);
  EXPECT_EQ(saved, expected);
}

TEST_F(SaveFile, AFreshRecordIsEmptyAndLoads) {
  std::memset(playerInfo, 0xAB, sizeof(PlayerInfo));  // leftovers of a rejected file
  newPlayer(0, nullptr);
  EXPECT_STREQ(playerInfo->PlayerName, "");
  EXPECT_EQ(playerInfo->Percentage, 0u);
  EXPECT_EQ(playerInfo->TotalHours, 0u);
  EXPECT_EQ(playerInfo->RemainingPoints, 0);
  EXPECT_EQ(playerInfo->ownedCollectItems, 0u);
  EXPECT_EQ(playerInfo->CheeseVictories, 0);
  ASSERT_EQ(savePlayersEncrypt(), 0);
  EXPECT_EQ(load(readBytes("Quillon.esav")), SAVE_LOADED);
  EXPECT_STREQ(playerInfo->PlayerName, "");

  newPlayer(0, "AVeryLongPlayerNameIndeed");  // cut to the 16 characters that fit
  EXPECT_STREQ(playerInfo->PlayerName, "AVeryLongPlayerN");
}

TEST_F(SaveFile, GoldenDigestOfAFreshRecordGuardsLayoutAndKeys) {
  newPlayer(0, nullptr);
  ASSERT_EQ(savePlayersEncrypt(), 0);
  // Changes only when the layout, the cipher key or the check value changes, which
  // would orphan every existing save.
  EXPECT_EQ(qln_test::digestOf(readBytes("Quillon.esav")), "66abe5237b13db67");
}

TEST_F(SaveFile, WrongVersionOrMarkerIsRejectedWithItsMessage) {
  struct Case {
    unsigned char b0, b1, b2, b3;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {102, 0, 0xD0, 0xDA, 3001, "Older save version. Error 3001!"},
      {104, 0, 0xD0, 0xDA, 3001, "Older save version. Error 3001!"},
      {103, 1, 0xD0, 0xDA, 3001, "Older save version. Error 3001!"},
      {104, 0, 0, 0, 3001, "Older save version. Error 3001!"},  // version is tested first
      {103, 0, 0xD1, 0xDA, 3002, "This is not a proper save file. Error 3002!"},
      {103, 0, 0, 0, 3002, "This is not a proper save file. Error 3002!"},
  };
  for (const Case& c : cases) {
    Bytes file = good;
    file[0] = c.b0;
    file[1] = c.b1;
    file[2] = c.b2;
    file[3] = c.b3;
    EXPECT_EQ(load(file), c.code) << (int)c.b0 << " " << (int)c.b2;
    EXPECT_EQ(text("error.txt"), c.message);
  }
}

TEST_F(SaveFile, EveryCheckByteIsComparedButTheStatisticsAreNot) {
  const size_t checkOffsets[12] = {0, 44, 120, 184, 332, 360, 392, 429, 540, 625, 1036, 24};
  for (size_t offset : checkOffsets) {
    Bytes plain = decipherRecord(good);
    plain[offset] ^= 0x01;
    EXPECT_EQ(load(withRecord(good, plain)), SAVE_CORRUPTED) << "check byte at " << offset;
    EXPECT_EQ(text("error.txt"), "The save file is corrupted. Error 3003!");
  }
  Bytes plain = decipherRecord(good);
  plain[offsetof(PlayerInfo, TotalCombo) + 4 * 4] = 99;
  plain[1198] = 0x55;  // the filler is dropped
  EXPECT_EQ(load(withRecord(good, plain)), SAVE_LOADED);
  EXPECT_EQ(playerInfo->TotalCombo[4], 99u);
}

TEST_F(SaveFile, AShortFileIsCorruptedAndLeavesTheRecordAlone) {
  for (size_t size : {0u, 2u, 4u, 100u, 1203u}) {
    Bytes file(good.begin(), good.begin() + size);
    EXPECT_EQ(load(file), SAVE_CORRUPTED) << size;
    EXPECT_EQ(text("error.txt"), "The save file is corrupted. Error 3003!");
    EXPECT_STREQ(playerInfo->PlayerName, "cleared");
  }
}

TEST_F(SaveFile, ALoadedNameIsTerminated) {
  Bytes plain = decipherRecord(good);
  std::memset(plain.data() + offsetof(PlayerInfo, PlayerName), 'x', 17);
  EXPECT_EQ(load(withRecord(good, plain)), SAVE_LOADED);
  EXPECT_EQ(std::strlen(playerInfo->PlayerName), 16u);
}

TEST_F(SaveFile, NoSaveFileChangesNothing) {
  std::filesystem::remove("Quillon.esav");
  newPlayer(0, "kept");
  EXPECT_EQ(getPlayersDecrypt(), SAVE_NO_FILE);
  EXPECT_STREQ(playerInfo->PlayerName, "kept");
  EXPECT_FALSE(std::filesystem::exists("error.txt"));
}

TEST_F(SaveFile, ErrorFileHoldsOnlyTheKnownMessages) {
  reportSaveError(3002);
  EXPECT_EQ(text("error.txt"), "This is not a proper save file. Error 3002!");
  reportSaveError(42);
  EXPECT_TRUE(std::filesystem::exists("error.txt"));
  EXPECT_EQ(text("error.txt"), "");
}

int saveCutAt(size_t limit) {
  qln_test::FileSizeLimit cut(limit);
  return savePlayersEncrypt();
}

// Saves in a child process that the kernel kills (SIGXFSZ) as it writes the byte past
// `limit`, so no code of the writer runs after the cut, as in a crash or a power cut.
// True when the save ran to its end.
bool saveInChildKilledAt(size_t limit) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const rlimit size = {limit, limit};
    setrlimit(RLIMIT_FSIZE, &size);
    _exit(savePlayersEncrypt() == 0 ? 0 : 1);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SaveCut : public SaveFile {
 protected:
  void SetUp() override {
    SaveFile::SetUp();
    playSomething("Bren", 1000);
    ASSERT_EQ(savePlayersEncrypt(), 0);
    next = readBytes("Quillon.esav");
    writeBytes("Quillon.esav", good);
  }

  // The save on disk, loaded into a cleared record, is the previous one.
  void expectPreviousSave(size_t cut) {
    newPlayer(0, "cleared");
    ASSERT_EQ(getPlayersDecrypt(), SAVE_LOADED) << "cut at " << cut;
    ASSERT_STREQ(playerInfo->PlayerName, "Ayla") << "cut at " << cut;
    playSomething("Bren", 1000);
  }

  Bytes next;
};

TEST_F(SaveCut, ASaveCutAtAnyByteLeavesThePreviousSaveLoadable) {
  // The file on disk is never put back: each cut save finds what the last one left.
  for (size_t cut = 0; cut < next.size(); ++cut) {
    ASSERT_EQ(saveCutAt(cut), -1) << cut;
    ASSERT_NO_FATAL_FAILURE(expectPreviousSave(cut));
  }
  // With room for the whole file the save goes through and leaves no temporary.
  EXPECT_EQ(saveCutAt(next.size()), 0);
  EXPECT_EQ(readBytes("Quillon.esav"), next);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav.tmp"));
}

TEST_F(SaveCut, ASaveKilledPartWayLeavesThePreviousSaveLoadable) {
  for (size_t cut : {size_t(0), size_t(1), next.size() / 2, next.size() - 1}) {
    ASSERT_FALSE(saveInChildKilledAt(cut)) << cut;
    // What the dead save wrote is still there, under the temporary name only.
    EXPECT_EQ(std::filesystem::file_size("Quillon.esav.tmp"), cut);
    ASSERT_NO_FATAL_FAILURE(expectPreviousSave(cut));
  }
  EXPECT_TRUE(saveInChildKilledAt(next.size()));
  EXPECT_EQ(readBytes("Quillon.esav"), next);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav.tmp"));
}

TEST(SaveBackups, CopyFileCopiesEverything) {
  Bytes big(5000);
  for (size_t i = 0; i < big.size(); ++i) {
    big[i] = (unsigned char)(i * 7);
  }
  writeBytes("from.bin", big);
  FILE* from = std::fopen("from.bin", "rb");
  FILE* to = std::fopen("to.bin", "wb");
  EXPECT_EQ(copyFile(from, to), 5000);
  std::fclose(from);
  std::fclose(to);
  EXPECT_EQ(readBytes("to.bin"), big);
}

}  // namespace
