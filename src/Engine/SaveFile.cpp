#include "Engine/SaveFile.h"

#include "Data/Encryption/PuzzleKey.h"
#include "Engine/PlayerInfo.h"
#include "FileReplace.h"
#include "QuillonKeys.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

const char* const kSaveFile = "Quillon.esav";
const char* const kBackup = "Quillon.bak";
const char* const kBackup2 = "Quillon.bak2";
const char* const kErrorFile = "error.txt";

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

SaveFileOpener saveFileOpener = nullptr;
bool writesHeld = false;

FILE* openForReading(const char* path) {
  return saveFileOpener != nullptr ? saveFileOpener(path, "rb") : std::fopen(path, "rb");
}

bool copyFileReplacing(const char* from, const char* to) {
  FILE* in = openForReading(from);
  if (in == nullptr) {
    return false;
  }
  ReplacingFile out(to);
  const bool copied = out.stream() != nullptr && copyFile(in, out.stream()) >= 0;
  std::fclose(in);
  return copied && out.commit();
}

// Only a file that does not exist is missing; one that cannot be opened is there.
bool fileMissing(const char* path) {
  FILE* fp = openForReading(path);
  if (fp == nullptr) {
    return errno == ENOENT;
  }
  std::fclose(fp);
  return false;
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
  FILE* fp = openForReading(path);
  if (fp == nullptr) {
    const int error = errno;
    if (readError != nullptr) *readError = error;
    return error == ENOENT ? SAVE_NO_FILE : SAVE_UNREADABLE;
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

}  // namespace

int savePlayersEncrypt() {
  if (writesHeld) {
    return -1;
  }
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
  if (backup == SAVE_UNREADABLE ||
      (backup == SAVE_LOADED && !copyFileReplacing(kBackup, kBackup2))) {
    return -1;
  }
  if (!fileMissing(kSaveFile) && !copyFileReplacing(kSaveFile, kBackup)) {
    return -2;
  }
  return 0;
}

void reportSaveError(int code) {
  const char* message = rejectionMessage(code);
  writeFileReplacing(kErrorFile, message, std::strlen(message));
}

void reportSaveRestored(int rejection, const char* copy) {
  std::string text = rejectionMessage(rejection);
  if (!text.empty()) {
    text += "\r\n";
  }
  text += std::string("The record was restored from \"") + copy + "\".";
  writeFileReplacing(kErrorFile, text.data(), text.size());
}

int openSaveFile(FILE** fp, const char* mode) {
  *fp = std::fopen(kSaveFile, mode);
  return *fp != nullptr ? 1 : 0;
}

void holdSaveWrites() { writesHeld = true; }

void setSaveFileOpener(SaveFileOpener opener) { saveFileOpener = opener; }

void resetSaveFileState() {
  saveFileOpener = nullptr;
  writesHeld = false;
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
