/*
 * Fades screens by redrawing them every frame into a keyed buffer and blending it over the target
 * at an alpha worked out from a step counter. process() advances the counter, draw() reads it, and
 * finished() compares it with the frame count. setScreens() hands over the list, which the effect
 * then owns and frees; until it comes, draw() leaves the picture unchanged.
 */
#include "Screens/Effects/ScreenEffectFades.h"

#include <algorithm>
#include <cstdio>

#include "Drawing/DrawingHelpers.h"
#include "Screens/Effects/EffectScreens.h"
#include "Screens/Screen.h"

namespace {

// A fade of no steps is complete at once rather than divided by zero.
int fadeInAlpha(int counter, int frames) {
  if (counter >= frames) return 255;
  // The cast cuts the fraction: step 10 of 20 gives 127.5, so 127, and the matching fade-out gets
  // 128.
  return static_cast<int>(static_cast<double>(counter) / frames * 255);
}

// The screens drawn into the buffer and laid over the target at `alpha`.
void drawFaded(SDL_Surface* target, SDL_Surface* buffer, Screen** screens, int count, int alpha) {
  if (buffer == nullptr) return;
  DrawScreensKeyed(buffer, screens, count);
  // Clamped first because the cast to Uint8 would wrap, turning 256 into 0.
  SDL_SetAlpha(buffer, SDL_SRCALPHA, static_cast<Uint8>(std::clamp(alpha, 0, 255)));
  DrawImage(target, buffer, 0, 0);
}

}  // namespace

LiveScreensFade::LiveScreensFade(int screens, int removeScreens, int removeOtherScreens, int frames,
                                 bool fadeOut)
    : CountedEffect(screens, removeScreens, removeOtherScreens, frames),
      buffer(CreateBufferAlpha(320, 240)),
      list(nullptr),
      fadeOut(fadeOut) {}

LiveScreensFade::~LiveScreensFade() { delete[] list; }

void LiveScreensFade::setScreens(Screen** given) {
  // The old list is freed first, so the array already held must not be handed in again.
  delete[] list;
  list = given;
}

void LiveScreensFade::process() {
  // Stops at frames, so the alpha rests at its end value if further frames are drawn.
  if (counter < frames) counter++;
}

int LiveScreensFade::alpha() {
  const int in = fadeInAlpha(counter, frames);
  return fadeOut ? 255 - in : in;
}

void LiveScreensFade::draw(SDL_Surface* target) { drawFaded(target, buffer.get(), list, screens, alpha()); }

ScreenEffectFadeIn::ScreenEffectFadeIn(int frames) : LiveScreensFade(1, 0, 0, frames, false) {}

ScreenEffectMultipleFadeIn::ScreenEffectMultipleFadeIn(int screens, int removeOtherScreens, int frames)
    : LiveScreensFade(screens, 0, removeOtherScreens, frames, false) {}

ScreenEffectMultipleFadeOut::ScreenEffectMultipleFadeOut(int screens, int removeScreens, int frames)
    : LiveScreensFade(screens, removeScreens, 0, frames, true) {}

ScreenEffectDoubleFadeIn::ScreenEffectDoubleFadeIn(int frames1, int frames2, bool order)
    : buffer(CreateBufferAlpha(320, 240)),
      list(nullptr),
      frames1(frames1),
      frames2(frames2),
      counter1(0),
      counter2(0),
      order(order) {}

ScreenEffectDoubleFadeIn::~ScreenEffectDoubleFadeIn() { delete[] list; }

bool ScreenEffectDoubleFadeIn::finished() { return counter1 >= frames1 && counter2 >= frames2; }
int ScreenEffectDoubleFadeIn::removeScreensWhenFinished() { return 0; }
int ScreenEffectDoubleFadeIn::removeOtherScreensWhenFinished() { return 0; }
int ScreenEffectDoubleFadeIn::numberOfScreensRequiered() { return 2; }

void ScreenEffectDoubleFadeIn::setScreens(Screen** given) {
  delete[] list;
  list = given;
}

void ScreenEffectDoubleFadeIn::process() {
  // One counter at a time: the first screen's, then the second's.
  int& first = order ? counter1 : counter2;
  int& second = order ? counter2 : counter1;
  const int firstFrames = order ? frames1 : frames2;
  const int secondFrames = order ? frames2 : frames1;
  // With order set, frames1 2 and frames2 3, counter1 goes to 2, then counter2 to 3: five steps in
  // all. A first count of 0 is passed over at once.
  if (first < firstFrames) {
    first++;
  } else if (second < secondFrames) {
    second++;
  }
}

void ScreenEffectDoubleFadeIn::draw(SDL_Surface* target) {
  std::printf("%i  -  %i\n", counter1, frames1);
  if (list == nullptr) return;
  Screen* lower = list[0];
  Screen* upper = list[1];
  // Both are at full strength, so they go straight to the target in stack order, without the
  // buffer.
  if (finished()) {
    lower->draw(target);
    upper->draw(target);
    return;
  }
  Screen* first = order ? upper : lower;
  Screen* second = order ? lower : upper;
  const bool firstDone = order ? counter1 >= frames1 : counter2 >= frames2;
  if (!firstDone) {
    const int a = order ? fadeInAlpha(counter1, frames1) : fadeInAlpha(counter2, frames2);
    drawFaded(target, buffer.get(), &first, 1, a);
    return;
  }
  const int a = order ? fadeInAlpha(counter2, frames2) : fadeInAlpha(counter1, frames1);
  drawFaded(target, buffer.get(), &second, 1, a);
  // Drawn last so that it covers the fading screen, whichever of the two is higher in the stack.
  first->draw(target);
}
