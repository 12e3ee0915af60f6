// The 128-bit, 16-round block cipher in ECB mode that protects the archive table, the
// save file and the custom sprites. The game's files use a byte-order variant: bytes
// of a 32-bit word are numbered from the most significant end, blocks are loaded
// big-endian and the round function rotates its second word right. The core can also
// be built with the standard numbering, which gives the published cipher.
#pragma once

#include <cstdint>

typedef uint8_t BYTE;
typedef uint32_t DWORD;

enum {
  DIR_ENCRYPT = 0,
  DIR_DECRYPT = 1,
  MODE_ECB = 1,
  MODE_CBC = 2,
  MODE_CFB1 = 3,
  BLOCK_SIZE = 128,
  MAX_KEY_BITS = 256,
  MAX_ROUNDS = 16,
  ROUND_SUBKEYS = 8,
  TOTAL_SUBKEYS = ROUND_SUBKEYS + 2 * MAX_ROUNDS,
};

// Failure results of the cipher routines.
enum {
  BAD_KEY_DIR = -1,
  BAD_KEY_MAT = -2,
  BAD_KEY_INSTANCE = -3,
  BAD_CIPHER_MODE = -4,
  BAD_INPUT_LEN = -6,
  BAD_IV_MAT = -8,
};

struct keyInstance {
  BYTE direction;  // DIR_ENCRYPT: round subkeys in encryption order
  BYTE dummyAlign[3];
  int keyLen;  // bits
  char keyMaterial[68];
  DWORD keySig;
  int numRounds;
  DWORD key32[MAX_KEY_BITS / 32];
  DWORD sboxKeys[MAX_KEY_BITS / 64];
  DWORD subKeys[TOTAL_SUBKEYS];
  DWORD sBox8x32[4][256];
};

struct cipherInstance {
  BYTE mode;
  BYTE ivText[16];
  DWORD signature;
  DWORD ivWords[4];
};

// Byte numbering within a 32-bit word: the game's variant numbers from the most
// significant end; the standard numbering gives the published cipher.
enum class ByteNumbering { LeastSignificantFirst, MostSignificantFirst };

int cipherInit(cipherInstance* cipher, BYTE mode, const char* IV);
int makeKey(keyInstance* key, BYTE direction, int keyLen, const char* keyMaterial);
int reKey(keyInstance* key);
// Process whole 16-byte blocks of `input`; the result is the number of bits done.
int blockEncrypt(cipherInstance* cipher, keyInstance* key, const BYTE* input, int lengthBits,
                 BYTE* out);
int blockDecrypt(cipherInstance* cipher, keyInstance* key, const BYTE* input, int lengthBits,
                 BYTE* out);

void ReverseRoundSubkeys(keyInstance* key, BYTE newDir);
DWORD RS_MDS_Encode(DWORD k0, DWORD k1);
void BuildMDS();

// The core with a chosen byte numbering; the routines above use the game's variant.
template <ByteNumbering N>
int reKeyNumbered(keyInstance* key);
// One block; `key` must be in the order the direction needs.
template <ByteNumbering N>
void encryptBlockNumbered(const keyInstance* key, const BYTE* in, BYTE* out);
template <ByteNumbering N>
void decryptBlockNumbered(const keyInstance* key, const BYTE* in, BYTE* out);
