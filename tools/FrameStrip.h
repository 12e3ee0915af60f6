// Frames of the shown picture laid out in rows on a dark ground and written as one PNG
// picture, for the hand-run look-at tools.
#pragma once

#include <SDL/SDL.h>

#include <string>
#include <vector>

#include "Drawing/Owned.h"

class FrameStrip {
 public:
  static constexpr int kW = 320, kH = 240, kGap = 4, kPerRow = 8;

  // Keeps a copy of the 320 x 240 frame.
  void add(SDL_Surface* frame);
  // Writes the frames in the order they were added and says so; false when not written.
  bool write(const std::string& path);

 private:
  std::vector<OwnedSurface> frames;
};
