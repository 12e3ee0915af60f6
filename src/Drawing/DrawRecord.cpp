/*
 * Keeps a list of blits while recording is on. Both starting and stopping empty the list first,
 * and noteDrawn ignores calls in between recordings or with a null surface.
 */
#include "Drawing/DrawRecord.h"

namespace {

bool recording = false;
std::vector<DrawnPiece> pieces;

}  // namespace

void clearDrawRecord() {
  for (DrawnPiece& p : pieces) {
    SDL_FreeSurface(p.source);
    SDL_FreeSurface(p.target);
  }
  pieces.clear();
}

void startDrawRecord() {
  clearDrawRecord();
  recording = true;
}

void stopDrawRecord() {
  clearDrawRecord();
  recording = false;
}

bool drawRecordOn() { return recording; }

const std::vector<DrawnPiece>& drawRecord() { return pieces; }

void noteDrawn(SDL_Surface* target, SDL_Surface* source, const SDL_Rect* part, int x, int y, bool glyph) {
  if (!recording || target == nullptr || source == nullptr) return;
  DrawnPiece p;
  p.glyph = glyph;
  p.target = target;
  p.source = source;
  p.from = part != nullptr ? *part : SDL_Rect{0, 0, static_cast<Uint16>(source->w), static_cast<Uint16>(source->h)};
  p.x = x;
  p.y = y;
  SDL_GetClipRect(target, &p.clip);
  // SDL_FreeSurface releases a surface only when its count reaches zero, so clearDrawRecord can
  // drop these references with it.
  source->refcount++;
  target->refcount++;
  pieces.push_back(p);
}
