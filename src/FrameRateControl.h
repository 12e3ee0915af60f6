// The frame pacer of the main loop: sleeps until the next frame is due and never
// catches up after a late frame.
#pragma once

#include <SDL.h>

#include <cstdint>

struct FrameRateControl {
  int fps;
  float msPerFrame;
  // Due time of the next frame in SDL ticks. Due times are counted exactly from an
  // anchor tick (frame k is due k * 1000 / fps ms after it), so the periods come out as
  // 33, 33, 34 ms at 30 fps for as long as the game runs, with no float drift.
  double nextFrame;
  Uint32 anchorTick;
  uint64_t framesSinceAnchor;
};

extern FrameRateControl frameRateControl;

void FrameRateControl_Init(FrameRateControl* frc, int fps);
void FrameRateControl_WaitNextFrame(FrameRateControl* frc);
int FrameRateControl_GetFPS(FrameRateControl* frc);

// The clock the pacer reads and sleeps on; SDL's by default. Passing NULL for either
// restores SDL's.
using FrameRateTicksFn = Uint32 (*)();
using FrameRateDelayFn = void (*)(Uint32 ms);
void FrameRateControl_SetClock(FrameRateTicksFn ticks, FrameRateDelayFn delay);

// 30 frames a second on SDL's own clock.
void resetFrameRateControl();
