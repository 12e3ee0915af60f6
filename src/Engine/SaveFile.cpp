#include "Engine/SaveFile.h"

#include "Data/Encryption/PuzzleKey.h"
#include "Engine/PlayerInfo.h"
#include "FileReplace.h"
#include "ReadableFile.h"
#include "QuillonKeys.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

const char* const kSaveFile = "Quillon.esav";
const char* const kBackup = "Quillon.bak";
const char* const kBackup2 = "Quillon.bak2";
const char* const kErrorFile = "error.txt";
// A save file is SAVE_FILE_SIZE bytes; anything much larger is not one.
constexpr long long kSaveFileLimit = 4096;

// The enciphered part: the record and 4 filler bytes, written as zeros.
constexpr int kCipherBytes = 1200;
static_assert(sizeof(PlayerInfo) + 4 == kCipherBytes, "record and filler fill the blocks");

const unsigned char kSaveBytes[12] = {QLN_SAVE_CHECK_BYTES};

// The record's alignment gaps, written as zeros whatever a loaded file held there.
struct Gap {
  size_t offset, length;
};
const Gap kGaps[] = {{18, 2},  {25, 3},  {45, 3},  {121, 3}, {185, 3},  {361, 1},
                     {430, 2}, {541, 3}, {626, 2}, {1037, 1}, {1194, 2}};

// Check byte k of the record; k = 11 stands apart, after the name.
uint8_t* checkByte(PlayerInfo* p, int k) {
  static const size_t offsets[12] = {
      offsetof(PlayerInfo, check0), offsetof(PlayerInfo, check1),  offsetof(PlayerInfo, check2),
      offsetof(PlayerInfo, check3), offsetof(PlayerInfo, check4),  offsetof(PlayerInfo, check5),
      offsetof(PlayerInfo, check6), offsetof(PlayerInfo, check7),  offsetof(PlayerInfo, check8),
      offsetof(PlayerInfo, check9), offsetof(PlayerInfo, check10), offsetof(PlayerInfo, check11)};
  return reinterpret_cast<uint8_t*>(p) + offsets[k];
}

void plantSaveCheck(PlayerInfo* p) {
  for (int k = 0; k < 12; ++k) {
    *checkByte(p, k) = kSaveBytes[k];
  }
}

bool saveCheckMatches(PlayerInfo* p) {
  for (int k = 0; k < 12; ++k) {
    if (*checkByte(p, k) != kSaveBytes[k]) {
      return false;
    }
  }
  return true;
}

void putU16(unsigned char* at, uint16_t v) {
  at[0] = (unsigned char)(v & 0xFF);
  at[1] = (unsigned char)(v >> 8);
}

uint16_t getU16(const unsigned char* at) { return (uint16_t)(at[0] | (at[1] << 8)); }

SaveFileOpenFault saveFileOpenFault = nullptr;
bool writesHeld = false;
bool saveFailureTold = false;
SaveNotice pendingNotice = SaveNotice::None;

OpenedFile openForReading(const char* path) {
  const int fault = saveFileOpenFault != nullptr ? saveFileOpenFault(path) : 0;
  if (fault == 0) {
    return openRegularFile(path, kSaveFileLimit);
  }
  OpenedFile failed;
  failed.refusal = fault == ENOENT ? ReadRefusal::Missing : ReadRefusal::CannotOpen;
  failed.error = fault;
  return failed;
}

bool copyFileReplacing(const char* from, const char* to) {
  const OpenedFile in = openForReading(from);
  if (in.fp == nullptr) {
    return false;
  }
  ReplacingFile out(to);
  const bool copied = out.stream() != nullptr && copyFile(in.fp, out.stream()) >= 0;
  std::fclose(in.fp);
  return copied && out.commit();
}

// Only a file that does not exist is missing; one that cannot be opened is there.
bool fileMissing(const char* path) {
  const OpenedFile opened = openForReading(path);
  if (opened.fp != nullptr) {
    std::fclose(opened.fp);
  }
  return opened.refusal == ReadRefusal::Missing;
}

// Renames `from` to `to` unless `to` exists; false, with errno, when it was not renamed.
bool renameToFreeName(const char* from, const char* to) {
  if (const int fault = newNameFault(to)) {
    errno = fault;
    return false;
  }
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    return false;
  }
  // A file system without that rename: a second link is made only under a free name.
  return link(from, to) == 0 && unlink(from) == 0;
}

// Renames `path` unchanged to `base` or, when that name is taken, "<base>.<n>"; the new
// name, or empty, with errno, when it could not be moved.
std::string moveToFreeName(const char* path, const std::string& base) {
  for (int n = 0; n < 1000; ++n) {
    const std::string name = n == 0 ? base : base + "." + std::to_string(n);
    if (renameToFreeName(path, name.c_str())) {
      return name;
    }
    if (errno != EEXIST) {
      return "";
    }
  }
  return "";
}

const char* rejectionMessage(int code) {
  switch (code) {
    case SAVE_WRONG_VERSION:
      return "Older save version. Error 3001!";
    case SAVE_WRONG_MARKER:
      return "This is not a proper save file. Error 3002!";
    case SAVE_CORRUPTED:
      return "The save file is corrupted. Error 3003!";
  }
  return "";
}

// A whole file's bytes into `into`; see decodeSaveFile.
int decodeSaveBytes(const unsigned char* file, size_t size, PlayersGameInfo& into) {
  if (size < (size_t)SAVE_FILE_SIZE) {
    return SAVE_CORRUPTED;
  }
  unsigned char plain[kCipherBytes];
  keyInstance key;
  initPuzzleKey(&key);
  const int result = fishyDecryptDirect(file + 4, kCipherBytes, plain, 1, &key);
  if (result != 0) {
    return result;
  }
  into.version = getU16(file);
  into.marker = getU16(file + 2);
  std::memcpy(&into.record, plain, sizeof(PlayerInfo));
  // Text drawing relies on the terminator, whatever the file held.
  into.record.PlayerName[sizeof into.record.PlayerName - 1] = '\0';

  if (into.version != SAVE_VERSION) {
    return SAVE_WRONG_VERSION;
  }
  if (into.marker != SAVE_MARKER) {
    return SAVE_WRONG_MARKER;
  }
  return saveCheckMatches(&into.record) ? SAVE_LOADED : SAVE_CORRUPTED;
}

int loadSaveCopyInto(const char* path, PlayersGameInfo& into, int* readError) {
  const OpenedFile opened = openForReading(path);
  FILE* fp = opened.fp;
  switch (opened.refusal) {
    case ReadRefusal::None:
      break;
    case ReadRefusal::Missing:
      return SAVE_NO_FILE;
    case ReadRefusal::CannotOpen:
      if (readError != nullptr) *readError = opened.error;
      return SAVE_UNREADABLE;
    case ReadRefusal::NotRegular:
    case ReadRefusal::TooLarge:
      // Nothing a save file could be: damaged, and replaced as one.
      std::printf("\"%s\" %s: taken as a damaged save file.\n", path,
                  refusalReason(opened, kSaveFileLimit).c_str());
      std::fflush(stdout);
      return SAVE_CORRUPTED;
  }
  unsigned char file[SAVE_FILE_SIZE];
  const size_t got = std::fread(file, 1, sizeof file, fp);
  const bool failed = std::ferror(fp) != 0;
  const int error = errno;
  std::fclose(fp);
  if (failed) {
    if (readError != nullptr) *readError = error;
    return SAVE_UNREADABLE;
  }
  return decodeSaveBytes(file, got, into);
}

// What loading the file at `path` would give; the record in memory is left alone.
int checkSaveCopy(const char* path) {
  PlayersGameInfo copy;
  return loadSaveCopyInto(path, copy, nullptr);
}

// What a rotation is about to write over is moved aside first when it may hold a record
// the game cannot load: a copy of another version, or a refused one. A folder stays, and
// the copy over it fails.
bool keepRefusedCopy(const char* path) {
  if (isFolder(path)) {
    return true;
  }
  const int check = checkSaveCopy(path);
  if (check == SAVE_LOADED || check == SAVE_NO_FILE || check == SAVE_UNREADABLE) {
    return true;
  }
  const bool otherVersion = check == SAVE_WRONG_VERSION;
  const std::string movedTo = otherVersion ? moveAsideOtherVersion(path) : moveAsideDamaged(path);
  if (movedTo.empty()) {
    std::printf("\"%s\" could not be moved aside (%s); it stays as it was.\n", path, std::strerror(errno));
  } else {
    std::printf("\"%s\" %s moved to \"%s\".\n", path, otherVersion ? "of another version was" : "is damaged and was",
                movedTo.c_str());
  }
  std::fflush(stdout);
  return !movedTo.empty();
}

// One generation of the backups; when it cannot be made, the file under `to` stays as it
// was, and the line says so.
bool copyGeneration(const char* from, const char* to) {
  if (!keepRefusedCopy(to)) {
    return false;
  }
  if (copyFileReplacing(from, to)) {
    return true;
  }
  std::printf("\"%s\" could not be written (%s); it stays as it was.\n", to, std::strerror(errno));
  std::fflush(stdout);
  return false;
}

// Tells of a failed save once, until a save succeeds again: in the log and, through the
// notice, on the screen.
void tellSaveFailure(int error) {
  if (saveFailureTold) {
    return;
  }
  saveFailureTold = true;
  pendingNotice = SaveNotice::SaveFailed;
  std::printf("\"%s\" could not be written: %s. Playing on the record in memory; the next save tries again.\n",
              kSaveFile, std::strerror(error));
  std::fflush(stdout);
}

}  // namespace

int savePlayersEncrypt() {
  if (writesHeld) {
    return -1;
  }
  const int result = writeSaveFile();
  if (result == 0) {
    saveFailureTold = false;
  } else {
    tellSaveFailure(errno);
  }
  return result;
}

int writeSaveFile() {
  plantSaveCheck(playerInfo);
  playersGameInfo.version = SAVE_VERSION;
  playersGameInfo.marker = SAVE_MARKER;

  unsigned char plain[kCipherBytes] = {};
  std::memcpy(plain, playerInfo, sizeof(PlayerInfo));
  for (const Gap& gap : kGaps) {
    std::memset(plain + gap.offset, 0, gap.length);
  }
  unsigned char file[SAVE_FILE_SIZE];
  putU16(file, playersGameInfo.version);
  putU16(file + 2, playersGameInfo.marker);
  keyInstance key;
  initPuzzleKey(&key);
  const int result = fishyEncryptDirect(plain, kCipherBytes, file + 4, &key);
  if (result != 0) {
    return result;
  }
  return writeFileReplacing(kSaveFile, file, sizeof file) ? 0 : -1;
}

int decodeSaveFile(const unsigned char* file, size_t size) {
  playerInfo = &playersGameInfo.record;
  return decodeSaveBytes(file, size, playersGameInfo);
}

int loadSaveCopy(const char* path, int* readError) {
  playerInfo = &playersGameInfo.record;
  return loadSaveCopyInto(path, playersGameInfo, readError);
}

int getPlayersDecrypt() {
  const int result = loadSaveCopy(kSaveFile, nullptr);
  if (result >= SAVE_WRONG_VERSION && result <= SAVE_CORRUPTED) {
    reportSaveError(result);
  }
  return result;
}

void newPlayer(int slot, const char* name) { resetPlayerInfo(slot, name); }

void resetPlayerInfo(int, const char* name) {
  // The game has one record. Clearing all of it keeps nothing of a rejected file.
  playerInfo = &playersGameInfo.record;
  std::memset(playerInfo, 0, sizeof(PlayerInfo));
  playersGameInfo.version = SAVE_VERSION;
  std::snprintf(playerInfo->PlayerName, sizeof playerInfo->PlayerName, "%s",
                name != nullptr ? name : "");
  plantSaveCheck(playerInfo);
}

int createSaveBackup() {
  if (writesHeld) {
    return 0;
  }
  const int backup = checkSaveCopy(kBackup);
  // A backup that cannot be read may still hold a record: it stays as it is.
  if (backup == SAVE_UNREADABLE || (backup == SAVE_LOADED && !copyGeneration(kBackup, kBackup2))) {
    return -1;
  }
  if (!fileMissing(kSaveFile) && !copyGeneration(kSaveFile, kBackup)) {
    return -2;
  }
  return 0;
}

std::string moveAsideOtherVersion(const char* path) {
  PlayersGameInfo copy;
  if (loadSaveCopyInto(path, copy, nullptr) != SAVE_WRONG_VERSION) {
    return "";
  }
  return moveToFreeName(path, std::string(path) + ".v" + std::to_string(copy.version));
}

std::string moveAsideDamaged(const char* path) { return moveToFreeName(path, std::string(path) + ".bad"); }

bool isFolder(const char* path) {
  struct stat info;
  return lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

void reportSaveError(int code) { reportSaveStart(code, "", nullptr, true); }

void reportSaveStart(int rejection, const std::string& movedTo, const char* restoredFrom, bool saved) {
  std::string lines[3] = {rejectionMessage(rejection), "", ""};
  if (!movedTo.empty()) {
    const char* what = rejection == SAVE_WRONG_VERSION ? "The save file of another version" : "The damaged save file";
    lines[1] = std::string(what) + " was moved to \"" + movedTo + "\".";
  }
  if (restoredFrom != nullptr && saved) {
    lines[2] = std::string("The record was restored from \"") + restoredFrom + "\".";
  } else if (restoredFrom != nullptr) {
    lines[2] = std::string("The record was read from \"") + restoredFrom + "\", but nothing can be saved this run.";
  } else if (!saved) {
    lines[2] = "Nothing can be saved this run.";
  }
  std::string text;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    text += (text.empty() ? "" : "\r\n") + line;
  }
  writeFileReplacing(kErrorFile, text.data(), text.size());
}

int openSaveFile(FILE** fp, const char* mode) {
  *fp = std::fopen(kSaveFile, mode);
  return *fp != nullptr ? 1 : 0;
}

void holdSaveWrites() {
  if (!writesHeld) {
    pendingNotice = SaveNotice::NothingSaved;
  }
  writesHeld = true;
}

SaveNotice takeSaveNotice() {
  const SaveNotice notice = pendingNotice;
  pendingNotice = SaveNotice::None;
  return notice;
}

void setSaveFileOpenFault(SaveFileOpenFault fault) { saveFileOpenFault = fault; }

void resetSaveFileState() {
  saveFileOpenFault = nullptr;
  writesHeld = false;
  saveFailureTold = false;
  pendingNotice = SaveNotice::None;
}

long copyFile(FILE* from, FILE* to) {
  // The whole file, however long: a cut-off backup would be worthless.
  unsigned char buffer[2048];
  long total = 0;
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, from)) > 0) {
    if (std::fwrite(buffer, 1, got, to) != got) {
      return -1;
    }
    total += (long)got;
  }
  return std::ferror(from) ? -1 : total;
}
