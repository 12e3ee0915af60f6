// What was blitted, in order, while a checker listens: every picture and every glyph of
// text, with where it landed. Drawing runs as usual; the record only lets a hand-run or
// test check look at a frame's layout (which text lies in which box, and what covers
// it) without reading the screens' code. Nothing is kept while no record is started.
#pragma once

#include <SDL.h>

#include <vector>

struct DrawnPiece {
  bool glyph;            // a letter of text, not a picture
  SDL_Surface* target;   // the surface drawn on
  SDL_Surface* source;   // the picture or glyph sheet
  SDL_Rect from;         // the part of source drawn
  int x, y;              // where that part's corner landed
  SDL_Rect clip;         // the target's clip rectangle then
};

void startDrawRecord();
void stopDrawRecord();
bool drawRecordOn();
// The pieces since the record started or was last cleared. The record holds a reference
// to each piece's surfaces, so a picture freed in the frame stays readable until then.
const std::vector<DrawnPiece>& drawRecord();
void clearDrawRecord();

// Called by the blitting helpers; part null means the whole source.
void noteDrawn(SDL_Surface* target, SDL_Surface* source, const SDL_Rect* part, int x, int y, bool glyph);
