/*
 * Fills one 320 by 240 surface in the constructor and lays it over the target at each draw, while
 * the event handler either dismisses the screen or hands the event on.
 */
#include "Screens/Menu/SingleColorScreen.h"

#include <cstdio>

#include "Drawing/DrawingHelpers.h"

SingleColorScreen::SingleColorScreen(unsigned char r, unsigned char g, unsigned char b, unsigned char alpha,
                                     bool passEvents)
    : overlay(CreateBufferAlpha(320, 240)), r(r), g(g), b(b), alpha(alpha), passEvents(passEvents) {
  std::snprintf(name, sizeof name, "%s", "Screens/Menu/SingleColorScreen");
  // The fill reads the surface's pixel format, so it is skipped when no surface was made.
  if (overlay != nullptr) {
    SDL_FillRect(overlay.get(), nullptr, SDL_MapRGB(overlay->format, r, g, b));
    SDL_SetAlpha(overlay.get(), SDL_SRCALPHA | SDL_RLEACCEL, alpha);
  }
}

void SingleColorScreen::process() {}

void SingleColorScreen::removed() { delete this; }

void SingleColorScreen::handler(SDL_Event* event) {
  if (leaving) return;
  const bool dismiss = (event->type == SDL_KEYDOWN && event->key.keysym.sym == SDLK_RETURN) ||
                       (event->type == SDL_JOYBUTTONDOWN && event->jbutton.button == kDismissButton);
  if (dismiss) {
    if (beginLeaving()) removeScreen();  // the object is gone from here on
    return;
  }
  // A dismissing event has returned already, so it is not passed on.
  if (passEvents) sendRecursiveEvent(event);
}

void SingleColorScreen::draw(SDL_Surface* target) { DrawImage(target, overlay.get(), 0, 0); }
