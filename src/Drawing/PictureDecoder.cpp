#include "Drawing/PictureDecoder.h"

#include <SDL/SDL_image.h>

#include <cstdio>

#include "Drawing/DrawingHelpers.h"
#include "ReadableFile.h"

namespace {

// Far above any picture the game shows; a file this large is not one of them.
constexpr long long kPictureFileLimit = 64LL << 20;

SDL_Surface* refuseWithoutPalette(SDL_Surface* decoded) {
  if (decoded != nullptr && decoded->format->BitsPerPixel <= 8 && decoded->format->palette == nullptr) {
    SDL_FreeSurface(decoded);
    return nullptr;
  }
  return countSurface(decoded);
}

}  // namespace

SDL_Surface* DecodePicture(SDL_RWops* rw, int freesrc) { return refuseWithoutPalette(IMG_Load_RW(rw, freesrc)); }

SDL_Surface* DecodePictureFile(const char* path) {
  const OpenedFile opened = openRegularFile(path, kPictureFileLimit);
  if (opened.refusal == ReadRefusal::NotRegular || opened.refusal == ReadRefusal::TooLarge) {
    std::printf("%s %s\n", path, refusalReason(opened, kPictureFileLimit).c_str());
    std::fflush(stdout);
  }
  if (opened.fp == nullptr) return nullptr;
  // The stream closes the file.
  SDL_RWops* rw = SDL_RWFromFP(opened.fp, 1);
  if (rw == nullptr) {
    std::fclose(opened.fp);
    return nullptr;
  }
  return DecodePicture(rw, 1);
}
