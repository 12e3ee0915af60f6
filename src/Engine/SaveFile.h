// The save file "Quillon.esav": version, marker and the enciphered player record, with
// two generations of backups made at start-up and "error.txt" naming why a file was
// rejected. Only a file that does not exist is missing: one that is there but cannot be
// read is never written over (see holdSaveWrites).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

enum {
  SAVE_LOADED = -734,        // getPlayersDecrypt: the record was loaded
  SAVE_NO_FILE = -1,         // there is no save file
  SAVE_UNREADABLE = -2,      // the file is there but cannot be opened or read
  SAVE_WRONG_VERSION = 3001,
  SAVE_WRONG_MARKER = 3002,
  SAVE_CORRUPTED = 3003,     // a check byte differs, or the file is short
};

constexpr unsigned short SAVE_VERSION = 103;
constexpr unsigned short SAVE_MARKER = 56016;
constexpr int SAVE_FILE_SIZE = 1204;

// Plants the check value, sets version and marker and writes the enciphered record
// (through a temporary file, so a failed save keeps the last good one). 0, -1 when the
// file cannot be written (or writes are held), or the cipher's failure code. A failure
// is told once, on standard output and as a notice, until a save succeeds again; each
// save tries again.
int savePlayersEncrypt();
// The same write, telling nobody of a failure: for the start, which says it its own way.
int writeSaveFile();
// Loads the save file into the record: SAVE_LOADED, SAVE_NO_FILE, SAVE_UNREADABLE, a
// rejection code (reported to "error.txt"), or the cipher's failure code.
int getPlayersDecrypt();
// The same from any copy of the save file, without reporting; `readError` receives the
// errno of an unreadable file.
int loadSaveCopy(const char* path, int* readError);
// The same from a whole file's bytes, without reporting: a file shorter than
// SAVE_FILE_SIZE is SAVE_CORRUPTED and leaves the record alone.
int decodeSaveFile(const unsigned char* file, size_t size);
// A fresh record: everything cleared, `name` (or an empty name) and the check value.
void newPlayer(int slot, const char* name);
void resetPlayerInfo(int slot, const char* name);
// "Quillon.bak" to "Quillon.bak2" (only when it loads, so a damaged copy never pushes a
// good one out), then "Quillon.esav" to "Quillon.bak". A copy in the way that is of
// another version or refused (damaged, too large, not a regular file) is moved aside
// first (moveAsideOtherVersion, moveAsideDamaged). 0, or -1 / -2 when the first / second
// copy could not be made, each said on standard output (an unreadable "Quillon.bak" is
// left as it is: -1).
int createSaveBackup();
// Moves the file at `path`, when it is a save of another version, unchanged to
// "<path>.v<version>" or, when that name is taken, "<path>.v<version>.<n>". The new
// name, or empty when it is not of another version or could not be moved.
std::string moveAsideOtherVersion(const char* path);
// Moves the file at `path` unchanged to "<path>.bad" or, when that name is taken,
// "<path>.bad.<n>". The new name, or empty, with errno, when it could not be moved.
std::string moveAsideDamaged(const char* path);
// A folder under a save's name holds no record and is never moved: true for one (a link
// to a folder is not one).
bool isFolder(const char* path);
// Writes the message of code 3001, 3002 or 3003 to "error.txt" (empty for other codes).
void reportSaveError(int code);
// Writes to "error.txt" the message of the save file's rejection code, if any; where the
// save was moved, if it was; which backup the record was taken from, if one was; and,
// unless the record was `saved`, that nothing can be saved this run.
void reportSaveStart(int rejection, const std::string& movedTo, const char* restoredFrom, bool saved);
// Opens "Quillon.esav" in `mode`; 1 when it opened, else 0.
int openSaveFile(FILE** fp, const char* mode);

// For the rest of the run nothing is written over the save file or its backups: the
// save file must survive the run untouched (it could not be read, or a refused one could
// not be moved aside), or the record could not be saved in its place, or the save could
// not be replaced. The first hold raises the notice NothingSaved.
void holdSaveWrites();

// What the player is yet to be shown on the screen: that nothing is saved this run
// (writes were held), or that a save failed.
enum class SaveNotice { None, NothingSaved, SaveFailed };
// The notice not shown yet, which taking clears.
SaveNotice takeSaveNotice();

// Lets the tests fail opening the save file and its backups as a disk can: the errno
// that opening `path` fails with, or 0 to open it. NULL opens every file.
using SaveFileOpenFault = int (*)(const char* path);
void setSaveFileOpenFault(SaveFileOpenFault fault);
// The state above as at program start.
void resetSaveFileState();
// Copies the rest of `from` to `to`; the number of bytes copied, or -1 on a failure.
long copyFile(FILE* from, FILE* to);
