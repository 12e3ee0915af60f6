#include "Engine/SaveStartup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/SaveFile.h"
#include "FileReplace.h"

namespace {

const char* const kSaveFile = "Quillon.esav";
const char* const kBackups[] = {"Quillon.bak", "Quillon.bak2"};

// Nothing is written over the save or its backups for the rest of the run; the player
// is told so this once, and the saves that fail later say nothing.
void holdWritesSaying(const std::string& why, const std::string& record) {
  std::printf("\"%s\" %s. Playing on %s; nothing is saved this run.\n", kSaveFile, why.c_str(), record.c_str());
  std::fflush(stdout);
  holdSaveWrites();
}

std::string recordOf(const char* restoredFrom) {
  return restoredFrom != nullptr ? std::string("the record of \"") + restoredFrom + "\"" : "a fresh record";
}

// The save file must survive the run untouched; the record is a fresh one.
void playOnUnsaved(const std::string& why) {
  holdWritesSaying(why, recordOf(nullptr));
  newPlayer(0, nullptr);
}

// Writes the record that takes the place of a missing or refused save. True when it was
// written; else the run plays on it in memory.
bool saveInPlace(const char* restoredFrom) {
  if (writeSaveFile() == 0) return true;
  holdWritesSaying(std::string("could not be written: ") + std::strerror(errno), recordOf(restoredFrom));
  return false;
}

// Takes the place of a missing or refused save with the record `restoredFrom` holds (a
// fresh one for NULL). When the refused save is still there (`keptBecause` says why), no
// write may replace it, and the run plays on the record in memory.
void takeThePlace(int result, const std::string& movedTo, const char* restoredFrom, const std::string& keptBecause) {
  bool saved = false;
  if (keptBecause.empty()) {
    saved = saveInPlace(restoredFrom);
  } else {
    holdWritesSaying(keptBecause, recordOf(restoredFrom));
  }
  // A first start, with nothing to restore, has nothing to report.
  if (restoredFrom != nullptr || result != SAVE_NO_FILE || !saved) {
    reportSaveStart(result, movedTo, restoredFrom, saved);
  }
}

}  // namespace

int loadPlayerAtStartUp() {
  int readError = 0;
  const int result = loadSaveCopy(kSaveFile, &readError);
  if (result == SAVE_LOADED) {
    // A save that loads but cannot be replaced (a read-only folder) would fail at every
    // save point: the run plays on it and says so now.
    if (const int error = replaceError(kSaveFile)) {
      holdWritesSaying(std::string("cannot be replaced: ") + std::strerror(error), "the record it holds");
      reportSaveStart(result, "", nullptr, false);
      return result;
    }
    createSaveBackup();
    return result;
  }
  if (result == SAVE_UNREADABLE) {
    playOnUnsaved(std::string("could not be read: ") + std::strerror(readError));
    return result;
  }
  // A refused save is kept whole before anything takes its name: for the version that
  // wrote it, or for the record a damaged file may still hold.
  std::string movedTo;
  std::string keptBecause;
  if (result != SAVE_NO_FILE && !isFolder(kSaveFile)) {
    const bool otherVersion = result == SAVE_WRONG_VERSION;
    movedTo = otherVersion ? moveAsideOtherVersion(kSaveFile) : moveAsideDamaged(kSaveFile);
    if (movedTo.empty()) {
      keptBecause = std::string(otherVersion ? "is of another version" : "is damaged") +
                    " and could not be moved aside: " + std::strerror(errno);
    }
  }
  for (const char* backup : kBackups) {
    if (loadSaveCopy(backup, nullptr) == SAVE_LOADED) {
      takeThePlace(result, movedTo, backup, keptBecause);
      return result;
    }
  }
  newPlayer(0, nullptr);
  takeThePlace(result, movedTo, nullptr, keptBecause);
  return result;
}
