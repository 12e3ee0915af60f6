// Builds small archives for tests with the project's own packer and builder: the
// entries are written as files under "archive_src/" in the working folder, packed into
// a plain archive and built with the game's check value and keys.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Data/EncryptLib.h"
#include "Data/ExtractLib.h"
#include "Data/LibPacker.h"
#include "support/FileBytes.h"

namespace qln_test {

struct ArchiveEntry {
  std::string path;
  std::vector<unsigned char> bytes;
};

// Builds `archivePath` from `entries` (in table order) with `checkBytes`; 0 on success.
inline int buildTestArchive(const std::vector<ArchiveEntry>& entries, const std::string& archivePath,
                            const unsigned char* checkBytes = testBytes) {
  std::vector<std::string> paths;
  for (const ArchiveEntry& e : entries) {
    writeBytes("archive_src/" + e.path, e.bytes);
    paths.push_back(e.path);
  }
  std::string error;
  if (!writePlainLib(paths, "archive_src", "archive.plain", error)) {
    ADD_FAILURE() << error;
    return -1;
  }
  return encryptLibWithGameKeys("archive.plain", archivePath.c_str(), checkBytes);
}

// 64-bit FNV-1a, for golden digests of written files.
inline unsigned long long fnv1a64(const std::vector<unsigned char>& bytes) {
  unsigned long long h = 0xcbf29ce484222325ull;
  for (unsigned char b : bytes) {
    h ^= b;
    h *= 0x100000001b3ull;
  }
  return h;
}

}  // namespace qln_test
