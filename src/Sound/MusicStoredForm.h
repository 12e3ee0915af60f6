// The stored form of the music files "Quillon.eos1".."30": parts of the Ogg headers
// are replaced so the shipped files do not open as plain Ogg Vorbis. The game restores
// a file before it first loads it and stores most of them again at exit.
#pragma once

#include <cstddef>
#include <vector>

using SongBytes = std::vector<unsigned char>;

// The regions of the stored form end at most here (the comment table starts at 127 at
// the latest and is 50 bytes long); a shorter file cannot hold them.
constexpr std::size_t kSongStoredRegionsEnd = 127 + 50;

// A song file is stored when its first byte is not the "O" of "OggS".
bool IsStoredSong(const SongBytes& song);

// In-memory forms of the two directions. Both leave `song` unchanged and print a
// diagnostic naming `path` when the file cannot take the change without losing bytes.
bool RestoreSongBytes(SongBytes& song, const char* path);
bool StoreSongBytes(SongBytes& song, const char* path);

// No song is longer than this; a larger file, or one that is no regular file, is
// refused as damaged.
constexpr std::size_t kSongFileLimit = 64u << 20;

// The whole file; false when it cannot be read or is refused (said on standard output).
// Songs are written back with writeFileReplacing, so an interrupted write never destroys
// one.
bool ReadSongFile(const char* path, SongBytes& song);

enum class SongRestore {
  NothingToDo,   // plain, or missing
  Restored,      // restored on disk
  InMemoryOnly,  // restored, but the file could not be written: play `song`
  Unusable,      // damaged; left alone with a diagnostic
};

// Restores the file in place when it is stored; `song` receives the restored bytes.
SongRestore RestoreSongFile(const char* path, SongBytes& song);

// 1 when restored or nothing was to do (plain or missing file), 0 on failure.
int DecryptOGG(const char* path);
// 1 when stored or already stored, 0 when the file could not be read, written or stored.
int EncryptOGG(const char* path);
// Stores "Quillon.eos1".."27" again, except 18 and 19, which stay plain.
void EncryptMusicFiles();
