// Judges a frame's drawing: every letter of text (of a font, or a picture of words) must
// lie inside the box it is written into (the latest picture under its middle that can
// hold it, less that picture's frame, or a plate painted into a screen-sized picture
// under it or under the letter before it on its line), must not be written across a
// picture drawn on that box before it (a rule, a mark), and no picture drawn after it
// may cover its pixels. A finding is one line naming the letters' place, the box and
// what went wrong.
#pragma once

#include <SDL/SDL.h>

#include <set>
#include <string>
#include <vector>

#include "Drawing/DrawWatch.h"

struct DrawnPiece {
  bool glyph;           // a letter of text: of a font, or a picture of words
  bool lettered;        // a picture of words (see DrawWatcher::lettering), judged as a letter
  bool declared;        // a box's ground told of, not drawn (source is the target)
  bool overlay;         // drawn in an overlay (see DrawWatcher::overlay)
  SDL_Surface* target;  // the surface drawn on
  SDL_Surface* source;  // the picture or glyph sheet
  SDL_Rect from;        // the part of source drawn
  int x, y;             // where that part's corner landed
  SDL_Rect clip;        // the target's clip rectangle then
  int alpha;            // the surface alpha it is drawn with (255 for letters and grounds)
  int targetW, targetH; // the target's size
  bool heldTarget, heldSource;  // whether a reference to each is held
};

// Watches the drawing while it lives: every picture and letter, in order. It holds a
// reference to each piece's surfaces until cleared, so that a picture freed within the
// frame stays readable for the judgement; the screen itself lives until the video ends
// and is never held, so that drawing after the last frame cannot keep it past the end.
class DrawnPieces : public DrawWatcher {
 public:
  DrawnPieces();
  ~DrawnPieces() override;
  DrawnPieces(const DrawnPieces&) = delete;
  DrawnPieces& operator=(const DrawnPieces&) = delete;

  void picture(const SDL_Surface* dst, const SDL_Surface* src, int sx, int sy, int w, int h, int x, int y,
               int alpha) override;
  void text(const SDL_Surface*, const std::string&, int, int, int) override {}
  void glyph(const SDL_Surface* dst, const SDL_Surface* sheet, int sx, int sy, int w, int h, int x,
             int y) override;
  void box(const SDL_Surface* dst, int x, int y, int w, int h) override;
  void overlay(bool open) override;
  void lettering(bool open) override;

  const std::vector<DrawnPiece>& pieces() const { return pieces_; }
  void clear();

 private:
  void note(const SDL_Surface* dst, const SDL_Surface* src, int sx, int sy, int w, int h, int x, int y, bool glyph,
            int alpha = 255, bool declared = false, bool lettered = false);
  DrawWatcher* before_;
  int overlayDepth_ = 0;
  int letteringDepth_ = 0;
  std::vector<DrawnPiece> pieces_;
};

std::vector<std::string> textsOutsideTheirBoxes(const std::vector<DrawnPiece>& pieces);

// The check over frame after frame: after each, the frame's findings are kept with the
// screens it showed ("stack: finding"), and its drawing is let go.
class FramesOfTexts {
 public:
  // stack names the screens shown. A covering transition draws over the scene as an
  // overlay (WatchedOverlay), so its frames are judged like any other.
  void afterFrame(const std::string& stack);
  const std::set<std::string>& findings() const { return findings_; }
  // Lets go of the drawing since the last frame (before the video ends).
  void end() { drawn_.clear(); }

 private:
  DrawnPieces drawn_;
  std::set<std::string> findings_;
};
