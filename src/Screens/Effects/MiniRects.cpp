#include "Screens/Effects/MiniRects.h"

#include <algorithm>

#include "Drawing/DrawingHelpers.h"
#include "Screens/Effects/EffectScreens.h"

namespace {

// The far edge of the mirrored quarters: 320 - 40 and 240 - 30.
constexpr int kMirrorX = 280;
constexpr int kMirrorY = 210;

}  // namespace

MiniRects::MiniRects(int screens, int removeScreens, int removeOtherScreens, bool flyIn, int frames)
    : CountedEffect(screens, removeScreens, removeOtherScreens, frames),
      capture(CreateBuffer(320, 240)),
      flyIn(flyIn) {
  // Every tile covers the way between (-40, -30) and its home in `frames` steps; no
  // steps at all would divide by zero, so that case takes one step.
  const double steps = std::max(frames, 1);
  for (int i = 0; i < kTiles; i++) {
    const int c = i % 4, r = i / 4;
    const double vx = (kTileW * c + kTileW) / steps;
    const double vy = (kTileH * r + kTileH) / steps;
    if (flyIn) {
      pos[i][0] = -kTileW;
      pos[i][1] = -kTileH;
      vel[i][0] = vx;
      vel[i][1] = vy;
    } else {
      pos[i][0] = kTileW * c;
      pos[i][1] = kTileH * r;
      vel[i][0] = -vx;
      vel[i][1] = -vy;
    }
  }
}

void MiniRects::setScreens(Screen** list) { CaptureScreens(capture.get(), list, screens); }

void MiniRects::process() {
  if (counter < frames) {
    for (int i = 0; i < kTiles; i++) {
      pos[i][0] += vel[i][0];
      pos[i][1] += vel[i][1];
    }
  }
  counter++;
}

void MiniRects::draw(SDL_Surface* target) {
  struct Quarter {
    bool mirrorX, mirrorY;
  };
  constexpr Quarter kQuarters[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Quarter& q : kQuarters) {
    // Nearest the centre first, so the tiles nearest the corners lie on top.
    for (int i = kTiles - 1; i >= 0; i--) {
      const int c = i % 4, r = i / 4;
      const int x = static_cast<int>(pos[i][0]);
      const int y = static_cast<int>(pos[i][1]);
      const int sx = q.mirrorX ? kMirrorX - kTileW * c : kTileW * c;
      const int sy = q.mirrorY ? kMirrorY - kTileH * r : kTileH * r;
      DrawImagePart(target, capture.get(), sx, sy, kTileW, kTileH, q.mirrorX ? kMirrorX - x : x,
                    q.mirrorY ? kMirrorY - y : y);
    }
  }
}
