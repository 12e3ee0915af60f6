#include "Engine/SaveStartup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/SaveFile.h"

namespace {

const char* const kSaveFile = "Quillon.esav";
const char* const kBackups[] = {"Quillon.bak", "Quillon.bak2"};

// Nothing is written over the save or its backups this run; the record is a fresh one.
void playOnUnsaved(const std::string& why) {
  std::printf("\"%s\" %s. Playing on a fresh record; nothing is saved this run.\n", kSaveFile, why.c_str());
  std::fflush(stdout);
  holdSaveWrites();
  newPlayer(0, nullptr);
}

}  // namespace

int loadPlayerAtStartUp() {
  int readError = 0;
  const int result = loadSaveCopy(kSaveFile, &readError);
  if (result == SAVE_LOADED) {
    createSaveBackup();
    return result;
  }
  if (result == SAVE_UNREADABLE) {
    playOnUnsaved(std::string("could not be read: ") + std::strerror(readError));
    return result;
  }
  // A save of another version is kept whole for the version that wrote it.
  std::string movedTo;
  if (result == SAVE_WRONG_VERSION) {
    movedTo = moveAsideOtherVersion(kSaveFile);
    if (movedTo.empty()) {
      playOnUnsaved(std::string("is of another version and could not be moved aside: ") + std::strerror(errno));
      return result;
    }
  }
  for (const char* backup : kBackups) {
    if (loadSaveCopy(backup, nullptr) == SAVE_LOADED) {
      savePlayersEncrypt();
      reportSaveStart(result, movedTo, backup);
      return result;
    }
  }
  if (result >= SAVE_WRONG_VERSION && result <= SAVE_CORRUPTED) {
    reportSaveStart(result, movedTo, nullptr);
  }
  newPlayer(0, nullptr);
  savePlayersEncrypt();
  return result;
}
