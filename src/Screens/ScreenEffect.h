// A transition that the screen manager runs in place of the normal frame: it takes
// over the top screens, and when it finishes the manager removes the screens it names
// and deletes it.
#pragma once

#include <SDL.h>

class Screen;

class ScreenEffect {
 public:
  virtual ~ScreenEffect() {}
  virtual bool finished() = 0;
  // Top screens to remove once finished.
  virtual int removeScreensWhenFinished() = 0;
  // Screens directly below the effect's own screens to remove once finished.
  virtual int removeOtherScreensWhenFinished() = 0;
  virtual int numberOfScreensRequiered() = 0;
  // The effect's top screens, bottom first, in a new array that the effect frees.
  virtual void setScreens(Screen** screens) = 0;
  virtual void process() = 0;
  // Only draws; what the effect's drawing step decides lives in afterDraw().
  virtual void draw(SDL_Surface* target) = 0;
  // Called right after draw(), also in frames that are not drawn.
  virtual void afterDraw() {}
};
