// A watcher told of every picture, part and text the drawing routines put on a surface,
// in order, with the alpha it is drawn at: the checks of what a frame shows observe the
// drawing through it. Nothing watches while the game runs.
#pragma once

#include <SDL/SDL.h>

#include <string>

class DrawWatcher {
 public:
  virtual ~DrawWatcher() = default;
  // The part (sx, sy, w, h) of src placed with its top-left at (x, y) on dst.
  virtual void picture(const SDL_Surface* dst, const SDL_Surface* src, int sx, int sy, int w, int h, int x,
                       int y, int alpha) = 0;
  // A text placed at (x, y): the left end, the centre or the right end as it was aligned.
  virtual void text(const SDL_Surface* dst, const std::string& text, int x, int y, int alpha) = 0;
  // One letter of a text: the cell (sx, sy, w, h) of the glyph sheet placed at (x, y).
  virtual void glyph(const SDL_Surface*, const SDL_Surface*, int, int, int, int, int, int) {}
  // The ground of a box that texts are written into, within its frame, where the box is no
  // one picture of its own: a panel of a full-screen background, a window of pieces.
  virtual void box(const SDL_Surface*, int, int, int, int) {}
  // What is drawn from now until the matching close passes over the scene by design (a
  // score rising over the board): its texts are in no box, and it may cover the scene's.
  virtual void overlay(bool) {}
  // The pictures drawn from now until the matching close carry words of their own (a
  // label's plate, a rank letter, a word popping up): they are read as text, not as boxes.
  virtual void lettering(bool) {}
};

extern DrawWatcher* g_DrawWatcher;

// The alpha a surface blits with: its per-surface alpha when that is on, else opaque.
int drawnAlpha(const SDL_Surface* s);

// Tells the watcher of a box (see DrawWatcher::box), if one watches.
void watchBox(const SDL_Surface* dst, int x, int y, int w, int h);

// The watcher, if one watches, is told that a span of the drawing opens (Tell(true)) for
// the life of this, and that it closes (Tell(false)) at its end.
template <void (DrawWatcher::*Tell)(bool)>
class WatchedSpan {
 public:
  WatchedSpan() {
    if (g_DrawWatcher != nullptr) (g_DrawWatcher->*Tell)(true);
  }
  ~WatchedSpan() {
    if (g_DrawWatcher != nullptr) (g_DrawWatcher->*Tell)(false);
  }
  WatchedSpan(const WatchedSpan&) = delete;
  WatchedSpan& operator=(const WatchedSpan&) = delete;
};

// An overlay (see DrawWatcher::overlay) and pictures of words (DrawWatcher::lettering).
using WatchedOverlay = WatchedSpan<&DrawWatcher::overlay>;
using WatchedLettering = WatchedSpan<&DrawWatcher::lettering>;

// Texts inside texts (a Japanese line drawn for a DrawString) are told once, as the outer.
class WatchedText {
 public:
  // The characters from start up to end (or the text's end) are told.
  WatchedText(const SDL_Surface* dst, const char* text, int start, int end, int x, int y, int alpha);
  ~WatchedText();
  WatchedText(const WatchedText&) = delete;
  WatchedText& operator=(const WatchedText&) = delete;
};
