// Making custom-sprite files: the host tool's routines, not called by the game. The
// plain source holds the record's fields one after another without gaps (3588 bytes).
#pragma once

constexpr int CUSTOM_SPRITE_SOURCE_SIZE = 3588;

// Writes a plain source for the picture file at `picturePath` (at most 3382 bytes).
// 1, or 0 with a message when the picture cannot be read or is too large.
int WriteCustomSpriteSource(const char* picturePath, const char* sourcePath, const char* name,
                            unsigned index, unsigned spritetype, unsigned version);
// Enciphers a plain source into a custom-sprite file. 1, or 0 when a file cannot be
// read or written or the picture does not decode (nothing is written then).
int EncryptCustomSprite(const char* source, const char* target);
// Enciphers every source named in the list (one name a line) into "<name up to its
// first '.'>.esi". -1 without the list, else 0.
int EncryptAllSprites(const char* listPath);
