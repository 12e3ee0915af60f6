/*
 * Paces frames against an anchor tick: each wait works out the due time from the whole frame count
 * since the anchor and sleeps for what is left. A wait that finds its due time reached moves the
 * anchor to now, so lost time is dropped. The two clock pointers are shared by all controllers,
 * and a replacement clock belongs before Init, which takes the anchor from it.
 */
#include "FrameRateControl.h"

FrameRateControl frameRateControl = {30, 1000.0f / 30, 0.0, 0, 0};

namespace {

Uint32 sdlTicks() { return SDL_GetTicks(); }
void sdlDelay(Uint32 ms) { SDL_Delay(ms); }

FrameRateTicksFn clockTicks = sdlTicks;
FrameRateDelayFn clockDelay = sdlDelay;

void anchorAt(FrameRateControl* frc, Uint32 now) {
  frc->anchorTick = now;
  frc->framesSinceAnchor = 0;
  frc->nextFrame = now;
}

}  // namespace

void FrameRateControl_SetClock(FrameRateTicksFn ticks, FrameRateDelayFn delay) {
  clockTicks = ticks ? ticks : sdlTicks;
  clockDelay = delay ? delay : sdlDelay;
}

void FrameRateControl_Init(FrameRateControl* frc, int fps) {
  frc->fps = fps > 0 ? fps : 1;
  frc->msPerFrame = 1000.0f / frc->fps;
  anchorAt(frc, clockTicks());
}

void FrameRateControl_WaitNextFrame(FrameRateControl* frc) {
  frc->framesSinceAnchor++;
  const uint64_t sinceAnchor = frc->framesSinceAnchor * 1000 / static_cast<uint64_t>(frc->fps);
  frc->nextFrame = static_cast<double>(frc->anchorTick) + static_cast<double>(sinceAnchor);
  // The tick counter wraps after 49 days: compare in its own 32-bit arithmetic.
  const Uint32 due = frc->anchorTick + static_cast<Uint32>(sinceAnchor);
  const Uint32 now = clockTicks();
  // Read as signed, the wrapped difference stays right: due 5 and now 0xFFFFFFFB give 10, so 10 ms
  // of sleep.
  const int32_t d = static_cast<int32_t>(due - now);
  if (d > 0) {
    clockDelay(static_cast<Uint32>(d));
  } else {
    // Late (or exactly on time): the next frame is due one full period from now.
    anchorAt(frc, now);
  }
}

int FrameRateControl_GetFPS(FrameRateControl* frc) { return frc->fps; }

void resetFrameRateControl() {
  frameRateControl = FrameRateControl{30, 1000.0f / 30, 0.0, 0, 0};
  FrameRateControl_SetClock(nullptr, nullptr);
}
