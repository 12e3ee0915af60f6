// A text of a sheet font drawn frame after frame at changing opacities. A glyph blitted out
// of a wide run-length keyed sheet costs a walk along the sheet's runs up to it, so the
// text is laid out once at full opacity into pictures keyed and run-length coded as its
// sheet is, and those are blitted at each opacity: the same blends of the same pixels, in
// a blit or two a frame instead of one a glyph. Where two neighbouring glyphs both cover
// a pixel, the text blends it twice, the later glyph over the earlier one; the later
// glyph's pixel goes into a second picture blitted after the first.
#pragma once

#include <SDL/SDL.h>

#include <vector>

#include "Drawing/Font.h"
#include "Drawing/Owned.h"

class FadedText {
 public:
  // As DrawStringCentered(text, font, x, y, target, alpha, nullptr) draws it, the font's
  // opacity left at `alpha` as that leaves it.
  void drawCentered(SDL_Surface* target, const char* text, Font* font, int x, int y, int alpha);

 private:
  bool holds(SDL_Surface* target, const char* text, Font* font, int x) const;
  bool compose(SDL_Surface* target, const char* text, Font* font, int x);
  bool place(SDL_Surface* glyph, int x, int y, int w, int h);

  std::vector<OwnedSurface> layers;
  const char* text_ = nullptr;
  Font* font_ = nullptr;
  int x_ = 0;
};
