/*
 * Caches a centred text as one or more keyed pictures and blits those at the wanted opacity.
 * drawCentered reuses the pictures if holds() accepts them, else compose() lays the text out again
 * and place() spreads its pixels over the layers. If the sheet does not suit this or a picture
 * can't be made, the text is drawn directly by DrawStringCentered.
 */
#include "Drawing/FadedText.h"

namespace {

// At least the lines the text is drawn in (a "\r\n" counts twice).
int lineCount(const char* text) {
  int lines = 1;
  for (const char* c = text; *c != '\0'; c++) lines += *c == '\r' || *c == '\n';
  return lines;
}

bool sameFormat(const SDL_PixelFormat* a, const SDL_PixelFormat* b) {
  return a->BitsPerPixel == b->BitsPerPixel && a->Rmask == b->Rmask && a->Gmask == b->Gmask && a->Bmask == b->Bmask;
}

// Filled with the colour key, which place() takes as the sign of a free pixel.
SDL_Surface* keyedPicture(SDL_Surface* sheet, int w, int h) {
  SDL_Surface* s = CreateBufferLike(sheet, static_cast<unsigned>(w), static_cast<unsigned>(h));
  if (s != nullptr) SDL_FillRect(s, nullptr, sheet->format->colorkey);
  return s;
}

}  // namespace

// Compares the text by address, so letters changed in place go unnoticed. y and alpha are left out
// because they only matter at the blit.
bool FadedText::holds(SDL_Surface* target, const char* text, Font* font, int x) const {
  return !layers.empty() && text == text_ && font == font_ && x == x_ && layers[0]->w == target->w &&
         sameFormat(layers[0]->format, font->font_image->format);
}

// Each pixel of the glyph, at x, y, into the first picture where it is still free.
bool FadedText::place(SDL_Surface* glyph, int x, int y, int w, int h) {
  const Uint32 key = font_->font_image->format->colorkey;
  for (int gy = 0; gy < glyph->h; gy++) {
    for (int gx = 0; gx < glyph->w; gx++) {
      const unsigned pixel = GetPixel(glyph, gx, gy);
      const int px = x + gx, py = y + gy;
      if (pixel == key || px < 0 || py < 0 || px >= w || py >= h) continue;
      size_t k = 0;
      while (k < layers.size() && GetPixel(layers[k].get(), px, py) != key) k++;
      // Every layer is taken at this pixel, so another is added; three glyphs meeting on one pixel
      // need three layers.
      if (k == layers.size()) {
        layers.emplace_back(keyedPicture(font_->font_image, w, h));
        if (layers.back() == nullptr) return false;
      }
      PutPixel(layers[k].get(), px, py, pixel);
    }
  }
  return true;
}

// Laid out as DrawStringCentered lays out a text without inline pictures.
bool FadedText::compose(SDL_Surface* target, const char* text, Font* font, int x) {
  layers.clear();
  // Stays null until the layout succeeds, so holds() can't accept a half-built set of layers.
  text_ = nullptr;
  font_ = font;
  // The extra cell leaves room for glyphs taller than the line height on the last line.
  const int w = target->w, h = lineCount(text) * font->lineHeight + font->cell;
  OwnedSurface glyph(keyedPicture(font->font_image, font->cell, font->cell));
  layers.emplace_back(keyedPicture(font->font_image, w, h));
  if (glyph == nullptr || layers[0] == nullptr) return false;
  // The layers need the glyphs' full colours; the opacity is applied later, when whole layers are
  // blitted.
  SetFontAlpha(font, 255);
  for (int start = 0, y = 0;; y += font->lineHeight) {
    int end = FindNextNewline(text, start);
    int pen = x - GetSubstringWidth(text, start, end, nullptr, font) / 2;
    for (int i = start; i < end; i++) {
      // Wipes the previous glyph, whose pixels would otherwise be placed again.
      SDL_FillRect(glyph.get(), nullptr, font->font_image->format->colorkey);
      const int advance = DrawCharacter(text[i], font, 0, 0, glyph.get());
      if (!place(glyph.get(), pen, y, w, h)) return false;
      // Neighbouring cells share one pixel column, as in drawLine.
      pen += advance - 1;
    }
    if (text[end] == '\0') break;
    if (text[end] == '\r' && text[end + 1] == '\n') end++;
    start = end + 1;
  }
  for (OwnedSurface& layer : layers)
    SDL_SetColorKey(layer.get(), SDL_SRCCOLORKEY | SDL_RLEACCEL, font->font_image->format->colorkey);
  text_ = text;
  x_ = x;
  return true;
}

void FadedText::drawCentered(SDL_Surface* target, const char* text, Font* font, int x, int y, int alpha) {
  if (target == nullptr || text == nullptr || font == nullptr || font->font_image == nullptr) return;
  SDL_Surface* sheet = font->font_image;
  const unsigned char a = static_cast<unsigned char>(alpha);
  // Only a keyed sheet in the target's format is blitted run-length coded, glyph by glyph
  // along its runs; any other draws as it always did.
  const bool keyedLikeTarget = sameFormat(sheet->format, target->format) && (sheet->flags & SDL_SRCCOLORKEY);
  // compose() runs only when the held layers don't match.
  if (!keyedLikeTarget || (!holds(target, text, font, x) && !compose(target, text, font, x))) {
    layers.clear();
    DrawStringCentered(text, font, x, y, target, a, nullptr);
    return;
  }
  for (OwnedSurface& layer : layers) {
    SDL_SetAlpha(layer.get(), SDL_SRCALPHA | SDL_RLEACCEL, a);
    // Made afresh for each layer because SDL writes the clipped rectangle back into it.
    SDL_Rect at = {0, static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(layer.get(), nullptr, target, &at);
  }
  SetFontAlpha(font, a);
}
