#include "Data/Encryption/PuzzleKey.h"

#include <climits>

#include "QuillonKeys.h"

namespace {

const DWORD PUZZLE_KEY_WORDS[4] = {QLN_CIPHER_KEY_WORDS};

keyInstance makePuzzleKey() {
  keyInstance key = {};
  makeKey(&key, DIR_ENCRYPT, 128, nullptr);
  for (int i = 0; i < 4; i++) key.key32[i] = PUZZLE_KEY_WORDS[i];
  reKey(&key);
  key.keySig = 0;
  return key;
}

// The cipher counts in bits, so the byte count must also fit eight times in an int.
bool wholeBlocks(int len) { return len >= 0 && len % 16 == 0 && len <= INT_MAX / 8; }

}  // namespace

void initPuzzleKey(keyInstance* key) {
  // Expanded once per process; every caller gets its own copy.
  static const keyInstance puzzleKey = makePuzzleKey();
  *key = puzzleKey;
}

int fishyEncryptDirect(const unsigned char* in, int len, unsigned char* out, keyInstance* key) {
  cipherInstance cipher = {};
  if (cipherInit(&cipher, MODE_ECB, nullptr) != 1) return -2;
  if (!wholeBlocks(len)) return -3;
  return blockEncrypt(&cipher, key, in, len * 8, out) == len * 8 ? 0 : -3;
}

int fishyDecryptDirect(const unsigned char* in, int len, unsigned char* out, int, keyInstance* key) {
  cipherInstance cipher = {};
  if (cipherInit(&cipher, MODE_ECB, nullptr) != 1) return -2;
  if (!wholeBlocks(len)) return -3;
  return blockDecrypt(&cipher, key, in, len * 8, out) == len * 8 ? 0 : -3;
}
