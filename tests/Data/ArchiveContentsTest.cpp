// Every entry of the content manifest, read from the built archive through the game's own
// reader: it exists, decodes the way its loader decodes it, and has the size, frames,
// palette and key its row states; groups of entries that code reaches by arithmetic sit
// at their offsets.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Sound/MusicStoredForm.h"

namespace {

// One row of the manifest: the entry's path, the generator that names its kind, and its key=value
// parameters. get answers an empty string for an absent key, but integer and size hand that string
// to std::stoi, which throws, so ask has first where a key is optional.
struct ManifestRow {
  std::string path;
  std::string generator;
  std::map<std::string, std::string> params;

  bool has(const std::string& k) const { return params.count(k) != 0; }
  std::string get(const std::string& k) const {
    auto it = params.find(k);
    return it == params.end() ? std::string() : it->second;
  }
  int integer(const std::string& k) const { return std::stoi(get(k)); }
  // "WxH"
  std::pair<int, int> size(const std::string& k) const {
    std::string v = get(k);
    size_t x = v.find('x');
    // "160x120" gives {160, 120}. Without an 'x' the position is npos and npos + 1 wraps to 0, so
    // "32" gives {32, 32}.
    return {std::stoi(v.substr(0, x)), std::stoi(v.substr(x + 1))};
  }
};

// Empty columns between tabs are kept, but one after a final tab is dropped: "a\t\tb" gives three
// columns and "a\t" gives one.
std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> cols;
  std::stringstream ss(line);
  std::string c;
  while (std::getline(ss, c, '\t')) cols.push_back(c);
  return cols;
}

// A file that can't be opened gives no rows and no error, which is why the tests also check how
// many rows they saw.
std::vector<std::vector<std::string>> readTable(const std::string& file) {
  std::vector<std::vector<std::string>> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    rows.push_back(splitTabs(line));
  }
  return rows;
}

// Parsed once, on first use, and kept in file order. That order matters: a row's position is also
// its entry number in the archive. A row with fewer than two columns throws from at().
const std::vector<ManifestRow>& manifest() {
  static std::vector<ManifestRow> rows = [] {
    std::vector<ManifestRow> out;
    for (auto& cols : readTable(std::string(QLN_SOURCE_DIR) + "/content/manifest.tsv")) {
      ManifestRow r;
      r.path = cols.at(0);
      r.generator = cols.at(1);
      for (size_t i = 2; i < cols.size(); i++) {
        size_t eq = cols[i].find('=');
        r.params[cols[i].substr(0, eq)] = cols[i].substr(eq + 1);
      }
      out.push_back(r);
    }
    return out;
  }();
  return rows;
}

// The position found doubles as the archive's entry number. Callers have to handle -1 before using
// it as an index.
int indexOf(const std::string& path) {
  const auto& rows = manifest();
  for (size_t i = 0; i < rows.size(); i++)
    if (rows[i].path == path) return static_cast<int>(i);
  return -1;
}

// Opened once and shared by the tests, along with its one stream and that stream's position. The
// path is static too, so the pointer passed to CreateLibData stays valid.
LibData* archive() {
  static std::string path = std::string(QLN_BUILD_DIR) + "/game/Quillon.eplib";
  static LibData lib = CreateLibData(path.c_str(), true);
  return &lib;
}

// An entry's bytes as its loader gets them: plain entries straight from the archive's
// stream, the others unscrambled into memory.
std::string entryBytes(const ManifestRow& row) {
  // A failed extraction or a short read comes back as an empty string, which then fails the
  // caller's decode or size check.
  int index = indexOf(row.path);
  std::string bytes;
  if (LibIsPlainEntry(row.path.c_str())) {
    int size = LibExtractFP(archive(), static_cast<unsigned>(index));
    if (size < 0) return bytes;
    bytes.resize(static_cast<size_t>(size));
    // LibExtractFP has just placed the shared stream at the entry, so the read must come before
    // any other extraction moves it.
    if (size > 0 && std::fread(&bytes[0], 1, bytes.size(), archive()->fp) != bytes.size()) bytes.clear();
    return bytes;
  }
  SDL_RWops* rw = nullptr;
  int size = LibExtractRW(&rw, archive(), static_cast<unsigned>(index));
  if (size < 0 || rw == nullptr) return bytes;
  bytes.resize(static_cast<size_t>(size));
  if (size > 0 && SDL_RWread(rw, &bytes[0], 1, size) != size) bytes.clear();
  LibFreeRW(rw);
  return bytes;
}

// These readers take little-endian values at a byte offset: the bytes 34 12 (hex) give 0x1234. The
// casts to uint8_t keep bytes from 0x80 up from being sign-extended where char is signed. Nothing
// checks bounds here, so callers assert the length first.
uint32_t u16(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
}
uint32_t u32(const std::string& b, size_t at) { return u16(b, at) | u16(b, at + 2) << 16; }
int32_t i32(const std::string& b, size_t at) { return static_cast<int32_t>(u32(b, at)); }
// The upper half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
uint64_t u64(const std::string& b, size_t at) { return u32(b, at) | static_cast<uint64_t>(u32(b, at + 4)) << 32; }

// Lets a Surface free itself, so an ASSERT that leaves a test early doesn't leak the picture.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The 1 has IMG_Load_RW close the stream. The surface holds its own decoded pixels, so the bytes
// may be a temporary. The result is null when decoding fails.
Surface decode(const std::string& bytes) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return Surface(IMG_Load_RW(rw, 1));
}

// A negative index searches the whole palette; any other index looks at that one colour only. A
// picture without a palette answers false.
bool paletteHas(const SDL_Surface* s, int index, Uint8 r, Uint8 g, Uint8 b) {
  const SDL_Palette* p = s->format->palette;
  if (!p) return false;
  for (int i = 0; i < p->ncolors; i++) {
    if (index >= 0 && i != index) continue;
    const SDL_Color& c = p->colors[i];
    if (c.r == r && c.g == g && c.b == b) return true;
  }
  return false;
}

// Frame count, frame size and layout of a strip as its .aex entry gives them.
struct AexHeader {
  // Orientation 0 puts the frames side by side and any other value stacks them. A non-zero key
  // means that an 8-bit strip needs magenta in its palette.
  int orientation, w, h, loopMode, key, count;
};

// Reads a 21-byte header followed by two bytes a frame, the first of them the duration. On failure
// *why says what is wrong and *out is left untouched.
bool parseAex(const std::string& b, AexHeader* out, std::string* why) {
  if (b.size() < 21) {
    *why = "shorter than its header";
    return false;
  }
  AexHeader a{static_cast<uint8_t>(b[0]), static_cast<int>(u16(b, 1)), static_cast<int>(u16(b, 3)),
              static_cast<uint8_t>(b[5]), static_cast<uint8_t>(b[10]), static_cast<int>(u32(b, 13))};
  // The count is tested first because a negative one would wrap when widened to size_t. Four
  // frames need 21 + 2 * 4 = 29 bytes. An exact size also keeps later loops over the frames inside
  // the string.
  if (a.count < 1 || b.size() != 21 + 2 * static_cast<size_t>(a.count)) {
    *why = "size is not 21 + 2 x frame count";
    return false;
  }
  for (int f = 0; f < a.count; f++)
    if (static_cast<uint8_t>(b[21 + 2 * f]) == 0) {
      *why = "a frame of duration 0";
      return false;
    }
  if (a.loopMode > 3 || a.w == 0 || a.h == 0) {
    *why = "bad loop mode or frame size";
    return false;
  }
  *out = a;
  return true;
}

TEST(ArchiveContents, ManifestNamesEveryEntryOnceWithAKnownGenerator) {
  const std::set<std::string> generators = {"picture", "strip", "glyphs", "aex", "sound", "puzzle",
                                            "replay", "columns", "worldmap", "dotscene"};
  std::set<std::string> paths, names;
  for (const auto& r : manifest()) {
    EXPECT_TRUE(generators.count(r.generator)) << r.path;
    EXPECT_TRUE(paths.insert(r.path).second) << "listed twice: " << r.path;
    // Both '/' and '.' turn into '_', so different paths can give one name: a/b.png and a_b.png
    // both become PLIB_a_b_png.
    std::string name = "PLIB_" + r.path;
    for (char& c : name)
      if (c == '/' || c == '.') c = '_';
    EXPECT_TRUE(names.insert(name).second) << "two paths give " << name;
  }
  // An unreadable manifest would give no rows, and the loop above would pass without checking
  // anything.
  EXPECT_GT(manifest().size(), 1000u);
}

TEST(ArchiveContents, ArchiveHoldsEveryRowAndEntriesFoundByPathAreTheSame) {
  // Entry 0 is tried first so that an unreadable archive ends the test here instead of failing
  // once for every row.
  ASSERT_GT(LibExtractFP(archive(), 0), 0) << "the built archive cannot be read";
  EXPECT_EQ(archive()->headerLength, manifest().size());
  int named = 0;
  for (size_t i = 0; i < manifest().size(); i++) {
    const ManifestRow& r = manifest()[i];
    SCOPED_TRACE(r.path);
    int size = LibExtractFP(archive(), static_cast<unsigned>(i));
    EXPECT_GT(size, 0);
    // For an entry that can be found by path, the path and the row number must lead to the same
    // size.
    if (LibIsNamedEntry(r.path.c_str())) {
      EXPECT_EQ(LibExtractStrFP(archive(), r.path.c_str()), size);
      named++;
    }
  }
  EXPECT_GT(named, 100);
}

TEST(ArchiveContents, PicturesDecodeWithTheirSizeFramesPaletteAndKey) {
  int checked = 0;
  for (const auto& r : manifest()) {
    if (r.generator != "picture" && r.generator != "glyphs") continue;
    SCOPED_TRACE(r.path);
    Surface s = decode(entryBytes(r));
    // The surface is dereferenced below, so a picture that doesn't decode has to end the test.
    ASSERT_TRUE(s) << IMG_GetError();
    auto [w, h] = r.size("size");
    EXPECT_EQ(s->w, w);
    EXPECT_EQ(s->h, h);
    if (r.get("pal") == "8") {
      EXPECT_EQ(s->format->BitsPerPixel, 8);
      EXPECT_NE(s->format->palette, nullptr);
      if (r.get("key") == "magenta") {
        EXPECT_TRUE(paletteHas(s.get(), -1, 255, 0, 255));
      }
    }
    if (r.has("frame")) {
      auto [fw, fh] = r.size("frame");
      int frames = r.integer("frames");
      // "v" stacks the frames, "grid" followed by a number puts that many in a row, and anything
      // else is a single row.
      std::string layout = r.get("layout");
      if (layout == "v") {
        EXPECT_EQ(w, fw);
        EXPECT_EQ(h, fh * frames);
      } else if (layout.rfind("grid", 0) == 0) {
        int per = std::stoi(layout.substr(4));
        EXPECT_EQ(w, fw * per);
        // Rounds up so that a partly filled last row counts: 10 frames at 4 a row need (10 + 3) /
        // 4 = 3 rows.
        EXPECT_EQ(h, fh * ((frames + per - 1) / per));
      } else {
        EXPECT_EQ(w, fw * frames);
        EXPECT_EQ(h, fh);
      }
    }
    if (r.generator == "glyphs") {
      // square cells in rows of perrow; palettized sheets keep glyphs in colours 1-3
      auto [cw, ch] = r.size("cell");
      int cells = r.integer("cells"), per = r.integer("perrow");
      EXPECT_EQ(w, cw * per);
      EXPECT_EQ(h, ch * ((cells + per - 1) / per));
      if (r.get("pal") == "8") {
        // Stricter than the key check above: here magenta has to be colour 0 itself, not just
        // somewhere in the palette.
        EXPECT_TRUE(paletteHas(s.get(), 0, 255, 0, 255));
        SDL_LockSurface(s.get());
        // Gathered into one flag so that a bad sheet reports one failure, not one per pixel.
        bool only0to3 = true;
        for (int y = 0; y < s->h; y++) {
          // Rows are stepped by pitch, which can be larger than the width because of padding.
          const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
          for (int x = 0; x < s->w; x++) only0to3 = only0to3 && row[x] <= 3;
        }
        SDL_UnlockSurface(s.get());
        EXPECT_TRUE(only0to3);
      }
    }
    checked++;
  }
  EXPECT_GT(checked, 1000);
}

TEST(ArchiveContents, AnimationsAreWellFormedAndTheirStripsMatchThem) {
  // The animations are collected in a pass of their own, so a strip may be listed before the .aex
  // it names.
  std::map<std::string, AexHeader> aex;
  for (const auto& r : manifest()) {
    if (r.generator != "aex") continue;
    SCOPED_TRACE(r.path);
    std::string why;
    AexHeader a;
    ASSERT_TRUE(parseAex(entryBytes(r), &a, &why)) << why;
    aex[r.path] = a;
  }
  int strips = 0;
  for (const auto& r : manifest()) {
    if (r.generator != "strip") continue;
    SCOPED_TRACE(r.path);
    // Asserted before the lookup, because operator[] would quietly add an all-zero header for a
    // missing animation.
    ASSERT_TRUE(aex.count(r.get("aex"))) << "no .aex " << r.get("aex");
    const AexHeader& a = aex[r.get("aex")];
    Surface s = decode(entryBytes(r));
    ASSERT_TRUE(s) << IMG_GetError();
    // Eight 16x16 frames make a strip of 128x16 with orientation 0 and of 16x128 otherwise.
    EXPECT_EQ(s->w, a.orientation == 0 ? a.w * a.count : a.w);
    EXPECT_EQ(s->h, a.orientation == 0 ? a.h : a.h * a.count);
    if (r.get("pal") == "8") {
      EXPECT_EQ(s->format->BitsPerPixel, 8);
      if (a.key) {
        EXPECT_TRUE(paletteHas(s.get(), -1, 255, 0, 255));
      }
    }
    strips++;
  }
  EXPECT_GT(strips, 100);
}

class ArchiveSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Loaded chunks are converted to this format. soundingLoudness depends on it, as it reads them
    // as signed 16-bit samples of one channel.
    ASSERT_EQ(Mix_OpenAudio(32000, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
};

TEST_F(ArchiveSounds, EverySoundDecodesAsAChunk) {
  for (const auto& r : manifest()) {
    if (r.generator != "sound") continue;
    SCOPED_TRACE(r.path);
    std::string bytes = entryBytes(r);
    // The 1 closes the stream; the chunk keeps its own converted samples and is freed separately.
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_NE(c, nullptr) << Mix_GetError();
    EXPECT_GT(c->alen, 0u);
    Mix_FreeChunk(c);
  }
}

// The root mean square of the part of a chunk that sounds (above a twentieth of its peak).
double soundingLoudness(const Mix_Chunk* c) {
  const Sint16* s = reinterpret_cast<const Sint16*>(c->abuf);
  // alen counts bytes, and a sample takes two.
  size_t n = c->alen / 2;
  int peak = 1;
  for (size_t i = 0; i < n; i++) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  double sum = 0;
  size_t counted = 0;
  // With a peak of 20000 only samples beyond 1000 either way count, so pauses and a faded tail
  // don't make a short sound seem quieter. A silent chunk counts none and gives 0.
  for (size_t i = 0; i < n; i++)
    if (std::abs(static_cast<int>(s[i])) * 20 > peak) {
      sum += static_cast<double>(s[i]) * s[i];
      counted++;
    }
  return counted ? std::sqrt(sum / counted) : 0.0;
}

TEST_F(ArchiveSounds, RewardsAreAtLeastAsLoudAsMenusAndNoTwoEffectsAreTheSame) {
  // No 16-bit sound can reach 1e9, so the first reward sound always replaces that starting value.
  double quietestReward = 1e9, loudestMenu = 0;
  std::string quietest, loudest;
  std::map<std::string, std::string> byBytes;
  for (const auto& r : manifest()) {
    if (r.generator != "sound") continue;
    SCOPED_TRACE(r.path);
    std::string bytes = entryBytes(r);
    // emplace keeps the entry already there, so on a repeat `it` names the earlier sound with the
    // same stored bytes.
    auto [it, fresh] = byBytes.emplace(bytes, r.path);
    EXPECT_TRUE(fresh) << "the same sound as " << it->second;
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    ASSERT_NE(c, nullptr) << Mix_GetError();
    double loudness = soundingLoudness(c);
    Mix_FreeChunk(c);
    if (r.get("role") == "reward" && loudness < quietestReward) quietestReward = loudness, quietest = r.path;
    if (r.get("role") == "menu" && loudness > loudestMenu) loudestMenu = loudness, loudest = r.path;
  }
  EXPECT_GE(quietestReward, loudestMenu) << quietest << " is quieter than " << loudest;
}

// The songs ship in their stored form and decode once restored.
TEST_F(ArchiveSounds, EverySongBesideTheProgramIsStoredAndDecodesOnceRestored) {
  for (int n = 1; n <= 30; n++) {
    std::string path = std::string(QLN_BUILD_DIR) + "/game/Quillon.eos" + std::to_string(n);
    SCOPED_TRACE(path);
    SongBytes song;
    ASSERT_TRUE(ReadSongFile(path.c_str(), song));
    EXPECT_TRUE(IsStoredSong(song));
    // Works on `song` in place, so the stored form has to be checked before this call.
    ASSERT_TRUE(RestoreSongBytes(song, path.c_str()));
    SDL_RWops* rw = SDL_RWFromConstMem(song.data(), static_cast<int>(song.size()));
    // With 0 the stream stays ours. The music goes on reading from it, so the music is freed
    // first, then the stream, and `song` has to outlive both.
    Mix_Music* m = Mix_LoadMUSType_RW(rw, MUS_OGG, 0);
    ASSERT_NE(m, nullptr) << Mix_GetError();
    Mix_FreeMusic(m);
    SDL_FreeRW(rw);
  }
}

// Each song is a loop of 45 seconds or more (its last Ogg page's sample position, at
// 32000 samples a second) made of two or more different sections.
TEST_F(ArchiveSounds, EverySongLoopsForAtLeast45SecondsInMoreThanOneSection) {
  auto songs = readTable(std::string(QLN_SOURCE_DIR) + "/content/songs.tsv");
  // Also keeps songs[n - 1] below in range: song n belongs to the nth row of the table.
  ASSERT_EQ(songs.size(), 30u);
  for (int n = 1; n <= 30; n++) {
    std::string path = std::string(QLN_BUILD_DIR) + "/game/Quillon.eos" + std::to_string(n);
    SCOPED_TRACE(path);
    SongBytes song;
    ASSERT_TRUE(ReadSongFile(path.c_str(), song));
    ASSERT_TRUE(RestoreSongBytes(song, path.c_str()));
    std::string bytes(reinterpret_cast<const char*>(song.data()), song.size());
    // Each Ogg page starts with "OggS", and its sample position is the 8 bytes at offset 6, so 14
    // bytes must follow from the page's start. The last page's position is the song's length; 45
    // seconds are 1440000 samples.
    size_t last = bytes.rfind("OggS");
    ASSERT_NE(last, std::string::npos);
    ASSERT_LE(last + 14, bytes.size());
    EXPECT_GE(u64(bytes, last + 6), 45u * 32000u);
    const std::string& form = songs[n - 1].at(6);
    // The form has one letter a section, and the set drops repeats: "AABA" has two different ones.
    EXPECT_GE(std::set<char>(form.begin(), form.end()).size(), 2u) << form;
  }
}

TEST(ArchiveContents, DataEntriesFollowTheirFormats) {
  std::map<std::string, std::pair<uint32_t, uint32_t>> mapSizes;
  for (const auto& r : manifest()) {
    SCOPED_TRACE(r.path);
    std::string b = entryBytes(r);
    if (r.generator == "puzzle") {
      // 4 bytes for the leading number and 96 cells of 4 bytes: 4 + 384 = 388.
      ASSERT_EQ(b.size(), 388u);
      EXPECT_GE(i32(b, 0), 1);
      // Cells 0 to 7 are left out, so only those may be empty (-1).
      for (int cell = 8; cell < 96; cell++) EXPECT_NE(i32(b, 4 + 4 * cell), -1) << "empty cell " << cell;
    } else if (r.generator == "replay") {
      ASSERT_GE(b.size(), 776u);
      EXPECT_EQ((b.size() - 776) % 2, 0u);
      // After the first 776 bytes come pairs; this checks the second byte of each, at 777, 779 and
      // so on.
      for (size_t at = 777; at < b.size(); at += 2) EXPECT_LE(static_cast<uint8_t>(b[at]), 8);
    } else if (r.generator == "columns") {
      EXPECT_GT(b.size(), 0u);
      EXPECT_EQ(b.size() % 32, 0u);
    } else if (r.generator == "worldmap") {
      ASSERT_GE(b.size(), 8u);
      uint32_t w = u32(b, 0), h = u32(b, 4);
      size_t cell = r.get("layer") == "mpw" ? 1 : 2;
      // The layer "mpw" has one byte a cell and the others two, after 8 bytes of width and height:
      // a 100x50 map takes 5008 or 10008 bytes.
      EXPECT_EQ(b.size(), 8 + cell * w * h);
      mapSizes[r.get("layer")] = {w, h};
    } else if (r.generator == "dotscene") {
      ASSERT_GE(b.size(), 7u);
      size_t len = u16(b, 5), at = 7;
      // The 10 covers what follows the list: 2 bytes that are skipped and the 8-byte frame count.
      ASSERT_LE(at + len + 10, b.size());
      std::string list = b.substr(at, len);
      at += len + 2;
      std::vector<std::string> pictures;
      std::stringstream ss(list);
      std::string name;
      while (std::getline(ss, name, ',')) pictures.push_back(name);
      for (const auto& p : pictures) {
        EXPECT_EQ(p.rfind("scenes/", 0), 0u) << p << " cannot be found by path";
        EXPECT_GE(indexOf(p), 0) << p;
      }
      uint64_t frames = u64(b, at);
      at += 8;
      for (uint64_t f = 0; f < frames; f++) {
        // A frame is 11 bytes, with its sprite count in the last 8, followed by 16 bytes a sprite.
        // Asserting before each read also stops a wrong, huge count at the end of the data instead
        // of looping on.
        ASSERT_LE(at + 11, b.size());
        uint64_t sprites = u64(b, at + 3);
        at += 11;
        for (uint64_t s = 0; s < sprites; s++) {
          ASSERT_LE(at + 16, b.size());
          // A sprite's first byte picks its picture from the list, counting from 0.
          EXPECT_LT(static_cast<uint8_t>(b[at]), pictures.size());
          at += 16;
        }
      }
      // Nothing may be left over: one frame with two sprites takes exactly 11 + 2 * 16 = 43 bytes
      // after the frame count.
      EXPECT_EQ(at, b.size());
    }
  }
  // Checked before the lookups, since operator[] would add a zero size for a missing layer, and
  // two missing layers would compare as equal.
  ASSERT_EQ(mapSizes.size(), 3u);
  EXPECT_EQ(mapSizes["mpw"], mapSizes["mpa"]);
  EXPECT_EQ(mapSizes["mpw"], mapSizes["mpa2"]);
}

// The world map picture covers the whole grid of the map's walk layer, 16 px a cell.
TEST(ArchiveContents, StoryMapPictureCoversTheMapGrid) {
  // If the path is not listed, -1 becomes a huge index and at() throws instead of reading outside
  // the vector.
  std::string grid = entryBytes(manifest().at(indexOf("data/story/worldmap.mpw")));
  ASSERT_GE(grid.size(), 8u);
  Surface map = decode(entryBytes(manifest().at(indexOf("sprites/story/story_map.png"))));
  ASSERT_TRUE(map) << IMG_GetError();
  EXPECT_EQ(static_cast<uint32_t>(map->w), 16 * u32(grid, 0));
  EXPECT_EQ(static_cast<uint32_t>(map->h), 16 * u32(grid, 4));
}

TEST(ArchiveContents, GroupsSitAtTheirOffsets) {
  auto groups = readTable(std::string(QLN_SOURCE_DIR) + "/content/groups.tsv");
  ASSERT_FALSE(groups.empty());
  for (const auto& g : groups) {
    SCOPED_TRACE(g.at(0));
    int stride = std::stoi(g.at(1));
    int first = indexOf(g.at(2));
    ASSERT_GE(first, 0) << g.at(2);
    for (size_t k = 3; k < g.size(); k++)
      EXPECT_EQ(indexOf(g[k]), first + static_cast<int>(k - 2) * stride) << g[k];
  }
}

// The endings count through their slides, credit pages and captioned pictures from the
// first of each, all of the picture window's size; their festival's figures end by the
// end of their animation, never by an event.
TEST(ArchiveContents, TheEndingsGroupsAndFestivalAnimationsAreWhatTheyCountOn) {
  std::map<std::string, ManifestRow> rows;
  for (const auto& r : manifest()) rows[r.path] = r;
  // How many entries each group must have; other groups are skipped by this test.
  const std::map<std::string, size_t> lengths = {{"run-slides", 29}, {"run-end1", 16}, {"run-end2", 24}};
  int found = 0;
  for (const auto& g : readTable(std::string(QLN_SOURCE_DIR) + "/content/groups.tsv")) {
    if (!lengths.count(g.at(0))) continue;
    SCOPED_TRACE(g.at(0));
    found++;
    // The name and the stride take two columns, and the rest are entries.
    EXPECT_EQ(g.size() - 2, lengths.at(g.at(0)));
    for (size_t k = 2; k < g.size(); k++) {
      ASSERT_TRUE(rows.count(g[k])) << g[k];
      EXPECT_EQ(rows[g[k]].size("size"), std::make_pair(160, 120)) << g[k];
    }
  }
  // Catches a group that was renamed or removed, which the loop would otherwise pass over in
  // silence.
  EXPECT_EQ(found, 3);
  int festival = 0;
  for (const auto& r : manifest()) {
    if (r.generator != "aex" || r.path.rfind("sprites/story/ending_", 0) != 0) continue;
    SCOPED_TRACE(r.path);
    festival++;
    const std::string b = entryBytes(r);
    AexHeader a;
    std::string why;
    ASSERT_TRUE(parseAex(b, &a, &why)) << why;
    // Looks at the second byte of each frame's pair, just after its duration; parseAex has already
    // checked that all the pairs are there.
    for (int f = 0; f < a.count; f++) EXPECT_EQ(b[22 + 2 * f], 0) << "frame " << f;
  }
  EXPECT_EQ(festival, 4);
}

}  // namespace
