// The save file "Quillon.esav": version, marker and the enciphered player record, with
// two generations of backups made at start-up and "error.txt" naming why a file was
// rejected.
#pragma once

#include <cstddef>
#include <cstdio>

enum {
  SAVE_LOADED = -734,        // getPlayersDecrypt: the record was loaded
  SAVE_NO_FILE = -1,         // there is no save file
  SAVE_WRONG_VERSION = 3001,
  SAVE_WRONG_MARKER = 3002,
  SAVE_CORRUPTED = 3003,     // a check byte differs, or the file is short
};

constexpr unsigned short SAVE_VERSION = 103;
constexpr unsigned short SAVE_MARKER = 56016;
constexpr int SAVE_FILE_SIZE = 1204;

// Plants the check value, sets version and marker and writes the enciphered record
// (through a temporary file, so a failed save keeps the last good one). 0, -1 when the
// file cannot be written, or the cipher's failure code.
int savePlayersEncrypt();
// Loads the save file into the record: SAVE_LOADED, SAVE_NO_FILE, a rejection code
// (reported to "error.txt"), or the cipher's failure code.
int getPlayersDecrypt();
// The same from a whole file's bytes, without reporting: a file shorter than
// SAVE_FILE_SIZE is SAVE_CORRUPTED and leaves the record alone.
int decodeSaveFile(const unsigned char* file, size_t size);
// A fresh record: everything cleared, `name` (or an empty name) and the check value.
void newPlayer(int slot, const char* name);
void resetPlayerInfo(int slot, const char* name);
// "Quillon.bak" to "Quillon.bak2", then "Quillon.esav" to "Quillon.bak". 0, or -1 / -2
// when the first / second copy could not be made.
int createSaveBackup();
// Writes the message of code 3001, 3002 or 3003 to "error.txt" (empty for other codes).
void reportSaveError(int code);
// Opens "Quillon.esav" in `mode`; 1 when it opened, else 0.
int openSaveFile(FILE** fp, const char* mode);
// Copies the rest of `from` to `to`; the number of bytes copied, or -1 on a failure.
long copyFile(FILE* from, FILE* to);
