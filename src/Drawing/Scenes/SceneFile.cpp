/*
 * Loads scenes and movies from little-endian binary data into allocated records, frees them, and
 * turns a scene back into bytes. Both loaders empty the record first and read through a
 * FieldReader, which stops at the end of the entry; counts are checked against the bytes left
 * before anything is allocated. Arrays are cleared and their counts set before their contents are
 * read, so the free routines can release a half-read record. The shared sceneFile and
 * fpSceneFileSize serve single scenes, while loadMovie uses its own stream.
 */
#include "Drawing/Scenes/SceneFile.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "Data/ExtractLib.h"
#include "Dmalloc.h"

FILE* sceneFile = nullptr;
// The size handed to LibEntryBytesLeft by loadStructuresLib; -1 is used for a plain file.
int fpSceneFileSize = -1;

namespace {

// The fewest bytes a frame, a sprite and a scene take up in the data, used to refuse impossible
// counts. A frame head is duration 1, skipped 2 and sprite count 8, so 33 bytes left can hold at
// most 3 frames.
constexpr std::int64_t kFrameHeadSize = 1 + 2 + 8;
constexpr std::int64_t kSpriteSize = 16;
constexpr std::int64_t kSceneHeadSize = 3 + 2 + 2 + 2 + 8;

// Reads little-endian fields one by one from a stream, never more than `left` bytes.
class FieldReader {
 public:
  FieldReader(FILE* fp, std::int64_t left) : fp_(fp), left_(left) {}

  bool ok() const { return ok_; }
  std::int64_t left() const { return left_; }

  bool bytes(void* out, std::int64_t n) {
    // The first failure sticks: later reads fail without touching the stream. Callers can
    // therefore read several fields and check ok() once.
    if (!ok_ || n > left_ || std::fread(out, 1, static_cast<size_t>(n), fp_) != static_cast<size_t>(n))
      ok_ = false;
    else
      left_ -= n;
    return ok_;
  }
  Uint64 number(int size) {
    Uint8 b[8] = {};
    if (!bytes(b, size)) return 0;
    Uint64 v = 0;
    // Goes from the last byte down, since the lowest comes first: bytes 2C 01 give 0x012C, or 300.
    // A failed read gives 0, and size must not exceed the 8 bytes of b.
    for (int k = size - 1; k >= 0; k--) v = (v << 8) | b[k];
    return v;
  }
  Uint8 u8() { return static_cast<Uint8>(number(1)); }
  Uint16 u16() { return static_cast<Uint16>(number(2)); }
  Sint16 i16() { return static_cast<Sint16>(u16()); }
  Uint64 u64() { return number(8); }

 private:
  FILE* fp_;
  std::int64_t left_;
  bool ok_ = true;
};

template <typename T>
T* allocate(Uint64 count, const char* label) {
  // The byte size is narrowed to unsigned, so a count has to be bounded before it gets here, as
  // the UINT_MAX checks on frames and cuts do.
  return static_cast<T*>(fun_Dmalloc(__FILE__, __LINE__, static_cast<unsigned>(count * sizeof(T)), label));
}

bool readSprites(FieldReader& in, SceneFrame* frame) {
  // Does not stop at a failed read; the remaining number fields become 0 and the final ok()
  // reports the failure.
  for (Uint64 s = 0; s < frame->spriteCount; s++) {
    Spr& spr = frame->Spr[s];
    spr.index = in.u8();
    in.bytes(spr.unused, 3);
    spr.sx = in.i16();
    spr.sy = in.i16();
    spr.w = in.u16();
    spr.h = in.u16();
    spr.dx = in.i16();
    spr.dy = in.i16();
  }
  return in.ok();
}

// One scene body into an empty record; on failure `why` says what was wrong and the
// record keeps whatever was allocated, for freeSceneCut.
bool readScene(FieldReader& in, SceneCut* sc, const char** why) {
  *why = "cut short";
  sc->r = in.u8();
  sc->g = in.u8();
  sc->b = in.u8();
  sc->reserved = in.u16();
  const Uint16 listLength = in.u16();
  if (!in.ok() || listLength > in.left()) return false;
  // One byte more than the stored length, for the terminator the data does not carry. A length of
  // 0 gives an empty string, not NULL.
  sc->biblos = allocate<char>(listLength + 1u, "si->sc.biblos");
  if (sc->biblos == nullptr) return false;
  if (!in.bytes(sc->biblos, listLength)) return false;
  sc->biblos[listLength] = '\0';
  in.u16();
  const Uint64 frames = in.u64();
  if (!in.ok()) return false;
  // Dividing the bytes left avoids multiplying an untested 64-bit count, which could wrap and pass
  // the check.
  if (frames > static_cast<Uint64>(in.left() / kFrameHeadSize)) {
    *why = "more frames than the entry holds";
    return false;
  }
  if (frames > static_cast<Uint64>(INT_MAX) || frames > UINT_MAX / sizeof(SceneFrame)) {
    *why = "too many frames";
    return false;
  }
  if (frames == 0) return true;
  sc->fra = allocate<SceneFrame>(frames, "si->sc.fra");
  if (sc->fra == nullptr) return false;
  // Clearing first leaves Spr NULL in frames not yet read, so freeSceneCut can walk the full
  // frameCount after a failure halfway.
  std::memset(sc->fra, 0, static_cast<size_t>(frames) * sizeof(SceneFrame));
  sc->frameCount = frames;
  for (Uint64 f = 0; f < frames; f++) {
    SceneFrame& frame = sc->fra[f];
    frame.duration = in.u8();
    in.u16();
    const Uint64 sprites = in.u64();
    if (!in.ok()) return false;
    if (sprites > static_cast<Uint64>(in.left() / kSpriteSize)) {
      *why = "more sprites than the entry holds";
      return false;
    }
    if (sprites == 0) continue;
    frame.Spr = allocate<Spr>(sprites, "si->sc.fra[j].Spr");
    if (frame.Spr == nullptr) return false;
    // Set after the allocation succeeded, so spriteCount never counts sprites that have no array.
    frame.spriteCount = sprites;
    if (!readSprites(in, &frame)) return false;
  }
  return true;
}

// Writes the lowest byte first, the reverse of FieldReader::number: 300 in two bytes becomes 2C
// 01.
void putNumber(std::vector<unsigned char>* out, Uint64 v, int size) {
  for (int k = 0; k < size; k++) out->push_back(static_cast<unsigned char>(v >> (8 * k)));
}

}  // namespace

// Returns 1 with a filled record, or 0 with an empty one and a printed reason. The stream is left
// open in both cases, and after success it stands just past the scene.
int loadStructuresLib(FILE** fp, SceneCut* sc) {
  *sc = SceneCut{};
  const char* why = "no stream";
  if (fp != nullptr && *fp != nullptr) {
    FieldReader in(*fp, LibEntryBytesLeft(*fp, fpSceneFileSize));
    if (readScene(in, sc, &why)) return 1;
  }
  std::printf("loadStructuresLib >> ERROR! damaged scene: %s\n", why);
  freeSceneCut(sc);
  return 0;
}

int loadStructures(const char* path, SceneCut* sc, bool keepOpen) {
  *sc = SceneCut{};
  if (openFileS(&sceneFile, path, "rb") == 0) return 0;
  // An entry size left from an archive load would otherwise be applied to this plain file.
  fpSceneFileSize = -1;
  const int read = loadStructuresLib(&sceneFile, sc);
  if (!keepOpen) closeFileS(&sceneFile);
  return read;
}

int loadMovie(const char* path, MovieCut* movie) {
  *movie = MovieCut{};
  FILE* fp = nullptr;
  if (openFileS(&fp, path, "rb") == 0) return 0;
  FieldReader in(fp, LibEntryBytesLeft(fp, -1));
  const char* why = "cut short";
  movie->reserved = in.u16();
  const Uint64 cuts = in.u64();
  bool read = in.ok();
  // Even an empty scene takes 17 bytes, so 100 bytes left allow at most 5 cuts. The second test
  // keeps the allocation size within an unsigned.
  if (read && (cuts > static_cast<Uint64>(in.left() / kSceneHeadSize) || cuts > UINT_MAX / sizeof(SceneCut))) {
    why = "more cuts than the file holds";
    read = false;
  }
  if (read && cuts > 0) {
    movie->cuts = allocate<SceneCut>(cuts, "movie cuts");
    read = movie->cuts != nullptr;
    if (read) {
      // Zeroed cuts count as empty records, so after a failure freeMovieCut can go over the ones
      // never reached.
      std::memset(movie->cuts, 0, static_cast<size_t>(cuts) * sizeof(SceneCut));
      movie->cutCount = cuts;
    }
    for (Uint64 k = 0; read && k < cuts; k++) read = readScene(in, &movie->cuts[k], &why);
  }
  closeFileS(&fp);
  if (read) return 1;
  std::printf("loadMovie >> ERROR! damaged movie: %s\n", why);
  freeMovieCut(movie);
  return 0;
}

// Sprite arrays go before the frame array that points to them. The record ends up empty, so a
// second call frees nothing.
void freeSceneCut(SceneCut* sc) {
  if (sc->fra != nullptr) {
    for (Uint64 f = 0; f < sc->frameCount; f++)
      if (sc->fra[f].Spr != nullptr) fun_Dfree(__FILE__, __LINE__, "si->sc.fra[j].Spr", sc->fra[f].Spr);
    fun_Dfree(__FILE__, __LINE__, "si->sc.fra", sc->fra);
  }
  if (sc->biblos != nullptr) fun_Dfree(__FILE__, __LINE__, "si->sc.biblos", sc->biblos);
  *sc = SceneCut{};
}

void freeMovieCut(MovieCut* movie) {
  if (movie->cuts != nullptr) {
    for (Uint64 k = 0; k < movie->cutCount; k++) freeSceneCut(&movie->cuts[k]);
    fun_Dfree(__FILE__, __LINE__, "movie cuts", movie->cuts);
  }
  *movie = MovieCut{};
}

// Mirrors the field order of readScene, with zeros in the bytes it skips or keeps as unused. A
// scene without text or frames comes out as 17 bytes.
std::vector<unsigned char> writeSceneCut(const SceneCut& sc) {
  std::vector<unsigned char> out = {sc.r, sc.g, sc.b};
  putNumber(&out, sc.reserved, 2);
  const size_t length = sc.biblos != nullptr ? std::strlen(sc.biblos) : 0;
  putNumber(&out, length, 2);
  // With biblos NULL the length is 0, so the range is empty and nothing is read.
  out.insert(out.end(), sc.biblos, sc.biblos + length);
  putNumber(&out, 0, 2);
  putNumber(&out, sc.frameCount, 8);
  for (Uint64 f = 0; f < sc.frameCount; f++) {
    const SceneFrame& frame = sc.fra[f];
    out.push_back(frame.duration);
    putNumber(&out, 0, 2);
    putNumber(&out, frame.spriteCount, 8);
    for (Uint64 s = 0; s < frame.spriteCount; s++) {
      const Spr& spr = frame.Spr[s];
      out.push_back(spr.index);
      out.insert(out.end(), {0, 0, 0});
      // The casts keep the bit pattern of negative positions: -2 is written as FE FF and read back
      // by i16() as -2.
      for (Uint16 v : {static_cast<Uint16>(spr.sx), static_cast<Uint16>(spr.sy), spr.w, spr.h,
                       static_cast<Uint16>(spr.dx), static_cast<Uint16>(spr.dy)})
        putNumber(&out, v, 2);
    }
  }
  return out;
}

// Overwrites *fp without closing it, so a stream already held there must be closed first. On
// failure *fp is NULL, which closeFileS accepts.
int openFileS(FILE** fp, const char* path, const char* mode) {
  *fp = path != nullptr ? std::fopen(path, mode) : nullptr;
  if (*fp != nullptr) return 1;
  std::fprintf(stderr, "No se pudo abrir el archivo '%s' \n", path != nullptr ? path : "(null)");
  return 0;
}

void closeFileS(FILE** fp) {
  if (*fp != nullptr) std::fclose(*fp);
  *fp = nullptr;
}

// Counts how often c occurs and cuts nothing: "a,b,c" with a comma gives 2. The text must not be
// NULL.
int split(const char* text, char c) {
  int n = 0;
  for (const char* p = text; *p != '\0'; p++) n += *p == c;
  return n;
}

int search(const char* text, char c) {
  const char* p = std::strchr(text, c);
  // strchr also finds the terminator, so a search for '\0' is ruled out separately and gives -1,
  // like a character that is absent.
  return p != nullptr && c != '\0' ? static_cast<int>(p - text) : -1;
}

// Closes a stream that loadStructures left open through keepOpen, and drops any entry size so that
// it cannot limit the next load.
void resetSceneFile() {
  closeFileS(&sceneFile);
  fpSceneFileSize = -1;
}
