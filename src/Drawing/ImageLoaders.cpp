#include "Drawing/ImageLoaders.h"

#include <SDL/SDL_image.h>

#include <cstdio>

int DLoadImageLib_number = 0;

namespace {

// Converts a decoded picture to the display format and frees the decoded one.
SDL_Surface* toDisplayFormat(SDL_Surface* decoded) {
  SDL_Surface* converted = SDL_DisplayFormat(decoded);
  SDL_FreeSurface(decoded);
  return converted;
}

}  // namespace

SDL_Surface* LoadImage(const char* path) {
  std::printf("Este q nunca se usa hehe %s \n", path);
  SDL_Surface* decoded = IMG_Load(path);
  if (decoded == nullptr) {
    std::printf("LoadImage >> ERROR! No file: %s\n", path);
    return nullptr;
  }
  SDL_Surface* converted = toDisplayFormat(decoded);
  if (converted == nullptr) std::printf("LoadImage >> ERROR! converting file: %s\n", path);
  return converted;
}

SDL_Surface* LoadImagePalette(const char* path) {
  SDL_Surface* decoded = IMG_Load(path);
  if (decoded == nullptr) std::printf("LoadImagePalette >> ERROR! No file: %s\n", path);
  return decoded;
}

SDL_Surface* LoadImageAlpha(const char* path) {
  SDL_Surface* decoded = IMG_Load(path);
  if (decoded == nullptr) {
    std::printf("LoadImageAlpha >> ERROR! No file: %s\n", path);
    return nullptr;
  }
  SDL_Surface* video = SDL_GetVideoSurface();
  SDL_Surface* converted = video != nullptr ? SDL_ConvertSurface(decoded, video->format, 0) : nullptr;
  SDL_FreeSurface(decoded);
  if (converted == nullptr) std::printf("LoadImageAlpha >> ERROR! converting file: %s\n", path);
  return converted;
}

// The stream messages name the position the picture was read from.
SDL_Surface* LoadImagePaletteRW(SDL_RWops* rw) {
  if (rw == nullptr) return nullptr;
  const int start = SDL_RWtell(rw);
  SDL_Surface* decoded = IMG_Load_RW(rw, 0);
  SDL_RWseek(rw, 0, RW_SEEK_SET);
  if (decoded == nullptr) std::printf("LoadImageRW >> ERROR! No file: [%i]\n", start);
  return decoded;
}

SDL_Surface* LoadImageRW(SDL_RWops* rw) {
  if (rw == nullptr) return nullptr;
  const int start = SDL_RWtell(rw);
  SDL_Surface* decoded = LoadImagePaletteRW(rw);
  if (decoded == nullptr) return nullptr;
  SDL_Surface* converted = toDisplayFormat(decoded);
  if (converted == nullptr) std::printf("LoadImageRW >> ERROR! converting file: [%i]\n", start);
  return converted;
}
