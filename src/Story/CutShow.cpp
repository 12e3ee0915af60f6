/*
 * Advances a cut scene through opening, movie, flash, text and closing by counting frames in
 * CutShow. A step that ends a phase sets the next one and zeroes the counter, since the following
 * phase counts from 0. Work for the screen is returned as action bits.
 */
#include "Story/CutShow.h"

int cutShowType(int type) { return type < 0 || type > 6 ? 0 : type; }

CutShow newCutShow(int type) {
  CutShow s;
  s.type = cutShowType(type);
  return s;
}

int STORY_CutSceneType(int stageId) {
  const int world = stageId / 100;
  return stageId % 100 == 10 && world >= 1 && world <= 6 ? world - 1 : -1;
}

int cutOpeningStep(CutShow& s) {
  // Tested before the increment, so count 20 is seen in the 21st call, while the load comes in the
  // 25th.
  int actions = s.frameCount == CUT_OPENING_COVERED ? CUT_SET_COVERED : 0;
  if (++s.frameCount == CUT_OPENING_FRAMES) {
    s.frameCount = 0;
    s.phase = CUT_MOVIE;
    actions |= CUT_LOAD;
  }
  return actions;
}

bool cutMovieAdvances(CutShow& s) { return ++s.frameCount > CUT_MOVIE_HOLD; }

int cutMovieStep(CutShow& s, bool ended) {
  if (!ended) return 0;
  s.phase = CUT_FLASH;
  s.frameCount = 0;
  return CUT_MOVIE_ENDED;
}

int cutFlashPrepare(const CutShow& s) { return s.frameCount == 1 ? CUT_FREE_MOVIE : 0; }

void cutFlashStep(CutShow& s) {
  if (++s.frameCount == CUT_FLASH_FRAMES) {
    s.phase = CUT_TEXT;
    s.frameCount = 0;
    s.textAlpha = 0;
  }
}

void cutTextFade(CutShow& s) { s.textAlpha = s.textAlpha + 15 > 255 ? 255 : s.textAlpha + 15; }

void cutTextStep(CutShow& s) {
  // Four counts make one row: a text 100 high ends at count 640, when 640 / 4 reaches 160.
  if (++s.frameCount / 4 >= s.textHeight + 60) {
    s.phase = CUT_CLOSING;
    s.frameCount = 0;
  }
}

void cutTextKey(CutShow& s) {
  if (s.phase == CUT_TEXT) s.frameCount++;
}

int cutTextScroll(const CutShow& s) { return s.frameCount <= 119 ? 0 : (s.frameCount - 120) / 4; }

// The count moves off 0 at once, so later calls in this phase do not ask for the closing again.
int cutClosingStep(CutShow& s) { return s.frameCount++ == 0 ? CUT_CLOSE : 0; }

int cutWorldStep(CutShow& s, bool movieEnded) {
  switch (s.phase) {
    case CUT_OPENING:
      return cutOpeningStep(s);
    case CUT_MOVIE:
      return cutMovieStep(s, movieEnded);
    case CUT_FLASH:
      cutFlashStep(s);
      return 0;
    case CUT_TEXT:
      cutTextStep(s);
      return 0;
    case CUT_CLOSING:
      return cutClosingStep(s);
    default:
      return 0;
  }
}
