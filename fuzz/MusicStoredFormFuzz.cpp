// The songs' stored form on arbitrary files: what is stored restores to the song it was
// made from, a restored file on disk holds exactly the restored bytes, and a file the
// restore refuses is left as it was.
#include <cstddef>
#include <cstdint>

#include "ScratchFolder.h"
#include "Sound/MusicStoredForm.h"

namespace {

const char* const kSong = "Quillon.eos1";

// Storing must never lose a byte: the stored form restores to the song.
void storesBack(const SongBytes& plain) {
  SongBytes stored = plain;
  if (!StoreSongBytes(stored, kSong)) {
    if (stored != plain) __builtin_trap();
    return;
  }
  if (!IsStoredSong(stored)) __builtin_trap();
  SongBytes restored = stored;
  if (!RestoreSongBytes(restored, kSong) || restored != plain) __builtin_trap();
}

SongBytes onDisk() {
  SongBytes song;
  if (!ReadSongFile(kSong, song)) __builtin_trap();
  return song;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  InScratchFolder inside;
  const SongBytes input(data, data + size);
  storesBack(input);
  SongBytes restored = input;
  if (RestoreSongBytes(restored, kSong)) {
    storesBack(restored);
  } else if (restored != input) {
    __builtin_trap();
  }

  writeWholeFile(kSong, data, size);
  SongBytes played;
  switch (RestoreSongFile(kSong, played)) {
    case SongRestore::Restored:
      if (onDisk() != played || played != restored) __builtin_trap();
      break;
    case SongRestore::NothingToDo:
    case SongRestore::Unusable:
      if (onDisk() != input) __builtin_trap();
      break;
    case SongRestore::InMemoryOnly:
      __builtin_trap();  // the scratch folder is writable
  }
  // Storing at exit: a file stored already, or one that cannot be stored, stays as it is.
  const SongBytes before = onDisk();
  const bool stored = EncryptOGG(kSong) == 1;
  SongBytes after = onDisk();
  if (!stored || IsStoredSong(before)) {
    if (after != before) __builtin_trap();
  } else if (!RestoreSongBytes(after, kSong) || after != before) {
    __builtin_trap();
  }
  return 0;
}
