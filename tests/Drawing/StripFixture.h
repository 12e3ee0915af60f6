// A strip whose frames are solid, distinct colours, and a target whose one pixel tells
// which frame was drawn last.
#pragma once

#include "Drawing/DrawingHelpers.h"
#include "support/VideoFixture.h"

namespace qln_test {

class StripTest : public VideoTest {
 protected:
  static constexpr int kFrame = 2;  // frames are kFrame x kFrame pixels

  void SetUp() override {
    VideoTest::SetUp();
    g_DrawOffset = 0;
    target = CreateBuffer(kFrame, kFrame);
  }
  void TearDown() override {
    SDL_FreeSurface(strip);
    SDL_FreeSurface(target);
    VideoTest::TearDown();
  }

  static Uint32 frameValue(int frame) { return 0x0841u * (frame + 1); }

  void makeStrip(int frames, bool sideBySide) {
    SDL_FreeSurface(strip);
    strip = CreateBuffer(sideBySide ? frames * kFrame : kFrame, sideBySide ? kFrame : frames * kFrame);
    for (int f = 0; f < frames; f++) {
      SDL_Rect r = {static_cast<Sint16>(sideBySide ? f * kFrame : 0),
                    static_cast<Sint16>(sideBySide ? 0 : f * kFrame), kFrame, kFrame};
      SDL_FillRect(strip, &r, frameValue(f));
    }
  }

  // The frame drawn since the last call, or -1 when nothing was drawn.
  int takeDrawnFrame() {
    const Uint32 v = GetPixel(target, 0, 0);
    SDL_FillRect(target, nullptr, 0);
    return v == 0 ? -1 : static_cast<int>(v / 0x0841u) - 1;
  }

  SDL_Surface* strip = nullptr;
  SDL_Surface* target = nullptr;
};

}  // namespace qln_test
