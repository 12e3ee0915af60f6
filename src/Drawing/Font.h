// Bitmap fonts and the text drawers: 8-bit text with line breaks, inline images and
// palette escapes, and Japanese text (a leading 0x01, then 3-byte UTF-8 units).
#pragma once

#include <SDL.h>

#include "Drawing/FontTables.h"

struct Font {
  unsigned char cell;        // square glyph cell, pixels
  unsigned char perRow;      // glyphs per sheet row
  const FontTable* table;    // advance and glyph per character code
  unsigned char lineHeight;
  SDL_Surface* font_image;   // owned
  // The opacity the drawers last set. SDL codes a keyed sheet's runs again whenever its
  // opacity moves between 255 and below, which costs more than a text, so a keyed sheet of
  // two bytes a pixel or more stays opaque and `blended`, a copy of it made when first
  // needed, carries the opacities below 255; other sheets carry the opacity themselves.
  unsigned char alpha = 255;
  SDL_Surface* blended = nullptr;  // owned
};

struct FontUTF8 {
  unsigned char cellW, cellH;
  unsigned char perRow;
  const unsigned* codes;          // ascending, 3-byte UTF-8 read big-endian
  const unsigned short* pos;      // page, glyph per code
  int count;
  unsigned char lineHeight;
  unsigned char spacing;
  SDL_Surface* font_images[4];    // 8-bit pages, magenta key; owned
};

struct InTextImage {
  int xOff;
  int yOff;
  SDL_Rect src;
  SDL_Surface* image;  // not owned
};

struct LibData;

// U+3000, the blank of Japanese text, as its 3-byte unit.
constexpr unsigned IDEOGRAPHIC_SPACE = 0xE38080;

constexpr int FONT_PALETTE_COUNT = 13;
extern SDL_Palette* fontPalettes[FONT_PALETTE_COUNT];

// The UTF-8 font Japanese text is drawn with.
extern FontUTF8* currentFontJPN;

Font* CreateFont(unsigned char cell, unsigned char perRow, const FontTable* table,
                 unsigned char lineHeight, const char* file, unsigned r, unsigned g, unsigned b);
Font* CreateFontLib(unsigned char cell, unsigned char perRow, const FontTable* table,
                    unsigned char lineHeight, LibData* lib, int index, unsigned r, unsigned g, unsigned b);
// Loads the sheet from the game's archive only when `index` is not 0.
Font* CreateFontLib(unsigned char cell, unsigned char perRow, const FontTable* table, unsigned char lineHeight,
                    int index, unsigned r, unsigned g, unsigned b);
FontUTF8* CreateFontUTF8Lib(unsigned char cellW, unsigned char cellH, unsigned char perRow,
                            const unsigned* codes, const unsigned short* pos, int count,
                            unsigned char lineHeight, unsigned char spacing, const int* pages);
void FreeFont(Font* font);
void FreeFont(FontUTF8* font);

void DrawString(const char* text, Font* font, int x, int y, SDL_Surface* dst, InTextImage* images);
void DrawString(const char* text, Font* font, FontUTF8* jfont, int x, int y, SDL_Surface* dst,
                InTextImage* images);
void DrawString(const char* text, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha,
                InTextImage* images);
bool DrawSubstring(const char* text, int start, int end, Font* font, int* x, int* y, SDL_Surface* dst,
                   InTextImage* images);
bool DrawSubstring(const char* text, int start, int end, Font* font, int* x, int* y, SDL_Surface* dst,
                   unsigned char alpha, InTextImage* images);
bool DrawSubstringUTF(const char* text, int start, int end, FontUTF8* font, int* x, int* y,
                      SDL_Surface* dst, unsigned char alpha, InTextImage* images);
void DrawStringSingleLine(const char* text, int start, Font* font, int x, int y, SDL_Surface* dst,
                          InTextImage* images);
void DrawStringSingleLine(const char* text, int start, Font* font, int x, int y, SDL_Surface* dst,
                          unsigned char alpha, InTextImage* images);
void DrawStringCentered(const char* text, Font* font, int x, int y, SDL_Surface* dst, InTextImage* images);
void DrawStringCentered(const char* text, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha,
                        InTextImage* images);
void DrawStringRightAligned(const char* text, Font* font, int x, int y, SDL_Surface* dst,
                            InTextImage* images);
void DrawStringRightAligned(const char* text, Font* font, int x, int y, SDL_Surface* dst,
                            unsigned char alpha, InTextImage* images);
int DrawCharacter(char c, Font* font, int x, int y, SDL_Surface* dst);
int DrawCharacter(char c, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha);
int DrawCharacterUTF(unsigned code, FontUTF8* font, int x, int y, SDL_Surface* dst);
int DrawInTextImage(InTextImage* img, int x, int y, SDL_Surface* dst, unsigned char alpha);

int GetStringWidth(const char* text, InTextImage* images, Font* font);
int GetSubstringWidth(const char* text, unsigned start, unsigned end, InTextImage* images, Font* font);
int GetStringWidthUTF(const char* units, InTextImage* images, FontUTF8* font);
int FindNextNewline(const char* text, int start);
unsigned getNextUTFChar(const unsigned char* text, int i);
int SearchHeapArray(unsigned code, FontUTF8* font);
int NextDrawableCharacter(const char* text, int i, bool stopAtNewline);
int NextDrawableCharacterUTF(const char* text, int i, bool stopAtNewline);
int ParseInTextImage(const char* text);
int ParseInTextImage(const char* text, int i);

void initFontPalettes();
// Frees the palettes; the next initFontPalettes makes them anew.
void freeFontPalettes();
void SetFontPalette(Font* font, int n);
void SetFontPalette(FontUTF8* font, int n);
void SetFontAlpha(Font* font, unsigned char alpha);
int GetFontAlpha(Font* font);

char* StringToUpperCase(const char* text);
void LoadTextImage(InTextImage* img, int xOff, int yOff, int w, int h, const char* file);
