// The custom-sprite reader: arbitrary files through the decipherer, and arbitrary
// pictures in a record through decoding, the kind checks, mirroring and the flash.
#include "Engine/CustomSprites.h"

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

SDL_Surface* screen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    screen = SDL_SetVideoMode(320, 240, 16, 0);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CustomSprite scratch;
  DecryptCustomSpriteBytes(data, size, &scratch);

  const size_t n = size < (size_t)CUSTOM_SPRITE_IMAGE_BYTES ? size : CUSTOM_SPRITE_IMAGE_BYTES;
  std::memset(&CS_Sprites[0][0], 0, sizeof(CustomSprite));
  std::memcpy(CS_Sprites[0][0].image, data, n);
  CS_HasSprites[0][0] = 1;
  LoadCustomSprites(0, 0);
  SetSprites(0, 0, 7, true, true);
  for (int draw = 0; draw < 7; ++draw) {
    DrawSprites(screen, 0, 300, 220);
  }

  std::memset(&CS_Sprite, 0, sizeof CS_Sprite);
  std::memcpy(CS_Sprite.image, data, n);
  CS_HasSprite = 1;
  LoadCustomSprite();
  return 0;
}
