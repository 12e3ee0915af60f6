/*
 * Decodes pictures from archive entries, disk files and streams, and hands back surfaces. An
 * archive load extracts its entry to a stream in loadByIndex or loadByName, and loadExtracted then
 * decodes it, frees the stream and converts the picture if the loader's message table has a
 * convert line. File and stream loads decode directly and report their own errors. Where a
 * conversion takes place, the decoded surface is freed whether or not it succeeded, so the caller
 * has one surface to free, or NULL. The converting loaders need a video mode to be set first.
 */
#include "Drawing/ImageLoaders.h"

#include <cstdio>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/PictureDecoder.h"

int DLoadImageLib_number = 0;

namespace {

// Converts a decoded picture to the display format and frees the decoded one.
SDL_Surface* toDisplayFormat(SDL_Surface* decoded) {
  // SDL_DisplayFormat makes a new surface and leaves its source alone, so both exist for a moment.
  // The source is freed even if the conversion returned NULL, and callers must not touch decoded
  // after this call.
  SDL_Surface* converted = countSurface(SDL_DisplayFormat(decoded));
  fun_DSDL_FreeSurface(decoded, __FILE__, __LINE__, "decoded");
  return converted;
}

// The error lines of one archive loader, each a format with the entry's index or path.
struct LibMessages {
  // These reach printf as runtime strings, so their conversions must match the Entry type by hand:
  // %i for the int from loadByIndex, %s for the text from loadByName.
  const char* extract;
  const char* decode;
  const char* convert;  // NULL: the picture is kept as decoded
};

// Decodes an extracted entry (extracted is the extraction's result) and frees its stream.
template <typename Entry>
SDL_Surface* loadExtracted(int extracted, SDL_RWops* rw, const LibMessages& m, Entry entry) {
  // Leaves before rw is used, because after a failed extraction, or a NULL name, it may still be
  // NULL.
  if (extracted < 0) {
    std::printf(m.extract, entry);
    std::fflush(stdout);
    return nullptr;
  }
  // The 0 keeps the decoder from closing the stream, since LibFreeRW has to release it below,
  // after success and failure alike.
  SDL_Surface* decoded = DecodePicture(rw, 0);
  if (decoded == nullptr) std::printf(m.decode, entry);
  LibFreeRW(rw);
  // A NULL convert line doubles as the switch for the palette loaders: the decoded surface itself
  // becomes the result.
  if (decoded == nullptr || m.convert == nullptr) return decoded;
  SDL_Surface* converted = toDisplayFormat(decoded);
  if (converted == nullptr) std::printf(m.convert, entry);
  return converted;
}

SDL_Surface* loadByIndex(LibData* lib, unsigned index, const LibMessages& m) {
  SDL_RWops* rw = nullptr;
  const int extracted = LibExtractRW(&rw, lib, index);
  return loadExtracted(extracted, rw, m, static_cast<int>(index));
}

SDL_Surface* loadByName(LibData* lib, const char* name, const LibMessages& m) {
  SDL_RWops* rw = nullptr;
  // Any negative value counts as a failed extraction, so a NULL name takes the ordinary error path
  // and "(null)" gives %s a real string to print.
  const int extracted = name != nullptr ? LibExtractStrRW(&rw, lib, name) : -2;
  return loadExtracted(extracted, rw, m, name != nullptr ? name : "(null)");
}

const LibMessages kLoadImageLib = {
    "LoadImageLib >> ERROR! couldnt load file: # %i\n",
    "LoadImageLib >> ERROR! No file: [%i]\n",
    "LoadImageLib >> ERROR! converting file: [%i]\n",
};
const LibMessages kLoadImagePaletteLib = {
    "LoadImagePaletteLib >> ERROR! couldnt load file: [%i]\n",
    "LoadImagePaletteLib >> ERROR! No file: [%i]\n",
    nullptr,
};
const LibMessages kLoadImageLibStr = {
    "LoadImageLibStr >> ERROR! couldnt load file: %s\n",
    "LoadImageLibStr >> ERROR! No file: %s \n",
    "LoadImageLibStr >> ERROR! converting file: %s \n",
};
const LibMessages kLoadImagePaletteLibStr = {
    "LoadImagePaletteLibStr >> ERROR! couldnt load file: %s\n",
    "LoadImagePaletteLibStr >> ERROR! No file: %s\n",
    nullptr,
};

}  // namespace

SDL_Surface* LoadImageLib(LibData* lib, unsigned index) {
  return loadByIndex(lib, index, kLoadImageLib);
}

// Keying comes after the conversion, so it is applied to the display-format surface.
SDL_Surface* LoadKeyedImageLib(LibData* lib, unsigned index) { return keyOnMagenta(LoadImageLib(lib, index)); }

SDL_Surface* LoadImagePaletteLib(LibData* lib, unsigned index) {
  return loadByIndex(lib, index, kLoadImagePaletteLib);
}

SDL_Surface* LoadImageLibStr(LibData* lib, const char* name) {
  return loadByName(lib, name, kLoadImageLibStr);
}

SDL_Surface* LoadImagePaletteLibStr(LibData* lib, const char* name) {
  return loadByName(lib, name, kLoadImagePaletteLibStr);
}

// The labels only select this overload. The counter goes up before the load, so failed loads are
// counted too, and the two-argument call inside reaches the plain loader rather than this one.
SDL_Surface* LoadImageLib(LibData* lib, unsigned index, const char*, unsigned, const char*,
                          const char*) {
  DLoadImageLib_number++;
  return LoadImageLib(lib, index);
}

SDL_Surface* LoadImagePaletteLib(LibData* lib, unsigned index, const char*, unsigned, const char*,
                                 const char*) {
  DLoadImageLib_number++;
  return LoadImagePaletteLib(lib, index);
}

SDL_Surface* LoadImageLibStr(LibData* lib, const char* name, const char*, unsigned, const char*) {
  DLoadImageLib_number++;
  return LoadImageLibStr(lib, name);
}

SDL_Surface* LoadImagePaletteLibStr(LibData* lib, const char* name, const char*, unsigned,
                                    const char*) {
  DLoadImageLib_number++;
  return LoadImagePaletteLibStr(lib, name);
}

SDL_Surface* LoadImage(const char* path) {
  std::printf("Este q nunca se usa hehe %s \n", path);
  SDL_Surface* decoded = DecodePictureFile(path);
  if (decoded == nullptr) {
    std::printf("LoadImage >> ERROR! No file: %s\n", path);
    return nullptr;
  }
  // From here decoded is gone; toDisplayFormat has freed it.
  SDL_Surface* converted = toDisplayFormat(decoded);
  if (converted == nullptr) std::printf("LoadImage >> ERROR! converting file: %s\n", path);
  return converted;
}

SDL_Surface* LoadImagePalette(const char* path) {
  SDL_Surface* decoded = DecodePictureFile(path);
  if (decoded == nullptr) std::printf("LoadImagePalette >> ERROR! No file: %s\n", path);
  return decoded;
}

SDL_Surface* LoadImageAlpha(const char* path) {
  SDL_Surface* decoded = DecodePictureFile(path);
  if (decoded == nullptr) {
    std::printf("LoadImageAlpha >> ERROR! No file: %s\n", path);
    return nullptr;
  }
  SDL_Surface* video = SDL_GetVideoSurface();
  // Converts to the video surface's own pixel format with no surface flags requested. Without a
  // video mode there is no format to copy, so the result is NULL and the conversion error is
  // printed, after decoded has been freed.
  SDL_Surface* converted = video != nullptr ? countSurface(SDL_ConvertSurface(decoded, video->format, 0)) : nullptr;
  fun_DSDL_FreeSurface(decoded, __FILE__, __LINE__, "decoded");
  if (converted == nullptr) std::printf("LoadImageAlpha >> ERROR! converting file: %s\n", path);
  return converted;
}

// The stream messages name the position the picture was read from.
SDL_Surface* LoadImagePaletteRW(SDL_RWops* rw) {
  if (rw == nullptr) return nullptr;
  const int start = SDL_RWtell(rw);
  SDL_Surface* decoded = DecodePicture(rw, 0);
  // Rewinds to offset 0 even after a failed decode, not to the position the caller passed: a
  // stream handed over at offset 100 comes back at 0.
  SDL_RWseek(rw, 0, RW_SEEK_SET);
  if (decoded == nullptr) std::printf("LoadImageRW >> ERROR! No file: [%i]\n", start);
  return decoded;
}

SDL_Surface* LoadImageRW(SDL_RWops* rw) {
  if (rw == nullptr) return nullptr;
  // Taken before the call below, which leaves the stream at 0; read later, the error line would
  // lose the real position.
  const int start = SDL_RWtell(rw);
  SDL_Surface* decoded = LoadImagePaletteRW(rw);
  if (decoded == nullptr) return nullptr;
  SDL_Surface* converted = toDisplayFormat(decoded);
  if (converted == nullptr) std::printf("LoadImageRW >> ERROR! converting file: [%i]\n", start);
  return converted;
}

void resetImageLoadCounter() { DLoadImageLib_number = 0; }
