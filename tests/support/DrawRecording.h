// Records what the drawing routines put on the screen while it is alive: each picture,
// part and text, in order, with its alpha. A frame's picture is checked against
// these entries rather than against a screen's fields.
#pragma once

#include <SDL/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "Drawing/DrawWatch.h"

namespace qln_test {

struct Drawn {
  enum Kind { PICTURE, TEXT } kind;
  const SDL_Surface* dst;
  const SDL_Surface* src;  // PICTURE only
  int sx, sy, w, h;        // the part of src drawn
  int x, y;
  int alpha;
  std::string text;  // TEXT only
};

class DrawRecording : public DrawWatcher {
 public:
  DrawRecording() : before(g_DrawWatcher) { g_DrawWatcher = this; }
  ~DrawRecording() override { g_DrawWatcher = before; }
  DrawRecording(const DrawRecording&) = delete;
  DrawRecording& operator=(const DrawRecording&) = delete;

  void picture(const SDL_Surface* dst, const SDL_Surface* src, int sx, int sy, int w, int h, int x, int y,
               int alpha) override {
    entries.push_back({Drawn::PICTURE, dst, src, sx, sy, w, h, x, y, alpha, {}});
  }
  void text(const SDL_Surface* dst, const std::string& t, int x, int y, int alpha) override {
    entries.push_back({Drawn::TEXT, dst, nullptr, 0, 0, 0, 0, x, y, alpha, t});
  }

  // The entries recorded during one call of f (usually one frame), then cleared.
  std::vector<Drawn> during(const std::function<void()>& f) {
    entries.clear();
    f();
    std::vector<Drawn> out;
    out.swap(entries);
    return out;
  }

  // The pictures drawn from src among the entries.
  static std::vector<Drawn> of(const std::vector<Drawn>& drawn, const SDL_Surface* src) {
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
      if (d.kind == Drawn::PICTURE && d.src == src) out.push_back(d);
    return out;
  }
  // The texts drawn among the entries.
  static std::vector<Drawn> texts(const std::vector<Drawn>& drawn) {
    std::vector<Drawn> out;
    for (const Drawn& d : drawn)
      if (d.kind == Drawn::TEXT) out.push_back(d);
    return out;
  }

  std::vector<Drawn> entries;

 private:
  DrawWatcher* before;
};

}  // namespace qln_test
