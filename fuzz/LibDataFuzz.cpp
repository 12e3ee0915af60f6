// Fuzzes the archive reader: opening a file and extracting every entry, both into
// memory streams and through the shared file stream. The first input byte picks the
// form: odd writes the input as it is (so the check itself is fuzzed); even puts the
// check value around the input's entry count and enciphers the rest block by block,
// so the fuzzer's bytes become the deciphered table the reader parses.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Data/Encryption/PuzzleKey.h"
#include "Data/ExtractLib.h"

namespace {

const std::string& archivePath() {
  static const std::string path = [] {
    char name[] = "/tmp/qln-libfuzz-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    return std::string(name);
  }();
  static const bool removedAtExit = std::atexit([] { std::remove(path.c_str()); }) == 0;
  (void)removedAtExit;
  return path;
}

std::vector<unsigned char> archiveBytes(const uint8_t* data, size_t size) {
  if (size == 0) return {};
  std::vector<unsigned char> bytes(data + 1, data + size);
  if (data[0] & 1) return bytes;
  // Sub-header: check bytes 0-3, the input's first four bytes as N, check bytes 4-11.
  std::vector<unsigned char> plain(16);
  std::memcpy(plain.data(), testBytes, 4);
  for (size_t i = 0; i < 4 && i < bytes.size(); i++) plain[4 + i] = bytes[i];
  std::memcpy(plain.data() + 8, testBytes + 4, 8);
  if (bytes.size() > 4) plain.insert(plain.end(), bytes.begin() + 4, bytes.end());
  size_t whole = plain.size() / 16 * 16;
  keyInstance key;
  initPuzzleKey(&key);
  fishyEncryptDirect(plain.data(), int(whole), plain.data(), &key);
  return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<unsigned char> bytes = archiveBytes(data, size);
  FILE* f = std::fopen(archivePath().c_str(), "wb");
  if (f == nullptr) return 0;
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);

  LibData lib = CreateLibData(archivePath().c_str(), true);
  SDL_RWops* rw = nullptr;
  if (LibExtractRW(&rw, &lib, 0) >= 0) LibFreeRW(rw);
  unsigned count = lib.headerLength;
  for (unsigned i = 0; i <= count; i++) {
    if (LibExtractRW(&rw, &lib, i) >= 0) LibFreeRW(rw);
    int n = LibExtractFP(&lib, i);
    if (n > 0) {
      std::vector<unsigned char> entry(static_cast<size_t>(n));
      if (std::fread(entry.data(), 1, entry.size(), lib.fp) != entry.size()) std::abort();
    }
  }
  for (unsigned i = 0; i < lib.headerStrLength; i++) {
    const char* name = lib.headerStr[i].name;
    if (LibExtractStrRW(&rw, &lib, name) >= 0) LibFreeRW(rw);
    if (LibExtractStrRWNoEnc(&rw, &lib, name) >= 0) LibFreeRW(rw);
    LibExtractStrFP(&lib, name);
  }
  CloseHeader(&lib);
  return 0;
}
