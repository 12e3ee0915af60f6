/*
 * Writes a number into the caller's buffer from its last digit backwards: 305 has three digits, so
 * the terminator goes to byte 9 first.
 */
#include "Story/JapaneseNumbers.h"

#include <cstring>

const char* const numbersJPN[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

void getNumbersJap(char* dst, int n) {
  if (n < 0) {
    dst[0] = '\0';
    return;
  }
  int digits = 1;
  for (int rest = n / 10; rest > 0; rest /= 10) {
    digits++;
  }
  dst[3 * digits] = '\0';
  for (int k = digits - 1; k >= 0; k--) {
    std::memcpy(dst + 3 * k, numbersJPN[n % 10], 3);
    n /= 10;
  }
}
