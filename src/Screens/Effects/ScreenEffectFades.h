// Fades run by the screen manager over screens drawn live every frame (no still
// picture): the screens draw into a buffer keyed on magenta, which is laid over the
// picture at the fade's alpha. The game does not use them yet.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Owned.h"
#include "Screens/Effects/CountedEffect.h"
#include "Screens/ScreenEffect.h"

// The common part: `screens` top screens fading in (alpha 0 to 255) or out over
// `frames` steps.
class LiveScreensFade : public CountedEffect {
 public:
  LiveScreensFade(int screens, int removeScreens, int removeOtherScreens, int frames, bool fadeOut);
  ~LiveScreensFade() override;

  // Keeps the list to draw the screens from every frame; freed with the effect.
  void setScreens(Screen** list) override;
  void process() override;
  void draw(SDL_Surface* target) override;

  // The alpha of the current step, 0 to 255.
  int alpha();

  OwnedSurface buffer;
  Screen** list;
  bool fadeOut;
};

// The top screen fades in; nothing is removed.
class ScreenEffectFadeIn : public LiveScreensFade {
 public:
  explicit ScreenEffectFadeIn(int frames);
};

// The top `screens` fade in together; `removeOtherScreens` below them go at the end.
class ScreenEffectMultipleFadeIn : public LiveScreensFade {
 public:
  ScreenEffectMultipleFadeIn(int screens, int removeOtherScreens, int frames);
};

// The top `screens` fade out together; `removeScreens` from the top go at the end.
class ScreenEffectMultipleFadeOut : public LiveScreensFade {
 public:
  ScreenEffectMultipleFadeOut(int screens, int removeScreens, int frames);
};

// The top two screens fade in one after the other. With `order` the upper one fades
// in alone over `frames1` steps, then the lower one over `frames2` with the upper one
// drawn plainly over it; without it the lower one comes first (over `frames2`), then
// the upper one (over `frames1`) with the lower one drawn plainly over it.
class ScreenEffectDoubleFadeIn : public ScreenEffect {
 public:
  ScreenEffectDoubleFadeIn(int frames1, int frames2, bool order);
  ~ScreenEffectDoubleFadeIn() override;

  bool finished() override;
  int removeScreensWhenFinished() override;
  int removeOtherScreensWhenFinished() override;
  int numberOfScreensRequiered() override;
  void setScreens(Screen** list) override;
  void process() override;
  void draw(SDL_Surface* target) override;

  OwnedSurface buffer;
  // The lower screen first.
  Screen** list;
  // counter1 belongs to the upper screen, counter2 to the lower one.
  int frames1, frames2;
  int counter1, counter2;
  bool order;
};
