/*
 * Draws small animated screen parts from frame or step counters that the caller keeps. The lasting
 * state is LogoCycle and ListMarks, each drawn and then moved on by its own function once a frame.
 * The slide and tab functions keep nothing: they turn a step number into positions and opacities
 * for the drawing calls. Opacity is set on the passed surfaces themselves, so it outlasts the draw
 * unless it is put back.
 */
#include "Drawing/ExtrasKit.h"

#include <algorithm>
#include <cstdio>

#include "Drawing/DrawingHelpers.h"

namespace {

// The frame of each picture on which the next one starts.
constexpr int kLogoPhaseEnd = 170;
constexpr int kLogoPhases = 3;
constexpr int kMarkFrames = 3;
// The scroll bar's track and its bottom cap.
constexpr int kBarY = 70, kBarTrack = 84, kBarCapRow = 82, kBarCap = 2, kBarWidth = 7;

}  // namespace

// Rises by 12 a frame to 228 at k = 19, then jumps to 255. It falls from 19 * 12 + 15 = 243 at k =
// 151 to 27 at k = 169.
int logoCycleAlpha(const LogoCycle& cycle) {
  const int k = cycle.counter % 1000;
  if (k < 20) return 12 * k;
  if (k > 150 && k < kLogoPhaseEnd) return (kLogoPhaseEnd - k) * 12 + 15;
  return 255;
}

void drawLogoCycle(SDL_Surface* target, const LogoCycle& cycle, SDL_Surface* makerLogo, SDL_Surface* gameLogo,
                   SDL_Surface* instructions) {
  const int alpha = logoCycleAlpha(cycle);
  switch (cycle.counter / 1000) {
    case 0:
      SetAlpha(makerLogo, alpha);
      DrawImagePart(target, makerLogo, 0, 0, 88, 33, 216, 6);
      break;
    case 1:
      SetAlpha(gameLogo, alpha);
      DrawImage(target, gameLogo, 220, 2);
      break;
    default:
      SetAlpha(instructions, alpha);
      DrawImage(target, instructions, 214, 12);
      break;
  }
}

void advanceLogoCycle(LogoCycle& cycle) {
  cycle.counter++;
  // The thousands digit is the picture and the rest its frame: 169 steps to 170 and so to 1000,
  // while 2169 steps to 2170 and wraps to 0.
  if (cycle.counter % 1000 == kLogoPhaseEnd) cycle.counter = (cycle.counter / 1000 + 1) % kLogoPhases * 1000;
}

void drawScrollBar(SDL_Surface* target, SDL_Surface* bar, int x, int count, int rows, int thumbArea, int firstRow) {
  // Returning here also keeps count - rows above zero for the divisions below.
  if (count <= rows) {
    DrawImage(target, bar, x, kBarY);
    return;
  }
  const int h = thumbArea / count;
  // A first row past the last full window is held at the end of the track.
  const int p = std::min(firstRow, count - rows);
  DrawImagePart(target, bar, 0, 0, kBarWidth, h, x, kBarY + p * (kBarTrack - h) / (count - rows));
  // The cap covers the thumb's last two pixel rows. With thumbArea 420, count 10, rows 5 and
  // firstRow 5, h is 42, the thumb starts at 70 + 42 = 112 and the cap at 68 + 42 + 42 = 152.
  DrawImagePart(target, bar, 0, kBarCapRow, kBarWidth, kBarCap, x, kBarY - kBarCap + h + (kBarTrack - h) * p / (count - rows));
}

void markUp(ListMarks& marks) { marks.up = kMarkFrames; }

void markDown(ListMarks& marks) { marks.down = kMarkFrames; }

void drawListMarks(SDL_Surface* target, const ListMarks& marks, SDL_Surface* upArrow, int upX, int upY,
                   SDL_Surface* downArrow, int downX, int downY) {
  if (marks.up > 0) DrawImage(target, upArrow, upX, upY);
  if (marks.down > 0) DrawImage(target, downArrow, downX, downY);
}

void stepListMarks(ListMarks& marks) {
  if (marks.up > 0) marks.up--;
  if (marks.down > 0) marks.down--;
}

void drawListWindow(SDL_Surface* target, SDL_Surface* buffer, int firstRow, int rowHeight, int rows, int x, int y,
                    SDL_Rect* clip) {
  if (buffer == nullptr) return;
  DrawImagePartCropLimit(target, buffer, 0, rowHeight * firstRow, buffer->w, rowHeight * rows, x, y, clip);
}

int slideChangeAlpha(int step) {
  if (step < 5) return 255 - 50 * step;
  if (step == 5) return -1;
  // Step 6 gives 306 % 256 = 50 and step 10 gives 506 % 256 = 250; from step 11 the value wraps to
  // a low one again.
  return (50 * step + 6) % 256;
}

TabSlide tabSlideAt(int baseX, int step, bool toRight) {
  // At baseX 100 and step 2 to the right, the old title is at 80 with alpha 155 and the new one at
  // 140 with alpha 100.
  const int away = 10 * step, coming = 10 * (6 - step);
  TabSlide slide;
  slide.oldX = toRight ? baseX - away : baseX + away;
  slide.newX = toRight ? baseX + coming : baseX - coming;
  slide.oldAlpha = std::max(0, 255 - 50 * step);
  slide.newAlpha = std::min(255, 50 * step);
  return slide;
}

void drawTabSlide(SDL_Surface* target, const TabSlide& slide, SDL_Surface* oldTitle, SDL_Surface* newTitle, int y,
                  SDL_Rect* clip) {
  SetAlpha(oldTitle, slide.oldAlpha);
  DrawImageCropLimit(target, oldTitle, slide.oldX, y, clip);
  SetAlpha(newTitle, slide.newAlpha);
  DrawImageCropLimit(target, newTitle, slide.newX, y, clip);
  // The surfaces keep their alpha, so other draws of these titles would come out faded without
  // this.
  SetAlpha(oldTitle, 255);
  SetAlpha(newTitle, 255);
}

void formatEntryNumber(char (&out)[8], int index) { std::snprintf(out, sizeof out, index < 10 ? "0%i." : "%i.", index); }

void drawSlideTitleLine(SDL_Surface* target, Font* numbers, Font* black, int index, const char* title,
                        SDL_Surface* newMark, int alpha) {
  char number[8];
  formatEntryNumber(number, index);
  // A step at which slideChangeAlpha gives -1 must be skipped by the caller, as -1 would turn into
  // 255 here.
  const auto a = (unsigned char)alpha;
  DrawString(number, numbers, 43, 38, target, a, nullptr);
  DrawString(title, black, 65, title[0] == '\x01' ? 36 : 37, target, a, nullptr);
  if (newMark == nullptr) return;
  SetAlpha(newMark, alpha);
  DrawImage(target, newMark, 270, 28);
}

void drawSlideTabs(SDL_Surface* target, bool changing, bool forward, Animation* back, Animation* next,
                   Animation* backPressed, Animation* nextPressed) {
  RunAnimation(target, changing && !forward ? backPressed : back, 4, 4, false);
  RunAnimation(target, changing && forward ? nextPressed : next, 287, 4, false);
}
