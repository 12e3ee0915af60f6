#include "Drawing/TargetCopy.h"

#include "Drawing/DrawingHelpers.h"

namespace {

// A picture SDL draws by converting each pixel on its own, with nothing of the target's
// pixels showing through, onto a target whose copies are plain copies of bytes.
bool worthCopying(const SDL_Surface* picture, const SDL_Surface* target) {
  if ((picture->flags & (SDL_SRCCOLORKEY | SDL_SRCALPHA)) != 0 || picture->format->Amask != 0) return false;
  if (target->format->BytesPerPixel < 2 || target->format->palette != nullptr) return false;
  return !samePixelLayout(picture->format, target->format);
}

}  // namespace

SDL_Surface* TargetCopy::of(SDL_Surface* picture, SDL_Surface* target) {
  if (picture == nullptr || target == nullptr || !worthCopying(picture, target)) return picture;
  if (holds(picture, target)) return copy_.get();
  forget();
  SDL_Surface* made = SDL_ConvertSurface(picture, target->format, SDL_SWSURFACE);
  if (made == nullptr) return picture;
  copy_.reset(countSurface(made));
  picture_ = picture;
  pictureVersion_ = picture->format_version;
  return copy_.get();
}

void TargetCopy::forget() {
  copy_.reset();
  picture_ = nullptr;
  pictureVersion_ = 0;
}

bool TargetCopy::holds(const SDL_Surface* picture, const SDL_Surface* target) const {
  return copy_ != nullptr && picture == picture_ && picture->format_version == pictureVersion_ &&
         samePixelLayout(copy_->format, target->format);
}
