/*
 * Builds scrambler keys and applies or undoes a columnar transposition with them. Both directions
 * first call sortLetters, which fills the file-wide column count and saving order, so two runs
 * must not overlap in time. That call also overwrites the key, so the key has to be built again
 * before each run.
 */
#include "Data/TranspEncrypt/TranspEncrypt.h"

#include <cstring>
#include <string>
#include <vector>

#include "QuillonKeys.h"

namespace {

// Keys are never stored whole: each is joined from two pieces of these tables.
constexpr const char* transpKeySet1[3] = {QLN_TRANSP_KEY_SET1};
constexpr const char* transpKeySet2[3] = {QLN_TRANSP_KEY_SET2};
constexpr const char* transpKeySet3[3] = {QLN_TRANSP_KEY_SET3};

constexpr size_t letters(const char* s) { return std::char_traits<char>::length(s); }
// Strictly less, which leaves room for the terminator, so the snprintf in GenerateKey cannot cut a
// key short.
static_assert(letters(transpKeySet1[0]) + letters(transpKeySet3[1]) < TRANSP_KEY_BUFFER, "key 0 too long");
static_assert(letters(transpKeySet2[1]) + letters(transpKeySet1[2]) < TRANSP_KEY_BUFFER, "key 1 too long");
static_assert(letters(transpKeySet3[2]) + letters(transpKeySet2[0]) < TRANSP_KEY_BUFFER, "key 2 too long");

int transpCols = 0;
int transpRows = 0;
std::vector<int> savingOrder;

}  // namespace

void GenerateKey(char* dst, int which) {
  const char* first;
  const char* second;
  switch (which) {
    case 0:
      first = transpKeySet1[0];
      second = transpKeySet3[1];
      break;
    case 1:
      first = transpKeySet2[1];
      second = transpKeySet1[2];
      break;
    case 2:
      first = transpKeySet3[2];
      second = transpKeySet2[0];
      break;
    default:
      return;
  }
  std::snprintf(dst, TRANSP_KEY_BUFFER, "%s%s", first, second);
}

// Selection sort by letter: key "CAB" gives the saving order 1, 2, 0.
void sortLetters(char* key) {
  transpCols = int(std::strlen(key));
  savingOrder.assign(transpCols, 0);
  unsigned char* letter = reinterpret_cast<unsigned char*>(key);
  for (int rank = 0; rank < transpCols; rank++) {
    // Strictly smaller only, so of equal letters the leftmost ranks first.
    int best = 0;
    for (int c = 1; c < transpCols; c++)
      if (letter[c] < letter[best]) best = c;
    savingOrder[rank] = best;
    // Marks the column as taken: 255 is the greatest unsigned char, so any letter still unranked
    // beats it.
    letter[best] = 255;
  }
}

// Inverse of savingOrder, usable only between sortLetters and the clear that ends a run.
int getOrderIndex(int column) {
  for (int rank = 0; rank < transpCols; rank++)
    if (savingOrder[rank] == column) return rank;
  return -1;
}

// The key must not be empty, as its length is the divisor, and `in` and `out` must not overlap.
// With "CAB", "becfad" becomes "abcdef": column 0 has rank 2, so its letters are read from in[4]
// and in[5].
int tDecryptText(const unsigned char* in, int len, char* key, unsigned char* out) {
  sortLetters(key);
  transpRows = len / transpCols;
  for (int c = 0; c < transpCols; c++) {
    int k = getOrderIndex(c);
    for (int r = 0; r < transpRows; r++) out[r * transpCols + c] = in[k * transpRows + r];
  }
  savingOrder.clear();
  return 1;
}

int tEncryptText(const unsigned char* in, int len, FILE* out, char* key) {
  sortLetters(key);
  transpRows = len / transpCols;
  std::vector<unsigned char> column(transpRows);
  bool written = true;
  for (int k = 0; k < transpCols && written; k++) {
    int c = savingOrder[k];
    for (int r = 0; r < transpRows; r++) column[r] = in[r * transpCols + c];
    written = std::fwrite(column.data(), 1, column.size(), out) == column.size();
  }
  savingOrder.clear();
  return written ? 1 : 0;
}
