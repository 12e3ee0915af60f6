/*
 * Draws and measures text in two encodings: 8-bit text in a Font, and text of three-byte units
 * after a leading \x01 in a FontUTF8. The string functions walk the text, handle line breaks,
 * inline images "$(nnn)" and backquote palette escapes, and pass each remaining character to
 * DrawCharacter or DrawCharacterUTF, which blit one cell and return the advance. Opacity and
 * palette belong to the shared font sheets, so they carry over from one call to the next.
 * initFontPalettes must run before palettes are chosen, and after the fonts it copies colours from
 * are loaded.
 */
#include "Drawing/Font.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/DrawWatch.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Palette.h"

// Entries are null until initFontPalettes fills them and again after freeFontPalettes.
SDL_Palette* fontPalettes[FONT_PALETTE_COUNT] = {};
// DrawString turns to this font for text that starts with \x01; while it is null such text draws
// nothing.
FontUTF8* currentFontJPN = nullptr;

namespace {

// The palettes that an escape with number 0 selects and that the substring functions put back at
// their end.
constexpr int JAPANESE_DEFAULT_PALETTE = 10;
constexpr int STATS_DEFAULT_PALETTE = 8;

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// The number written in `len` characters: leading blanks and one sign allowed,
// reading stops at the first non-digit, no digits give 0.
int parseEscapeNumber(const char* p, int len) {
  // " 5" gives 5, "-3" gives -3 and "x1" gives 0.
  int i = 0;
  while (i < len && p[i] == ' ') i++;
  bool negative = false;
  if (i < len && (p[i] == '+' || p[i] == '-')) {
    negative = p[i] == '-';
    i++;
  }
  int value = 0;
  for (; i < len && p[i] >= '0' && p[i] <= '9'; i++) value = value * 10 + (p[i] - '0');
  return negative ? -value : value;
}

// True when the `count` bytes after text[i] are all present (none is the terminator).
bool hasBytesAfter(const char* text, int i, int count) {
  // Stops at the first terminator, so nothing behind the end of the text is read.
  for (int k = 1; k <= count; k++)
    if (text[i + k] == '\0') return false;
  return true;
}

// Image number of a valid inline-image escape at text[i] with an image array, else -1.
int inlineImageAt(const char* text, int i, InTextImage* images) {
  // A negative number such as "$(-12)" also counts as no image for the callers, which test for >=
  // 0. The number is not compared with the array's length, so the array must have an entry for
  // each number used.
  if (images == nullptr || text[i] != '$') return -1;
  return ParseInTextImage(text, i);
}

int defaultPalette(const Font* font) { return font->table == &Stats_FONT_TABLE ? STATS_DEFAULT_PALETTE : 0; }

// Palette chosen by the two characters of an 8-bit escape at text[i], or -1 when the
// escape is cut short or names no palette.
int paletteEscapeAt(const char* text, int i, const Font* font) {
  // The escape is four characters long, such as "`05`"; the last one must be present but may be
  // anything.
  if (!hasBytesAfter(text, i, 3)) return -1;
  int n = parseEscapeNumber(text + i + 1, 2);
  if (n == 0) n = defaultPalette(font);
  return n >= 0 && n < FONT_PALETTE_COUNT ? n : -1;
}

void setSheetPalette(SDL_Surface* sheet, int n) {
  // An out-of-range number, such as the -1 of a bad escape, leaves the current palette in place.
  if (n >= 0 && n < FONT_PALETTE_COUNT) SetPalette(sheet, fontPalettes[n]);
}

void setPagesPalette(FontUTF8* font, int n) {
  for (SDL_Surface* page : font->font_images)
    if (page != nullptr) setSheetPalette(page, n);
}

// Lets callers leave out an alpha call that would change nothing. For a Font the recorded alpha is
// compared, as its sheet may stay opaque.
bool alphaDiffers(SDL_Surface* s, unsigned char alpha) { return s != nullptr && s->format->alpha != alpha; }
bool alphaDiffers(const Font* font, unsigned char alpha) { return font->font_image != nullptr && font->alpha != alpha; }

// Such a sheet stays opaque and a copy takes the alpha. Paletted sheets are excluded: the copy is
// made once, so a later palette change on the sheet would not reach it.
bool keepsOpaque(const SDL_Surface* sheet) {
  return (sheet->flags & SDL_SRCCOLORKEY) && sheet->format->BytesPerPixel >= 2 && sheet->format->Amask == 0;
}

// The sheet to blit the glyphs from at the font's opacity.
SDL_Surface* drawnSheet(Font* font) {
  SDL_Surface* sheet = font->font_image;
  if (font->alpha == SDL_ALPHA_OPAQUE || !keepsOpaque(sheet)) return sheet;
  // Made at the first translucent draw and kept for the font's lifetime; FreeFont releases it.
  if (font->blended == nullptr) font->blended = countSurface(SDL_ConvertSurface(sheet, sheet->format, SDL_SWSURFACE));
  // Without the copy the glyphs are still drawn, but opaque.
  if (font->blended == nullptr) return sheet;
  if (font->blended->format->alpha != font->alpha || !(font->blended->flags & SDL_SRCALPHA))
    SDL_SetAlpha(font->blended, SDL_SRCALPHA | SDL_RLEACCEL, font->alpha);
  return font->blended;
}

// The leading \x01 takes one byte, so unit 0 starts at byte 1 and unit 2 at byte 7.
const unsigned char* unitBytes(const char* text, int i) {
  return reinterpret_cast<const unsigned char*>(text) + 3 * i + 1;
}

// Draws one line of 8-bit text from `start` up to its end; backquotes are characters.
void drawLine(const char* text, int start, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha,
              InTextImage* images) {
  for (int i = start; text[i] != '\0' && !isLineBreak(text[i]); i++) {
    int image = inlineImageAt(text, i, images);
    if (image >= 0) {
      x += DrawInTextImage(&images[image], x, y, dst, alpha) - 1;
      // The escape has six characters; the loop's own i++ passes the last.
      i += 5;
    } else {
      x += DrawCharacter(text[i], font, x, y, dst) - 1;
    }
  }
}

void drawAligned(const char* text, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha,
                 InTextImage* images, bool centred) {
  if (font == nullptr) return;
  WatchedText watched(dst, text, 0, 65000, x, y, alpha);
  if (alphaDiffers(font, alpha)) SetFontAlpha(font, alpha);
  int lineStart = 0;
  for (;;) {
    int lineEnd = FindNextNewline(text, lineStart);
    // Each line is measured alone, so each is centred or right-aligned on x by itself.
    // GetSubstringWidth counts backquotes as characters, just as drawLine draws them.
    int w = GetSubstringWidth(text, lineStart, lineEnd, images, font);
    drawLine(text, lineStart, font, centred ? x - w / 2 : x - w, y, dst, alpha, images);
    if (text[lineEnd] == '\0') return;
    // "\r\n" is one break; without this the '\n' would add an empty line.
    if (text[lineEnd] == '\r' && text[lineEnd + 1] == '\n') lineEnd++;
    y += font->lineHeight;
    lineStart = lineEnd + 1;
  }
}

// Made as the palette copies are, so that Free_Palette frees it.
SDL_Palette* newPalette() {
  SDL_Palette* p = new SDL_Palette;
  p->ncolors = 4;
  p->colors = new SDL_Color[4]();
  return p;
}

// Palettes 0 and 10 copy the first four colours of a sheet; without the sheet they
// fall back to magenta and black.
void copySheetColours(SDL_Palette* into, SDL_Surface* sheet) {
  // The fallback colours go in first, so a sheet with fewer than four colours replaces only the
  // ones it has.
  into->colors[0] = SDL_Color{255, 0, 255, 0};
  for (int k = 1; k < 4; k++) into->colors[k] = SDL_Color{0, 0, 0, 0};
  if (sheet == nullptr || sheet->format->palette == nullptr) return;
  const SDL_Palette* from = sheet->format->palette;
  for (int k = 0; k < 4 && k < from->ncolors; k++) into->colors[k] = from->colors[k];
}

}  // namespace

// The table is kept by pointer and must outlive the font. Without a file the font has no sheet,
// which CreateFontLib uses to add its own.
Font* CreateFont(unsigned char cell, unsigned char perRow, const FontTable* table, unsigned char lineHeight,
                 const char* file, unsigned r, unsigned g, unsigned b) {
  Font* font = new Font{};
  font->cell = cell;
  font->perRow = perRow;
  font->table = table;
  font->lineHeight = lineHeight;
  if (file != nullptr) {
    font->font_image = LoadImage(file);
    setTransparentColor(font->font_image, true, r, g, b);
  }
  return font;
}

Font* CreateFontLib(unsigned char cell, unsigned char perRow, const FontTable* table, unsigned char lineHeight,
                    LibData* lib, int index, unsigned r, unsigned g, unsigned b) {
  Font* font = CreateFont(cell, perRow, table, lineHeight, nullptr, r, g, b);
  font->font_image = LoadImageLib(lib, index);
  setTransparentColor(font->font_image, true, r, g, b);
  return font;
}

Font* CreateFontLib(unsigned char cell, unsigned char perRow, const FontTable* table, unsigned char lineHeight,
                    int index, unsigned r, unsigned g, unsigned b) {
  // Index 0 makes a font that can be measured but draws nothing, since widths come from the table
  // alone.
  if (index == 0) return CreateFont(cell, perRow, table, lineHeight, nullptr, r, g, b);
  return CreateFontLib(cell, perRow, table, lineHeight, &QuillonEPLib, index, r, g, b);
}

// `codes` must be in ascending order for SearchHeapArray, and `pos` holds a page and a glyph
// number for each code. Both are kept by pointer and must outlive the font. `pages` needs four
// entries.
FontUTF8* CreateFontUTF8Lib(unsigned char cellW, unsigned char cellH, unsigned char perRow, const unsigned* codes,
                            const unsigned short* pos, int count, unsigned char lineHeight,
                            unsigned char spacing, const int* pages) {
  FontUTF8* font = new FontUTF8{};
  font->cellW = cellW;
  font->cellH = cellH;
  font->perRow = perRow;
  font->codes = codes;
  font->pos = pos;
  font->count = count;
  font->lineHeight = lineHeight;
  font->spacing = spacing;
  for (int k = 0; k < 4; k++) {
    // An unused page stays null, and characters on it take their width without being drawn.
    if (pages[k] == -1) continue;
    font->font_images[k] = LoadImagePaletteLib(&QuillonEPLib, pages[k]);
    setTransparentColor(font->font_images[k], true, -1, 0, -1);
  }
  return font;
}

// Frees the sheet and its translucent copy; the glyph table is left to its owner.
void FreeFont(Font* font) {
  if (font == nullptr) return;
  fun_DSDL_FreeSurface(font->font_image, __FILE__, __LINE__, "font->font_image");
  fun_DSDL_FreeSurface(font->blended, __FILE__, __LINE__, "font->blended");
  delete font;
}

void FreeFont(FontUTF8* font) {
  if (font == nullptr) return;
  for (SDL_Surface* page : font->font_images) fun_DSDL_FreeSurface(page, __FILE__, __LINE__, "font page");
  delete font;
}

// Returns the advance with one pixel of overlap still in it, which the string functions subtract.
// That is why a code without a table entry returns 1: it moves the pen by 0.
int DrawCharacter(char c, Font* font, int x, int y, SDL_Surface* dst) {
  unsigned code = static_cast<unsigned char>(c);
  // A code past the table takes no room and draws nothing.
  if (font == nullptr || static_cast<int>(code) >= font->table->codes) return 1;
  int advance = font->table->entries[code][0];
  int glyph = font->table->entries[code][1];
  // A character without a glyph still returns its advance, so blanks can be made from the table
  // alone.
  if (glyph != NO_GLYPH && font->font_image != nullptr && font->perRow != 0) {
    // With 16 glyphs a row and a cell of 12, glyph 35 lies in column 3 of row 2, at (36, 24).
    SDL_Rect src = {static_cast<Sint16>(glyph % font->perRow * font->cell),
                    static_cast<Sint16>(glyph / font->perRow * font->cell), font->cell, font->cell};
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    // The watcher is given the original sheet even when the blit below uses the translucent copy.
    if (g_DrawWatcher != nullptr) g_DrawWatcher->glyph(dst, font->font_image, src.x, src.y, src.w, src.h, x, y);
    SDL_BlitSurface(drawnSheet(font), &src, dst, &at);
  }
  return advance;
}

int DrawCharacter(char c, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha) {
  if (font != nullptr && alphaDiffers(font, alpha)) SetFontAlpha(font, alpha);
  return DrawCharacter(c, font, x, y, dst);
}

int DrawCharacterUTF(unsigned code, FontUTF8* font, int x, int y, SDL_Surface* dst) {
  if (font == nullptr) return 0;
  // Glyph 1 of page 2 stands in for a code the font does not have; glyph 0 of that page is the
  // wide space.
  int page = 2;
  int glyph = 1;
  if (code == IDEOGRAPHIC_SPACE) {
    glyph = 0;
  } else {
    int k = SearchHeapArray(code, font);
    if (k >= 0) {
      // Page and glyph number lie side by side, so code k has its pair at 2k and 2k + 1.
      page = font->pos[2 * k];
      glyph = font->pos[2 * k + 1];
    }
  }
  SDL_Surface* sheet = page >= 0 && page < 4 ? font->font_images[page] : nullptr;
  if (sheet != nullptr && font->perRow != 0) {
    SDL_Rect src = {static_cast<Sint16>(glyph % font->perRow * font->cellW),
                    static_cast<Sint16>(glyph / font->perRow * font->cellH), font->cellW, font->cellH};
    SDL_Rect at = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    if (g_DrawWatcher != nullptr) g_DrawWatcher->glyph(dst, sheet, src.x, src.y, src.w, src.h, x, y);
    SDL_BlitSurface(sheet, &src, dst, &at);
  }
  // Every character is one cell wide, even when its page is missing.
  return font->cellW;
}

int DrawInTextImage(InTextImage* img, int x, int y, SDL_Surface* dst, unsigned char alpha) {
  if (img->image != nullptr) {
    SDL_SetAlpha(img->image, SDL_SRCALPHA | SDL_RLEACCEL, alpha);
    SDL_Rect src = img->src;
    SDL_Rect at = {static_cast<Sint16>(x + img->xOff), static_cast<Sint16>(y + img->yOff), 0, 0};
    SDL_BlitSurface(img->image, &src, dst, &at);
  }
  // The width counts even without a loaded image, so the text around it keeps its place. The
  // result wraps at 256: an offset of 2 and a width of 14 give 16.
  return (img->xOff + img->src.w) % 256;
}

void DrawString(const char* text, Font* font, int x, int y, SDL_Surface* dst, InTextImage* images) {
  DrawString(text, font, x, y, dst, 255, images);
}

void DrawString(const char* text, Font* font, FontUTF8* jfont, int x, int y, SDL_Surface* dst,
                InTextImage* images) {
  // The first byte alone decides the encoding and with it which of the two fonts is used.
  if (text[0] == '\x01') {
    DrawSubstringUTF(text, 0, 65000, jfont, &x, &y, dst, 255, images);
    return;
  }
  DrawString(text, font, x, y, dst, 255, images);
}

void DrawString(const char* text, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha,
                InTextImage* images) {
  if (text[0] == '\x01') {
    // 65000 serves as an end beyond the text, leaving the terminator to stop the loop. x and y are
    // this call's own copies, so the caller's values stay as they were.
    DrawSubstringUTF(text, 0, 65000, currentFontJPN, &x, &y, dst, alpha, images);
    return;
  }
  if (font == nullptr) return;
  WatchedText watched(dst, text, 0, 65000, x, y, alpha);
  if (alphaDiffers(font, alpha)) SetFontAlpha(font, alpha);
  // The pen moves along the line while x keeps the left edge for the next one.
  int penX = x;
  for (int i = 0; text[i] != '\0'; i++) {
    char c = text[i];
    if (c == '\r') {
      y += font->lineHeight;
      penX = x;
      if (text[i + 1] == '\n') i++;
    } else if (c == '\n') {
      y += font->lineHeight;
      penX = x;
    } else if (inlineImageAt(text, i, images) >= 0) {
      penX += DrawInTextImage(&images[inlineImageAt(text, i, images)], penX, y, dst, alpha) - 1;
      i += 5;
    } else if (c == '`') {
      // The palette is set on the shared sheet and is not put back at the end here, so it also
      // colours later text in this font.
      setSheetPalette(font->font_image, paletteEscapeAt(text, i, font));
      // An escape cut short by the end of the text ends the drawing.
      if (!hasBytesAfter(text, i, 3)) break;
      i += 3;
    } else {
      penX += DrawCharacter(c, font, penX, y, dst) - 1;
    }
  }
}

bool DrawSubstring(const char* text, int start, int end, Font* font, int* x, int* y, SDL_Surface* dst,
                   InTextImage* images) {
  return DrawSubstring(text, start, end, font, x, y, dst, 255, images);
}

// Draws text[start, end) and leaves the pen in *x and *y, so that another call can continue from
// there. Returns false for a null font or when the character after the drawn part is a space.
bool DrawSubstring(const char* text, int start, int end, Font* font, int* x, int* y, SDL_Surface* dst,
                   unsigned char alpha, InTextImage* images) {
  if (font == nullptr) return false;
  WatchedText watched(dst, text, start, end, *x, *y, alpha);
  if (alphaDiffers(font, alpha)) SetFontAlpha(font, alpha);
  // Line breaks return to the x at which this call began, which after a continued call may be the
  // middle of a line.
  const int entryX = *x;
  int i = start;
  for (; i < end && text[i] != '\0'; i++) {
    char c = text[i];
    if (c == '\r') {
      *y += font->lineHeight;
      *x = entryX;
      // A '\n' at or after `end` is left for the next call.
      if (i + 1 < end && text[i + 1] == '\n') i++;
    } else if (c == '\n') {
      *y += font->lineHeight;
      *x = entryX;
    } else if (inlineImageAt(text, i, images) >= 0) {
      *x += DrawInTextImage(&images[inlineImageAt(text, i, images)], *x, *y, dst, alpha) - 1;
      i += 5;
    } else if (c == '`') {
      setSheetPalette(font->font_image, paletteEscapeAt(text, i, font));
      if (!hasBytesAfter(text, i, 3)) {
        // Moves to the terminator so that the result below is read from the real end of the text.
        i += static_cast<int>(std::strlen(text + i));
        break;
      }
      i += 3;
    } else {
      *x += DrawCharacter(c, font, *x, *y, dst) - 1;
    }
  }
  // Undoes any palette escape, so a colour does not last beyond this substring.
  setSheetPalette(font->font_image, defaultPalette(font));
  return text[i] != ' ';
}

bool DrawSubstringUTF(const char* text, int start, int end, FontUTF8* font, int* x, int* y, SDL_Surface* dst,
                      unsigned char alpha, InTextImage*) {
  if (font == nullptr) return false;
  WatchedText watched(dst, text, start, end, *x, *y, alpha);
  // The pages get their alpha together, so page 0 is compared on behalf of all of them.
  if (alphaDiffers(font->font_images[0], alpha))
    for (SDL_Surface* page : font->font_images)
      if (page != nullptr) SetAlpha(page, alpha);
  const int entryX = *x;
  int i = start;
  unsigned code = 0;
  // i, start and end count three-byte units here, not bytes.
  for (; i < end && (code = getNextUTFChar(reinterpret_cast<const unsigned char*>(text), i)) != 0; i++) {
    const unsigned char* unit = unitBytes(text, i);
    if (unit[0] == '\n') {
      *y += font->lineHeight;
      *x = entryX;
    } else if (unit[0] == '`') {
      // The two digits are the other bytes of the backquote's own unit, so the escape takes one
      // unit and no width.
      int n = parseEscapeNumber(reinterpret_cast<const char*>(unit) + 1, 2);
      setPagesPalette(font, n == 0 ? JAPANESE_DEFAULT_PALETTE : n);
    } else {
      *x += DrawCharacterUTF(code, font, *x, *y, dst) + font->spacing;
    }
  }
  setPagesPalette(font, JAPANESE_DEFAULT_PALETTE);
  // The counterpart of DrawSubstring's result: false when the next unit is the wide space.
  return getNextUTFChar(reinterpret_cast<const unsigned char*>(text), i) != IDEOGRAPHIC_SPACE;
}

void DrawStringSingleLine(const char* text, int start, Font* font, int x, int y, SDL_Surface* dst,
                          InTextImage* images) {
  DrawStringSingleLine(text, start, font, x, y, dst, 255, images);
}

// Ends at the first line break. Backquotes are drawn as characters, and a leading \x01 does not
// switch to the other encoding.
void DrawStringSingleLine(const char* text, int start, Font* font, int x, int y, SDL_Surface* dst,
                          unsigned char alpha, InTextImage* images) {
  if (font == nullptr) return;
  WatchedText watched(dst, text, start, 65000, x, y, alpha);
  if (alphaDiffers(font, alpha)) SetFontAlpha(font, alpha);
  drawLine(text, start, font, x, y, dst, alpha, images);
}

void DrawStringCentered(const char* text, Font* font, int x, int y, SDL_Surface* dst, InTextImage* images) {
  drawAligned(text, font, x, y, dst, 255, images, true);
}

void DrawStringCentered(const char* text, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha,
                        InTextImage* images) {
  drawAligned(text, font, x, y, dst, alpha, images, true);
}

void DrawStringRightAligned(const char* text, Font* font, int x, int y, SDL_Surface* dst, InTextImage* images) {
  drawAligned(text, font, x, y, dst, 255, images, false);
}

void DrawStringRightAligned(const char* text, Font* font, int x, int y, SDL_Surface* dst, unsigned char alpha,
                            InTextImage* images) {
  drawAligned(text, font, x, y, dst, alpha, images, false);
}

// Measures the first line only and gives palette escapes no width, to match DrawString.
int GetStringWidth(const char* text, InTextImage* images, Font* font) {
  if (font == nullptr) return 0;
  int width = 0;
  for (int i = 0; text[i] != '\0' && !isLineBreak(text[i]); i++) {
    int image = inlineImageAt(text, i, images);
    if (image >= 0) {
      width += images[image].xOff + images[image].src.w;
      i += 5;
    } else if (text[i] == '`') {
      if (!hasBytesAfter(text, i, 3)) break;
      i += 3;
    } else {
      unsigned code = static_cast<unsigned char>(text[i]);
      // The same one-pixel overlap as when drawing: an advance of 9 adds 8, and a code outside the
      // table adds 0.
      width += static_cast<int>(code) < font->table->codes ? font->table->entries[code][0] - 1 : 0;
    }
  }
  return width;
}

// Unlike GetStringWidth this counts a backquote as a character, so it fits the text that drawLine
// draws.
int GetSubstringWidth(const char* text, unsigned start, unsigned end, InTextImage* images, Font* font) {
  if (font == nullptr) return 0;
  int width = 0;
  for (unsigned i = start; i < end && text[i] != '\0' && !isLineBreak(text[i]); i++) {
    int image = inlineImageAt(text, static_cast<int>(i), images);
    if (image >= 0) {
      width += images[image].xOff + images[image].src.w;
      i += 5;
    } else {
      unsigned code = static_cast<unsigned char>(text[i]);
      width += static_cast<int>(code) < font->table->codes ? font->table->entries[code][0] - 1 : 0;
    }
  }
  return width;
}

// `units` points at the first unit itself, past the leading \x01, so the offsets lack the + 1 of
// unitBytes.
int GetStringWidthUTF(const char* units, InTextImage*, FontUTF8* font) {
  if (font == nullptr) return 0;
  int width = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(units);
  for (int i = 0; p[3 * i] != '\0' && p[3 * i + 1] != '\0' && p[3 * i + 2] != '\0'; i++) {
    if (p[3 * i] == '\n') break;
    if (p[3 * i] == '`') continue;
    width += font->cellW + font->spacing;
  }
  return width;
}

// Returns the index of the break itself, or of the terminator on the last line; the caller steps
// over the break.
int FindNextNewline(const char* text, int start) {
  int i = start;
  while (text[i] != '\0' && !isLineBreak(text[i])) i++;
  return i;
}

unsigned getNextUTFChar(const unsigned char* text, int i) {
  const unsigned char* unit = text + 3 * i + 1;
  // A unit cut short by the terminator counts as the end of the text.
  if (unit[0] == 0 || unit[1] == 0 || unit[2] == 0) return 0;
  // The three bytes are packed as they stand, not decoded: E3 81 82 becomes 0xE38182. The font's
  // codes must be in the same form.
  return (static_cast<unsigned>(unit[0]) << 16) | (static_cast<unsigned>(unit[1]) << 8) | unit[2];
}

// A binary search, so it relies on ascending codes. An empty font starts with hi = -1 and gives -1
// at once.
int SearchHeapArray(unsigned code, FontUTF8* font) {
  int lo = 0;
  int hi = font->count - 1;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (font->codes[mid] == code) return mid;
    if (font->codes[mid] < code)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return -1;
}

// Takes the index of the character shown last, or -1 before the first, and returns the next one to
// show. In "A`05`B" index 0 leads to 5, past the whole escape.
int NextDrawableCharacter(const char* text, int i, bool stopAtNewline) {
  // At -1 (before the first letter) the byte before the text is not looked at.
  if (i >= 0) {
    // Moves to the last character of an inline image, so the step below lands behind it.
    if (text[i] == '$' && text[i + 1] == '(' && hasBytesAfter(text, i, 5)) i += 5;
    if (text[i] == '\0') return i;  // at the end: nothing further to show
  }
  i += 1;
  // -1 tells the caller that the line has ended, as opposed to an index at the terminator for the
  // end of the text.
  if (stopAtNewline && isLineBreak(text[i])) return -1;
  while (isLineBreak(text[i])) i++;
  while (text[i] == '`' && hasBytesAfter(text, i, 3)) i += 4;
  return i;
}

// The same walk in units. Line breaks and palette escapes are one unit each, so one loop skips
// them in any mix.
int NextDrawableCharacterUTF(const char* text, int i, bool stopAtNewline) {
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text);
  if (i >= 0 && getNextUTFChar(t, i) == 0) return i;
  i += 1;
  if (stopAtNewline && getNextUTFChar(t, i) != 0 && unitBytes(text, i)[0] == '\n') return -1;
  while (getNextUTFChar(t, i) != 0 && (unitBytes(text, i)[0] == '\n' || unitBytes(text, i)[0] == '`')) i++;
  return i;
}

int ParseInTextImage(const char* text) { return ParseInTextImage(text, 0); }

// "$(012)" gives 12. The '$' is not tested here, so the caller must have found it at text[i].
int ParseInTextImage(const char* text, int i) {
  if (!hasBytesAfter(text, i, 5)) return -1;
  if (text[i + 1] != '(' || text[i + 5] != ')') return -1;
  return parseEscapeNumber(text + i + 2, 3);
}

void initFontPalettes() {
  // Rows 0 and 10 are empty because those palettes are copied from font sheets instead.
  static const SDL_Color fixed[FONT_PALETTE_COUNT][3] = {
      {},
      {{239, 0, 0, 0}, {255, 186, 189, 0}, {255, 186, 189, 0}},
      {{0, 48, 206, 0}, {0, 186, 255, 0}, {0, 186, 255, 0}},
      {{33, 154, 0, 0}, {156, 239, 66, 0}, {156, 239, 66, 0}},
      {{153, 153, 176, 0}, {173, 174, 198, 0}, {173, 174, 198, 0}},
      {{198, 113, 0, 0}, {255, 207, 148, 0}, {255, 207, 148, 0}},
      {{173, 138, 0, 0}, {255, 239, 49, 0}, {255, 239, 49, 0}},
      {{189, 0, 206, 0}, {247, 146, 255, 0}, {247, 146, 255, 0}},
      {{0, 0, 131, 0}, {172, 169, 255, 0}, {172, 169, 255, 0}},
      {{17, 88, 206, 0}, {172, 169, 255, 0}, {172, 169, 255, 0}},
      {},
      {{131, 129, 255, 0}, {172, 169, 255, 0}, {172, 169, 255, 0}},
      {{255, 255, 255, 0}, {132, 130, 255, 0}, {132, 130, 255, 0}},
  };
  for (int n = 0; n < FONT_PALETTE_COUNT; n++) {
    // Existing palettes are refilled in place, so a repeated call keeps pointers to them valid.
    if (fontPalettes[n] == nullptr) fontPalettes[n] = newPalette();
    SDL_Palette* p = fontPalettes[n];
    if (n == 0) {
      copySheetColours(p, puzzleFontBlackPal != nullptr ? puzzleFontBlackPal->font_image : nullptr);
    } else if (n == JAPANESE_DEFAULT_PALETTE) {
      copySheetColours(p, japaneseFont != nullptr ? japaneseFont->font_images[0] : nullptr);
    } else {
      // Colour 0 is the magenta background; the three text colours follow at 1 to 3.
      p->colors[0] = SDL_Color{255, 0, 255, 0};
      for (int k = 0; k < 3; k++) p->colors[k + 1] = fixed[n][k];
    }
  }
}

void freeFontPalettes() {
  for (SDL_Palette*& p : fontPalettes) {
    Free_Palette(p);
    // Cleared so that initFontPalettes makes new palettes instead of filling freed ones.
    p = nullptr;
  }
}

void SetFontPalette(Font* font, int n) {
  if (font != nullptr) setSheetPalette(font->font_image, n);
}

void SetFontPalette(FontUTF8* font, int n) {
  if (font != nullptr) setPagesPalette(font, n);
}

void SetFontAlpha(Font* font, unsigned char alpha) {
  if (font == nullptr || font->font_image == nullptr) return;
  font->alpha = alpha;
  // A sheet that must stay opaque only has the value recorded; drawnSheet puts it on the copy at
  // the next glyph. Other sheets take the alpha directly.
  if (!keepsOpaque(font->font_image)) SDL_SetAlpha(font->font_image, SDL_SRCALPHA | SDL_RLEACCEL, alpha);
}

// A font without a sheet reports 0, the same as a fully transparent one.
int GetFontAlpha(Font* font) { return font != nullptr && font->font_image != nullptr ? font->alpha : 0; }

// The copy comes from malloc, so the caller must release it with free.
char* StringToUpperCase(const char* text) {
  size_t n = std::strlen(text);
  char* copy = static_cast<char*>(std::malloc(n + 1));
  // toupper is undefined for negative values other than EOF, which a plain char above 127 may be;
  // hence the cast.
  for (size_t i = 0; i < n; i++) copy[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
  copy[n] = '\0';
  return copy;
}

void LoadTextImage(InTextImage* img, int xOff, int yOff, int w, int h, const char* file) {
  img->xOff = xOff;
  img->yOff = yOff;
  // The picture is taken from the top left corner of the file. Its width plus xOff is the room it
  // takes in the text.
  img->src = SDL_Rect{0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
  img->image = LoadImage(file);
}
