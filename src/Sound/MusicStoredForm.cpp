#include "Sound/MusicStoredForm.h"

#include <cstdio>
#include <cstring>

#include "FileReplace.h"
#include "ReadableFile.h"
#include "QuillonKeys.h"

namespace {

const unsigned char kStoredPage1[4] = {QLN_MUSIC_STORED_PAGE1};
const unsigned char kStoredVorbis[6] = {QLN_MUSIC_STORED_VORBIS};
const unsigned char kStoredPage2[4] = {QLN_MUSIC_STORED_PAGE2};
const unsigned char kStoredComment[50] = {QLN_MUSIC_STORED_COMMENT};
const unsigned char kPlainComment[50] = {QLN_MUSIC_PLAIN_COMMENT};

const unsigned char kPlainCapture[4] = {'O', 'g', 'g', 'S'};
const unsigned char kPlainVorbis[6] = {'v', 'o', 'r', 'b', 'i', 's'};

// Offsets of the fixed regions, and the window in which the comment header starts.
constexpr std::size_t kPage1At = 0;
constexpr std::size_t kVorbisAt = 29;
constexpr std::size_t kPage2At = 58;
constexpr std::size_t kCommentSearchFrom = 96;
constexpr std::size_t kCommentSearchBytes = 32;

constexpr long kNotFound = -1;

// The comment region starts at the first byte from offset 96 on, within 32 bytes,
// that equals the first byte of the region in the form being replaced.
long findCommentRegion(const SongBytes& song, unsigned char first) {
  for (std::size_t i = 0; i < kCommentSearchBytes; ++i) {
    if (song[kCommentSearchFrom + i] == first) return static_cast<long>(kCommentSearchFrom + i);
  }
  return kNotFound;
}

bool holds(const SongBytes& song, std::size_t at, const unsigned char* bytes, std::size_t n) {
  return std::memcmp(song.data() + at, bytes, n) == 0;
}

void put(SongBytes& song, std::size_t at, const unsigned char* bytes, std::size_t n) {
  std::memcpy(song.data() + at, bytes, n);
}

enum class RestoreFault { None, TooShort, NoTable };

RestoreFault restoreRegions(SongBytes& song) {
  if (song.size() < kSongStoredRegionsEnd) return RestoreFault::TooShort;
  long p = findCommentRegion(song, kStoredComment[0]);
  if (p == kNotFound) return RestoreFault::NoTable;
  put(song, kPage1At, kPlainCapture, 4);
  put(song, kVorbisAt, kPlainVorbis, 6);
  put(song, kPage2At, kPlainCapture, 4);
  put(song, static_cast<std::size_t>(p), kPlainComment, 50);
  return RestoreFault::None;
}

}  // namespace

bool IsStoredSong(const SongBytes& song) {
  return !song.empty() && song[0] != 'O';
}

bool RestoreSongBytes(SongBytes& song, const char* path) {
  // In place: the restore writes nothing before both of its checks have passed.
  switch (restoreRegions(song)) {
    case RestoreFault::TooShort:
      std::printf("DecryptOGG >> ERROR! %s is too short to hold the stored form\n", path);
      return false;
    case RestoreFault::NoTable:
      std::printf("DecryptOGG >> ERROR! %s: stored comment header not found\n", path);
      return false;
    case RestoreFault::None:
      break;
  }
  return true;
}

bool StoreSongBytes(SongBytes& song, const char* path) {
  if (song.size() < kSongStoredRegionsEnd) {
    std::printf("EncryptOGG >> ERROR! %s is too short to hold the stored form\n", path);
    return false;
  }
  long p = findCommentRegion(song, kPlainVorbis[0]);
  // Only bytes the restore writes back may be replaced, or the song would be lost.
  if (!holds(song, kPage1At, kPlainCapture, 4) || !holds(song, kVorbisAt, kPlainVorbis, 6) ||
      !holds(song, kPage2At, kPlainCapture, 4) || p == kNotFound ||
      !holds(song, static_cast<std::size_t>(p), kPlainComment, 50)) {
    std::printf("EncryptOGG >> ERROR! %s does not hold the expected Ogg Vorbis headers\n", path);
    return false;
  }
  SongBytes stored = song;
  put(stored, kPage1At, kStoredPage1, 4);
  put(stored, kVorbisAt, kStoredVorbis, 6);
  put(stored, kPage2At, kStoredPage2, 4);
  put(stored, static_cast<std::size_t>(p), kStoredComment, 50);
  // The restore finds the table by its first byte alone; an earlier byte equal to it
  // would send the restore to the wrong place.
  SongBytes check = stored;
  if (restoreRegions(check) != RestoreFault::None || check != song) {
    std::printf("EncryptOGG >> ERROR! %s: the stored form would not restore\n", path);
    return false;
  }
  song.swap(stored);
  return true;
}

namespace {

enum class SongRead {
  Read,
  Failed,   // missing, or cannot be opened or read
  Refused,  // not a regular file, or too large: damaged
};

// The whole file into `song`, empty unless Read.
SongRead ReadSong(const char* path, SongBytes& song) {
  song.clear();
  const OpenedFile opened = openRegularFile(path, kSongFileLimit);
  if (opened.refusal == ReadRefusal::NotRegular || opened.refusal == ReadRefusal::TooLarge) {
    std::printf("DecryptOGG >> ERROR! %s %s\n", path, refusalReason(opened, kSongFileLimit).c_str());
    return SongRead::Refused;
  }
  std::FILE* f = opened.fp;
  if (f == nullptr) return SongRead::Failed;
  // Room for the whole song at once, not twice its size after doublings.
  song.reserve(static_cast<std::size_t>(opened.size));
  unsigned char buffer[16384];
  std::size_t n;
  // A file that grows while it is read stops at the limit all the same.
  while (song.size() <= kSongFileLimit && (n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
    song.insert(song.end(), buffer, buffer + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  if (song.size() > kSongFileLimit) {
    std::printf("DecryptOGG >> ERROR! %s is larger than %zu bytes\n", path, kSongFileLimit);
    song.clear();
    return SongRead::Refused;
  }
  return ok ? SongRead::Read : SongRead::Failed;
}

}  // namespace

bool ReadSongFile(const char* path, SongBytes& song) { return ReadSong(path, song) == SongRead::Read; }

SongRestore RestoreSongFile(const char* path, SongBytes& song) {
  switch (ReadSong(path, song)) {
    case SongRead::Read:
      break;
    case SongRead::Failed:
      return SongRestore::NothingToDo;
    case SongRead::Refused:
      return SongRestore::Unusable;
  }
  // An empty file has no first byte to tell; it is as unusable as a short stored one.
  if (!song.empty() && !IsStoredSong(song)) return SongRestore::NothingToDo;
  if (!RestoreSongBytes(song, path)) return SongRestore::Unusable;
  bool written = writeFileReplacing(path, song.data(), song.size());
  return written ? SongRestore::Restored : SongRestore::InMemoryOnly;
}

int DecryptOGG(const char* path) {
  SongBytes song;
  SongRestore result = RestoreSongFile(path, song);
  return result == SongRestore::NothingToDo || result == SongRestore::Restored ? 1 : 0;
}

int EncryptOGG(const char* path) {
  SongBytes song;
  if (!ReadSongFile(path, song)) return 0;
  if (IsStoredSong(song)) return 1;
  if (!StoreSongBytes(song, path)) return 0;
  return writeFileReplacing(path, song.data(), song.size()) ? 1 : 0;
}

void EncryptMusicFiles() {
  for (int n = 1; n <= 27; ++n) {
    if (n == 18 || n == 19) continue;
    char path[32];
    std::snprintf(path, sizeof path, "Quillon.eos%d", n);
    EncryptOGG(path);
  }
}
