// Stepping through the slides of the museum and the making-of gallery: the museum's tabs
// skip an empty collection, and the previous and next keys of a slide on show walk the
// list with wrap-around to the nearest entry that can be shown.
#pragma once

#include <functional>

#include "Extras/ExtrasList.h"

// The museum tab one step to the right (or left) of `tab` that has entries, skipping one
// empty tab; -1 when both others are empty. `count(t)` is the entries of tab t.
int museumTabBeside(int tab, bool right, const std::function<int(int)>& count);

// From the entry on show (`list.selected`), walks the list backwards or forwards one row
// at a time, wrapping at either end, until `shown(i)` holds; at most `count` steps. The
// window follows the walk. Returns the entry found, or -1 with the list untouched when no
// other entry can be shown. `list.selected` keeps the entry on show either way.
int findSlide(ExtrasList& list, int count, bool forward, const std::function<bool(int)>& shown);

// The slide view's three timed phases, shared by the museum and the making-of: a slide
// fades in over 11 steps, a change swaps the slide at step 5 and is done at 11, and a
// closing fades out over 12 steps. Each call advances `step` one frame and says what the
// screen must do now; `step` is back at 0 whenever a phase ends.
enum SlidePhase { SLIDE_PHASE_FADING_IN, SLIDE_PHASE_CHANGING, SLIDE_PHASE_FADING_OUT };
enum SlideEvent { SLIDE_EVENT_NONE, SLIDE_EVENT_SHOWN, SLIDE_EVENT_SWAP, SLIDE_EVENT_CLOSED };
SlideEvent stepSlidePhase(SlidePhase phase, int& step);
