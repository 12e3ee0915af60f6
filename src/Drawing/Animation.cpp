/*
 * Plays sprite strips by counting draws instead of measuring time. A strip is built by one of the
 * newAnimation functions; each RunAnimation call then steps a slot's counter, turns it into a
 * frame number and passes that through DrawFrame to DrawStripFrame. The counters live in the
 * Animation itself, so places that draw the same one through the same slot also share its phase.
 */
#include "Drawing/Animation.h"

#include <algorithm>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"

namespace {

// A strip defined with 0 ticks per frame shows each frame for one draw.
int drawsPerFrame(const Animation* anim) { return std::max(anim->ticks, 1); }

Animation makeAnimation(SDL_Surface* image, int frames, int w, int h, int dir, int flag, int pause,
                        int ticks) {
  Animation a{};
  a.image = image;
  a.frames = frames;
  a.w = w;
  a.h = h;
  a.dir = dir;
  a.counter[0] = -1;
  a.counter[1] = -1;
  a.flag = flag;
  a.pause = pause;
  a.ticks = ticks;
  return a;
}

}  // namespace

Animation newAnimation(const char* file, int frames, int w, int h, int dir, int flag, int pause,
                       int ticks) {
  SDL_Surface* image = file != nullptr ? LoadImage(file) : nullptr;
  return makeAnimation(image, frames, w, h, dir, flag, pause, ticks);
}

Animation newAnimation(LibData* lib, unsigned index, int frames, int w, int h, int dir, int flag,
                       int pause, int ticks) {
  // The index is unsigned, so a caller's -1 arrives as the largest value and has to be compared in
  // that form.
  SDL_Surface* image = index != static_cast<unsigned>(-1) ? LoadImageLib(lib, index) : nullptr;
  return makeAnimation(image, frames, w, h, dir, flag, pause, ticks);
}

Animation newAnimationPalette(const char* file, int frames, int w, int h, int dir, int flag,
                              int pause, int ticks) {
  SDL_Surface* image = file != nullptr ? LoadImagePalette(file) : nullptr;
  return makeAnimation(image, frames, w, h, dir, flag, pause, ticks);
}

void DrawStripFrame(SDL_Surface* dst, SDL_Surface* strip, bool sideBySide, int frame, int w, int h,
                    int x, int y) {
  // SDL_Rect keeps 16 bits of the offset; the product itself must not overflow.
  const long long offset = static_cast<long long>(frame) * (sideBySide ? w : h);
  const int sx = sideBySide ? static_cast<int>(offset) : 0;
  const int sy = sideBySide ? 0 : static_cast<int>(offset);
  DrawImagePart(dst, strip, sx, sy, w, h, x, y);
}

int DrawFrame(SDL_Surface* dst, Animation* anim, int frame, int x, int y) {
  if (frame < 0 || frame >= anim->frames) return 0;
  DrawStripFrame(dst, anim->image, anim->dir == 1, frame, anim->w, anim->h, x, y);
  return 1;
}

int RunAnimationArray(SDL_Surface* dst, Animation* anim, int x, int y, bool advance, int slot) {
  // Stepping before drawing takes a reset counter from -1 to 0, so the first draw already counts
  // toward frame 0.
  if (advance) NextFrameArray(anim, slot);
  const int ticks = drawsPerFrame(anim);
  const int c = anim->counter[slot];
  // A reset counter (-1) shows frame 0 whatever the ticks; -1 / 1 alone would not.
  const int frame = c >= 0 && c < anim->frames * ticks ? c / ticks : 0;
  return DrawFrame(dst, anim, frame, x, y);
}

int RunAnimation(SDL_Surface* dst, Animation* anim, int x, int y, bool advance) {
  return RunAnimationArray(dst, anim, x, y, advance, 0);
}

int RunAnimation(SDL_Surface* dst, Animation* anim, int x, int y) {
  return RunAnimationArray(dst, anim, x, y, true, 0);
}

// With 4 frames, pause 2 and 3 ticks the counter runs from 0 to (2 + 4 - 1) * 3 = 15: 0 to 11 show
// the frames, 12 to 15 rest on frame 0. The wrap tests for equality, so a counter already past
// that value keeps climbing; reset the slot after shortening a strip in use.
void NextFrameArray(Animation* anim, int slot) {
  // Wrapping here, not a draw later, is what gives the last frame a single draw without a pause.
  if (anim->counter[slot] == (anim->pause + anim->frames - 1) * drawsPerFrame(anim))
    anim->counter[slot] = 0;
  else
    anim->counter[slot]++;
}

void NextFrame(Animation* anim) { NextFrameArray(anim, 0); }

// Stays true through the rest and turns false when the counter wraps. With 4 frames and 3 ticks it
// holds from counter 9; without a pause that is a single draw, so a caller has to test after every
// step.
bool AnimationEndedArray(Animation* anim, int slot) {
  return anim->counter[slot] >= (anim->frames - 1) * drawsPerFrame(anim);
}

bool AnimationEnded(Animation* anim) { return AnimationEndedArray(anim, 0); }

void AnimationReset(Animation* anim, int slot) { anim->counter[slot] = -1; }

void AnimationReset(Animation* anim) { AnimationReset(anim, 0); }
