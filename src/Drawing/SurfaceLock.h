// Scoped lock for direct pixel access: SDL 1.2 keeps the pixels of an RLE-keyed surface
// only while it is locked.
#pragma once

#include <SDL/SDL.h>

class SurfaceLock {
 public:
  explicit SurfaceLock(SDL_Surface* surface);
  ~SurfaceLock();
  SurfaceLock(const SurfaceLock&) = delete;
  SurfaceLock& operator=(const SurfaceLock&) = delete;

  // False when the surface is NULL, could not be locked or has no pixels.
  bool ok() const { return ok_; }

 private:
  SDL_Surface* surface_;
  bool locked_ = false;
  bool ok_ = false;
};

// Both surfaces of a copy locked at once; src and dst may be the same surface.
class SurfacePairLock {
 public:
  SurfacePairLock(SDL_Surface* src, SDL_Surface* dst) : src_(src), dst_(dst) {}
  bool ok() const { return src_.ok() && dst_.ok(); }

 private:
  SurfaceLock src_;
  SurfaceLock dst_;
};
