/*
 * Pure stepping logic for slide views: the callers supply the entry counts, the test for showable
 * entries and the step counter, and act on the returned tab, entry or event.
 */
#include "Extras/SlideBrowse.h"

int museumTabBeside(int tab, bool right, const std::function<int(int)>& count) {
  // Left is two steps right modulo 3, which avoids a negative remainder: from tab 0, left gives 2.
  const int turn = right ? 1 : 2;
  int next = (tab + turn) % 3;
  if (count(next) == 0) next = (next + turn) % 3;
  return next == tab || count(next) == 0 ? -1 : next;
}

int findSlide(ExtrasList& list, int count, bool forward, const std::function<bool(int)>& shown) {
  const ExtrasList start = list;
  // Bounded by the list's length so a list with nothing else to show ends the walk.
  for (int n = 0; n < count; n++) {
    if (forward) {
      if (list.selected + 1 >= count) {
        list.selected = 0;
        list.firstRow = 0;
      } else {
        nextEntry(list, count);
      }
    } else if (list.selected <= 0) {
      list.selected = count - 1;
      list.firstRow = count <= list.rows ? 0 : count - list.rows;
    } else {
      previousEntry(list);
    }
    if (list.selected == start.selected) break;
    if (shown(list.selected)) {
      const int found = list.selected;
      // Only the selection is put back; `firstRow` keeps the walked position, so the window
      // already suits the entry returned.
      list.selected = start.selected;
      return found;
    }
  }
  list = start;
  return -1;
}

SlideEvent stepSlidePhase(SlidePhase phase, int& step) {
  switch (phase) {
    case SLIDE_PHASE_FADING_IN:
      if (step == 10) {
        step = 0;
        return SLIDE_EVENT_SHOWN;
      }
      step++;
      return SLIDE_EVENT_NONE;
    case SLIDE_PHASE_CHANGING:
      // Counted before the test, so the fifth call swaps and the eleventh ends the phase.
      if (++step == 5) return SLIDE_EVENT_SWAP;
      if (step == 11) {
        step = 0;
        return SLIDE_EVENT_SHOWN;
      }
      return SLIDE_EVENT_NONE;
    case SLIDE_PHASE_FADING_OUT:
      if (step == 11) {
        step = 0;
        return SLIDE_EVENT_CLOSED;
      }
      step++;
      return SLIDE_EVENT_NONE;
  }
  return SLIDE_EVENT_NONE;
}
