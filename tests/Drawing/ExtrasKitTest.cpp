/*
 * Checks the scroll bar, list window, logo cycle, slide change, tab titles and list marks against
 * values worked out by hand. The drawing tests use pictures whose pixels hold their row number, so
 * one read of the target shows which row landed there. The rest need no surface: they feed a
 * counter or step in and compare the resulting alphas, positions or counts.
 */
#include "Drawing/ExtrasKit.h"

#include <gtest/gtest.h>

#include "Drawing/DrawingHelpers.h"

namespace {

// A 32-bit surface whose every row holds its own number + 1, so that a pixel of the
// target tells which row of the picture was drawn there.
SDL_Surface* numberedRows(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  // Numbering from 1 leaves 0 to mean that nothing was drawn. The caller frees the surface.
  for (int y = 0; y < h; y++) {
    SDL_Rect row = {0, (Sint16)y, (Uint16)w, 1};
    SDL_FillRect(s, &row, (Uint32)(y + 1));
  }
  return s;
}

SDL_Surface* blank() { return SDL_CreateRGBSurface(SDL_SWSURFACE, 320, 240, 32, 0xFF0000, 0xFF00, 0xFF, 0); }

TEST(ExtrasKitTest, TheScrollBarIsWholeWhileTheListFitsElseAThumbWithItsCapPlacedByTheFirstRow) {
  SDL_Surface* bar = numberedRows(7, 84);
  SDL_Surface* target = blank();
  drawScrollBar(target, bar, 172, 5, 5, 420, 0);
  EXPECT_EQ(GetPixel(target, 172, 70), 1u);
  EXPECT_EQ(GetPixel(target, 178, 153), 84u);

  // Twelve rows from row 7: a thumb of 420 / 12 = 35 rows at the bottom of the track,
  // its last two rows the picture's cap.
  SDL_FillRect(target, nullptr, 0);
  // Row 7 is the last possible first row, 12 - 5, so the thumb starts 84 - 35 = 49 rows down the
  // track, at 70 + 49 = 119.
  drawScrollBar(target, bar, 172, 12, 5, 420, 7);
  EXPECT_EQ(GetPixel(target, 172, 118), 0u);
  EXPECT_EQ(GetPixel(target, 172, 119), 1u);
  EXPECT_EQ(GetPixel(target, 172, 151), 33u);
  EXPECT_EQ(GetPixel(target, 172, 152), 83u);
  EXPECT_EQ(GetPixel(target, 178, 153), 84u);
  EXPECT_EQ(GetPixel(target, 172, 154), 0u);

  // The museum's 672 / 24 = 28 rows, half way down.
  SDL_FillRect(target, nullptr, 0);
  drawScrollBar(target, bar, 292, 24, 8, 672, 8);
  EXPECT_EQ(GetPixel(target, 292, 70 + 8 * 56 / 16), 1u);
  SDL_FreeSurface(bar);
  SDL_FreeSurface(target);
}

TEST(ExtrasKitTest, TheListWindowShowsItsRowsFromTheFirstRowWithinTheClip) {
  SDL_Surface* buffer = numberedRows(20, 14 * 4);
  SDL_Surface* target = blank();
  SDL_Rect clip = {10, 10, 20, 28};
  drawListWindow(target, buffer, 2, 14, 2, 10, 10, &clip);
  EXPECT_EQ(GetPixel(target, 10, 10), (Uint32)(14 * 2 + 1));
  EXPECT_EQ(GetPixel(target, 29, 37), (Uint32)(14 * 4));
  EXPECT_EQ(GetPixel(target, 10, 38), 0u);
  SDL_FreeSurface(buffer);
  SDL_FreeSurface(target);
}

TEST(ExtrasKitTest, TheLogoCycleFadesEachPictureInAndOutAndMovesOnAfterItsLastFrame) {
  struct Case {
    int counter, alpha;
  };
  // The thousands select the picture and the remainder is its frame. Alpha rises by 12 a frame, is
  // full from frame 20 to 150, then falls by 12: frame 169 gives 255 - 19 * 12 = 27.
  const Case cases[] = {{0, 0},       {10, 120},  {19, 228},  {20, 255},  {150, 255},
                        {151, 243},   {169, 27},  {1005, 60}, {2160, 135}};
  for (const Case& c : cases) EXPECT_EQ(logoCycleAlpha(LogoCycle{c.counter}), c.alpha) << c.counter;

  LogoCycle cycle{169};
  advanceLogoCycle(cycle);
  EXPECT_EQ(cycle.counter, 1000);
  cycle.counter = 1169;
  advanceLogoCycle(cycle);
  EXPECT_EQ(cycle.counter, 2000);
  cycle.counter = 2169;
  advanceLogoCycle(cycle);
  EXPECT_EQ(cycle.counter, 0);
}

TEST(ExtrasKitTest, ASlideThatChangesFadesOutShowsNothingAndFadesIn) {
  // Alpha falls by 50 a step, step 5 gives -1 for nothing shown, and from step 6 it rises by 50
  // from zero.
  const int expected[] = {255, 205, 155, 105, 55, -1, 50, 100, 150, 200, 250};
  for (int step = 0; step <= 10; step++) EXPECT_EQ(slideChangeAlpha(step), expected[step]) << step;
}

TEST(ExtrasKitTest, TabTitlesSlidePastEachOtherInTheDirectionOfTheKey) {
  // Each step moves both titles 10 pixels, and the new one starts 60 away: at step 1 the old is at
  // 36 - 10 and the new at 36 + 60 - 10.
  const TabSlide right = tabSlideAt(36, 1, true);
  EXPECT_EQ(right.oldX, 26);
  EXPECT_EQ(right.newX, 86);
  EXPECT_EQ(right.oldAlpha, 205);
  EXPECT_EQ(right.newAlpha, 50);
  const TabSlide left = tabSlideAt(192, 5, false);
  EXPECT_EQ(left.oldX, 242);
  EXPECT_EQ(left.newX, 182);
  EXPECT_EQ(left.oldAlpha, 5);
  EXPECT_EQ(left.newAlpha, 250);
}

TEST(ExtrasKitTest, TheUpAndDownMarksShowForThreeFrames) {
  ListMarks marks{0, 0};
  markUp(marks);
  for (int f = 0; f < 3; f++) {
    EXPECT_GT(marks.up, 0) << f;
    stepListMarks(marks);
  }
  EXPECT_EQ(marks.up, 0);
  EXPECT_EQ(marks.down, 0);
}

}  // namespace
