/*
 * Redraws screens onto a magenta-keyed picture. CaptureScreens takes over the list, a new[] array,
 * and frees it even without a picture; the screens themselves are not deleted.
 */
#include "Screens/Effects/EffectScreens.h"

#include "Drawing/DrawingHelpers.h"
#include "Screens/Screen.h"

void DrawScreensKeyed(SDL_Surface* picture, Screen** screens, int count) {
  if (picture == nullptr) return;
  SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, 255, 0, 255));
  setTransparentColor(picture, true, 255, 0, 255);
  if (screens == nullptr) return;
  for (int i = 0; i < count; i++) screens[i]->draw(picture);
}

void CaptureScreens(SDL_Surface* capture, Screen** screens, int count) {
  DrawScreensKeyed(capture, screens, count);
  delete[] screens;
}
