#include "Data/Encryption/BlockCipher.h"

#include <cstring>

namespace {

// Published permutation tables: q0 and q1 are built from four 4-bit permutations each.
const BYTE Q_NIBBLES[2][4][16] = {
    {{0x8, 0x1, 0x7, 0xD, 0x6, 0xF, 0x3, 0x2, 0x0, 0xB, 0x5, 0x9, 0xE, 0xC, 0xA, 0x4},
     {0xE, 0xC, 0xB, 0x8, 0x1, 0x2, 0x3, 0x5, 0xF, 0x4, 0xA, 0x6, 0x7, 0x0, 0x9, 0xD},
     {0xB, 0xA, 0x5, 0xE, 0x6, 0xD, 0x9, 0x0, 0xC, 0x8, 0xF, 0x3, 0x2, 0x4, 0x7, 0x1},
     {0xD, 0x7, 0xF, 0x4, 0x1, 0x2, 0x6, 0xE, 0x9, 0xB, 0x3, 0x0, 0x8, 0x5, 0xC, 0xA}},
    {{0x2, 0x8, 0xB, 0xD, 0xF, 0x7, 0x6, 0xE, 0x3, 0x1, 0x9, 0x4, 0x0, 0xA, 0xC, 0x5},
     {0x1, 0xE, 0x2, 0xB, 0x4, 0xC, 0x3, 0x7, 0x6, 0xD, 0xA, 0x5, 0xF, 0x9, 0x0, 0x8},
     {0x4, 0xC, 0x7, 0x5, 0x1, 0x6, 0x9, 0xA, 0x0, 0xE, 0xD, 0x8, 0x2, 0xB, 0x3, 0xF},
     {0xB, 0x9, 0x5, 0x1, 0xC, 0x3, 0xD, 0xE, 0x6, 0x4, 0x7, 0xF, 0x2, 0x0, 0x8, 0xA}}};

// Which permutation each byte position passes through, from the stage of key word 3
// down to the last one (a 128-bit key starts at stage 2).
const BYTE Q_ORDER[4][5] = {{1, 1, 0, 0, 1}, {0, 1, 1, 0, 0}, {0, 0, 0, 1, 1}, {1, 0, 1, 1, 0}};

// MDS matrix, row i times the column of position j gives output byte i.
const BYTE MDS[4][4] = {
    {0x01, 0xEF, 0x5B, 0x5B}, {0x5B, 0xEF, 0xEF, 0x01}, {0xEF, 0x5B, 0x01, 0xEF}, {0xEF, 0x01, 0xEF, 0x5B}};

const DWORD MDS_GF_FDBK = 0x169;
const DWORD RS_GF_FDBK = 0x14D;
const DWORD SK_STEP = 0x02020202u;
const DWORD SK_BUMP = 0x01010101u;
const int SK_ROTL = 9;

bool needToBuildMDS = true;
BYTE qTable[2][256];
// mdsTab[j][y]: the MDS product of y in position j, output byte i in bits 8i.
DWORD mdsTab[4][256];

inline DWORD ROL(DWORD x, int n) { return (x << n) | (x >> (32 - n)); }
inline DWORD ROR(DWORD x, int n) { return (x >> n) | (x << (32 - n)); }
inline DWORD Rev(DWORD x) {
  return (x >> 24) | ((x >> 8) & 0xFF00u) | ((x << 8) & 0xFF0000u) | (x << 24);
}

BYTE buildQ(int which, BYTE x) {
  const BYTE(*t)[16] = Q_NIBBLES[which];
  BYTE a = x >> 4, b = x & 15;
  for (int step = 0; step < 2; step++) {
    BYTE a1 = a ^ b;
    BYTE b1 = (a ^ ((b >> 1) | ((b & 1) << 3)) ^ (8 * a)) & 15;
    a = t[2 * step][a1];
    b = t[2 * step + 1][b1];
  }
  return static_cast<BYTE>((b << 4) | a);
}

BYTE gfMul(BYTE a, BYTE b) {
  DWORD r = 0, x = a;
  for (; b; b >>= 1) {
    if (b & 1) r ^= x;
    x <<= 1;
    if (x & 0x100) x ^= MDS_GF_FDBK;
  }
  return static_cast<BYTE>(r);
}

template <ByteNumbering N>
inline BYTE byteOf(DWORD x, int j) {
  return N == ByteNumbering::LeastSignificantFirst ? static_cast<BYTE>(x >> (8 * j))
                                                   : static_cast<BYTE>(x >> (24 - 8 * j));
}

// Where an MDS product lands: output byte i goes to byte position i of the numbering.
template <ByteNumbering N>
inline DWORD placeMds(DWORD standardPlaced) {
  return N == ByteNumbering::LeastSignificantFirst ? standardPlaced : Rev(standardPlaced);
}

template <ByteNumbering N>
inline DWORD loadWord(const BYTE* p) {
  if (N == ByteNumbering::LeastSignificantFirst)
    return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16) | (DWORD(p[3]) << 24);
  return (DWORD(p[0]) << 24) | (DWORD(p[1]) << 16) | (DWORD(p[2]) << 8) | DWORD(p[3]);
}

template <ByteNumbering N>
inline void storeWord(DWORD x, BYTE* p) {
  for (int j = 0; j < 4; j++) p[j] = byteOf<N>(x, j);
}

// The second word enters g with its bytes moved one position on (the published
// cipher rotates it left, the variant right: the same move in its own numbering).
template <ByteNumbering N>
inline DWORD shiftForG(DWORD x) {
  return N == ByteNumbering::LeastSignificantFirst ? ROL(x, 8) : ROR(x, 8);
}

// The q chain of byte position j for input b: keyBytes[s] is XORed after stage s.
BYTE qChain(int j, BYTE b, const BYTE keyBytes[4], int words) {
  for (int stage = 4 - words; stage < 4; stage++) b = qTable[Q_ORDER[j][stage]][b] ^ keyBytes[stage];
  return qTable[Q_ORDER[j][4]][b];
}

// h(X, L0..L(words-1)): L(words-1) is applied first, L0 last.
template <ByteNumbering N>
DWORD h(DWORD x, const DWORD* L, int words) {
  DWORD r = 0;
  for (int j = 0; j < 4; j++) {
    BYTE keyBytes[4] = {0, 0, 0, 0};
    for (int w = 0; w < words; w++) keyBytes[3 - w] = byteOf<N>(L[w], j);
    r ^= mdsTab[j][qChain(j, byteOf<N>(x, j), keyBytes, words)];
  }
  return placeMds<N>(r);
}

// The combined S-box and MDS tables, laid out so that position p's contribution for
// byte b is flat[2b + p] (p = 0, 1) or flat[512 + 2b + p - 2] (p = 2, 3).
template <ByteNumbering N>
void fillSBoxes(keyInstance* key, int words) {
  DWORD* flat = &key->sBox8x32[0][0];
  for (int j = 0; j < 4; j++) {
    BYTE keyBytes[4] = {0, 0, 0, 0};
    for (int w = 0; w < words; w++) keyBytes[3 - w] = byteOf<N>(key->sboxKeys[w], j);
    DWORD* base = flat + (j < 2 ? j : 512 + j - 2);
    for (int b = 0; b < 256; b++) base[2 * b] = placeMds<N>(mdsTab[j][qChain(j, BYTE(b), keyBytes, words)]);
  }
}

template <ByteNumbering N>
inline DWORD g(const keyInstance* key, DWORD x) {
  const DWORD* flat = &key->sBox8x32[0][0];
  return flat[2 * byteOf<N>(x, 0)] ^ flat[2 * byteOf<N>(x, 1) + 1] ^ flat[512 + 2 * byteOf<N>(x, 2)] ^
         flat[512 + 2 * byteOf<N>(x, 3) + 1];
}

// Position of round r's subkey pair: encryption order keeps the pairs in reverse.
inline int roundKeyIndex(const keyInstance* key, int r) {
  int pair = key->direction == DIR_ENCRYPT ? key->numRounds - 1 - r : r;
  return ROUND_SUBKEYS + 2 * pair;
}

}  // namespace

void BuildMDS() {
  if (!needToBuildMDS) return;
  for (int which = 0; which < 2; which++)
    for (int x = 0; x < 256; x++) qTable[which][x] = buildQ(which, BYTE(x));
  for (int j = 0; j < 4; j++)
    for (int y = 0; y < 256; y++) {
      DWORD r = 0;
      for (int i = 0; i < 4; i++) r |= DWORD(gfMul(MDS[i][j], BYTE(y))) << (8 * i);
      mdsTab[j][y] = r;
    }
  needToBuildMDS = false;
}

DWORD RS_MDS_Encode(DWORD k0, DWORD k1) {
  DWORD r = 0;
  for (int i = 0; i < 2; i++) {
    r ^= i ? k0 : k1;
    for (int j = 0; j < 4; j++) {
      BYTE b = BYTE(r >> 24);
      DWORD g2 = ((b << 1) ^ ((b & 0x80) ? RS_GF_FDBK : 0)) & 0xFF;
      DWORD g3 = ((b >> 1) & 0x7F) ^ ((b & 1) ? RS_GF_FDBK >> 1 : 0) ^ g2;
      r = (r << 8) ^ (g3 << 24) ^ (g2 << 16) ^ (g3 << 8) ^ b;
    }
  }
  return r;
}

void ReverseRoundSubkeys(keyInstance* key, BYTE newDir) {
  if (key->direction == newDir) return;
  for (int i = 0; i < key->numRounds / 2; i++) {
    int a = ROUND_SUBKEYS + 2 * i, b = ROUND_SUBKEYS + 2 * (key->numRounds - 1 - i);
    for (int k = 0; k < 2; k++) {
      DWORD t = key->subKeys[a + k];
      key->subKeys[a + k] = key->subKeys[b + k];
      key->subKeys[b + k] = t;
    }
  }
  key->direction = newDir;
}

template <ByteNumbering N>
int reKeyNumbered(keyInstance* key) {
  BuildMDS();
  if (key->keyLen != 128 && key->keyLen != 192 && key->keyLen != 256) return BAD_KEY_INSTANCE;
  int words = (key->keyLen + 63) / 64;
  DWORD even[4], odd[4];
  for (int i = 0; i < words; i++) {
    even[i] = key->key32[2 * i];
    odd[i] = key->key32[2 * i + 1];
    key->sboxKeys[words - 1 - i] = RS_MDS_Encode(even[i], odd[i]);
  }
  for (int i = words; i < 4; i++) key->sboxKeys[i] = 0;
  for (int i = 0; i < TOTAL_SUBKEYS / 2; i++) {
    DWORD A = h<N>(i * SK_STEP, even, words);
    DWORD B = ROL(h<N>(i * SK_STEP + SK_BUMP, odd, words), 8);
    key->subKeys[2 * i] = A + B;
    key->subKeys[2 * i + 1] = ROL(A + 2 * B, SK_ROTL);
  }
  fillSBoxes<N>(key, words);
  // The schedule yields round order; encryption order keeps the pairs reversed.
  BYTE wanted = key->direction;
  key->direction = DIR_DECRYPT;
  ReverseRoundSubkeys(key, wanted);
  return 1;
}

template <ByteNumbering N>
void encryptBlockNumbered(const keyInstance* key, const BYTE* in, BYTE* out) {
  const DWORD* K = key->subKeys;
  DWORD x[4];
  for (int i = 0; i < 4; i++) x[i] = loadWord<N>(in + 4 * i) ^ K[i];
  for (int r = 0; r < key->numRounds; r++) {
    int k = roundKeyIndex(key, r);
    DWORD t0 = g<N>(key, x[0]);
    DWORD t1 = g<N>(key, shiftForG<N>(x[1]));
    x[2] = ROR(x[2] ^ (t0 + t1 + K[k]), 1);
    x[3] = ROL(x[3], 1) ^ (t0 + 2 * t1 + K[k + 1]);
    if (r < key->numRounds - 1) {
      DWORD a = x[0], b = x[1];
      x[0] = x[2];
      x[1] = x[3];
      x[2] = a;
      x[3] = b;
    }
  }
    // Without the exchange after the last round the words are already in output order.
  for (int i = 0; i < 4; i++) storeWord<N>(x[i] ^ K[i + 4], out + 4 * i);
}

template <ByteNumbering N>
void decryptBlockNumbered(const keyInstance* key, const BYTE* in, BYTE* out) {
  const DWORD* K = key->subKeys;
  DWORD x[4];
  for (int i = 0; i < 4; i++) x[i] = loadWord<N>(in + 4 * i) ^ K[i + 4];
  for (int r = key->numRounds - 1; r >= 0; r--) {
    int k = roundKeyIndex(key, r);
    DWORD t0 = g<N>(key, x[0]);
    DWORD t1 = g<N>(key, shiftForG<N>(x[1]));
    x[2] = ROL(x[2], 1) ^ (t0 + t1 + K[k]);
    x[3] = ROR(x[3] ^ (t0 + 2 * t1 + K[k + 1]), 1);
    if (r > 0) {
      DWORD a = x[0], b = x[1];
      x[0] = x[2];
      x[1] = x[3];
      x[2] = a;
      x[3] = b;
    }
  }
  for (int i = 0; i < 4; i++) storeWord<N>(x[i] ^ K[i], out + 4 * i);
}

template int reKeyNumbered<ByteNumbering::LeastSignificantFirst>(keyInstance*);
template int reKeyNumbered<ByteNumbering::MostSignificantFirst>(keyInstance*);
template void encryptBlockNumbered<ByteNumbering::LeastSignificantFirst>(const keyInstance*, const BYTE*, BYTE*);
template void encryptBlockNumbered<ByteNumbering::MostSignificantFirst>(const keyInstance*, const BYTE*, BYTE*);
template void decryptBlockNumbered<ByteNumbering::LeastSignificantFirst>(const keyInstance*, const BYTE*, BYTE*);
template void decryptBlockNumbered<ByteNumbering::MostSignificantFirst>(const keyInstance*, const BYTE*, BYTE*);

int cipherInit(cipherInstance* cipher, BYTE mode, const char* IV) {
  if (mode != MODE_ECB && mode != MODE_CBC && mode != MODE_CFB1) return BAD_CIPHER_MODE;
  cipher->mode = mode;
  // Hexadecimal IV texts are not supported by this build.
  if (mode != MODE_ECB && IV) return BAD_IV_MAT;
  return 1;
}

int makeKey(keyInstance* key, BYTE direction, int keyLen, const char* keyMaterial) {
  if (direction != DIR_ENCRYPT && direction != DIR_DECRYPT) return BAD_KEY_DIR;
  if (keyLen <= 0 || keyLen > MAX_KEY_BITS) return BAD_KEY_MAT;
  key->direction = direction;
  key->keyLen = (keyLen + 63) & ~63;
  key->numRounds = MAX_ROUNDS;
  std::memset(key->key32, 0, sizeof key->key32);
  key->keyMaterial[MAX_KEY_BITS / 4] = 0;
  // The caller fills key32 and calls reKey; key texts are not supported by this build.
  return keyMaterial ? BAD_KEY_MAT : 1;
}

int reKey(keyInstance* key) { return reKeyNumbered<ByteNumbering::MostSignificantFirst>(key); }

namespace {

typedef void (*BlockRoutine)(const keyInstance*, const BYTE*, BYTE*);

// ECB over whole blocks, after putting the subkeys in the order `direction` needs.
int runBlocks(const cipherInstance* cipher, keyInstance* key, BYTE direction, BlockRoutine block,
              const BYTE* input, int lengthBits, BYTE* out) {
  if (cipher->mode != MODE_ECB) return BAD_CIPHER_MODE;
  if (lengthBits < 0) return BAD_INPUT_LEN;
  ReverseRoundSubkeys(key, direction);
  int done = 0;
  for (; done + BLOCK_SIZE <= lengthBits; done += BLOCK_SIZE, input += 16, out += 16) block(key, input, out);
  return done;
}

}  // namespace

int blockEncrypt(cipherInstance* cipher, keyInstance* key, const BYTE* input, int lengthBits, BYTE* out) {
  return runBlocks(cipher, key, DIR_ENCRYPT, encryptBlockNumbered<ByteNumbering::MostSignificantFirst>, input,
                   lengthBits, out);
}

int blockDecrypt(cipherInstance* cipher, keyInstance* key, const BYTE* input, int lengthBits, BYTE* out) {
  return runBlocks(cipher, key, DIR_DECRYPT, decryptBlockNumbered<ByteNumbering::MostSignificantFirst>, input,
                   lengthBits, out);
}
