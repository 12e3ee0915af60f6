// A list of the extras screens shown a few rows at a time: the selection moves one row
// and the window follows so that the cursor keeps to its lead row while the list can
// still scroll; "q" and "w" page by up to `page` rows.
#pragma once

struct ExtrasList {
  int rows;      // rows on show
  int lead;      // the cursor's row in the window while the list scrolls
  int firstRow;  // index of the row at the top
  int selected;  // index of the selected row
  int page;      // rows a page key moves at most
};

// A list at its top with `rows` on show, the cursor kept `lead` rows down and paging by
// `page` rows.
ExtrasList newExtrasList(int rows, int lead, int page = 5);

// One row down, when there is one below.
void nextEntry(ExtrasList& list, int count);
// One row up, when there is one above.
void previousEntry(ExtrasList& list);
// Pages up by up to a page when the list holds more than a page; the rows moved.
int pageUp(ExtrasList& list, int count);
// Pages down likewise, never past the last full window; the rows moved.
int pageDown(ExtrasList& list, int count);

// The page mark a page key shows stays six frames before the list takes keys again. Each
// call advances `step` one frame; true when the mark is done, `step` then back at 0 after
// a page up and at 1 after a page down.
bool stepPageMark(int& step, bool up);
