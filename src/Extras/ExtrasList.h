// A list of the extras screens shown a few rows at a time: the selection moves one row
// and the window follows so that the cursor keeps to its lead row while the list can
// still scroll; "q" and "w" page by up to five rows.
#pragma once

struct ExtrasList {
  int rows;      // rows on show
  int lead;      // the cursor's row in the window while the list scrolls
  int firstRow;  // index of the row at the top
  int selected;  // index of the selected row
};

// A list at its top with `rows` on show and the cursor kept `lead` rows down.
ExtrasList newExtrasList(int rows, int lead);

// One row down, when there is one below.
void nextEntry(ExtrasList& list, int count);
// One row up, when there is one above.
void previousEntry(ExtrasList& list);
// Pages up by up to five rows when the list holds more than five; the rows moved.
int pageUp(ExtrasList& list, int count);
// Pages down by up to five rows, never past the last full window; the rows moved.
int pageDown(ExtrasList& list, int count);
