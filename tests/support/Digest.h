// A short digest of a file's bytes for golden tests that guard a file format, its keys
// and check values against silent change.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/FileBytes.h"

namespace qln_test {

// 64-bit FNV-1a as 16 hex digits.
inline std::string digestOf(const std::vector<unsigned char>& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char b : bytes) {
    h = (h ^ b) * 0x100000001b3ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", (unsigned long long)h);
  return text;
}

}  // namespace qln_test
