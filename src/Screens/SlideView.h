// The slide view the museum and the making-of gallery share: a slide in its frame fades
// in; "q" and "w" change it to the nearest other entry that can be shown, with the tab on
// that side pressed; "a" fades it out. A screen numbers the view's four states one after
// another from `first` (fading in, shown, changing, fading out) among its own and keeps
// the rest: what a change swaps to and where the list goes after the closing.
#pragma once

#include <SDL.h>

#include <functional>

#include "Drawing/Font.h"
#include "Drawing/Owned.h"
#include "Drawing/StillPicture.h"
#include "Extras/ExtrasList.h"
#include "Extras/SlideBrowse.h"

enum { SLIDE_VIEW_FADING_IN = 0, SLIDE_VIEW_SHOWN = 1, SLIDE_VIEW_CHANGING = 2, SLIDE_VIEW_FADING_OUT = 3 };

// The line over a slide: its number, its title and whether it is still new.
struct SlideTitle {
  int number;
  const char* text;
  bool isNew;
};

class SlideView {
 public:
  // The frame and its shadow are the archive's entries `frameEntry` and `shadowEntry`.
  SlideView(int first, int frameEntry, int shadowEntry);

  // The keys while a slide is shown: a change to the nearest entry of the `count` in the
  // list that `shown` allows (none when there is no other), or the closing.
  void key(SDLKey key, int& state, int& step, ExtrasList& list, int count, const std::function<bool(int)>& shown);
  // One frame on while `state` is one of the view's but the shown one. On
  // SLIDE_EVENT_SWAP the screen puts `target` on show; on SLIDE_EVENT_CLOSED it takes
  // the list back.
  SlideEvent step(int& state, int& step);
  // The tabs' animations, every frame.
  void stepTabs();
  // The screen's background, the frame and its shadow at the state's fade, the tabs while
  // a slide is shown or changing, and the slide at (20, 52) under its title line; only the
  // background once the closing is through, no slide while a change shows nothing.
  void draw(SDL_Surface* target, SDL_Surface* background, int state, int step, Font* black,
            const SlideTitle& title);

  int first;       // the screen's number of the first state
  int target;      // the entry a change goes to
  bool direction;  // false to an earlier slide, true to a later one
  OwnedSurface frame, shadow, newMark, current;
  StillPicture restingFrame;  // the background, the frame and its shadow while a slide is shown
  OwnedAnimation tabL, tabR, tabLPress, tabRPress;
  OwnedFont numbersFont;

 private:
  void drawFrame(SDL_Surface* target, SDL_Surface* background, int alpha, int shade);
};
