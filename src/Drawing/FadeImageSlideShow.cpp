/*
 * Runs a picture sequence as a small state machine driven by one step() and one draw() a frame. A
 * fade starts when wait reaches -1 and keeps running while wait is negative; its end sets wait to
 * the hold time. An index equal to count stands for the last fade-out, and one above it for the
 * finished show.
 */
#include "Drawing/FadeImageSlideShow.h"

#include "Drawing/DrawingHelpers.h"

FadeImageSlideShow::FadeImageSlideShow(SDL_Surface** images, int count, int fadeFrames,
                                       int holdFrames)
    : fadeIn(nullptr),
      fadeOut(nullptr),
      wait(0),
      index(-1),
      count(count),
      images(images),
      fadeFrames(fadeFrames),
      holdFrames(holdFrames) {}

FadeImageSlideShow::~FadeImageSlideShow() { endFades(); }

void FadeImageSlideShow::startFades() {
  // Picture 0 has no predecessor and index == count no successor, so those fades run alone.
  if (index >= 1) fadeOut = new FadeSurface(images[index - 1], fadeFrames, FADE_SURFACE_OUT);
  if (index < count) fadeIn = new FadeSurface(images[index], fadeFrames, FADE_SURFACE_IN);
}

void FadeImageSlideShow::endFades() {
  delete fadeIn;
  delete fadeOut;
  fadeIn = nullptr;
  fadeOut = nullptr;
}

void FadeImageSlideShow::step() {
  if (index > count) return;
  wait--;
  if (wait == -1) {
    index++;
    if (index > count) return;
    startFades();
  }
  if (wait >= 0) return;
  if (fadeIn != nullptr) fadeIn->step();
  if (fadeOut != nullptr) fadeOut->step();
  // A show without pictures has no fade to wait for.
  const bool done = (fadeIn != nullptr && fadeIn->finished()) ||
                    (fadeOut != nullptr && fadeOut->finished()) ||
                    (fadeIn == nullptr && fadeOut == nullptr);
  if (!done) return;
  endFades();
  if (index == count)
    index++;
  else
    wait = holdFrames;
}

void FadeImageSlideShow::draw(SDL_Surface* target) {
  if (index > count) return;
  if (index >= 0 && index < count) DrawImage(target, images[index], 0, 0);
  // The outgoing picture lies over the incoming one.
  if (index >= 1) DrawImage(target, images[index - 1], 0, 0);
}

bool FadeImageSlideShow::finished() const { return index > count; }
