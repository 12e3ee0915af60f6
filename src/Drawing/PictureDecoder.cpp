#include "Drawing/PictureDecoder.h"

#include <SDL/SDL_image.h>

#include "Drawing/DrawingHelpers.h"

namespace {

SDL_Surface* refuseWithoutPalette(SDL_Surface* decoded) {
  if (decoded != nullptr && decoded->format->BitsPerPixel <= 8 && decoded->format->palette == nullptr) {
    SDL_FreeSurface(decoded);
    return nullptr;
  }
  return countSurface(decoded);
}

}  // namespace

SDL_Surface* DecodePicture(SDL_RWops* rw, int freesrc) { return refuseWithoutPalette(IMG_Load_RW(rw, freesrc)); }

SDL_Surface* DecodePictureFile(const char* path) { return refuseWithoutPalette(IMG_Load(path)); }
