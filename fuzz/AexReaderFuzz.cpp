// Fuzzes the .aex reader: arbitrary bytes read as an archive entry of that size (odd
// first byte) or as a file on disk (even), then whatever it accepts run through every
// loop step, both slots and both directions, drawing from a small strip.
#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>

#include "Drawing/AnimationEX.h"

namespace {

SDL_Surface* surface(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SDL_Surface* strip = surface(64, 64);
  static SDL_Surface* target = surface(32, 32);
  if (size == 0) return 0;
  FILE* fp = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (fp == nullptr) return 0;
  fpFileSize = (data[0] & 1) ? static_cast<int>(size) : -1;
  AnimationEX aex{};
  if (LoadAEXFromFP(&fp, &aex) == 1) {
    aex.image = strip;
    for (int i = 0; i < 600; i++) {
      RunAEXArray(target, &aex, aex.x, aex.y, (i % 7) != 6, i & 1, (i & 2) != 0);
      DrawFrameAEX(target, &aex, -100, 0, 0, (i & 4) != 0);
    }
    aex.image = nullptr;
    FreeAEX(&aex);
  }
  std::fclose(fp);
  return 0;
}
