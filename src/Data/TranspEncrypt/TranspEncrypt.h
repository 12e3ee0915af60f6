// The entry scrambler: a keyed columnar transposition. The bytes are laid out as rows
// of K columns (K the key's length) and stored column by column, the columns in the
// order of the key's letters.
#pragma once

#include <cstdio>

// A key buffer for GenerateKey: up to 16 letters and the terminator.
enum { TRANSP_KEY_BUFFER = 17 };

// Writes scrambler key `which` (0, 1 or 2) into `dst` (TRANSP_KEY_BUFFER bytes); any
// other value leaves `dst` untouched.
void GenerateKey(char* dst, int which);

// Ranks the key's columns into the module's saving order. Destroys the key string.
void sortLetters(char* key);
// The rank of `column` in the saving order.
int getOrderIndex(int column);

// Undoes the transposition of `len` bytes (a whole multiple of the key's length) from
// `in` into `out`; returns 1. Destroys the key string.
int tDecryptText(const unsigned char* in, int len, char* key, unsigned char* out);
// Writes the transposition of `len` bytes (a whole multiple of the key's length) to
// `out`; returns 1, or 0 when the write fails. Destroys the key string.
int tEncryptText(const unsigned char* in, int len, FILE* out, char* key);
