/*
 * Checks the fast block cipher against published vectors, against a slow second implementation,
 * and through the buffer-level calls that use the stored puzzle key. The helpers turn hex into
 * bytes and words; keyFromWords puts the words into a keyInstance, and a reKey call must follow
 * before a block is ciphered. The slow Cipher is first tied to a published vector in its standard
 * form, then acts as the reference for the variant. Deciphering reorders the subkeys inside the
 * key, so tests take fresh or copied keys where the order matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Data/Encryption/BlockCipher.h"
#include "Data/Encryption/PuzzleKey.h"
#include "QuillonKeys.h"

namespace {

std::vector<BYTE> fromHex(const std::string& hex) {
  std::vector<BYTE> out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(BYTE(std::stoul(hex.substr(i, 2), nullptr, 16)));
  return out;
}

std::string toHex(const BYTE* p, size_t n) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  for (size_t i = 0; i < n; i++) {
    s += digits[p[i] >> 4];
    s += digits[p[i] & 15];
  }
  return s;
}

// ---- A slow, table-free implementation of the published cipher, written from its
// definition, with the game's three differences applied on top of it.
namespace slow {

// The count has to lie between 1 and 31: with 0 the other half would shift a 32-bit word by 32,
// which is undefined. The callers use 1, 8 and 9.
DWORD rol(DWORD x, int n) { return (x << n) | (x >> (32 - n)); }
DWORD ror(DWORD x, int n) { return (x >> n) | (x << (32 - n)); }
DWORD rev(DWORD x) { return (x >> 24) | ((x >> 8) & 0xFF00u) | ((x << 8) & 0xFF0000u) | (x << 24); }

BYTE ror4(BYTE x) { return BYTE(((x >> 1) | (x << 3)) & 15); }

// Builds one of the two byte permutations from its 4-bit tables instead of a 256-entry table. For
// q(0, 0) the first lookups give 8 and 14, the mix turns these into 6 and 15, the second lookups
// give 9 and 10, and the result is 16 * 10 + 9 = 0xA9.
BYTE q(int which, BYTE x) {
  static const BYTE t[2][4][16] = {
      {{8, 1, 7, 13, 6, 15, 3, 2, 0, 11, 5, 9, 14, 12, 10, 4},
       {14, 12, 11, 8, 1, 2, 3, 5, 15, 4, 10, 6, 7, 0, 9, 13},
       {11, 10, 5, 14, 6, 13, 9, 0, 12, 8, 15, 3, 2, 4, 7, 1},
       {13, 7, 15, 4, 1, 2, 6, 14, 9, 11, 3, 0, 8, 5, 12, 10}},
      {{2, 8, 11, 13, 15, 7, 6, 14, 3, 1, 9, 4, 0, 10, 12, 5},
       {1, 14, 2, 11, 4, 12, 3, 7, 6, 13, 10, 5, 15, 9, 0, 8},
       {4, 12, 7, 5, 1, 6, 9, 10, 0, 14, 13, 8, 2, 11, 3, 15},
       {11, 9, 5, 1, 12, 3, 13, 14, 6, 4, 7, 15, 2, 0, 8, 10}}};
  BYTE a0 = x >> 4, b0 = x & 15;
  BYTE a1 = a0 ^ b0, b1 = BYTE((a0 ^ ror4(b0) ^ (8 * a0)) & 15);
  BYTE a2 = t[which][0][a1], b2 = t[which][1][b1];
  BYTE a3 = a2 ^ b2, b3 = BYTE((a2 ^ ror4(b2) ^ (8 * a2)) & 15);
  BYTE a4 = t[which][2][a3], b4 = t[which][3][b3];
  return BYTE(16 * b4 + a4);
}

// Multiplies in GF(2^8) by shift and add, where adding is xor. poly carries its 0x100 bit, so the
// xor also brings x back to eight bits: mul(0x80, 2, 0x169) shifts to 0x100, reduces to 0x69 and
// returns that.
BYTE mul(BYTE a, BYTE b, unsigned poly) {
  unsigned r = 0, x = a;
  while (b) {
    if (b & 1) r ^= x;
    b >>= 1;
    x <<= 1;
    if (x & 0x100) x ^= poly;
  }
  return BYTE(r);
}

BYTE byteLE(DWORD x, int j) { return BYTE(x >> (8 * j)); }

// Published h for a key of k words L[0..k-1].
DWORD h(DWORD X, const DWORD* L, int k) {
  static const BYTE M[4][4] = {{0x01, 0xEF, 0x5B, 0x5B}, {0x5B, 0xEF, 0xEF, 0x01}, {0xEF, 0x5B, 0x01, 0xEF}, {0xEF, 0x01, 0xEF, 0x5B}};
  BYTE y[4];
  for (int j = 0; j < 4; j++) y[j] = byteLE(X, j);
  // Key words are used from the last to the first, one layer of q per word. Four words pass
  // through both ifs, three through the second alone, and two go straight to the common layers
  // below.
  if (k == 4) {
    y[0] = q(1, y[0]) ^ byteLE(L[3], 0);
    y[1] = q(0, y[1]) ^ byteLE(L[3], 1);
    y[2] = q(0, y[2]) ^ byteLE(L[3], 2);
    y[3] = q(1, y[3]) ^ byteLE(L[3], 3);
  }
  if (k >= 3) {
    y[0] = q(1, y[0]) ^ byteLE(L[2], 0);
    y[1] = q(1, y[1]) ^ byteLE(L[2], 1);
    y[2] = q(0, y[2]) ^ byteLE(L[2], 2);
    y[3] = q(0, y[3]) ^ byteLE(L[2], 3);
  }
  y[0] = q(1, q(0, q(0, y[0]) ^ byteLE(L[1], 0)) ^ byteLE(L[0], 0));
  y[1] = q(0, q(0, q(1, y[1]) ^ byteLE(L[1], 1)) ^ byteLE(L[0], 1));
  y[2] = q(1, q(1, q(0, y[2]) ^ byteLE(L[1], 2)) ^ byteLE(L[0], 2));
  y[3] = q(0, q(1, q(1, y[3]) ^ byteLE(L[1], 3)) ^ byteLE(L[0], 3));
  DWORD z = 0;
  for (int i = 0; i < 4; i++) {
    BYTE zi = 0;
    for (int j = 0; j < 4; j++) zi ^= mul(M[i][j], y[j], 0x169);
    z |= DWORD(zi) << (8 * i);
  }
  return z;
}

// The Reed-Solomon matrix applied to eight key bytes (two words, little-endian).
DWORD rs(DWORD m0, DWORD m1) {
  static const BYTE RS[4][8] = {{0x01, 0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E},
                                {0xA4, 0x56, 0x82, 0xF3, 0x1E, 0xC6, 0x68, 0xE5},
                                {0x02, 0xA1, 0xFC, 0xC1, 0x47, 0xAE, 0x3D, 0x19},
                                {0xA4, 0x55, 0x87, 0x5A, 0x58, 0xDB, 0x9E, 0x03}};
  BYTE m[8];
  for (int j = 0; j < 4; j++) {
    m[j] = byteLE(m0, j);
    m[4 + j] = byteLE(m1, j);
  }
  DWORD s = 0;
  for (int i = 0; i < 4; i++) {
    BYTE si = 0;
    // The polynomial differs from the one in h; mixing up the two would give wrong S words.
    for (int j = 0; j < 8; j++) si ^= mul(RS[i][j], m[j], 0x14D);
    s |= DWORD(si) << (8 * i);
  }
  return s;
}

// Difference 2: every use of h sees its words with the byte order reversed.
DWORD hv(DWORD X, const DWORD* L, int k) {
  // rev undoes itself, so reversing the inputs and the result runs the unchanged h on the other
  // byte order. The copy keeps the caller's words as they are and has room for four.
  DWORD r[4];
  for (int i = 0; i < k; i++) r[i] = rev(L[i]);
  return rev(h(rev(X), r, k));
}

// Cipher for 128-bit keys: M must hold four words. K[0..3] whiten the input, K[4..7] the output,
// and K[8..39] serve the 16 rounds in pairs. S keys the same H that produced the subkeys. The
// variant flag switches the three differences in H, load, store and encrypt and leaves the rest of
// the path shared.
struct Cipher {
  bool variant;
  DWORD K[40];
  DWORD S[4];
  int k = 2;

  Cipher(const DWORD* M, bool isVariant) : variant(isVariant) {
    DWORD Me[2] = {M[0], M[2]}, Mo[2] = {M[1], M[3]};
    S[0] = rs(M[2], M[3]);  // S1 first: g takes (S1, S0)
    S[1] = rs(M[0], M[1]);
    for (int i = 0; i < 20; i++) {
      DWORD A = H(2 * i * 0x01010101u, Me);
      DWORD B = rol(H((2 * i + 1) * 0x01010101u, Mo), 8);
      K[2 * i] = A + B;
      K[2 * i + 1] = rol(A + 2 * B, 9);
    }
  }
  DWORD H(DWORD X, const DWORD* L) const { return variant ? hv(X, L, k) : h(X, L, k); }
  // Bytes 01 02 03 04 load as 0x01020304 in the variant and as 0x04030201 otherwise; store is the
  // exact inverse.
  DWORD load(const BYTE* p) const {
    // Difference 1: block words are big-endian.
    return variant ? (DWORD(p[0]) << 24 | DWORD(p[1]) << 16 | DWORD(p[2]) << 8 | p[3])
                   : (DWORD(p[3]) << 24 | DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0]);
  }
  void store(DWORD x, BYTE* p) const {
    for (int j = 0; j < 4; j++) p[j] = variant ? BYTE(x >> (24 - 8 * j)) : BYTE(x >> (8 * j));
  }
  void encrypt(const BYTE* in, BYTE* out) const {
    DWORD R[4];
    for (int i = 0; i < 4; i++) R[i] = load(in + 4 * i) ^ K[i];
    for (int r = 0; r < 16; r++) {
      DWORD T0 = H(R[0], S);
      // Difference 3: the second word is rotated right, not left.
      DWORD T1 = H(variant ? ror(R[1], 8) : rol(R[1], 8), S);
      DWORD F0 = T0 + T1 + K[2 * r + 8];
      DWORD F1 = T0 + 2 * T1 + K[2 * r + 9];
      // Both new words are computed before the moves below overwrite R[2] and R[3]. One word is
      // rotated after its xor, the other before.
      DWORD n2 = ror(R[2] ^ F0, 1), n3 = rol(R[3], 1) ^ F1;
      R[2] = R[0];
      R[3] = R[1];
      R[0] = n2;
      R[1] = n3;
    }
    // Each round ends with the halves exchanged, so the output starts at R[2] to undo the last
    // exchange: the words go out as R[2], R[3], R[0], R[1].
    for (int i = 0; i < 4; i++) store(R[(i + 2) % 4] ^ K[i + 4], out + 4 * i);
  }
};

}  // namespace slow

// makeKey gets no key text, as it refuses one, so the words go straight into key32, one for each
// 32 bits of keyLen. Subkeys still have to be derived from them; the callers here do this with
// reKey or reKeyNumbered.
keyInstance keyFromWords(const DWORD* words, int keyLen) {
  keyInstance key = {};
  EXPECT_EQ(makeKey(&key, DIR_ENCRYPT, keyLen, nullptr), 1);
  for (int i = 0; i < keyLen / 32; i++) key.key32[i] = words[i];
  return key;
}

// Key bytes become words the way the published cipher reads them: little-endian.
std::vector<DWORD> wordsLE(const std::vector<BYTE>& bytes) {
  std::vector<DWORD> w(bytes.size() / 4);
  for (size_t i = 0; i < w.size(); i++)
    w[i] = DWORD(bytes[4 * i]) | DWORD(bytes[4 * i + 1]) << 8 | DWORD(bytes[4 * i + 2]) << 16 |
           DWORD(bytes[4 * i + 3]) << 24;
  return w;
}

// Returns the ciphertext and checks on the way that deciphering gives the plaintext back. plainHex
// must be 32 uppercase digits, since it is compared with the output of toHex.
std::string standardEncrypt(const std::string& keyHex, const std::string& plainHex) {
  std::vector<BYTE> keyBytes = fromHex(keyHex), plain = fromHex(plainHex);
  std::vector<DWORD> words = wordsLE(keyBytes);
  keyInstance key = keyFromWords(words.data(), int(keyBytes.size() * 8));
  EXPECT_EQ(reKeyNumbered<ByteNumbering::LeastSignificantFirst>(&key), 1);
  BYTE out[16], back[16];
  encryptBlockNumbered<ByteNumbering::LeastSignificantFirst>(&key, plain.data(), out);
  // Decryption takes the round pairs in the opposite order, so they are turned round between the
  // two block calls.
  ReverseRoundSubkeys(&key, DIR_DECRYPT);
  decryptBlockNumbered<ByteNumbering::LeastSignificantFirst>(&key, out, back);
  EXPECT_EQ(toHex(back, 16), plainHex);
  return toHex(out, 16);
}

}  // namespace

TEST(BlockCipher, StandardNumberingGivesThePublishedVectors) {
  const std::string zero16(32, '0');
  EXPECT_EQ(standardEncrypt(zero16, zero16), "9F589F5CF6122C32B6BFEC2F2AE8C35A");
  EXPECT_EQ(standardEncrypt("0123456789ABCDEFFEDCBA98765432100011223344556677", zero16),
            "CFD1D2E5A9BE9CDF501F13B892BD2248");
  EXPECT_EQ(standardEncrypt("0123456789ABCDEFFEDCBA987654321000112233445566778899AABBCCDDEEFF", zero16),
            "37527BE0052334B89F0CFCCAE87CFA20");

  // The published chain of 128-bit tests: each key is the plaintext before it.
  std::string key = zero16, plain = zero16;
  // Step 1 is the zero key on the zero block, step 2 the zero key on that result. Since each step
  // feeds the next, the value at step 49 also depends on the steps before it.
  for (int i = 1; i <= 49; i++) {
    std::string cipher = standardEncrypt(key, plain);
    if (i == 2) {
      EXPECT_EQ(cipher, "D491DB16E7B1C39E86CB086B789F5419");
    } else if (i == 3) {
      EXPECT_EQ(cipher, "019F9809DE1711858FAAC3A3BA20FBC3");
    } else if (i == 49) {
      EXPECT_EQ(cipher, "5D9D4EEFFA9151575524F115815A12E0");
    }
    // The order matters: key must take the old plaintext before plain is replaced.
    key = plain;
    plain = cipher;
  }
}

TEST(BlockCipher, SlowReferenceAgreesWithPublishedVector) {
  // Guards the slow implementation itself before it judges the variant.
  DWORD zero[4] = {0, 0, 0, 0};
  BYTE in[16] = {}, out[16];
  slow::Cipher(zero, false).encrypt(in, out);
  EXPECT_EQ(toHex(out, 16), "9F589F5CF6122C32B6BFEC2F2AE8C35A");
}

TEST(BlockCipher, VariantMatchesSlowDirectImplementation) {
  std::mt19937 rng(20261218);
  std::vector<std::vector<DWORD>> keys = {{QLN_CIPHER_KEY_WORDS}};
  for (int i = 0; i < 3; i++) keys.push_back({DWORD(rng()), DWORD(rng()), DWORD(rng()), DWORD(rng())});
  for (const auto& words : keys) {
    keyInstance key = keyFromWords(words.data(), 128);
    ASSERT_EQ(reKey(&key), 1);
    slow::Cipher reference(words.data(), true);
    EXPECT_EQ(key.sboxKeys[0], reference.S[0]);
    EXPECT_EQ(key.sboxKeys[1], reference.S[1]);
    for (int block = 0; block < 100; block++) {
      BYTE in[16], fast[16], expected[16], back[16];
      for (BYTE& b : in) b = BYTE(rng());
      cipherInstance cipher = {};
      ASSERT_EQ(cipherInit(&cipher, MODE_ECB, nullptr), 1);
      // Lengths and the success value are in bits here, so one block is 128. Encryption and
      // decryption take turns on one key, so from the second block on blockEncrypt has to work on
      // a key that blockDecrypt has used.
      ASSERT_EQ(blockEncrypt(&cipher, &key, in, 128, fast), 128);
      reference.encrypt(in, expected);
      ASSERT_EQ(toHex(fast, 16), toHex(expected, 16)) << "block " << block;
      ASSERT_EQ(blockDecrypt(&cipher, &key, fast, 128, back), 128);
      ASSERT_EQ(toHex(back, 16), toHex(in, 16));
    }
  }
}

TEST(BlockCipher, VariantDiffersFromStandardCipher) {
  DWORD zero[4] = {0, 0, 0, 0};
  keyInstance key = keyFromWords(zero, 128);
  reKey(&key);
  BYTE in[16] = {}, out[16];
  cipherInstance cipher = {};
  cipherInit(&cipher, MODE_ECB, nullptr);
  blockEncrypt(&cipher, &key, in, 128, out);
  EXPECT_NE(toHex(out, 16), "9F589F5CF6122C32B6BFEC2F2AE8C35A");
}

TEST(PuzzleKey, RoundTripsWithFreshKeyCopies) {
  std::mt19937 rng(7);
  for (int len : {16, 1200, 3600}) {
    std::vector<unsigned char> plain(len), enc(len), dec(len);
    for (auto& b : plain) b = static_cast<unsigned char>(rng());
    keyInstance k1, k2;
    initPuzzleKey(&k1);
    ASSERT_EQ(fishyEncryptDirect(plain.data(), len, enc.data(), &k1), 0);
    EXPECT_NE(enc, plain);
    initPuzzleKey(&k2);
    ASSERT_EQ(fishyDecryptDirect(enc.data(), len, dec.data(), 1, &k2), 0);
    EXPECT_EQ(dec, plain) << len;

    // In place, in and out the same buffer.
    std::vector<unsigned char> buf = plain;
    initPuzzleKey(&k1);
    ASSERT_EQ(fishyEncryptDirect(buf.data(), len, buf.data(), &k1), 0);
    EXPECT_EQ(buf, enc);
    initPuzzleKey(&k2);
    ASSERT_EQ(fishyDecryptDirect(buf.data(), len, buf.data(), 1, &k2), 0);
    EXPECT_EQ(buf, plain);
  }
}

TEST(PuzzleKey, PartialBlocksAreRefusedUntouched) {
  unsigned char buf[32] = {1, 2, 3};
  unsigned char out[32] = {};
  keyInstance key;
  initPuzzleKey(&key);
  // 20 is not a multiple of 16, and -16 is one but negative; each gives -3 and leaves the zeroed
  // output alone.
  EXPECT_EQ(fishyEncryptDirect(buf, 20, out, &key), -3);
  EXPECT_EQ(fishyDecryptDirect(buf, -16, out, 1, &key), -3);
  for (unsigned char b : out) EXPECT_EQ(b, 0);
}

TEST(PuzzleKey, DecipheringReordersSubkeysOnceInPlace) {
  keyInstance fresh, key;
  initPuzzleKey(&fresh);
  key = fresh;
  EXPECT_EQ(key.direction, DIR_ENCRYPT);

  // Fifteen characters and the closing zero fill the 16-byte block exactly.
  unsigned char plain[16] = "fifteen letters", enc[16], dec1[16], dec2[16];
  keyInstance encKey = fresh;
  ASSERT_EQ(fishyEncryptDirect(plain, 16, enc, &encKey), 0);

  ASSERT_EQ(fishyDecryptDirect(enc, 16, dec1, 1, &key), 0);
  EXPECT_EQ(key.direction, DIR_DECRYPT);
  // Pairs swap places while the order inside a pair stays: slots 8 and 9 now hold what was in 38
  // and 39.
  for (int pair = 0; pair < 16; pair++) {
    EXPECT_EQ(key.subKeys[8 + 2 * pair], fresh.subKeys[8 + 2 * (15 - pair)]);
    EXPECT_EQ(key.subKeys[9 + 2 * pair], fresh.subKeys[9 + 2 * (15 - pair)]);
  }
  keyInstance afterFirst = key;
  // The direction field already says DIR_DECRYPT, so this call must leave the subkeys alone; a
  // second reversal would restore the encryption order and spoil dec2.
  ASSERT_EQ(fishyDecryptDirect(enc, 16, dec2, 1, &key), 0);
  EXPECT_EQ(std::memcmp(key.subKeys, afterFirst.subKeys, sizeof key.subKeys), 0);
  EXPECT_EQ(std::memcmp(dec1, plain, 16), 0);
  EXPECT_EQ(std::memcmp(dec2, plain, 16), 0);
}

TEST(PuzzleKey, MakeKeyAndReKeyGiveTheStoredInstance) {
  const DWORD words[4] = {QLN_CIPHER_KEY_WORDS};
  keyInstance made = keyFromWords(words, 128);
  ASSERT_EQ(reKey(&made), 1);
  keyInstance stored;
  initPuzzleKey(&stored);
  EXPECT_EQ(made.direction, stored.direction);
  EXPECT_EQ(made.keyLen, 128);
  EXPECT_EQ(stored.keyLen, 128);
  EXPECT_EQ(made.numRounds, 16);
  EXPECT_EQ(stored.numRounds, 16);
  EXPECT_EQ(stored.keySig, 0u);
  EXPECT_EQ(std::memcmp(made.key32, stored.key32, sizeof made.key32), 0);
  // A 128-bit key gives two S-box key words, so the comparison stops after these.
  EXPECT_EQ(std::memcmp(made.sboxKeys, stored.sboxKeys, 2 * sizeof(DWORD)), 0);
  EXPECT_EQ(std::memcmp(made.subKeys, stored.subKeys, sizeof made.subKeys), 0);
  EXPECT_EQ(std::memcmp(made.sBox8x32, stored.sBox8x32, sizeof made.sBox8x32), 0);
}

TEST(BlockCipher, KeyTextsAndIvTextsAreRefused) {
  keyInstance key = {};
  EXPECT_EQ(makeKey(&key, DIR_ENCRYPT, 128, "00112233445566778899AABBCCDDEEFF"), BAD_KEY_MAT);
  cipherInstance cipher = {};
  EXPECT_EQ(cipherInit(&cipher, MODE_CBC, "00000000000000000000000000000000"), BAD_IV_MAT);
  EXPECT_EQ(cipherInit(&cipher, MODE_ECB, nullptr), 1);
  EXPECT_EQ(cipher.mode, MODE_ECB);
}
