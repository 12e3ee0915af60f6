// The pieces the extras screens (shop, museum, making-of) draw alike: the logo cycle in
// the top corner, the list's scroll bar, the arrows shown after Up and Down, a list
// drawn once into a buffer and shown through a window, the fades of the frame and its
// shadow, the alpha of a slide that changes, and the tab titles sliding past each other.
#pragma once

#include <SDL.h>

#include "Drawing/Animation.h"
#include "Drawing/Font.h"

// ---- the logo cycle -----------------------------------------------------------------

// The maker's logo, the game's logo and the key instructions in turn, each fading in and
// out; `counter` is 0..169 for the first, 1000.. for the second, 2000.. for the third.
struct LogoCycle {
  int counter;
};
// The opacity of the picture on show.
int logoCycleAlpha(const LogoCycle& cycle);
void drawLogoCycle(SDL_Surface* target, const LogoCycle& cycle, SDL_Surface* makerLogo, SDL_Surface* gameLogo,
                   SDL_Surface* instructions);
// One frame on; after the last frame of a picture the next one starts.
void advanceLogoCycle(LogoCycle& cycle);

// ---- the scroll bar -----------------------------------------------------------------

// A list's scroll bar at (x, 70): the whole bar while the list fits in `rows`, else a
// thumb `thumbArea` / count high cut from the top of the bar with the bar's two-pixel
// bottom cap under it, placed by the first row on show.
void drawScrollBar(SDL_Surface* target, SDL_Surface* bar, int x, int count, int rows, int thumbArea, int firstRow);

// ---- the Up and Down marks ----------------------------------------------------------

// Frames left to show the arrow above and below the list after Up or Down.
struct ListMarks {
  int up, down;
};
// An arrow shows for three frames.
void markUp(ListMarks& marks);
void markDown(ListMarks& marks);
void drawListMarks(SDL_Surface* target, const ListMarks& marks, SDL_Surface* upArrow, int upX, int upY,
                   SDL_Surface* downArrow, int downX, int downY);
// One frame of both arrows gone by.
void stepListMarks(ListMarks& marks);

// ---- the list buffer ----------------------------------------------------------------

// The rows of a list drawn once into `buffer`, `rowHeight` apart, shown from `firstRow`:
// `rows` rows at (x, y), within `clip`, at the buffer's own surface alpha.
void drawListWindow(SDL_Surface* target, SDL_Surface* buffer, int firstRow, int rowHeight, int rows, int x, int y,
                    SDL_Rect* clip);

// ---- fades --------------------------------------------------------------------------

// A frame fading in over ten steps gains 25 a step; its shadow gains 9.
inline int frameFadeAlpha(int step) { return 25 * step; }
inline int shadowFadeAlpha(int step) { return 9 * step; }
// A slide that changes: out over steps 0 to 4, nothing at 5, in over 6 to 10.
// -1 where nothing is drawn.
int slideChangeAlpha(int step);

// ---- the tab titles -----------------------------------------------------------------

// Where the old and the new tab title stand at `step` (1 to 5) of a switch, and how
// opaque they are: to the right the old one leaves to the left and the new one comes
// from the right; to the left the other way round.
struct TabSlide {
  int oldX, newX;
  int oldAlpha, newAlpha;
};
TabSlide tabSlideAt(int baseX, int step, bool toRight);
// Both titles at y within `clip`.
void drawTabSlide(SDL_Surface* target, const TabSlide& slide, SDL_Surface* oldTitle, SDL_Surface* newTitle, int y,
                  SDL_Rect* clip);

// ---- the slide view -----------------------------------------------------------------

// An entry's number as the lists show it, from "00.".
void formatEntryNumber(char (&out)[8], int index);
// The line over a slide: its number in `numbers` at (43, 38), its title in `black` at
// (65, 37), a line higher for a Japanese title, and `newMark` at (270, 28) unless NULL;
// all at `alpha`.
void drawSlideTitleLine(SDL_Surface* target, Font* numbers, Font* black, int index, const char* title,
                        SDL_Surface* newMark, int alpha);
// The back and next tabs over a slide; while it changes, the key's tab shows pressed.
void drawSlideTabs(SDL_Surface* target, bool changing, bool forward, Animation* back, Animation* next,
                   Animation* backPressed, Animation* nextPressed);
