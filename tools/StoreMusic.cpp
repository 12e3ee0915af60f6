// Puts songs into the stored form the game ships them in, and checks on the written
// file that the game's own restore finds every region and gives the song back byte
// for byte. Usage: qln_store_music FILE...   (files already stored are only checked)
#include <cstdio>

#include "FileReplace.h"
#include "Sound/MusicStoredForm.h"

namespace {

bool fail(const char* what, const char* path) {
  std::fprintf(stderr, "qln_store_music: %s: %s\n", path, what);
  return false;
}

bool storeSong(const char* path) {
  SongBytes song;
  if (!ReadSongFile(path, song)) return fail("cannot read", path);
  SongBytes plain;
  if (!IsStoredSong(song)) {
    plain = song;
    if (!StoreSongBytes(song, path)) return fail("not stored", path);
    if (!writeFileReplacing(path, song.data(), song.size())) return fail("cannot write", path);
    if (!ReadSongFile(path, song)) return fail("cannot read back", path);
  }
  SongBytes restored = song;
  if (!RestoreSongBytes(restored, path)) return fail("does not restore", path);
  if (!plain.empty() && restored != plain) return fail("does not restore byte for byte", path);
  SongBytes storedAgain = restored;
  if (!StoreSongBytes(storedAgain, path) || storedAgain != song) {
    return fail("restores to a song that does not store back to the file", path);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qln_store_music FILE...\n");
    return 2;
  }
  bool ok = true;
  for (int i = 1; i < argc; ++i) ok = storeSong(argv[i]) && ok;
  return ok ? 0 : 1;
}
