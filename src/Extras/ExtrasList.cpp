/*
 * Moves a selection and the window around it through a list whose length the caller passes in when
 * moving down or paging.
 */
#include "Extras/ExtrasList.h"

#include <algorithm>

ExtrasList newExtrasList(int rows, int lead, int page) { return ExtrasList{rows, lead, 0, 0, page}; }

void nextEntry(ExtrasList& list, int count) {
  if (list.selected + 1 >= count) return;
  // With 5 rows, lead 2 and 8 entries, the window starts moving at selection 2 and stops at
  // firstRow 3.
  if (list.selected - list.lead >= list.firstRow && list.firstRow + list.rows < count) list.firstRow++;
  list.selected++;
}

void previousEntry(ExtrasList& list) {
  if (list.selected <= 0) return;
  if (list.selected - list.lead <= list.firstRow && list.firstRow >= 1) list.firstRow--;
  list.selected--;
}

int pageUp(ExtrasList& list, int count) {
  // Paging needs more rows than one page moves.
  if (count <= list.page) return 0;
  const int step = std::min(list.page, list.firstRow);
  list.firstRow -= step;
  list.selected -= step;
  return step;
}

int pageDown(ExtrasList& list, int count) {
  if (count <= list.page) return 0;
  // With 12 entries, 8 rows and page 5, the step from the top is 4; a list shorter than the window
  // gives 0.
  const int step = std::max(0, std::min(list.page, count - list.rows - list.firstRow));
  list.firstRow += step;
  list.selected = std::min(list.selected + step, count - 1);
  return step;
}

bool stepPageMark(int& step, bool up) {
  if (++step != 7) return false;
  step = up ? 0 : 1;
  return true;
}
