#include "Engine/SaveStartup.h"

#include <cstdio>
#include <cstring>

#include "Engine/SaveFile.h"

namespace {

const char* const kBackups[] = {"Quillon.bak", "Quillon.bak2"};

}  // namespace

int loadPlayerAtStartUp() {
  int readError = 0;
  const int result = loadSaveCopy("Quillon.esav", &readError);
  if (result == SAVE_LOADED) {
    createSaveBackup();
    return result;
  }
  if (result == SAVE_UNREADABLE) {
    std::printf("\"Quillon.esav\" could not be read: %s. Playing on a fresh record; nothing is saved this run.\n",
                std::strerror(readError));
    std::fflush(stdout);
    holdSaveWrites();
    newPlayer(0, nullptr);
    return result;
  }
  for (const char* backup : kBackups) {
    if (loadSaveCopy(backup, nullptr) == SAVE_LOADED) {
      savePlayersEncrypt();
      reportSaveRestored(result, backup);
      return result;
    }
  }
  if (result >= SAVE_WRONG_VERSION && result <= SAVE_CORRUPTED) {
    reportSaveError(result);
  }
  newPlayer(0, nullptr);
  savePlayersEncrypt();
  return result;
}
