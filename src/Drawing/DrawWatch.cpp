/*
 * Passes boxes and outermost texts to g_DrawWatcher when one is set, using textDepth to silence
 * nested texts.
 */
#include "Drawing/DrawWatch.h"

DrawWatcher* g_DrawWatcher = nullptr;

namespace {
int textDepth = 0;
}

int drawnAlpha(const SDL_Surface* s) {
  if (s == nullptr) return 0;
  return (s->flags & SDL_SRCALPHA) != 0 ? s->format->alpha : 255;
}

WatchedText::WatchedText(const SDL_Surface* dst, const char* text, int start, int end, int x, int y, int alpha) {
  if (g_DrawWatcher != nullptr && textDepth == 0 && text != nullptr) {
    std::string part;
    for (int i = start; i < end && text[i] != '\0'; i++) part += text[i];
    g_DrawWatcher->text(dst, part, x, y, alpha);
  }
  // Counted even without a watcher, because the destructor lowers it unconditionally.
  textDepth++;
}

WatchedText::~WatchedText() { textDepth--; }

void watchBox(const SDL_Surface* dst, int x, int y, int w, int h) {
  if (g_DrawWatcher != nullptr) g_DrawWatcher->box(dst, x, y, w, h);
}
