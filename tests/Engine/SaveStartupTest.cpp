// What the start-up does with the save file and its two backups, over damaged, blank,
// missing and unreadable files: which record loads, what is on disk after the start
// and after two more, and what "error.txt" says.
#include "Engine/SaveStartup.h"

#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "FileReplace.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qln_test::readBytes;
using qln_test::writeBytes;
using Bytes = std::vector<unsigned char>;

const char* const kFiles[3] = {"Quillon.esav", "Quillon.bak", "Quillon.bak2"};

// The save file of a record with this name and a statistic that tells it apart.
Bytes saveOf(const std::string& name, uint32_t combos) {
  newPlayer(0, name.c_str());
  playerInfo->TotalCombo[2] = combos;
  EXPECT_EQ(savePlayersEncrypt(), 0);
  Bytes file = readBytes("Quillon.esav");
  fs::remove("Quillon.esav");
  return file;
}

// What loading a file's bytes gives, the record in memory untouched: the record's name
// ("fresh" for an empty one), "x" when it does not load, "-" for no file.
std::string holds(const char* path) {
  if (!fs::exists(path)) return "-";
  const PlayersGameInfo kept = playersGameInfo;
  const Bytes file = readBytes(path);
  const bool loads = decodeSaveFile(file.data(), file.size()) == SAVE_LOADED;
  const std::string name = playerInfo->PlayerName;
  playersGameInfo = kept;
  if (!loads) return "x";
  return name.empty() ? "fresh" : name;
}

std::string onDisk() {
  return holds(kFiles[0]) + " " + holds(kFiles[1]) + " " + holds(kFiles[2]);
}

std::set<std::string> namesHere() {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
  return names;
}

std::string errorText() {
  if (!fs::exists("error.txt")) return "(none)";
  const Bytes b = readBytes("error.txt");
  return std::string(b.begin(), b.end());
}

// The open failure the seam gives "Quillon.esav"; 0 for none.
int failOpenWith = 0;

int failingOpen(const char* path) { return std::strcmp(path, "Quillon.esav") == 0 ? failOpenWith : 0; }

// The folder refuses every new name, as a read-only one does even to a run as root.
int readOnlyFolder(const char*) { return EACCES; }

enum Damage { INTACT, MISSING, CUT_TO_600, ZERO_LENGTH, FLIPPED_CHECK_BYTE, WRONG_VERSION, WRONG_MARKER,
              PADDED_TO_5000 };

// A flipped bit in the cipher block that holds check byte 3 (offset 184 of the record).
Bytes damaged(Bytes file, Damage damage) {
  switch (damage) {
    case CUT_TO_600:
      file.resize(600);
      break;
    case ZERO_LENGTH:
      file.clear();
      break;
    case FLIPPED_CHECK_BYTE:
      file[4 + 184] ^= 0x10;
      break;
    case WRONG_VERSION:
      file[0] = 104;
      break;
    case WRONG_MARKER:
      file[2] ^= 0x01;
      break;
    case PADDED_TO_5000:
      file.resize(5000);
      break;
    default:
      break;
  }
  return file;
}

class SaveStartup : public testing::Test {
 protected:
  void SetUp() override {
    // Newest first: the save file, then the two older generations.
    records[0] = saveOf("Cara", 300);
    records[1] = saveOf("Bren", 200);
    records[2] = saveOf("Ayla", 100);
  }
  void TearDown() override {
    failOpenWith = 0;
    setSaveFileOpenFault(nullptr);
    setNewNameFault(nullptr);
  }

  void layOut(const Damage (&damage)[3]) {
    for (int i = 0; i < 3; i++) {
      fs::remove(kFiles[i]);
      if (damage[i] != MISSING) writeBytes(kFiles[i], damaged(records[i], damage[i]));
    }
  }

  // One start of the game as far as the save file goes; the name of the record loaded.
  std::string start() {
    resetSaveFileState();
    setSaveFileOpenFault(failingOpen);
    newPlayer(0, "before the start");
    loadPlayerAtStartUp();
    const std::string name = playerInfo->PlayerName;
    return name.empty() ? "fresh" : name;
  }

  Bytes records[3];
};

TEST_F(SaveStartup, NoStartLosesARecordThatAFileHeld) {
  const std::string corrupted =
      "The save file is corrupted. Error 3003!\r\nThe damaged save file was moved to \"Quillon.esav.bad\".";
  const std::string fromBak = "\r\nThe record was restored from \"Quillon.bak\".";
  struct Case {
    const char* what;
    Damage files[3];
    int openError;
    const char* loaded;
    std::string errorTxt;
    const char* afterStart;
    const char* afterThreeStarts;
  };
  const Case cases[] = {
      {"all good", {INTACT, INTACT, INTACT}, 0, "Cara", "(none)", "Cara Cara Bren", "Cara Cara Cara"},
      {"save missing", {MISSING, INTACT, INTACT}, 0, "Bren",
       "The record was restored from \"Quillon.bak\".", "Bren Bren Ayla", "Bren Bren Bren"},
      {"first start", {MISSING, MISSING, MISSING}, 0, "fresh", "(none)", "fresh - -",
       "fresh fresh fresh"},
      {"only the older backup", {MISSING, MISSING, INTACT}, 0, "Ayla",
       "The record was restored from \"Quillon.bak2\".", "Ayla - Ayla", "Ayla Ayla Ayla"},
      {"save cut to 600 bytes", {CUT_TO_600, INTACT, INTACT}, 0, "Bren",
       corrupted + fromBak, "Bren Bren Ayla", "Bren Bren Bren"},
      {"save of zero length", {ZERO_LENGTH, INTACT, INTACT}, 0, "Bren", corrupted + fromBak, "Bren Bren Ayla",
       "Bren Bren Bren"},
      {"a check byte flipped", {FLIPPED_CHECK_BYTE, INTACT, INTACT}, 0, "Bren", corrupted + fromBak,
       "Bren Bren Ayla", "Bren Bren Bren"},
      {"another version", {WRONG_VERSION, INTACT, INTACT}, 0, "Bren",
       "Older save version. Error 3001!\r\nThe save file of another version was moved to "
       "\"Quillon.esav.v104\".\r\nThe record was restored from \"Quillon.bak\".",
       "Bren Bren Ayla", "Bren Bren Bren"},
      {"permission denied", {INTACT, INTACT, INTACT}, EACCES, "fresh", "(none)", "Cara Bren Ayla",
       "Cara Bren Ayla"},
      {"too many open files", {INTACT, INTACT, INTACT}, EMFILE, "fresh", "(none)", "Cara Bren Ayla",
       "Cara Bren Ayla"},
      {"an I/O error", {INTACT, INTACT, INTACT}, EIO, "fresh", "(none)", "Cara Bren Ayla",
       "Cara Bren Ayla"},
      {"newer backup cut", {INTACT, CUT_TO_600, INTACT}, 0, "Cara", "(none)", "Cara Cara Ayla",
       "Cara Cara Cara"},
      {"older backup cut", {INTACT, INTACT, CUT_TO_600}, 0, "Cara", "(none)", "Cara Cara Bren",
       "Cara Cara Cara"},
      {"save and newer backup cut", {CUT_TO_600, ZERO_LENGTH, INTACT}, 0, "Ayla",
       corrupted + "\r\nThe record was restored from \"Quillon.bak2\".", "Ayla x Ayla",
       "Ayla Ayla Ayla"},
      {"save and older backup cut", {CUT_TO_600, INTACT, ZERO_LENGTH}, 0, "Bren",
       corrupted + fromBak, "Bren Bren x",
       "Bren Bren Bren"},
      {"all three damaged", {CUT_TO_600, ZERO_LENGTH, FLIPPED_CHECK_BYTE}, 0, "fresh",
       corrupted, "fresh x x", "fresh fresh fresh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    layOut(c.files);
    fs::remove("error.txt");
    failOpenWith = c.openError;
    std::vector<Bytes> before;
    for (const char* file : kFiles) before.push_back(readBytes(file));

    testing::internal::CaptureStdout();
    EXPECT_EQ(start(), c.loaded);
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(errorText(), c.errorTxt);
    EXPECT_EQ(onDisk(), c.afterStart);
    // A damaged save is kept as it was.
    if (fs::exists("Quillon.esav.bad")) {
      EXPECT_EQ(readBytes("Quillon.esav.bad"), before[0]);
    }
    if (c.openError != 0) {
      // Said once, with the reason; nothing is written over the unreadable save.
      const std::string line = std::string("\"Quillon.esav\" could not be read: ") + std::strerror(c.openError);
      EXPECT_EQ(said.find(line), 0u) << said;
      EXPECT_EQ(said.find(line, 1), std::string::npos) << said;
      playerInfo->TotalHours = 99;
      EXPECT_EQ(savePlayersEncrypt(), -1);
      for (int i = 0; i < 3; i++) EXPECT_EQ(readBytes(kFiles[i]), before[i]) << kFiles[i];
    }
    start();
    start();
    EXPECT_EQ(onDisk(), c.afterThreeStarts);
    for (const auto& entry : fs::directory_iterator("."))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    fs::remove("Quillon.esav.v104");
    fs::remove("Quillon.esav.bad");
  }
}

// A save of another version belongs to the game that wrote it: it is moved aside byte
// for byte, under a free name, and no later start or rotation writes over any file of
// that version.
TEST_F(SaveStartup, FilesOfAnotherVersionAreMovedAsideWhole) {
  const std::string moved = "Older save version. Error 3001!\r\nThe save file of another version was moved to ";
  const std::string fromBak = "\r\nThe record was restored from \"Quillon.bak\".";
  struct Case {
    const char* what;
    int versions[3];  // of the save and the two backups; 0: missing, 103: ours
    bool nameTaken;   // "Quillon.esav.v<version>" is there already
    const char* loaded;
    std::string errorTxt;
    const char* afterThreeStarts;
    std::vector<std::pair<std::string, int>> aside;  // each moved file and the one it was
  };
  const Case cases[] = {
      {"102 with backups", {102, 103, 103}, false, "Bren", moved + "\"Quillon.esav.v102\"." + fromBak,
       "Bren Bren Bren", {{"Quillon.esav.v102", 0}}},
      {"104 with backups", {104, 103, 103}, false, "Bren", moved + "\"Quillon.esav.v104\"." + fromBak,
       "Bren Bren Bren", {{"Quillon.esav.v104", 0}}},
      {"102 without backups", {102, 0, 0}, false, "fresh", moved + "\"Quillon.esav.v102\".",
       "fresh fresh fresh", {{"Quillon.esav.v102", 0}}},
      {"104 without backups", {104, 0, 0}, false, "fresh", moved + "\"Quillon.esav.v104\".",
       "fresh fresh fresh", {{"Quillon.esav.v104", 0}}},
      {"104 with its name taken", {104, 103, 103}, true, "Bren",
       moved + "\"Quillon.esav.v104.1\"." + fromBak, "Bren Bren Bren", {{"Quillon.esav.v104.1", 0}}},
      {"all three 104", {104, 104, 104}, false, "fresh", moved + "\"Quillon.esav.v104\".",
       "fresh fresh fresh",
       {{"Quillon.esav.v104", 0}, {"Quillon.bak.v104", 1}, {"Quillon.bak2.v104", 2}}},
      {"ours with backups of 102", {103, 102, 102}, false, "Cara", "(none)", "Cara Cara Cara",
       {{"Quillon.bak.v102", 1}, {"Quillon.bak2.v102", 2}}},
  };
  const Bytes taken = {1, 2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    Bytes laid[3];
    for (int i = 0; i < 3; i++) {
      if (c.versions[i] == 0) continue;
      laid[i] = records[i];
      laid[i][0] = (unsigned char)c.versions[i];
      writeBytes(kFiles[i], laid[i]);
    }
    if (c.nameTaken) writeBytes("Quillon.esav.v104", taken);

    EXPECT_EQ(start(), c.loaded);
    EXPECT_EQ(errorText(), c.errorTxt);
    testing::internal::CaptureStdout();
    start();
    start();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(onDisk(), c.afterThreeStarts);
    for (const auto& [name, from] : c.aside) EXPECT_EQ(readBytes(name), laid[from]) << name;
    if (c.nameTaken) {
      EXPECT_EQ(readBytes("Quillon.esav.v104"), taken);
    }
  }
}

// The newest save with zeros after it, as a tool or a damaged disk may pad a copy.
void padNewest(const Bytes& newest) {
  writeBytes("Quillon.esav", newest);
  fs::resize_file("Quillon.esav", 5000);
}

// Something that is no save file under the save's name (a FIFO, which would hold the
// start in open(), a link to an endless device, a file far too long) is a damaged save:
// the start goes on from the backup, says why, keeps the thing aside as it was under a
// free name, and a regular file takes the name.
TEST_F(SaveStartup, ANameThatIsNoSaveFileIsKeptAsideAsADamagedSave) {
  struct Case {
    const char* what;
    void (*plant)(const Bytes& newest);
    const char* said;
    fs::file_type keptAs;
    const char* aside;  // where it goes; "Quillon.esav.bad" is taken when that is another name
  };
  const Case cases[] = {
      {"a FIFO", [](const Bytes&) { ASSERT_EQ(mkfifo("Quillon.esav", 0600), 0); }, "is not a regular file",
       fs::file_type::fifo, "Quillon.esav.bad"},
      {"a link to /dev/zero", [](const Bytes&) { fs::create_symlink("/dev/zero", "Quillon.esav"); },
       "is not a regular file", fs::file_type::symlink, "Quillon.esav.bad"},
      {"the newest save padded to 5000 bytes", padNewest, "is larger than 4096 bytes", fs::file_type::regular,
       "Quillon.esav.bad"},
      {"the same with its first free name taken", padNewest, "is larger than 4096 bytes", fs::file_type::regular,
       "Quillon.esav.bad.1"},
  };
  const Bytes taken = {1, 2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    layOut({MISSING, INTACT, INTACT});
    const bool nameTaken = std::string(c.aside) != "Quillon.esav.bad";
    if (nameTaken) writeBytes("Quillon.esav.bad", taken);
    c.plant(records[0]);
    const Bytes planted = c.keptAs == fs::file_type::regular ? readBytes("Quillon.esav") : Bytes();
    testing::internal::CaptureStdout();
    EXPECT_EQ(start(), "Bren");
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find(std::string("\"Quillon.esav\" ") + c.said), std::string::npos) << said;
    EXPECT_EQ(errorText(), std::string("The save file is corrupted. Error 3003!\r\n") +
                               "The damaged save file was moved to \"" + c.aside +
                               "\".\r\nThe record was restored from \"Quillon.bak\".");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("Quillon.esav")));
    EXPECT_EQ(onDisk(), "Bren Bren Ayla");

    EXPECT_EQ(fs::symlink_status(c.aside).type(), c.keptAs);
    if (c.keptAs == fs::file_type::regular) {
      EXPECT_EQ(readBytes(c.aside), planted);
      EXPECT_EQ(holds(c.aside), "Cara");  // the newest record, in a file still
    }
    if (nameTaken) {
      EXPECT_EQ(readBytes("Quillon.esav.bad"), taken);
    }
  }
}

// A folder in place of the save holds no record and takes no save: it stays as it is,
// the run plays on the record that would have replaced the save, and the player is told
// once that nothing is saved, however often the game saves.
TEST_F(SaveStartup, AFolderInPlaceOfTheSaveIsToldOnceThatNothingIsSaved) {
  struct Case {
    const char* what;
    Damage backups[2];
    const char* loaded;
    std::string record;
    std::string errorTxt;
  };
  const std::string corrupted = "The save file is corrupted. Error 3003!\r\n";
  const Case cases[] = {
      {"with backups", {INTACT, INTACT}, "Bren", "the record of \"Quillon.bak\"",
       corrupted + "The record was read from \"Quillon.bak\", but nothing can be saved this run."},
      {"without backups", {MISSING, MISSING}, "fresh", "a fresh record",
       corrupted + "Nothing can be saved this run."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    layOut({MISSING, c.backups[0], c.backups[1]});
    fs::create_directory("Quillon.esav");
    writeBytes("Quillon.esav/notes", Bytes{'n'});
    const Bytes before[2] = {readBytes(kFiles[1]), readBytes(kFiles[2])};

    testing::internal::CaptureStdout();
    EXPECT_EQ(start(), c.loaded);
    playerInfo->TotalHours = 99;
    EXPECT_EQ(savePlayersEncrypt(), -1);
    EXPECT_EQ(savePlayersEncrypt(), -1);
    const std::string said = testing::internal::GetCapturedStdout();

    const std::string told = "\"Quillon.esav\" could not be written: " + std::string(std::strerror(EISDIR)) +
                             ". Playing on " + c.record + "; nothing is saved this run.\n";
    EXPECT_NE(said.find(told), std::string::npos) << said;
    EXPECT_EQ(said.find("nothing is saved"), said.rfind("nothing is saved")) << said;
    EXPECT_EQ(errorText(), c.errorTxt);
    EXPECT_EQ(readBytes("Quillon.esav/notes"), Bytes{'n'});
    EXPECT_EQ(readBytes(kFiles[1]), before[0]);
    EXPECT_EQ(readBytes(kFiles[2]), before[1]);
    for (const auto& entry : fs::directory_iterator("."))
      EXPECT_EQ(entry.path().filename().string().find("Quillon.esav."), std::string::npos) << entry.path();
  }
}

// A save that loads in a folder that takes no new file is found out at the start: the
// run plays on it and says so once, and no save point or rotation tries to write.
TEST_F(SaveStartup, ASaveThatCannotBeReplacedIsToldAtTheStart) {
  layOut({INTACT, INTACT, INTACT});
  const std::vector<Bytes> before = {records[0], records[1], records[2]};
  setNewNameFault(readOnlyFolder);
  testing::internal::CaptureStdout();
  EXPECT_EQ(start(), "Cara");
  EXPECT_EQ(takeSaveNotice(), SaveNotice::NothingSaved);
  playerInfo->TotalHours = 99;
  EXPECT_EQ(savePlayersEncrypt(), -1);
  EXPECT_EQ(savePlayersEncrypt(), -1);
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(said, "\"Quillon.esav\" cannot be replaced: " + std::string(std::strerror(EACCES)) +
                      ". Playing on the record it holds; nothing is saved this run.\n");
  EXPECT_EQ(takeSaveNotice(), SaveNotice::None);
  for (int i = 0; i < 3; i++) EXPECT_EQ(readBytes(kFiles[i]), before[i]) << kFiles[i];
}

// A save point that cannot write (a folder made read-only during play, a full disk) is
// told once, in the log and on the screen, keeps the last good save, and the next save
// point tries again: once the disk frees up the record is saved, and a new failure is
// told again.
TEST_F(SaveStartup, ASaveThatFailsIsToldOnceAndTriedAgain) {
  struct Case {
    const char* what;
    bool readOnly;  // else the disk is full
    int error;
  };
  const Case cases[] = {{"a folder made read-only", true, EACCES}, {"a full disk", false, EFBIG}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    layOut({INTACT, INTACT, INTACT});
    EXPECT_EQ(start(), "Cara");
    EXPECT_EQ(takeSaveNotice(), SaveNotice::None);
    const std::string told = "\"Quillon.esav\" could not be written: " + std::string(std::strerror(c.error)) +
                             ". Playing on the record in memory; the next save tries again.\n";
    for (int streak = 0; streak < 2; streak++) {
      const Bytes lastGood = readBytes("Quillon.esav");
      playerInfo->TotalHours = 10 + streak;
      testing::internal::CaptureStdout();
      {
        std::optional<qln_test::FileSizeLimit> full;
        if (c.readOnly) setNewNameFault(readOnlyFolder);
        else full.emplace(1000);  // part way through the save
        EXPECT_EQ(savePlayersEncrypt(), -1);
        EXPECT_EQ(savePlayersEncrypt(), -1);
        EXPECT_EQ(savePlayersEncrypt(), -1);
        setNewNameFault(nullptr);
      }
      EXPECT_EQ(testing::internal::GetCapturedStdout(), told);
      EXPECT_EQ(takeSaveNotice(), SaveNotice::SaveFailed);
      EXPECT_EQ(takeSaveNotice(), SaveNotice::None);
      EXPECT_EQ(readBytes("Quillon.esav"), lastGood);

      testing::internal::CaptureStdout();
      EXPECT_EQ(savePlayersEncrypt(), 0);
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
      EXPECT_EQ(takeSaveNotice(), SaveNotice::None);
      const PlayersGameInfo played = playersGameInfo;
      EXPECT_EQ(loadSaveCopy("Quillon.esav", nullptr), SAVE_LOADED);
      EXPECT_EQ(playerInfo->TotalHours, 10u + streak);
      playersGameInfo = played;
    }
    for (const auto& entry : fs::directory_iterator("."))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

// A backup the rotation is about to write over that the game refuses (padded, damaged,
// of another program) may still hold a record: it is moved aside unchanged under a free
// name first, as a refused save is.
TEST_F(SaveStartup, ARefusedBackupIsMovedAsideBeforeTheRotation) {
  struct Case {
    const char* what;
    Damage files[3];
    int refused;  // which backup
    const char* afterStart;
  };
  const Case cases[] = {
      {"Quillon.bak padded", {INTACT, PADDED_TO_5000, INTACT}, 1, "Cara Cara Ayla"},
      {"Quillon.bak damaged", {INTACT, FLIPPED_CHECK_BYTE, INTACT}, 1, "Cara Cara Ayla"},
      {"Quillon.bak foreign", {INTACT, WRONG_MARKER, INTACT}, 1, "Cara Cara Ayla"},
      {"Quillon.bak2 padded", {INTACT, INTACT, PADDED_TO_5000}, 2, "Cara Cara Bren"},
      {"Quillon.bak2 damaged", {INTACT, INTACT, FLIPPED_CHECK_BYTE}, 2, "Cara Cara Bren"},
      {"Quillon.bak2 foreign", {INTACT, INTACT, WRONG_MARKER}, 2, "Cara Cara Bren"},
  };
  const Bytes taken = {1, 2, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    layOut(c.files);
    const std::string name = kFiles[c.refused];
    writeBytes(name + ".bad", taken);
    const Bytes refused = readBytes(name);
    testing::internal::CaptureStdout();
    EXPECT_EQ(start(), "Cara");
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(onDisk(), c.afterStart);
    EXPECT_EQ(readBytes(name + ".bad.1"), refused);
    EXPECT_EQ(readBytes(name + ".bad"), taken);
    EXPECT_NE(said.find("\"" + name + "\" is damaged and was moved to \"" + name + ".bad.1\".\n"),
              std::string::npos)
        << said;
  }
}

// A refused save in a folder that takes no new name cannot be moved aside: it stays as it
// was, and the run plays on the first backup that loads, holding all writes, as a missing
// save in that folder does.
TEST_F(SaveStartup, ASaveThatCannotBeMovedAsideStillLetsTheBackupsBeTried) {
  struct Case {
    const char* what;
    Damage files[3];
    const char* loaded;
    std::string record;
    std::string why;
  };
  const std::string damaged = "is damaged and could not be moved aside: ";
  const Case cases[] = {
      {"damaged, with backups", {CUT_TO_600, INTACT, INTACT}, "Bren", "the record of \"Quillon.bak\"", damaged},
      {"damaged, the newer backup too", {FLIPPED_CHECK_BYTE, ZERO_LENGTH, INTACT}, "Ayla",
       "the record of \"Quillon.bak2\"", damaged},
      {"damaged, no backup", {CUT_TO_600, MISSING, MISSING}, "fresh", "a fresh record", damaged},
      {"of another version", {WRONG_VERSION, INTACT, INTACT}, "Bren", "the record of \"Quillon.bak\"",
       "is of another version and could not be moved aside: "},
      {"missing", {MISSING, INTACT, INTACT}, "Bren", "the record of \"Quillon.bak\"", "could not be written: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
    layOut(c.files);
    std::vector<Bytes> before;
    for (const char* file : kFiles) before.push_back(readBytes(file));
    const std::set<std::string> names = namesHere();
    setNewNameFault(readOnlyFolder);
    testing::internal::CaptureStdout();
    EXPECT_EQ(start(), c.loaded);
    playerInfo->TotalHours = 99;
    EXPECT_EQ(savePlayersEncrypt(), -1);
    const std::string said = testing::internal::GetCapturedStdout();
    setNewNameFault(nullptr);
    const std::string told = "\"Quillon.esav\" " + c.why + std::strerror(EACCES) + ". Playing on " + c.record +
                             "; nothing is saved this run.\n";
    EXPECT_NE(said.find(told), std::string::npos) << said;
    EXPECT_EQ(said.find("nothing is saved"), said.rfind("nothing is saved")) << said;
    EXPECT_EQ(takeSaveNotice(), SaveNotice::NothingSaved);
    for (int i = 0; i < 3; i++) EXPECT_EQ(readBytes(kFiles[i]), before[i]) << kFiles[i];
    EXPECT_EQ(namesHere(), names);
  }
}

// Files damaged at random: a start always loads the newest copy that loads, keeps it
// through later starts, and pushes out at most the oldest good copy, only when both
// newer ones are good.
TEST_F(SaveStartup, RandomDamageNeverLosesTheNewestGoodCopy) {
  std::mt19937 random(20261224);
  for (int round = 0; round < 150; round++) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (int i = 0; i < 3; i++) {
      fs::remove(kFiles[i]);
      Bytes file = records[i];
      switch (random() % 6) {
        case 0:
          continue;  // missing
        case 1:
          file.resize(random() % file.size());
          break;
        case 2:
          file[random() % file.size()] ^= (unsigned char)(1 + random() % 255);
          break;
        case 3:
          for (int k = 0; k < 8; k++) file[random() % file.size()] = (unsigned char)random();
          break;
        default:
          break;  // intact
      }
      writeBytes(kFiles[i], file);
    }
    failOpenWith = random() % 8 == 0 ? EACCES : 0;
    std::string good[3];
    for (int i = 0; i < 3; i++) good[i] = holds(kFiles[i]);
    const std::vector<Bytes> before = {readBytes(kFiles[0]), readBytes(kFiles[1]), readBytes(kFiles[2])};

    std::string newest = "fresh";
    for (const std::string& held : good) {
      if (held != "x" && held != "-") {
        newest = held;
        break;
      }
    }
    testing::internal::CaptureStdout();
    const std::string loaded = start();
    testing::internal::GetCapturedStdout();
    if (failOpenWith != 0) {
      EXPECT_EQ(loaded, "fresh");
      for (int i = 0; i < 3; i++) EXPECT_EQ(readBytes(kFiles[i]), before[i]);
      continue;
    }
    EXPECT_EQ(loaded, newest);
    EXPECT_EQ(holds(kFiles[0]), newest);
    const bool rotatedOut = good[0] != "x" && good[0] != "-" && good[1] != "x" && good[1] != "-";
    for (int i = rotatedOut ? 1 : 2; i >= 0; i--) {
      if (good[i] == "x" || good[i] == "-") continue;
      EXPECT_TRUE(holds(kFiles[0]) == good[i] || holds(kFiles[1]) == good[i] || holds(kFiles[2]) == good[i])
          << good[i] << " is gone: " << onDisk();
    }
    EXPECT_EQ(start(), newest);
    EXPECT_EQ(start(), newest);
    // What the rounds moved aside, so that each finds its free names at once.
    for (const auto& entry : fs::directory_iterator("."))
      if (entry.path().filename().string().find(".bad") != std::string::npos) fs::remove(entry.path());
  }
}

}  // namespace
