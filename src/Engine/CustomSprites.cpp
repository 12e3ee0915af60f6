/*
 * Deciphers custom sprite files, turns their images into surfaces and runs the pose animation of
 * two players. A record is read and deciphered first, then LoadCustomSprite (one single sprite) or
 * LoadCustomSprites (a player's pose) decodes it into a normal and a mirrored picture. SetSprites
 * picks a pose, DrawSprites shows it and AdvanceSprites runs its counters down. All of them share
 * the globals below, where the pose arrays are indexed by player and pose, and CS_HasSprites
 * decides whether a pose is drawn.
 */
#include "Engine/CustomSprites.h"

#include "Data/Encryption/PuzzleKey.h"
#include "DebugLog.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Palette.h"
#include "Drawing/PictureDecoder.h"
#include "Drawing/SurfaceFlip.h"
#include "QuillonKeys.h"
#include "ReadableFile.h"

#include <cstdio>
#include <cstring>

CustomSprite CS_Sprite;
// Set by every successful deciphering, whichever record it filled; cleared only when
// LoadCustomSprite fails or by resetCustomSprites.
uint8_t CS_HasSprite;
SDL_Surface* CS_SpriteImage;
SDL_Surface* CS_SpriteImageFlip;
CustomSprite CS_Sprites[2][CUSTOM_SPRITE_POSES];
uint8_t CS_HasSprites[2][CUSTOM_SPRITE_POSES];
SDL_Surface* CS_SpriteImages[2][CUSTOM_SPRITE_POSES];
SDL_Surface* CS_SpriteImagesFlip[2][CUSTOM_SPRITE_POSES];
SDL_Palette* CS_SpritePalettes[2][CUSTOM_SPRITE_POSES];
// The pose on show; 0 is the one a timed pose falls back to.
int32_t CS_SpritesCurrent[2];
// Frames until the pose falls back to 0; at 0 the pose stays until the next SetSprites.
int32_t CS_SpritesCurrentCounter[2];
// Flash steps left, from kFlashLength down to 0, where 0 means no flash.
int32_t CS_SPritesCurrentPaletteCounter[2];

namespace {

const char* const kLoadError = "LoadCustomSprite >> ERROR! Image could not be loaded!\n";

// How far each flash step mixes the picture toward white.
const unsigned char kFlashSteps[5] = {255, 128, 64, 32, 0};
// Must equal the number of entries in kFlashSteps, since DrawSprites derives its index from it.
constexpr int kFlashLength = 5;

bool validPose(int player, int pose) {
  return player >= 0 && player < 2 && pose >= 0 && pose < CUSTOM_SPRITE_POSES;
}

// Taking the pointer by reference clears the global itself, so a later release does not free the
// same surface again.
void freeSurface(SDL_Surface*& s) {
  fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "custom sprite");
  s = nullptr;
}

void releasePose(int player, int pose) {
  freeSurface(CS_SpriteImages[player][pose]);
  freeSurface(CS_SpriteImagesFlip[player][pose]);
  Free_Palette(CS_SpritePalettes[player][pose]);
  CS_SpritePalettes[player][pose] = nullptr;
}

}  // namespace

void plantCustomSpriteMarkers(CustomSprite* sprite) {
  static const uint8_t markers[5] = {QLN_CUSTOM_SPRITE_MARKERS};
  sprite->check1 = markers[0];
  sprite->check2 = markers[1];
  sprite->check3 = markers[2];
  sprite->check4 = markers[3];
  sprite->check5 = markers[4];
}

// The whole fixed-size array is handed over, including the zeros after a shorter picture, because
// the record does not store the picture's length.
SDL_Surface* decodeCustomSpriteImage(const CustomSprite& sprite) {
  SDL_RWops* rw = SDL_RWFromConstMem(sprite.image, sizeof sprite.image);
  return rw != nullptr ? DecodePicture(rw, 1) : nullptr;
}

// Returns 1 when all size bytes were read, 0 after a failure reported here, and -1 when the file
// could not be opened, which is left to the caller to report. Bytes beyond size are not looked at.
int readCustomSpriteBytes(const char* path, unsigned char* bytes, size_t size) {
  const OpenedFile opened = openRegularFile(path, kAnySize);
  FILE* fp = opened.fp;
  if (opened.refusal == ReadRefusal::NotRegular) {
    std::printf("ECS >> Error reading file '%s': %s\n", path, refusalReason(opened, kAnySize).c_str());
    return 0;
  }
  if (fp == nullptr) {
    return -1;
  }
  const size_t got = std::fread(bytes, 1, size, fp);
  std::fclose(fp);
  if (got != size) {
    std::printf("ECS >> Error reading file '%s': %u of %u bytes\n", path, (unsigned)got,
                (unsigned)size);
    return 0;
  }
  return 1;
}

int DecryptCustomSprite(const char* path, CustomSprite* out) {
  unsigned char file[CUSTOM_SPRITE_FILE_SIZE];
  const int read = readCustomSpriteBytes(path, file, sizeof file);
  if (read != 1) {
    // A missing file is the normal case: only the overlay's log names it.
    if (read < 0 && DEBUGS) DEBUGS->log("ECS >> Error opening file '%s'\n", path);
    // An old image left in the record could otherwise be decoded as if it came from this file.
    std::memset(out, 0, sizeof *out);
    return -1;
  }
  return DecryptCustomSpriteBytes(file, sizeof file, out);
}

// Returns 1 on success, -1 for a wrong size, or the cipher routine's own non-zero result. The
// record is cleared first and filled only after deciphering succeeded, so it is all zeros after a
// failure.
int DecryptCustomSpriteBytes(const unsigned char* file, size_t size, CustomSprite* out) {
  std::memset(out, 0, sizeof *out);
  if (size != (size_t)CUSTOM_SPRITE_FILE_SIZE) {
    return -1;
  }
  unsigned char plain[CUSTOM_SPRITE_FILE_SIZE];
  keyInstance key;
  initPuzzleKey(&key);
  const int result = fishyDecryptDirect(file, CUSTOM_SPRITE_FILE_SIZE, plain, 1, &key);
  if (result != 0) {
    return result;
  }
  std::memcpy(out, plain, sizeof *out);
  plantCustomSpriteMarkers(out);
  // A name that fills its array has no terminator, and it is printed as a string below.
  out->name[sizeof out->name - 1] = '\0';
  // The marker values are build settings and stay out of the output.
  std::printf("VERSION %i - spritetype %i - index %i - name %s\n", (int)out->version,
              (int)out->spritetype, (int)out->index, out->name);
  CS_HasSprite = 1;
  return 1;
}

int DecryptCustomSprite(const char* path) { return DecryptCustomSprite(path, &CS_Sprite); }

void DecryloadCustomSprites(int player) {
  if (player < 0 || player >= 2) {
    return;
  }
  for (int i = 0; i < CUSTOM_SPRITE_POSES; ++i) {
    char path[32];
    // File numbers start at 1, so pose 0 comes from the file ending in "esi1".
    std::snprintf(path, sizeof path, player == 0 ? "Quillon.esi%i" : "Quillon2.esi%i", i + 1);
    DecryptCustomSprite(path, &CS_Sprites[player][i]);
    // A flag left set by an earlier file makes the cleared record fail to decode below,
    // which clears it again.
    CS_HasSprites[player][i] = CS_HasSprite;
    if (CS_HasSprites[player][i]) {
      LoadCustomSprites(player, i);
    } else {
      // Pictures from an earlier load must not outlast a file that is now absent.
      releasePose(player, i);
    }
  }
}

void LoadCustomSprites(int player, int pose) {
  if (!validPose(player, pose)) {
    return;
  }
  // The old pictures go before the new one is decoded, so a failure below leaves the pose empty
  // and its flag at 0.
  releasePose(player, pose);
  SDL_Surface* image = decodeCustomSpriteImage(CS_Sprites[player][pose]);
  if (image == nullptr) {
    std::printf("%s", kLoadError);
    CS_HasSprites[player][pose] = 0;
    return;
  }
  // The flash works on the palette, so a pose must be an 8-bit palette image.
  if (image->format->BitsPerPixel != 8 || image->format->palette == nullptr) {
    std::printf("LoadCustomSprite >> ERROR! The pose picture is not an 8-bit palette image!\n");
    freeSurface(image);
    CS_HasSprites[player][pose] = 0;
    return;
  }
  // The mirrored picture is a separate copy in the same 8-bit format, made before either surface
  // gets its transparent colour; each is therefore given it below.
  SDL_Surface* flip = countSurface(SDL_ConvertSurface(image, image->format, image->flags));
  if (flip == nullptr) {
    std::printf("%s", kLoadError);
    freeSurface(image);
    CS_HasSprites[player][pose] = 0;
    return;
  }
  std::printf("LoadCustomSprite >> LOAD succesful!\n");
  HorizontalFlipSurface8bit(flip);
  setTransparentColor(image, true, 255, 0, 255);
  setTransparentColor(flip, true, 255, 0, 255);
  CS_SpriteImages[player][pose] = image;
  CS_SpriteImagesFlip[player][pose] = flip;
  CS_SpritePalettes[player][pose] = GetImagePalette(image);
}

void LoadCustomSprite() {
  freeSurface(CS_SpriteImage);
  freeSurface(CS_SpriteImageFlip);
  SDL_Surface* image = decodeCustomSpriteImage(CS_Sprite);
  if (image == nullptr) {
    // Without any deciphered file there is nothing to report.
    if (CS_HasSprite) {
      std::printf("%s", kLoadError);
    }
    CS_HasSprite = 0;
    return;
  }
  // The mirrored buffer below has this fixed size, so any other picture is refused. Poses are not
  // held to it.
  if (image->w != CUSTOM_SPRITE_SIZE || image->h != CUSTOM_SPRITE_SIZE) {
    std::printf("LoadCustomSprite >> ERROR! The picture is %i x %i, not 48 x 48!\n", image->w,
                image->h);
    freeSurface(image);
    CS_HasSprite = 0;
    return;
  }
  CS_SpriteImage = image;
  CS_SpriteImageFlip = CreateBuffer(CUSTOM_SPRITE_SIZE, CUSTOM_SPRITE_SIZE);
  // This comes before image gets its transparent colour, so that the magenta pixels are copied too
  // and the mirrored picture can use the same colour as transparent.
  DrawImageCrop(CS_SpriteImageFlip, image, 0, 0);
  HorizontalFlipSurface(CS_SpriteImageFlip);
  setTransparentColor(CS_SpriteImage, true, 255, 0, 255);
  if (CS_SpriteImageFlip != nullptr) {
    setTransparentColor(CS_SpriteImageFlip, true, 255, 0, 255);
  }
}

void SetSprites(int player, int pose, int frames, bool forceFlash, bool flash) {
  if (!validPose(player, pose)) {
    return;
  }
  // Asking for the pose already on show does not restart the flash unless forceFlash is set; a
  // caller repeating its request every frame would otherwise hold the flash at its first step.
  if (flash && (forceFlash || CS_SpritesCurrent[player] != pose)) {
    CS_SPritesCurrentPaletteCounter[player] = kFlashLength;
  }
  CS_SpritesCurrent[player] = pose;
  CS_SpritesCurrentCounter[player] = frames;
}

void DrawSprites(SDL_Surface* dst, int player, int x, int y) {
  if (player < 0 || player >= 2) {
    return;
  }
  const int pose = CS_SpritesCurrent[player];
  if (CS_HasSprites[player][pose]) {
    // The mirrored picture is the one drawn, for both players.
    SDL_Surface* picture = CS_SpriteImagesFlip[player][pose];
    SDL_Palette* original = CS_SpritePalettes[player][pose];
    // A counter of 5 gives step 0 and strength 255, 4 gives 128, and 1 gives step 4 with strength
    // 0. A counter of 0 gives step 5, outside the table, and the picture is drawn plain.
    const int step = kFlashLength - CS_SPritesCurrentPaletteCounter[player];
    if (step >= 0 && step < kFlashLength) {
      TintedPalette flash(picture, original, 255, 255, 255, kFlashSteps[step]);
      DrawImage(dst, picture, x, y);
    } else {
      DrawImage(dst, picture, x, y);
    }
  }
}

void AdvanceSprites(int player) {
  if (player < 0 || player >= 2) {
    return;
  }
  // The flash and the pose's time run down independently, one per call. A pose set for 3 frames
  // returns to pose 0 on the third call, while one set for 0 frames is never counted and stays.
  if (CS_SPritesCurrentPaletteCounter[player] > 0) {
    --CS_SPritesCurrentPaletteCounter[player];
  }
  if (CS_SpritesCurrentCounter[player] > 0 && --CS_SpritesCurrentCounter[player] == 0) {
    CS_SpritesCurrent[player] = 0;
  }
}

void resetCustomSprites() {
  // Hides the helper of the same name inside this function, so these frees carry the "reset"
  // label.
  auto freeSurface = [](SDL_Surface*& s) {
    fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "reset");
    s = nullptr;
  };
  freeSurface(CS_SpriteImage);
  freeSurface(CS_SpriteImageFlip);
  for (int p = 0; p < 2; p++) {
    for (int pose = 0; pose < CUSTOM_SPRITE_POSES; pose++) {
      freeSurface(CS_SpriteImages[p][pose]);
      freeSurface(CS_SpriteImagesFlip[p][pose]);
      Free_Palette(CS_SpritePalettes[p][pose]);
      CS_SpritePalettes[p][pose] = nullptr;
      CS_Sprites[p][pose] = CustomSprite{};
      CS_HasSprites[p][pose] = 0;
    }
    CS_SpritesCurrent[p] = 0;
    CS_SpritesCurrentCounter[p] = 0;
    CS_SPritesCurrentPaletteCounter[p] = 0;
  }
  CS_Sprite = CustomSprite{};
  // A flag left at 1 would make the next DecryloadCustomSprites try to load poses whose files are
  // absent.
  CS_HasSprite = 0;
}
