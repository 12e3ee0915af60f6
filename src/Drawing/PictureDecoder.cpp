#include "Drawing/PictureDecoder.h"

#include <SDL/SDL_image.h>

#include <cstdio>
#include <vector>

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
  std::vector<unsigned char> bytes(static_cast<size_t>(opened.size));
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), opened.fp);
  std::fclose(opened.fp);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(got));
  return rw != nullptr ? DecodePicture(rw, 1) : nullptr;
}
