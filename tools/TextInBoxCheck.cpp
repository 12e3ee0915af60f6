#include "TextInBoxCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/SurfaceLock.h"

namespace {

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
  bool empty() const { return right <= left || bottom <= top; }
  bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool within(const Box& o) const { return left >= o.left && top >= o.top && right <= o.right && bottom <= o.bottom; }
};

Box meet(const Box& a, const Box& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Box landed(const DrawnPiece& p) {
  const Box whole{p.x, p.y, p.x + p.from.w, p.y + p.from.h};
  const Box clip{p.clip.x, p.clip.y, p.clip.x + p.clip.w, p.clip.y + p.clip.h};
  return meet(whole, clip);
}

// The source pixel under target point (x, y) of a piece, and whether it shows. These and
// the looks below read the source while it is held locked (see HeldLocks).
unsigned sourcePixel(const DrawnPiece& p, int x, int y) {
  return GetPixel(p.source, p.from.x + (x - p.x), p.from.y + (y - p.y));
}
bool shows(const DrawnPiece& p, int x, int y) {
  const SDL_PixelFormat* f = p.source->format;
  const unsigned pixel = sourcePixel(p, x, y);
  if ((p.source->flags & SDL_SRCCOLORKEY) && pixel == f->colorkey) return false;
  if (f->Amask != 0 && (p.source->flags & SDL_SRCALPHA) && (pixel & f->Amask) == 0) return false;
  return true;
}

// A picture as big as the target (a background, a fade) is no box; one of a quarter of it
// or more, or near as tall as it (a layer sliding over the scene, a portrait, a side
// curtain), covers texts by design.
bool fullSize(const DrawnPiece& p) { return p.from.w >= p.targetW && p.from.h >= p.targetH; }
bool sceneLayer(const DrawnPiece& p) {
  return p.from.w * p.from.h * 4 >= p.targetW * p.targetH || p.from.h * 8 >= p.targetH * 7;
}

// The shown pixels of a glyph, as a box on the target (empty for a space).
Box inkOf(const DrawnPiece& g) {
  const Box area = landed(g);
  Box ink{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; y++)
    for (int x = area.left; x < area.right; x++)
      if (shows(g, x, y)) ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
  return ink;
}

// A box less its frame: from each side, along the line through (x, y), the pixels that
// differ from the box's ground, at most a quarter of the box's size.
Box innerArea(const DrawnPiece& p, int x, int y, unsigned fill) {
  const Box b = landed(p);
  auto run = [&](int fromX, int fromY, int dx, int dy, int cap) {
    int n = 0;
    while (n < cap && sourcePixel(p, fromX + dx * n, fromY + dy * n) != fill) n++;
    return n == cap ? 0 : n;
  };
  const int capW = std::max(1, (b.right - b.left) / 4), capH = std::max(1, (b.bottom - b.top) / 4);
  const int px = p.x, py = p.y, pr = p.x + p.from.w - 1, pb = p.y + p.from.h - 1;
  return {px + run(px, y, 1, 0, capW), py + run(x, py, 0, 1, capH), pr + 1 - run(pr, y, -1, 0, capW),
          pb + 1 - run(x, pb, 0, -1, capH)};
}

// A plate painted into a picture as big as the target (a frame's label plate): the run of
// the colour under (x, y) along its row and its column, when that run stops at another
// colour on every side short of the picture's edges, is large enough to hold a letter,
// smaller than a quarter of the picture and of that colour for half of it, as a box's
// ground is. Empty when none.
Box plateIn(const DrawnPiece& p, int x, int y) {
  const Box none{0, 0, 0, 0};
  if (!shows(p, x, y)) return none;
  const unsigned colour = sourcePixel(p, x, y);
  const Box b = landed(p);
  auto reach = [&](int dx, int dy) {
    int n = 0;
    for (int cx = x + dx, cy = y + dy; b.holds(cx, cy); cx += dx, cy += dy, n++)
      if (sourcePixel(p, cx, cy) != colour) return n;
    return -1;  // the picture's edge
  };
  const int left = reach(-1, 0), right = reach(1, 0), up = reach(0, -1), down = reach(0, 1);
  if (left < 0 || right < 0 || up < 0 || down < 0) return none;
  const Box plate{x - left, y - up, x + right + 1, y + down + 1};
  const int w = plate.right - plate.left, h = plate.bottom - plate.top;
  if (w < 24 || h < 12 || w * h * 4 > p.from.w * p.from.h) return none;
  int same = 0, all = 0;
  for (int py = plate.top; py < plate.bottom; py += 2)
    for (int px = plate.left; px < plate.right; px += 2, all++) same += sourcePixel(p, px, py) == colour;
  return same * 2 >= all ? plate : none;
}

// A box is a picture with a plain ground: one colour holds half of its shown pixels.
// The colour, or none for a picture that is no box (a block, a figure, a photo).
struct Ground {
  bool plain;
  unsigned colour;
};
Ground groundOf(const DrawnPiece& p) {
  std::map<unsigned, int> counts;
  int shown = 0;
  for (int y = 0; y < p.from.h; y += 2)
    for (int x = 0; x < p.from.w; x += 2) {
      if (!shows(p, p.x + x, p.y + y)) continue;
      shown++;
      counts[sourcePixel(p, p.x + x, p.y + y)]++;
    }
  auto most = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  if (most == counts.end() || most->second * 2 < shown) return {false, 0};
  return {true, most->first};
}

// Locking an RLE-keyed picture unpacks its pixels and its last unlock packs them again:
// a picture once looked at stays locked through the rest of the frame's judgement, so
// that each later look at it costs a count and no repacking.
class HeldLocks {
 public:
  // Whether the surface's pixels can be read (see SurfaceLock::ok).
  bool hold(SDL_Surface* s) {
    auto at = held_.find(s);
    if (at == held_.end()) at = held_.emplace(s, std::make_unique<SurfaceLock>(s)).first;
    return at->second->ok();
  }

 private:
  std::map<SDL_Surface*, std::unique_ptr<SurfaceLock>> held_;
};

// A watched span (see WatchedSpan) opens or closes: its depth of nesting moves.
void span(int& depth, bool open) {
  if (open) depth++;
  else if (depth > 0) depth--;
}

std::string boxText(const Box& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " to " + std::to_string(b.right - 1) + "," +
         std::to_string(b.bottom - 1);
}

}  // namespace

DrawnPieces::DrawnPieces() : before_(g_DrawWatcher) { g_DrawWatcher = this; }

DrawnPieces::~DrawnPieces() {
  clear();
  g_DrawWatcher = before_;
}

void DrawnPieces::picture(const SDL_Surface* dst, const SDL_Surface* src, int sx, int sy, int w, int h, int x,
                          int y, int alpha) {
  // A picture faded out to nothing shows nothing: it is no box and covers no text.
  if (alpha == 0) return;
  const bool words = letteringDepth_ > 0;
  note(dst, src, sx, sy, w, h, x, y, words, alpha, false, words);
}

void DrawnPieces::glyph(const SDL_Surface* dst, const SDL_Surface* sheet, int sx, int sy, int w, int h, int x,
                        int y) {
  // The screen's shake moves the pictures and not the letters, for a moment: a letter is
  // judged where it would stand had it shaken with them.
  note(dst, sheet, sx, sy, w, h, x, y + g_DrawOffset, true);
}

void DrawnPieces::box(const SDL_Surface* dst, int x, int y, int w, int h) { note(dst, dst, x, y, w, h, x, y, false, 255, true); }

void DrawnPieces::overlay(bool open) { span(overlayDepth_, open); }

void DrawnPieces::lettering(bool open) { span(letteringDepth_, open); }

void DrawnPieces::note(const SDL_Surface* dst, const SDL_Surface* src, int sx, int sy, int w, int h, int x, int y,
                       bool glyph, int alpha, bool declared, bool lettered) {
  if (dst == nullptr || src == nullptr) return;
  // The watcher is told of surfaces it may not change; only their reference counts move,
  // so that they outlive the frame.
  DrawnPiece p;
  p.glyph = glyph;
  p.lettered = lettered;
  p.declared = declared;
  p.overlay = overlayDepth_ > 0;
  p.target = const_cast<SDL_Surface*>(dst);
  p.source = const_cast<SDL_Surface*>(src);
  p.from = {static_cast<Sint16>(sx), static_cast<Sint16>(sy), static_cast<Uint16>(w), static_cast<Uint16>(h)};
  p.x = x;
  p.y = y;
  SDL_GetClipRect(p.target, &p.clip);
  p.alpha = alpha;
  p.targetW = p.target->w;
  p.targetH = p.target->h;
  const SDL_Surface* screen = SDL_GetVideoSurface();
  p.heldTarget = p.target != screen;
  p.heldSource = p.source != screen;
  if (p.heldTarget) p.target->refcount++;
  if (p.heldSource) p.source->refcount++;
  pieces_.push_back(p);
}

void DrawnPieces::clear() {
  for (DrawnPiece& p : pieces_) {
    if (p.heldSource) SDL_FreeSurface(p.source);
    if (p.heldTarget) SDL_FreeSurface(p.target);
  }
  pieces_.clear();
}

std::vector<std::string> textsOutsideTheirBoxes(const std::vector<DrawnPiece>& pieces) {
  // The letters at fault, joined by what they are at fault with.
  std::map<std::string, Box> faults;
  auto fault = [&faults](const std::string& what, const Box& ink) {
    auto at = faults.find(what);
    if (at == faults.end()) {
      faults[what] = ink;
    } else {
      Box& b = at->second;
      b = {std::min(b.left, ink.left), std::min(b.top, ink.top), std::max(b.right, ink.right), std::max(b.bottom, ink.bottom)};
    }
  };
  HeldLocks held;
  std::map<std::tuple<SDL_Surface*, int, int, int, int>, Box> inkCache;
  std::map<std::tuple<SDL_Surface*, int, int, int, int>, Ground> grounds;
  std::map<size_t, Box> plateOf;  // the plate each letter on one was judged in
  // Whether letter i goes on the line of the letter before it, which was on a plate.
  auto follows = [&](size_t i) {
    return i > 0 && plateOf.count(i - 1) != 0 && pieces[i - 1].source == pieces[i].source &&
           pieces[i - 1].y == pieces[i].y && pieces[i - 1].x < pieces[i].x;
  };
  for (size_t i = 0; i < pieces.size(); i++) {
    const DrawnPiece& g = pieces[i];
    if (!g.glyph || g.overlay) continue;
    // A letter's ink is the same wherever it lands, unless the clip cuts it.
    const Box whole{g.x, g.y, g.x + g.from.w, g.y + g.from.h};
    const Box area = landed(g);
    const bool clipped = area.left != whole.left || area.top != whole.top || area.right != whole.right ||
                         area.bottom != whole.bottom;
    const auto key = std::make_tuple(g.source, g.from.x, g.from.y, g.from.w, g.from.h);
    auto cached = clipped ? inkCache.end() : inkCache.find(key);
    Box ink;
    if (cached != inkCache.end()) {
      const Box& r = cached->second;
      ink = {r.left + g.x, r.top + g.y, r.right + g.x, r.bottom + g.y};
    } else {
      ink = held.hold(g.source) ? inkOf(g) : Box{0, 0, 0, 0};
      if (!clipped) inkCache[key] = {ink.left - g.x, ink.top - g.y, ink.right - g.x, ink.bottom - g.y};
    }
    if (ink.empty()) {
      if (follows(i)) plateOf[i] = plateOf[i - 1];
      continue;
    }
    const int midX = (ink.left + ink.right) / 2, midY = (ink.top + ink.bottom) / 2;
    const int inkArea = (ink.right - ink.left) * (ink.bottom - ink.top);

    // What the letter is written on: the latest picture before it that shows under its
    // middle, or a box's ground told of there. Only a box with a plain ground holds it.
    size_t boxAt = pieces.size();
    for (size_t j = i; j-- > 0;) {
      const DrawnPiece& p = pieces[j];
      if (p.glyph || p.overlay || p.target != g.target) continue;
      const Box area = landed(p);
      if (!area.holds(midX, midY)) continue;
      // A ground told of is no picture: nothing of it is read.
      if (!p.declared && (!held.hold(p.source) || !shows(p, midX, midY))) continue;
      // A fade is looked through; a background hides what lies under it, and a letter
      // written on one is in no box, unless on a plate painted into it.
      if (!p.declared && fullSize(p)) {
        if (p.alpha < 255) continue;
        Box plate = plateIn(p, midX, midY);
        // A letter past the plate's border goes on the line of the letter before it.
        if (plate.empty() && follows(i)) plate = plateOf[i - 1];
        if (plate.empty()) break;
        plateOf[i] = plate;
        boxAt = j;
        if (!ink.within(plate))
          fault("leave the plate " + boxText(plate) + " painted into a " + std::to_string(p.source->w) + "x" +
                    std::to_string(p.source->h) + " picture",
                ink);
        break;
      }
      const bool small = area.right - area.left < 24 || area.bottom - area.top < 12 ||
                         (area.right - area.left) * (area.bottom - area.top) < 6 * inkArea;
      // A small picture that the letter runs past (a rule, a mark) is no ground of its
      // own: the letter is judged in the box under it, and for being written across it.
      if (!p.declared && small && !sceneLayer(p) && !ink.within(area)) continue;
      if (!p.declared && (sceneLayer(p) || small)) break;
      Box inner = area;
      if (!p.declared) {
        const auto groundKey = std::make_tuple(p.source, p.from.x, p.from.y, p.from.w, p.from.h);
        auto known = grounds.find(groundKey);
        if (known == grounds.end()) known = grounds.emplace(groundKey, groundOf(p)).first;
        const Ground ground = known->second;
        if (!ground.plain) break;
        inner = innerArea(p, midX, midY, ground.colour);
      }
      boxAt = j;
      if (!ink.within(inner))
        fault("leave the inner area " + boxText(inner) + " of their box " + boxText(area) + " (" +
                  (p.declared ? std::string("a ground told of") :
                                "a " + std::to_string(p.source->w) + "x" + std::to_string(p.source->h) + " picture") +
                  ")",
              ink);
      break;
    }

    // A picture drawn on its box before it that lies within the letter's ink from top to
    // bottom or from side to side (a rule through it, a mark amid its strokes) and shows
    // beside its strokes: the letter is written across it. One that the letter stands on,
    // or that only reaches its edge, is not.
    for (size_t j = boxAt + 1; j < i; j++) {
      const DrawnPiece& p = pieces[j];
      if ((p.glyph && !p.lettered) || p.declared || p.overlay || p.target != g.target || sceneLayer(p)) continue;
      const Box under = meet(landed(p), ink);
      if (under.empty() || !held.hold(p.source)) continue;
      Box shown{under.right, under.bottom, under.left, under.top};
      bool beside = false;
      for (int y = under.top; y < under.bottom; y++)
        for (int x = under.left; x < under.right; x++) {
          if (!shows(p, x, y)) continue;
          shown = {std::min(shown.left, x), std::min(shown.top, y), std::max(shown.right, x + 1), std::max(shown.bottom, y + 1)};
          beside = beside || !shows(g, x, y);
        }
      const bool within = (shown.top > ink.top && shown.bottom < ink.bottom) ||
                          (shown.left > ink.left && shown.right < ink.right);
      if (!beside || !within) continue;
      fault("are written across a picture at " + boxText(landed(p)), ink);
      break;
    }

    // A later picture over its pixels, a picture of words too. A layer that slides over
    // the scene hides it by design, and what is drawn after that lies on the layer, not
    // on the letter.
    for (size_t j = i + 1; j < pieces.size(); j++) {
      const DrawnPiece& p = pieces[j];
      if ((p.glyph && !p.lettered) || p.declared || p.overlay || p.target != g.target) continue;
      const Box over = meet(landed(p), ink);
      if (over.empty()) continue;
      // The letter's sheet is held since its ink was found.
      if (!held.hold(p.source)) continue;
      int covered = 0;
      for (int y = over.top; y < over.bottom; y++)
        for (int x = over.left; x < over.right; x++) covered += shows(g, x, y) && shows(p, x, y);
      if (covered == 0) continue;
      if (!sceneLayer(p)) fault("are covered by a later picture at " + boxText(landed(p)), ink);
      break;
    }
  }
  std::vector<std::string> findings;
  for (const auto& [what, ink] : faults) findings.push_back("letters at " + boxText(ink) + " " + what);
  return findings;
}

void FramesOfTexts::afterFrame(const std::string& stack) {
  for (const std::string& f : textsOutsideTheirBoxes(drawn_.pieces())) findings_.insert(stack + ": " + f);
  drawn_.clear();
}
