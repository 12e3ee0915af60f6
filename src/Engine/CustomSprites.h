// The player's own pictures: enciphered custom-sprite files beside the program, one
// single picture "Quillon.esi" and player 1's four pose pictures "Quillon.esi1" to
// "Quillon.esi4". Loaded once at start-up; the match screens draw the poses with a
// short white flash at each switch.
#pragma once

#include <SDL/SDL.h>

#include <cstddef>
#include <cstdint>

constexpr int CUSTOM_SPRITE_IMAGE_BYTES = 3382;
constexpr int CUSTOM_SPRITE_FILE_SIZE = 3600;  // the record and 4 filler bytes
constexpr int CUSTOM_SPRITE_POSES = 4;
constexpr int CUSTOM_SPRITE_SIZE = 48;  // the single picture is 48 x 48

// The record as the files hold it (little-endian, natural alignment).
struct CustomSprite {
  uint32_t version;
  uint8_t check1;  // marker bytes: fixed values of the program
  uint32_t index;
  uint8_t check2;
  char name[128];
  uint8_t check3;
  uint32_t spritetype;
  uint8_t check4;
  uint8_t image[CUSTOM_SPRITE_IMAGE_BYTES];  // a whole image file that SDL_image decodes
  uint8_t check5;
  uint8_t reserved[12];  // zero
  uint8_t sourceByte;    // copied from the source by the tool, not read
  uint32_t reservedWords[12];  // zero
};

static_assert(sizeof(CustomSprite) == 3596, "the custom-sprite record is 3596 bytes");
static_assert(offsetof(CustomSprite, check1) == 4, "check1 is at 4");
static_assert(offsetof(CustomSprite, index) == 8, "index is at 8");
static_assert(offsetof(CustomSprite, check2) == 12, "check2 is at 12");
static_assert(offsetof(CustomSprite, name) == 13, "name is at 13");
static_assert(offsetof(CustomSprite, check3) == 141, "check3 is at 141");
static_assert(offsetof(CustomSprite, spritetype) == 144, "spritetype is at 144");
static_assert(offsetof(CustomSprite, check4) == 148, "check4 is at 148");
static_assert(offsetof(CustomSprite, image) == 149, "image is at 149");
static_assert(offsetof(CustomSprite, check5) == 3531, "check5 is at 3531");
static_assert(offsetof(CustomSprite, reserved) == 3532, "the zero bytes are at 3532");
static_assert(offsetof(CustomSprite, sourceByte) == 3544, "the copied byte is at 3544");
static_assert(offsetof(CustomSprite, reservedWords) == 3548, "the zero words are at 3548");

extern CustomSprite CS_Sprite;
extern uint8_t CS_HasSprite;
extern SDL_Surface* CS_SpriteImage;
extern SDL_Surface* CS_SpriteImageFlip;  // 48 x 48 display format, mirrored
extern CustomSprite CS_Sprites[2][CUSTOM_SPRITE_POSES];
extern uint8_t CS_HasSprites[2][CUSTOM_SPRITE_POSES];
extern SDL_Surface* CS_SpriteImages[2][CUSTOM_SPRITE_POSES];      // 8-bit, as decoded
extern SDL_Surface* CS_SpriteImagesFlip[2][CUSTOM_SPRITE_POSES];  // mirrored, the ones drawn
extern SDL_Palette* CS_SpritePalettes[2][CUSTOM_SPRITE_POSES];
extern int32_t CS_SpritesCurrent[2];
extern int32_t CS_SpritesCurrentCounter[2];
extern int32_t CS_SPritesCurrentPaletteCounter[2];

// Writes the program's marker values into the record's five marker bytes.
void plantCustomSpriteMarkers(CustomSprite* sprite);

// The record's picture as decoded, or NULL when it does not decode into a surface that
// SDL can blit. The caller frees it.
SDL_Surface* decodeCustomSpriteImage(const CustomSprite& sprite);

// Reads exactly `size` bytes of a custom-sprite file or source: 1; -1 when the file is
// missing; 0, with a diagnostic, when it is shorter or not a regular file.
int readCustomSpriteBytes(const char* path, unsigned char* bytes, size_t size);

// Reads and deciphers a custom-sprite file into `out`: 1, and CS_HasSprite set; -1
// (with `out` cleared) when the file is missing or short; or the cipher's failure code.
int DecryptCustomSprite(const char* path, CustomSprite* out);
int DecryptCustomSprite(const char* path);
// The same from a whole file's bytes (-1 unless exactly 3600).
int DecryptCustomSpriteBytes(const unsigned char* file, size_t size, CustomSprite* out);
// The four pose files of `player` into CS_Sprites, each decoded when deciphered.
void DecryloadCustomSprites(int player);
// Decodes one pose picture; it must be an 8-bit palette image.
void LoadCustomSprites(int player, int pose);
// Decodes the single picture; it must be 48 x 48.
void LoadCustomSprite();

// Shows `pose` for `frames` draws, with a flash unless it is already shown and
// forceFlash is false.
void SetSprites(int player, int pose, int frames, bool forceFlash, bool flash);
// Draws the player's current pose (when loaded) mirrored at (x, y), with the flash step
// it stands on; changes nothing.
void DrawSprites(SDL_Surface* dst, int player, int x, int y);
// Counts one draw of the player's pose: the flash moves on, and a pose whose draws have
// run out gives way to the first. Called once per frame the pose is shown.
void AdvanceSprites(int player);

// The players' sprites and palettes freed, no pose shown.
void resetCustomSprites();
