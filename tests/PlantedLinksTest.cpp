// Links planted under the names the game writes: under each temporary name and under
// the files themselves. The game never writes through one; a file that is a link is
// replaced by a regular file and what the link pointed at stays as it was.
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Engine/SaveStartup.h"
#include "Sound/MusicStoredForm.h"
#include "support/FileBytes.h"
#include "support/SongMaker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using qln_test::readBytes;
using qln_test::writeBytes;

Bytes saveOf(const char* name) {
  newPlayer(0, name);
  EXPECT_EQ(savePlayersEncrypt(), 0);
  Bytes file = readBytes("Quillon.esav");
  fs::remove("Quillon.esav");
  return file;
}

TEST(PlantedLinks, TheGameNeverWritesThroughALink) {
  ASSERT_TRUE(qln_test::makeSong("song.ogg", 0.2));
  SongBytes stored = readBytes("song.ogg");
  ASSERT_TRUE(StoreSongBytes(stored, "song.ogg"));
  fs::remove("song.ogg");

  // The files themselves are links to copies outside the game's folder.
  fs::create_directory("outside");
  const Bytes victim = {'k', 'e', 'e', 'p'};
  writeBytes("outside/victim", victim);
  const struct {
    const char* name;
    Bytes bytes;
  } linked[] = {
      {"Quillon.esav", saveOf("Cara")},
      {"Quillon.bak", saveOf("Bren")},
      {"qln_config.txt", Bytes{'S', 'C', 'A', 'L', 'E', ' ', '2', '\n'}},
      {"Quillon.eos1", stored},
  };
  for (const auto& file : linked) {
    writeBytes(std::string("outside/") + file.name, file.bytes);
    fs::create_symlink(fs::absolute(std::string("outside/") + file.name), file.name);
  }
  const char* const temporaries[] = {"Quillon.esav.tmp", "Quillon.bak.tmp", "Quillon.bak2.tmp",
                                     "qln_config.txt.tmp", "error.txt.tmp", "Quillon.eos1.tmp"};
  for (const char* name : temporaries) fs::create_symlink(fs::absolute("outside/victim"), name);

  resetSaveFileState();
  testing::internal::CaptureStdout();
  EXPECT_EQ(loadPlayerAtStartUp(), SAVE_LOADED);  // rotates both backups
  testing::internal::GetCapturedStdout();
  EXPECT_STREQ(playerInfo->PlayerName, "Cara");
  EXPECT_EQ(savePlayersEncrypt(), 0);
  reportSaveError(SAVE_WRONG_MARKER);
  resetConfigOptions();
  EXPECT_EQ(parseIniFile(CONFIG_Options), 1);
  EXPECT_EQ(createConfigFile(CONFIG_Options), 0);
  SongBytes song;
  EXPECT_EQ(RestoreSongFile("Quillon.eos1", song), SongRestore::Restored);

  EXPECT_EQ(readBytes("outside/victim"), victim);
  for (const auto& file : linked) {
    SCOPED_TRACE(file.name);
    EXPECT_EQ(readBytes(std::string("outside/") + file.name), file.bytes);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file.name)));
  }
  EXPECT_EQ(readBytes("Quillon.bak2"), linked[1].bytes);
  EXPECT_EQ(readBytes("Quillon.eos1"), song);
  EXPECT_EQ(CONFIG_Options[CONFIG_SCALE], 1);
  for (const char* name : temporaries) EXPECT_FALSE(fs::exists(fs::symlink_status(name))) << name;
}

}  // namespace
