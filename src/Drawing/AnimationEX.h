// Animations read from .aex entries: a strip image, per-frame durations and event flags,
// and a loop mode. Two independent slots let one record run twice at different phases.
//
// .aex layout (little-endian, 21 + 2*N bytes): u8 orientation, u16 frame width, u16 frame
// height, u8 loop mode, u16 x, u16 y, u8 colour key, 2 bytes unused, u32 N, 4 bytes unused,
// then per frame u8 duration and u8 event flag.
#pragma once

#include <SDL/SDL.h>

#include <cstdio>

struct LibData;

struct AEXFrameInfo {
  Uint32 duration;   // draws
  Uint32 eventFlag;  // non-zero: leaving the frame is reported
};

enum AEXLoopMode { AEX_LOOP_STOP = 0, AEX_LOOP_RESTART = 1, AEX_LOOP_HOLD_FIRST = 2, AEX_LOOP_HOLD_LAST = 3 };

struct AnimationEX {
  SDL_Surface* image;  // NULL when none was loaded
  int orientation;     // 0: frames side by side; otherwise stacked
  int w, h;
  int loopMode;
  int x, y;  // default drawing position
  bool colorKey;
  AEXFrameInfo* frameInfo;
  int count;
  int curFrame[2];  // -1 after a reset
  int ticksLeft[2];
  int ended[2];
};

// Size of the entry the last archive load positioned; -1 for files on disk.
extern int fpFileSize;

// Reads the .aex entry, then the strip (display format, or kept as decoded for the palette
// form; none for imageIndex -1) with the magenta key when the entry asks for it, and resets
// both slots. An entry that cannot be positioned or is damaged leaves the animation empty
// (no frames, no image) and gives 0; 1 on success.
int LoadAEXLib(LibData* lib, AnimationEX* aex, unsigned aexIndex, int imageIndex);
int LoadAEXLibPalette(LibData* lib, AnimationEX* aex, unsigned aexIndex, int imageIndex);

// Reads the .aex layout from the stream's position, no further than fpFileSize bytes when
// it is known. Damaged data is refused with a diagnostic: 0, and the record left empty.
int LoadAEXFromFP(FILE** fp, AnimationEX* aex);

// The same from files on disk.
int LoadAEX(AnimationEX* aex, const char* path, const char* imagePath);
int LoadAEXPalette(AnimationEX* aex, const char* path, const char* imagePath);

// Draws and, with advance, moves slot `slot` on. Returns 0 while running, 1 at the end (and
// on later calls unless the loop mode restarts), 100 + f when the draw leaves frame f and
// f's event flag is set. With reversed each frame f is drawn from picture count - 1 - f.
int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, int x, int y, bool advance, int slot,
                bool reversed);
int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, int x, int y, bool advance, int slot);
int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, bool advance, int slot);
int RunAEXArray(SDL_Surface* dst, AnimationEX* aex, int slot);
int RunAEX(SDL_Surface* dst, AnimationEX* aex, int x, int y, bool advance);
int RunAEX(SDL_Surface* dst, AnimationEX* aex, bool advance);
int RunAEX(SDL_Surface* dst, AnimationEX* aex);

// Frame -100 is the last frame (the first one when reversed). Adds g_DrawOffset to y.
void DrawFrameAEX(SDL_Surface* dst, AnimationEX* aex, int frame, int x, int y, bool reversed);
void DrawFrameAEX(SDL_Surface* dst, AnimationEX* aex, int frame, int x, int y);

void ResetAEXArray(AnimationEX* aex, int slot);
void ResetAEX(AnimationEX* aex);

// An animation without frames counts as ended.
bool AEXEndedArray(AnimationEX* aex, int slot);
bool AEXEnded(AnimationEX* aex);

// Frees the strip and the frame table; the record itself belongs to the caller.
void FreeAEX(AnimationEX* aex);

// No layout size known.
void resetAnimationEXState();
