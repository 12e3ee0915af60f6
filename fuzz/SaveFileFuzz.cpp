// The save loader on arbitrary files, and on arbitrary records behind a valid header
// (as if the file had been written by the game), so both paths of the loader run.
#include "Data/Encryption/PuzzleKey.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  decodeSaveFile(data, size);

  unsigned char file[SAVE_FILE_SIZE] = {103, 0, 0xD0, 0xDA};
  unsigned char plain[1200] = {};
  std::memcpy(plain, data, size < sizeof plain ? size : sizeof plain);
  keyInstance key;
  initPuzzleKey(&key);
  fishyEncryptDirect(plain, sizeof plain, file + 4, &key);
  decodeSaveFile(file, sizeof file);
  // A loaded name is always terminated within its buffer.
  if (std::memchr(playerInfo->PlayerName, 0, sizeof playerInfo->PlayerName) == nullptr) {
    __builtin_trap();
  }
  return 0;
}
