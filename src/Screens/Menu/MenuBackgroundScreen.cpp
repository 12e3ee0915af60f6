#include "Screens/Menu/MenuBackgroundScreen.h"

#include <algorithm>
#include <cstdio>

#include "Drawing/DrawingHelpers.h"

namespace {

constexpr int kTileSize = 16;
constexpr int kRows = 13;
constexpr int kDiagonal = 15;

}  // namespace

MenuBackgroundScreen::MenuBackgroundScreen() : phase(-1) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/MenuBackgroundScreen");
}

void MenuBackgroundScreen::process() { phase = (phase + 1) % kCycle; }

void MenuBackgroundScreen::removed() { delete this; }

void MenuBackgroundScreen::handler(SDL_Event*) {}

int MenuBackgroundScreen::tileAlpha(int phase) {
  // A picture taken before the first frame (phase -1) shows the cycle's start.
  return std::clamp(phase <= 30 ? 255 - 4 * phase : 3 * phase + 45, 0, 255);
}

void MenuBackgroundScreen::draw(SDL_Surface* target) {
  if (target == nullptr) return;
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 110, 110, 213));
  if (tile == nullptr) return;
  SDL_SetAlpha(tile.get(), SDL_SRCALPHA | SDL_RLEACCEL, static_cast<Uint8>(tileAlpha(phase)));
  // Rows of tiles 90 pixels apart, each a diagonal running down to the left,
  // drifting down and to the left by one pixel every other frame.
  for (int r = 0; r < kRows; r++) {
    for (int k = 0; k < kDiagonal; k++) {
      DrawImagePart(target, tile.get(), 0, 0, kTileSize, kTileSize, 90 * r - phase / 2 - 30 * k,
                    30 * k + phase / 2 - 30);
    }
  }
}
