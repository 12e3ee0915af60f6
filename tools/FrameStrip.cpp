/*
 * Collects private copies of frames and, on writing, lays them out from left to right and top to
 * bottom on one sheet.
 */
#include "FrameStrip.h"

#include <cstdio>

#include "Drawing/DrawingHelpers.h"
#include "PngFile.h"

void FrameStrip::add(SDL_Surface* frame) {
  // The caller may draw over its surface afterwards, so the pixels are copied; the list owns the
  // copy.
  SDL_Surface* copy = CreateBuffer(kW, kH);
  DrawImage(copy, frame, 0, 0);
  frames.emplace_back(copy);
}

bool FrameStrip::write(const std::string& path) {
  const int n = static_cast<int>(frames.size());
  const int columns = n < kPerRow ? n : kPerRow;
  // Rounds up: 10 frames give 17 / 8 = 2 rows.
  const int rows = (n + kPerRow - 1) / kPerRow;
  OwnedSurface sheet(CreateBuffer(columns * (kW + kGap) + kGap, rows * (kH + kGap) + kGap));
  if (sheet == nullptr) return false;
  SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 40, 40, 48));
  for (int i = 0; i < n; i++)
    DrawImage(sheet.get(), frames[i].get(), kGap + (i % kPerRow) * (kW + kGap), kGap + (i / kPerRow) * (kH + kGap));
  const bool ok = writePng(sheet.get(), path.c_str());
  std::printf("%s: %d frames%s\n", path.c_str(), n, ok ? "" : " NOT WRITTEN");
  return ok;
}
