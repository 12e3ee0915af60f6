/*
 * Keeps the counts an effect was made with and reports the end once counter reaches frames; a
 * derived class must advance counter, and zero frames finish at once.
 */
#include "Screens/Effects/CountedEffect.h"

CountedEffect::CountedEffect(int screens, int removeScreens, int removeOtherScreens, int frames)
    : screens(screens),
      removeScreens(removeScreens),
      removeOtherScreens(removeOtherScreens),
      frames(frames),
      counter(0) {}

bool CountedEffect::finished() { return counter >= frames; }
int CountedEffect::removeScreensWhenFinished() { return removeScreens; }
int CountedEffect::removeOtherScreensWhenFinished() { return removeOtherScreens; }
int CountedEffect::numberOfScreensRequiered() { return screens; }
