#include "Screens/Effects/SlicePattern.h"

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/SurfaceFlip.h"

namespace {

constexpr int kPatternW = 339;
constexpr int kPatternH = 240;
constexpr int kTileW = 170;
constexpr int kTileH = 120;
// Both copies start just off the screen on their own side and end off the far side.
constexpr int kSlide = 680;
constexpr int kStart = 340;

}  // namespace

int oddSlideFrames(int frames) { return frames % 2 == 0 ? frames + 1 : frames; }

int slideMiddleStep(int frames) { return frames / 2 + 1; }

SDL_Surface* CreateSlicePattern() {
  SDL_Surface* slices = CreateBuffer(kPatternW, kPatternH);
  if (slices == nullptr) return nullptr;
  SDL_FillRect(slices, nullptr, SDL_MapRGB(slices->format, 255, 0, 255));
  setTransparentColor(slices, true, 255, 0, 255);

  SDL_Surface* tile = CreateBuffer(kTileW, kTileH);
  if (tile == nullptr) return slices;
  // The tile has no key of its own, so its magenta pixels become see-through here.
  DrawImage(tile, imgSliceFade, 0, 0);
  // The quarters overlap in column 169; row 120 stays see-through and the lower
  // copies lose their last row below the pattern.
  DrawImageCrop(slices, tile, 0, 0);
  HorizontalFlipSurface(tile);
  DrawImageCrop(slices, tile, 169, 0);
  VerticalFlip(tile);
  DrawImageCrop(slices, tile, 169, 121);
  HorizontalFlipSurface(tile);
  DrawImageCrop(slices, tile, 0, 121);
  fun_DSDL_FreeSurface(tile, __FILE__, __LINE__, "slice tile");
  return slices;
}

int slideOffset(int frames, int step) { return static_cast<int>((static_cast<double>(kSlide) / frames) * step); }

void DrawSlices(SDL_Surface* target, SDL_Surface* slices, int frames, int step) {
  const int o = slideOffset(frames, step);
  DrawImageCrop(target, slices, kStart - o, 0);
  DrawImageCrop(target, slices, o - kStart, -1);
}
