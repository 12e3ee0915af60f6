/*
 * Checks a columnar transposition cipher: the text is written in rows under the key, and the
 * columns are stored in the order of the key's letters. The helpers send text through a temporary
 * file one way and through memory the other, and the length stays the same. Sorting overwrites the
 * key, so each call needs a fresh copy.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Data/TranspEncrypt/TranspEncrypt.h"

namespace {

std::string scramble(const std::string& plain, const char* keyText) {
  std::string key = keyText;
  FILE* f = std::tmpfile();
  EXPECT_EQ(tEncryptText(reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size()), f, &key[0]), 1);
  std::rewind(f);
  std::string stored(plain.size(), '\0');
  EXPECT_EQ(std::fread(&stored[0], 1, stored.size(), f), stored.size());
  std::fclose(f);
  return stored;
}

std::string unscramble(const std::string& stored, const char* keyText) {
  std::string key = keyText;
  std::string plain(stored.size(), '\0');
  EXPECT_EQ(tDecryptText(reinterpret_cast<const unsigned char*>(stored.data()), int(stored.size()), &key[0],
                         reinterpret_cast<unsigned char*>(&plain[0])),
            1);
  return plain;
}

}  // namespace

TEST(TranspEncrypt, StoresColumnsInKeyOrder) {
  struct Case {
    const char* key;
    const char* plain;
    const char* stored;
  };
  // Of equal letters the leftmost column ranks first.
  const Case cases[] = {
      {"bca", "abcdef", "cfadbe"},
      {"abab", "ABCDEFGH", "AECGBFDH"},
      {"zzz", "012345678", "036147258"},
      {"a", "xyz", "xyz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scramble(c.plain, c.key), c.stored) << c.key;
    EXPECT_EQ(unscramble(c.stored, c.key), c.plain) << c.key;
  }
}

TEST(TranspEncrypt, SortLettersRanksAndDestroysTheKey) {
  char key[] = "dacab";
  // The ranks are not returned: getOrderIndex reads what the last sortLetters call left behind,
  // taking a column and giving its rank.
  sortLetters(key);
  // Ranks: a(1) a(3) b(4) c(2) d(0).
  EXPECT_EQ(getOrderIndex(1), 0);
  EXPECT_EQ(getOrderIndex(3), 1);
  EXPECT_EQ(getOrderIndex(4), 2);
  EXPECT_EQ(getOrderIndex(2), 3);
  EXPECT_EQ(getOrderIndex(0), 4);
  for (int i = 0; i < 5; i++) EXPECT_EQ(static_cast<unsigned char>(key[i]), 255);
}

TEST(TranspEncrypt, GeneratesThreeKeysOfTheirLengths) {
  const size_t lengths[3] = {15, 14, 15};
  for (int which = 0; which < 3; which++) {
    char key[TRANSP_KEY_BUFFER];
    GenerateKey(key, which);
    EXPECT_EQ(std::strlen(key), lengths[which]);
    for (size_t i = 0; i < std::strlen(key); i++) EXPECT_TRUE(key[i] >= 'a' && key[i] <= 'z');
  }
  // A number outside 0 to 2 must leave the buffer as it was.
  char untouched[TRANSP_KEY_BUFFER] = "unchanged";
  GenerateKey(untouched, 3);
  GenerateKey(untouched, -1);
  EXPECT_STREQ(untouched, "unchanged");
}
