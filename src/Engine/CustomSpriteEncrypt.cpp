/*
 * Packs pictures into plain sprite sources and enciphers those sources into sprite files.
 * WriteCustomSpriteSource fills a record and lays it out as a source; EncryptCustomSprite reads a
 * source back, checks that its picture decodes, plants the markers and writes the enciphered
 * record. EncryptAllSprites repeats the second step for each name in a list. Both directions go
 * through walkSource, so the field order is stated only once.
 */
#include "Engine/CustomSpriteEncrypt.h"

#include "Data/Encryption/PuzzleKey.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/CustomSprites.h"
#include "FileReplace.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Reads and writes the source's fields in order, without the record's gaps.
class SourceCursor {
 public:
  explicit SourceCursor(unsigned char* bytes) : at_(bytes) {}
  // Each call moves on by the field's size, so the calls must follow the layout's order and the
  // buffer must hold the sum of their sizes.
  void field(void* value, size_t size, bool reading) {
    if (reading) {
      std::memcpy(value, at_, size);
    } else {
      std::memcpy(at_, value, size);
    }
    at_ += size;
  }

 private:
  unsigned char* at_;
};

// Adding, moving or resizing a field here changes the source format, and the sizes must still add
// up to CUSTOM_SPRITE_SOURCE_SIZE.
void walkSource(CustomSprite& s, unsigned char* bytes, bool reading) {
  SourceCursor c(bytes);
  c.field(&s.version, 4, reading);
  c.field(&s.check1, 1, reading);
  c.field(&s.index, 4, reading);
  c.field(&s.check2, 1, reading);
  c.field(s.name, sizeof s.name, reading);
  c.field(&s.check3, 1, reading);
  c.field(&s.spritetype, 4, reading);
  c.field(&s.check4, 1, reading);
  c.field(s.image, sizeof s.image, reading);
  c.field(&s.check5, 1, reading);
  c.field(s.reserved, sizeof s.reserved, reading);
  c.field(&s.sourceByte, 1, reading);
  c.field(s.reservedWords, sizeof s.reservedWords, reading);
}

}  // namespace

int WriteCustomSpriteSource(const char* picturePath, const char* sourcePath, const char* name,
                            unsigned index, unsigned spritetype, unsigned version) {
  std::ifstream in(picturePath, std::ios::binary);
  if (!in) {
    std::printf("ECS >> Error opening file '%s'\n", picturePath);
    return 0;
  }
  std::vector<char> picture((std::istreambuf_iterator<char>(in)), {});
  // The size is tested before the copy into the fixed image array; a shorter picture leaves zeros
  // behind it.
  if (picture.size() > (size_t)CUSTOM_SPRITE_IMAGE_BYTES) {
    std::printf("ECS >> '%s' is %u bytes; a custom sprite holds at most %i\n", picturePath,
                (unsigned)picture.size(), CUSTOM_SPRITE_IMAGE_BYTES);
    return 0;
  }
  CustomSprite s;
  std::memset(&s, 0, sizeof s);
  s.version = version;
  s.index = index;
  s.spritetype = spritetype;
  std::snprintf(s.name, sizeof s.name, "%s", name);
  std::memcpy(s.image, picture.data(), picture.size());
  unsigned char source[CUSTOM_SPRITE_SOURCE_SIZE];
  walkSource(s, source, false);
  if (!writeFileReplacing(sourcePath, source, sizeof source)) {
    std::printf("ECS >> Error opening file '%s'\n", sourcePath);
    return 0;
  }
  return 1;
}

int EncryptCustomSprite(const char* source, const char* target) {
  unsigned char bytes[CUSTOM_SPRITE_SOURCE_SIZE];
  // On 0 the reader has already printed its message; only -1, a file that could not be opened, is
  // reported here.
  const int read = readCustomSpriteBytes(source, bytes, sizeof bytes);
  if (read != 1) {
    if (read < 0) {
      std::printf("ECS >> Error opening file '%s'\n", source);
    }
    return 0;
  }
  CustomSprite s;
  std::memset(&s, 0, sizeof s);
  walkSource(s, bytes, true);
  s.name[sizeof s.name - 1] = '\0';
  std::printf("bytes > %i\n", CUSTOM_SPRITE_IMAGE_BYTES);
  std::printf("%i %i %i\n", s.image[0], s.image[1], s.image[2]);
  SDL_Surface* picture = decodeCustomSpriteImage(s);
  // The decoding is only a test, so the surface is freed at once and the pointer is afterwards
  // just compared with null.
  fun_DSDL_FreeSurface(picture, __FILE__, __LINE__, "picture");
  if (picture == nullptr) {
    std::printf("EncryptCustomSprite >> ERROR! Image could not be loaded!\n");
    return 0;
  }
  std::printf("ECS >>'%s' Index %i, Check %i, type %i, version %i\n", s.name, (int)s.index,
              (int)s.check1, (int)s.spritetype, (int)s.version);
  // The markers replace the check bytes the source held, and the reserved fields are zeroed, so
  // nothing from them reaches the file.
  plantCustomSpriteMarkers(&s);
  std::memset(s.reserved, 0, sizeof s.reserved);
  std::memset(s.reservedWords, 0, sizeof s.reservedWords);

  unsigned char file[CUSTOM_SPRITE_FILE_SIZE] = {};
  std::memcpy(file, &s, sizeof s);
  keyInstance key;
  initPuzzleKey(&key);
  // The buffer is enciphered in place, and the target is written only if that succeeded.
  if (fishyEncryptDirect(file, sizeof file, file, &key) != 0 ||
      !writeFileReplacing(target, file, sizeof file)) {
    std::printf("ECS >> Error opening file '%s'\n", target);
    return 0;
  }
  std::printf("ECS >> Encriptado ok! Guardando a '%s'\n", target);
  std::printf("ECS >> Termino de encriptar!\n");
  return 1;
}

int EncryptAllSprites(const char* listPath) {
  std::ifstream list(listPath);
  if (!list) {
    std::printf("No se pudo abrir el archivo de nombres %s\n", listPath);
    return -1;
  }
  std::string line;
  while (std::getline(list, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
      line.pop_back();
    }
    if (line.empty()) {
      continue;
    }
    // The cut to 19 characters comes before the target is derived. "hero.bin" becomes "hero.esi";
    // a name without a dot is kept whole and gets the ending added.
    const std::string name = line.substr(0, 19);
    const std::string target = name.substr(0, name.find('.')) + ".esi";
    std::printf("File %s Final %s \n", name.c_str(), target.c_str());
    // A failed sprite only prints 0; the loop goes on and the function still returns 0.
    std::printf("%i\n", EncryptCustomSprite(name.c_str(), target.c_str()));
  }
  return 0;
}
