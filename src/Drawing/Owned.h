// Owning holders for what a screen loads: pictures, palette copies, fonts and
// animations. Each frees through the game's own free routine when it goes, so a
// screen's removed() needs no list of frees.
#pragma once

#include <SDL/SDL.h>

#include <memory>

#include "Drawing/Animation.h"
#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Font.h"
#include "Drawing/Palette.h"

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { fun_DSDL_FreeSurface(s, __FILE__, __LINE__, "owned surface"); }
};
using OwnedSurface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct PaletteFree {
  void operator()(SDL_Palette* p) const { Free_Palette(p); }
};
using OwnedPalette = std::unique_ptr<SDL_Palette, PaletteFree>;

struct FontFree {
  void operator()(Font* f) const { FreeFont(f); }
  void operator()(FontUTF8* f) const { FreeFont(f); }
};
using OwnedFont = std::unique_ptr<Font, FontFree>;
using OwnedFontUTF8 = std::unique_ptr<FontUTF8, FontFree>;

// An .aex animation that frees its strip and frame table when it goes. Load into get().
class OwnedAEX {
 public:
  OwnedAEX() : aex{} {}
  ~OwnedAEX() { FreeAEX(&aex); }
  OwnedAEX(const OwnedAEX&) = delete;
  OwnedAEX& operator=(const OwnedAEX&) = delete;
  AnimationEX* get() { return &aex; }
  AnimationEX* operator->() { return &aex; }

 private:
  AnimationEX aex;
};

// A strip animation that frees its picture when it goes.
class OwnedAnimation {
 public:
  OwnedAnimation() : anim{} {}
  explicit OwnedAnimation(const Animation& a) : anim(a) {}
  ~OwnedAnimation() { fun_DSDL_FreeSurface(anim.image, __FILE__, __LINE__, "owned animation"); }
  OwnedAnimation(const OwnedAnimation&) = delete;
  OwnedAnimation& operator=(const OwnedAnimation&) = delete;
  // Takes a new strip, freeing the old picture.
  void reset(const Animation& a) {
    if (a.image != anim.image) fun_DSDL_FreeSurface(anim.image, __FILE__, __LINE__, "owned animation");
    anim = a;
  }
  Animation* get() { return &anim; }
  Animation* operator->() { return &anim; }

 private:
  Animation anim;
};
