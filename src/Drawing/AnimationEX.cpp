/*
 * Loads .aex animations from disk or an archive and plays them frame by frame. The path and index
 * loaders empty the record, have LoadAEXFromFP parse the frame table, then attach the strip, key
 * it and reset both slots. The RunAEX and RunAEXArray forms end in one RunAEXArray, which draws
 * through DrawFrameAEX and keeps each slot's progress in the record. The loaders share fpFileSize,
 * which bounds the parse and so must be set before LoadAEXFromFP runs. Loading overwrites the
 * record's pointers, so a record in use needs FreeAEX first.
 */
#include "Drawing/AnimationEX.h"

#include <cstdint>
#include <limits>

#include "Data/ExtractLib.h"
#include "Dmalloc.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"

int fpFileSize = -1;

namespace {

constexpr int kHeaderSize = 21;
constexpr int kFrameRecordSize = 2;

unsigned readU16(const Uint8* p) { return p[0] | (p[1] << 8); }
Uint32 readU32(const Uint8* p) {
  // The top byte is widened first, since shifting an int of 128 or more by 24 would overflow it.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<Uint32>(p[3]) << 24);
}

// Value-initialising leaves curFrame at 0, which would read as already on frame 0 with no ticks
// left; the resets put the -1 start mark in both slots.
void makeEmpty(AnimationEX* aex) {
  *aex = AnimationEX{};
  ResetAEXArray(aex, 0);
  ResetAEXArray(aex, 1);
}

int refuse(AnimationEX* aex, const char* why) {
  std::printf("LoadAEXFromFP >> ERROR! damaged animation: %s\n", why);
  makeEmpty(aex);
  return 0;
}

// A duration of 0 would never end its frame.
int frameDuration(const AnimationEX* aex, int frame) {
  return aex->frameInfo[frame].duration == 0 ? 1 : static_cast<int>(aex->frameInfo[frame].duration);
}

void keyAndReset(AnimationEX* aex) {
  // Each -1 becomes 255 when cast to 8 bits, so the key is 255, 0, 255.
  if (aex->colorKey && aex->image != nullptr) setTransparentColor(aex->image, true, -1, 0, -1);
  ResetAEXArray(aex, 0);
  ResetAEXArray(aex, 1);
}

int loadFromFile(AnimationEX* aex, const char* path, const char* imagePath,
                 SDL_Surface* (*loadStrip)(const char*)) {
  makeEmpty(aex);
  FILE* fp = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (fp == nullptr) {
    std::printf("LoadAEX >> ERROR! No file: %s\n", path != nullptr ? path : "(null)");
    return 0;
  }
  // A size left by an earlier archive load would wrongly bound this file.
  fpFileSize = -1;
  const int read = LoadAEXFromFP(&fp, aex);
  std::fclose(fp);
  if (read == 0) return 0;
  // Only the frame table decides the result: a strip that comes back null still gives 1.
  aex->image = imagePath != nullptr ? loadStrip(imagePath) : nullptr;
  keyAndReset(aex);
  return 1;
}

int loadFromLib(LibData* lib, AnimationEX* aex, unsigned aexIndex, int imageIndex,
                SDL_Surface* (*loadStrip)(LibData*, unsigned)) {
  makeEmpty(aex);
  fpFileSize = LibExtractFP(lib, aexIndex);
  if (fpFileSize < 0) {
    std::printf("LoadAEXLib >> ERROR! couldnt load file: [%i]\n", static_cast<int>(aexIndex));
    return 0;
  }
  // Read the entry before the strip's extraction moves the shared stream.
  if (LoadAEXFromFP(&lib->fp, aex) == 0) return 0;
  aex->image = imageIndex != -1 ? loadStrip(lib, static_cast<unsigned>(imageIndex)) : nullptr;
  keyAndReset(aex);
  return 1;
}

}  // namespace

int LoadAEXLib(LibData* lib, AnimationEX* aex, unsigned aexIndex, int imageIndex) {
  return loadFromLib(lib, aex, aexIndex, imageIndex,
                     static_cast<SDL_Surface* (*)(LibData*, unsigned)>(LoadImageLib));
}

int LoadAEXLibPalette(LibData* lib, AnimationEX* aex, unsigned aexIndex, int imageIndex) {
  return loadFromLib(lib, aex, aexIndex, imageIndex,
                     static_cast<SDL_Surface* (*)(LibData*, unsigned)>(LoadImagePaletteLib));
}

int LoadAEXFromFP(FILE** fp, AnimationEX* aex) {
  makeEmpty(aex);
  if (fp == nullptr || *fp == nullptr) return refuse(aex, "no stream");
  const std::int64_t available = LibEntryBytesLeft(*fp, fpFileSize);
  Uint8 header[kHeaderSize];
  if (available < kHeaderSize || std::fread(header, 1, kHeaderSize, *fp) != kHeaderSize)
    return refuse(aex, "header cut short");
  const Uint32 count = readU32(header + 13);
  const int loopMode = header[5];
  if (loopMode > AEX_LOOP_HOLD_LAST) return refuse(aex, "unknown loop mode");
  // With 31 bytes available, 10 follow the header, so 5 frames fit and a count of 6 is refused.
  // The 64-bit product keeps a huge count from wrapping.
  if (static_cast<std::int64_t>(count) * kFrameRecordSize > available - kHeaderSize)
    return refuse(aex, "frame table longer than the entry");
  // Keeps the table's byte size within int, and with it the later cast of count to int exact.
  if (count > static_cast<Uint32>(std::numeric_limits<int>::max()) / sizeof(AEXFrameInfo))
    return refuse(aex, "too many frames");

  AEXFrameInfo* frames = nullptr;
  if (count > 0) {
    frames = static_cast<AEXFrameInfo*>(
        fun_Dmalloc(__FILE__, __LINE__, count * sizeof(AEXFrameInfo), "AnimationEX frameInfo"));
    for (Uint32 i = 0; i < count; i++) {
      Uint8 record[kFrameRecordSize];
      if (std::fread(record, 1, kFrameRecordSize, *fp) != kFrameRecordSize) {
        // The table is not in the record yet, so refuse could not reach it.
        fun_Dfree(__FILE__, __LINE__, "AnimationEX frameInfo", frames);
        return refuse(aex, "frame table cut short");
      }
      frames[i].duration = record[0];
      frames[i].eventFlag = record[1];
    }
  }
  // The record is filled only once the whole table is read, so a refused entry leaves no half-set
  // fields.
  aex->orientation = header[0];
  aex->w = static_cast<int>(readU16(header + 1));
  aex->h = static_cast<int>(readU16(header + 3));
  aex->loopMode = loopMode;
  aex->x = static_cast<int>(readU16(header + 6));
  aex->y = static_cast<int>(readU16(header + 8));
  aex->colorKey = header[10] != 0;
  aex->frameInfo = frames;
  aex->count = static_cast<int>(count);
  return 1;
}

int LoadAEX(AnimationEX* aex, const char* path, const char* imagePath) {
  return loadFromFile(aex, path, imagePath, LoadImage);
}

int LoadAEXPalette(AnimationEX* aex, const char* path, const char* imagePath) {
  return loadFromFile(aex, path, imagePath, LoadImagePalette);
}

// Take two frames with durations 2 and 1 and the event flag set on frame 0, advancing each time:
// the first call draws frame 0 and gives 0, the second draws it again, moves on and gives 100, the
// third draws frame 1 and gives 1. The slot indexes two-element arrays, so it must be 0 or 1.
int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, int x, int y, bool advance, int slot,
                bool reversed) {
  if (aex->count <= 0 || aex->frameInfo == nullptr) return 1;
  int& cur = aex->curFrame[slot];
  int& left = aex->ticksLeft[slot];
  int& ended = aex->ended[slot];
  if (cur == -1) {
    cur = 0;
    left = frameDuration(aex, 0);
  }
  if (ended == 1) {
    switch (aex->loopMode) {
      case AEX_LOOP_STOP:
        return 1;
      // Restarting goes on to the draw below, so frame 0 shows in this same call, even with
      // advance false.
      case AEX_LOOP_RESTART:
        cur = 0;
        left = frameDuration(aex, 0);
        ended = 0;
        break;
      case AEX_LOOP_HOLD_FIRST:
        DrawFrameAEX(dst, aex, 0, x, y, reversed);
        return 1;
      case AEX_LOOP_HOLD_LAST:
        DrawFrameAEX(dst, aex, aex->count - 1, x, y, reversed);
        return 1;
      default:
        break;
    }
  }
  DrawFrameAEX(dst, aex, cur, x, y, reversed);
  if (!advance) return 0;
  if (--left != 0) return 0;
  // The last frame has had its full duration, drawn in this call.
  if (cur == aex->count - 1) {
    ended = 1;
    return 1;
  }
  // The flag belongs to the frame being left, so its index is kept before cur moves. The last
  // frame returns 1 above, so its own flag is not reported.
  const int leaving = cur;
  cur = leaving + 1;
  left = frameDuration(aex, cur);
  return aex->frameInfo[leaving].eventFlag != 0 ? 100 + leaving : 0;
}

int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, int x, int y, bool advance, int slot) {
  return RunAEXArray(dst, aex, x, y, advance, slot, false);
}

int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, bool advance, int slot) {
  return RunAEXArray(dst, aex, aex->x, aex->y, advance, slot, false);
}

int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, int slot) {
  return RunAEXArray(dst, aex, aex->x, aex->y, true, slot, false);
}

int RunAEX(SDL_Surface* dst, AnimationEX* aex, int x, int y, bool advance) {
  return RunAEXArray(dst, aex, x, y, advance, 0, false);
}

int RunAEX(SDL_Surface* dst, AnimationEX* aex, bool advance) {
  return RunAEXArray(dst, aex, aex->x, aex->y, advance, 0, false);
}

int RunAEX(SDL_Surface* dst, AnimationEX* aex) {
  return RunAEXArray(dst, aex, aex->x, aex->y, true, 0, false);
}

void DrawFrameAEX(SDL_Surface* dst, AnimationEX* aex, int frame, int x, int y, bool reversed) {
  // The -100 is resolved before mirroring: with 4 frames it becomes 3, and reversed turns that
  // into 0. With no frames, both ways fail the range check.
  if (frame == -100) frame = aex->count - 1;
  if (reversed) frame = aex->count - 1 - frame;
  if (frame < 0 || frame >= aex->count) return;
  DrawStripFrame(dst, aex->image, aex->orientation == 0, frame, aex->w, aex->h, x, y);
}

void DrawFrameAEX(SDL_Surface* dst, AnimationEX* aex, int frame, int x, int y) {
  DrawFrameAEX(dst, aex, frame, x, y, false);
}

void ResetAEXArray(AnimationEX* aex, int slot) {
  aex->curFrame[slot] = -1;
  aex->ticksLeft[slot] = 0;
  aex->ended[slot] = 0;
}

void ResetAEX(AnimationEX* aex) { ResetAEXArray(aex, 0); }

bool AEXEndedArray(AnimationEX* aex, int slot) { return aex->count <= 0 || aex->ended[slot] == 1; }

bool AEXEnded(AnimationEX* aex) { return AEXEndedArray(aex, 0); }

// Clearing the pointers makes a second call do nothing, and a count of 0 makes the record read as
// ended.
void FreeAEX(AnimationEX* aex) {
  if (aex->image != nullptr) fun_DSDL_FreeSurface(aex->image, __FILE__, __LINE__, "aex->image");
  if (aex->frameInfo != nullptr) fun_Dfree(__FILE__, __LINE__, "aex->frameInfo", aex->frameInfo);
  aex->image = nullptr;
  aex->frameInfo = nullptr;
  aex->count = 0;
}

void resetAnimationEXState() { fpFileSize = -1; }
