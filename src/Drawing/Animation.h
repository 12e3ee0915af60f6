// A sprite strip defined in code: frames of w x h side by side (dir 1) or stacked, shown
// for `ticks` draws each, with a rest of `pause` frame lengths on frame 0 after the last
// frame. Two independent counters (slots) let one strip run twice at different phases.
#pragma once

#include <SDL/SDL.h>

struct LibData;

struct Animation {
  SDL_Surface* image;
  int frames;
  int w, h;
  int dir;
  int counter[2];  // draws since the cycle began; -1 after a reset
  int flag;
  int pause;
  int ticks;
};

// Both counters -1. With a file name the strip is LoadImage(file); otherwise the caller
// assigns image.
Animation newAnimation(const char* file, int frames, int w, int h, int dir, int flag, int pause,
                       int ticks);
// The strip loaded from archive entry `index` (display format) unless index is -1.
Animation newAnimation(LibData* lib, unsigned index, int frames, int w, int h, int dir, int flag,
                       int pause, int ticks);
// The strip decoded without conversion (kept 8-bit for palette effects).
Animation newAnimationPalette(const char* file, int frames, int w, int h, int dir, int flag,
                              int pause, int ticks);

// Draws frame `frame` of a strip of w x h frames laid side by side or stacked, at
// (x, y + g_DrawOffset).
void DrawStripFrame(SDL_Surface* dst, SDL_Surface* strip, bool sideBySide, int frame, int w, int h,
                    int x, int y);

// Draws frame `frame` at (x, y + g_DrawOffset); 0 without drawing for a frame outside the strip.
int DrawFrame(SDL_Surface* dst, Animation* anim, int frame, int x, int y);

// Draws the slot's current frame (frame 0 during the rest), advancing the slot first.
int RunAnimationArray(SDL_Surface* dst, Animation* anim, int x, int y, bool advance, int slot);
int RunAnimation(SDL_Surface* dst, Animation* anim, int x, int y, bool advance);
int RunAnimation(SDL_Surface* dst, Animation* anim, int x, int y);

void NextFrameArray(Animation* anim, int slot);
void NextFrame(Animation* anim);

// True from the first draw of the last frame on.
bool AnimationEndedArray(Animation* anim, int slot);
bool AnimationEnded(Animation* anim);

// The next advancing draw shows frame 0.
void AnimationReset(Animation* anim, int slot);
void AnimationReset(Animation* anim);
