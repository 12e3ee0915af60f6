/*
 * Drives a slide view whose state and step belong to the screen using it: they come in by
 * reference, and the view's phase is the state minus `first`. key() starts a change or the
 * closing, step() moves the phase on and reports events, and draw() turns phase and step into
 * alphas. The view never loads a slide; the screen fills `current` and answers the events.
 */
#include "Screens/SlideView.h"

#include "Data/ExtractLib.h"
#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ExtrasKit.h"
#include "Drawing/FontPresets.h"
#include "Drawing/ImageLoaders.h"
#include "PLIB.h"

namespace {

Animation keyedStrip(int entry, int frames, int w, int h, int pause, int ticks) {
  Animation a = newAnimation(&QuillonEPLib, (unsigned)entry, frames, w, h, 1, 0, pause, ticks);
  keyOnMagenta(a.image);
  return a;
}

// The caller owns the returned surface.
SDL_Surface* keyedWithAlpha(int entry, int alpha) {
  SDL_Surface* s = LoadKeyedImageLib(&QuillonEPLib, (unsigned)entry);
  SetAlpha(s, alpha);
  return s;
}

}  // namespace

SlideView::SlideView(int firstState, int frameEntry, int shadowEntry)
    : first(firstState),
      target(0),
      direction(false),
      frame(LoadKeyedImageLib(&QuillonEPLib, (unsigned)frameEntry)),
      shadow(keyedWithAlpha(shadowEntry, 96)),
      newMark(LoadImageLib(&QuillonEPLib, PLIB_sprites_making_of_slide_new_png)),
      tabL(keyedStrip(PLIB_sprites_makingofslide_tab_l2_png, 2, 44, 19, 1, 10)),
      tabR(keyedStrip(PLIB_sprites_makingofslide_tab_r2_png, 2, 29, 19, 1, 10)),
      tabLPress(keyedStrip(PLIB_sprites_makingofslide_tab_l_press2_png, 4, 44, 19, 5, 3)),
      tabRPress(keyedStrip(PLIB_sprites_makingofslide_tab_r_press2_png, 4, 29, 19, 5, 3)),
      numbersFont(CreateMakingOfNumbersFont()) {}

void SlideView::key(SDLKey key, int& state, int& step, ExtrasList& list, int count,
                    const std::function<bool(int)>& shown) {
  if (key == SDLK_q || key == SDLK_w) {
    const bool forward = key == SDLK_w;
    // A negative result means no other slide can be shown, and the view stays as it is.
    const int found = findSlide(list, count, forward, shown);
    if (found < 0) return;
    // Only noted here: the old slide stays in `current` until the screen answers the swap event.
    target = found;
    direction = forward;
    state = first + SLIDE_VIEW_CHANGING;
    step = 0;
    // stepTabs() moves the press strips on in every frame, pressed or not, so the one about to be
    // seen is set back to its first picture.
    AnimationReset(forward ? tabRPress.get() : tabLPress.get());
  } else if (key == SDLK_a) {
    state = first + SLIDE_VIEW_FADING_OUT;
    step = 0;
  }
}

// Whatever is neither shown, fading in nor changing counts as fading out, so call this only while
// the state is one of the view's four. Both the fade-in and the change come to rest through
// SLIDE_EVENT_SHOWN; after the closing the state is left for the screen to set.
SlideEvent SlideView::step(int& state, int& step) {
  const int phase = state - first;
  if (phase == SLIDE_VIEW_SHOWN) return SLIDE_EVENT_NONE;
  const SlideEvent event = stepSlidePhase(phase == SLIDE_VIEW_FADING_IN    ? SLIDE_PHASE_FADING_IN
                                          : phase == SLIDE_VIEW_CHANGING ? SLIDE_PHASE_CHANGING
                                                                         : SLIDE_PHASE_FADING_OUT,
                                          step);
  if (event == SLIDE_EVENT_SHOWN) state = first + SLIDE_VIEW_SHOWN;
  return event;
}

void SlideView::stepTabs() {
  NextFrame(tabL.get());
  NextFrame(tabR.get());
  NextFrame(tabLPress.get());
  NextFrame(tabRPress.get());
}

void SlideView::drawFrame(SDL_Surface* target, SDL_Surface* background, int alpha, int shade) {
  DrawImage(target, background, 0, 0);
  // Both alphas are set at each drawing, since the same two surfaces serve the fades and the
  // resting frame.
  SetAlpha(frame.get(), alpha);
  SetAlpha(shadow.get(), shade);
  DrawImage(target, frame.get(), 0, 0);
  DrawImage(target, shadow.get(), 0, 0);
}

// The parameter `target` is the surface and hides the member of that name, which is a list entry.
void SlideView::draw(SDL_Surface* target, SDL_Surface* background, int state, int step, Font* black,
                     const SlideTitle& title) {
  const int phase = state - first;
  int alpha = 255, shade = 96;
  if (phase == SLIDE_VIEW_FADING_IN) {
    alpha = frameFadeAlpha(step);
    shade = shadowFadeAlpha(step);
  } else if (phase == SLIDE_VIEW_FADING_OUT) {
    if (step >= 11) {
      DrawImage(target, background, 0, 0);
      return;
    }
    // The closing runs the fade-in curves backwards, from 255 for the frame and 96 for the shadow.
    alpha = 255 - frameFadeAlpha(step);
    shade = 96 - shadowFadeAlpha(step);
  }
  if (phase == SLIDE_VIEW_SHOWN || phase == SLIDE_VIEW_CHANGING) {
    // Frame and shadow have constant alphas in these two phases, so the picture stays the same;
    // the moving tabs are drawn over it.
    restingFrame.draw(target, [this, background](SDL_Surface* into) { drawFrame(into, background, 255, 96); });
    drawSlideTabs(target, phase == SLIDE_VIEW_CHANGING, direction, tabL.get(), tabR.get(), tabLPress.get(),
                  tabRPress.get());
  } else {
    drawFrame(target, background, alpha, shade);
  }
  if (phase == SLIDE_VIEW_CHANGING) alpha = slideChangeAlpha(step);
  // A negative alpha stands for no slide at all: the frame and tabs remain, without picture or
  // title.
  if (alpha < 0) return;
  SetAlpha(current.get(), alpha);
  DrawImage(target, current.get(), 20, 52);
  drawSlideTitleLine(target, numbersFont.get(), black, title.number, title.text, title.isNew ? newMark.get() : nullptr,
                     alpha);
}
