// Fuzzes the .dotscene reader: arbitrary bytes read as an archive entry of that size (odd
// first byte) or as a file on disk (even), then whatever it accepts played through every
// way of playing it (forward, reversed, looping, holding) with two small pictures, so that
// sprite indices past the picture list and rectangles past the pictures are met.
#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>

#include "Dmalloc.h"
#include "Drawing/Scenes/ScenePlayer.h"

namespace {

SDL_Surface* surface(int w, int h) {
  return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SDL_Surface* pictures[2] = {surface(16, 16), surface(40, 8)};
  static SDL_Surface* target = surface(64, 48);
  if (size == 0) return 0;
  FILE* fp = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (fp == nullptr) return 0;
  fpSceneFileSize = (data[0] & 1) ? static_cast<int>(size) : -1;
  SceneInfo si{};
  if (loadStructuresLib(&fp, &si.sc) == 1) {
    // Two pictures, whatever the list names; the second may be missing.
    si.imageCount = 2;
    si.image = static_cast<SDL_Surface**>(fun_Dmalloc(__FILE__, __LINE__, 2 * sizeof(SDL_Surface*), "si->image"));
    si.image[0] = pictures[0];
    si.image[1] = (data[0] & 2) ? pictures[1] : nullptr;
    si.x = (data[0] & 4) ? -20 : 10;
    si.y = 5;
    for (int way = 0; way < 4; way++) {
      si.curFrame = si.sc.frameCount > 0 ? 0 : -1;
      si.tick = 0;
      si.reverse = (way & 1) != 0;
      for (int call = 0; call < 300; call++) DrawScene(target, &si, call % 5 != 4 || way < 2, way >= 2);
      DrawSceneFrame(target, &si, -1);
      DrawSceneFrame(target, &si, static_cast<int>(si.sc.frameCount));
    }
    fun_Dfree(__FILE__, __LINE__, "si->image", si.image);
    si.image = nullptr;
    si.imageCount = 0;
    killScene(&si);
  }
  std::fclose(fp);
  return 0;
}
