/*
 * Runs compose only when the kept picture is absent or no longer matches the target; otherwise a
 * call is just one DrawImage.
 */
#include "Drawing/StillPicture.h"

#include "Drawing/DrawingHelpers.h"

void StillPicture::draw(SDL_Surface* target, const std::function<void(SDL_Surface*)>& compose) {
  if (target == nullptr) return;
  if (picture_ == nullptr || picture_->w != target->w || picture_->h != target->h ||
      !samePixelLayout(picture_->format, target->format)) {
    picture_.reset(CreateBufferLike(target, (unsigned)target->w, (unsigned)target->h));
    // picture_ stays null here, so the next draw tries to make it again.
    if (picture_ == nullptr) {
      compose(target);
      return;
    }
    // Composed unshaken; the copy is drawn at the shake's offset.
    const int shake = g_DrawOffset;
    g_DrawOffset = 0;
    compose(picture_.get());
    g_DrawOffset = shake;
  }
  DrawImage(target, picture_.get(), 0, 0);
}
