// The program's one key instance and the whole-buffer cipher calls that every file
// format uses.
#pragma once

#include "Data/Encryption/BlockCipher.h"

// Fills `key` with the program's expanded key instance. Deciphering reorders a
// record's subkeys in place, so every use starts from a fresh copy.
void initPuzzleKey(keyInstance* key);

// ECB over `len` bytes (a whole multiple of 16); `in` and `out` may be the same buffer.
// 0 on success, -2 when the cipher cannot be set up, -3 when not every byte was
// processed (a length that is not a whole number of blocks processes nothing).
int fishyEncryptDirect(const unsigned char* in, int len, unsigned char* out, keyInstance* key);
// The fourth argument is not read.
int fishyDecryptDirect(const unsigned char* in, int len, unsigned char* out, int reserved,
                       keyInstance* key);
