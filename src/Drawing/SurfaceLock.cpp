/*
 * Locks only surfaces that need it and remembers success, so the destructor unlocks exactly what
 * the constructor locked.
 */
#include "Drawing/SurfaceLock.h"

SurfaceLock::SurfaceLock(SDL_Surface* surface) : surface_(surface) {
  if (surface_ == nullptr) {
    return;
  }
  if (SDL_MUSTLOCK(surface_)) {
    if (SDL_LockSurface(surface_) != 0) {
      return;
    }
    locked_ = true;
  }
  ok_ = surface_->pixels != nullptr;
}

SurfaceLock::~SurfaceLock() {
  if (locked_) {
    SDL_UnlockSurface(surface_);
  }
}
