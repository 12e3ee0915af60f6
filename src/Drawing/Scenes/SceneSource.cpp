/*
 * Turns the text source of a cut scene into the bytes of a scene entry and checks the result by
 * reading it back. parseSceneSource goes through the lines once: header lines fill the picture
 * list, key and window, while a "frames" line opens a run that gathers "show" lines. The run is
 * expanded into single frames when the next line other than "show", or the end of the text, closes
 * it. sceneBytes then lends the parsed data to the scene writer, and compileScene writes the file
 * and compares. Faults go through sourceFault, and parsing stops at the first.
 */
#include "Drawing/Scenes/SceneSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "Data/ExtractLib.h"
#include "FileReplace.h"
#include "SourceLines.h"

namespace {

constexpr size_t kMaxPictures = 256;  // a sprite names its picture in one byte
// The file stores the length of the list in 16 bits.
constexpr size_t kMaxListLength = 0xFFFF;

// Also used for sizes, with x as the width and y as the height.
struct Point {
  int x, y;
};

// "X,Y" or "WxH".
bool parsePair(const std::string& word, char between, Point* out) {
  // "8x16" read with 'x' gives 8 and 16. "8" fails for want of a separator, and "8x16z" because of
  // what is left over; a number too big for int fails the extraction.
  std::istringstream in(word);
  char c = 0;
  std::string rest;
  return static_cast<bool>(in >> out->x >> c >> out->y) && c == between && !(in >> rest);
}

bool fitsShort(int v) { return v >= -32768 && v <= 32767; }

// One "show" line: the sprite where it starts and where its run leaves it.
struct ShowLine {
  // An index into names, which parsePicture keeps in step with SceneSource::pictures, so it is
  // also the index written to the file.
  int picture;
  Point cut, size, at, to, pan;
};

bool parseShow(const SourceLine& line, const std::vector<std::string>& names, ShowLine* out, std::string* error) {
  std::istringstream in(line.text);
  std::string word, name, cut, size, at, where;
  in >> word >> name >> cut >> size >> at >> where;
  // Words missing from a short line stay empty strings, so they end in one of the two faults below
  // without a test of their own.
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return sourceFault(error, line.number, "no picture is called \"" + name + "\"");
  out->picture = static_cast<int>(found - names.begin());
  if (!parsePair(cut, ',', &out->cut) || !parsePair(size, 'x', &out->size) || at != "at" ||
      !parsePair(where, ',', &out->at))
    return sourceFault(error, line.number, "a sprite is NAME SX,SY WxH at DX,DY");
  if (out->size.x <= 0 || out->size.y <= 0 || out->size.x > 0xFFFF || out->size.y > 0xFFFF)
    return sourceFault(error, line.number, "a sprite is 1 to 65535 pixels wide and high");
  // A sprite without "to" or "pan" has equal ends, and stepBetween then gives the same place in
  // each frame.
  out->to = out->at;
  out->pan = out->cut;
  while (in >> word) {
    std::string value;
    in >> value;
    // The two options may come in either order, and a repeated one replaces the earlier value. An
    // option without a value fails in parsePair on the empty word.
    Point* target = word == "to" ? &out->to : word == "pan" ? &out->pan : nullptr;
    if (target == nullptr || !parsePair(value, ',', target))
      return sourceFault(error, line.number, "after the position come \"to DX,DY\" and \"pan SX,SY\"");
  }
  // stepBetween never leaves the range between its two ends, so checking the ends also covers the
  // positions stepped through.
  for (const Point& p : {out->cut, out->at, out->to, out->pan})
    if (!fitsShort(p.x) || !fitsShort(p.y))
      return sourceFault(error, line.number, "positions are -32768 to 32767");
  return true;
}

// Value k of `count` even steps from a to b.
int stepBetween(int a, int b, int k, int count) {
  // A run of one frame stays at its start, whatever "to" or "pan" say; this also keeps count - 1
  // from being a zero divisor.
  if (count <= 1) return a;
  // From 0 to 10 in 5 frames the values are 0, 3, 5, 8, 10: lround takes 2.5 to 3 and 7.5 to 8.
  // The last frame, k = count - 1, lands exactly on b.
  return a + static_cast<int>(std::lround(static_cast<double>(b - a) * k / (count - 1)));
}

// The sprite of frame k of its run, cut to the window when there is one; false when
// nothing of it is left.
bool spriteOfFrame(const ShowLine& s, int k, int count, const Point* window, Spr* out) {
  int sx = stepBetween(s.cut.x, s.pan.x, k, count), sy = stepBetween(s.cut.y, s.pan.y, k, count);
  int dx = stepBetween(s.at.x, s.to.x, k, count), dy = stepBetween(s.at.y, s.to.y, k, count);
  int w = s.size.x, h = s.size.y;
  if (window != nullptr) {
    // What sticks out on the left is taken off the source as well, so the visible part stays in
    // place: dx -5, w 20, sx 100 become dx 0, w 15, sx 105. dx is zeroed last because the other
    // two steps use it.
    if (dx < 0) sx -= dx, w += dx, dx = 0;
    if (dy < 0) sy -= dy, h += dy, dy = 0;
    // In a window 320 wide, a sprite of width 20 at dx 310 keeps 10 columns; at dx 320 or beyond
    // the width drops to 0 or less and the sprite is left out.
    w = std::min(w, window->x - dx);
    h = std::min(h, window->y - dy);
    if (w <= 0 || h <= 0) return false;
  }
  *out = Spr{static_cast<Uint8>(s.picture), {0, 0, 0}, static_cast<Sint16>(sx), static_cast<Sint16>(sy),
             static_cast<Uint16>(w), static_cast<Uint16>(h), static_cast<Sint16>(dx), static_cast<Sint16>(dy)};
  return true;
}

bool parsePicture(const SourceLine& line, SceneSource* out, std::vector<std::string>* names, std::string* error) {
  std::istringstream in(line.text);
  std::string word, name, path, rest;
  if (!(in >> word >> name >> path) || (in >> rest))
    return sourceFault(error, line.number, "a picture is NAME PATH");
  if (std::find(names->begin(), names->end(), name) != names->end())
    return sourceFault(error, line.number, "the picture \"" + name + "\" is named twice");
  // A comma inside a path would split it in two when the player reads the list.
  if (path.find(',') != std::string::npos || !LibIsNamedEntry(path.c_str()))
    return sourceFault(error, line.number, "the game finds a scene's pictures by path: " + path);
  // Checked before the push, so the last picture accepted gets index 255.
  if (out->pictures.size() == kMaxPictures)
    return sourceFault(error, line.number, "a scene has at most 256 pictures");
  names->push_back(name);
  out->pictures.push_back(path);
  return true;
}

// "WORD A B" (or "WORD A B C") with whole numbers from lo to hi.
bool parseNumbers(const SourceLine& line, int count, int lo, int hi, int* values, std::string* error) {
  std::istringstream in(line.text);
  std::string word, rest;
  in >> word;
  for (int k = 0; k < count; k++)
    if (!(in >> values[k]) || values[k] < lo || values[k] > hi)
      return sourceFault(error, line.number, "\"" + word + "\" takes " + std::to_string(count) + " numbers from " +
                                                 std::to_string(lo) + " to " + std::to_string(hi));
  // Catches extra words and also the tail of a number such as "7.5", which reads as 7 and leaves
  // ".5".
  if (in >> rest) return sourceFault(error, line.number, "unexpected \"" + rest + "\"");
  return true;
}

// The run of `count` frames that a "frames" line opened, with its "show" lines.
void emitRun(const std::vector<ShowLine>& shows, int count, int ticks, const Point* window, SceneSource* out) {
  // A run without "show" lines still gives its frames, which then hold no sprites but take up
  // their time.
  for (int k = 0; k < count; k++) {
    SceneSourceFrame frame{static_cast<Uint8>(ticks), {}};
    // Sprites keep the order of the "show" lines, and the player draws them in that order, so a
    // later line covers an earlier one.
    for (const ShowLine& s : shows) {
      Spr spr;
      if (spriteOfFrame(s, k, count, window, &spr)) frame.sprites.push_back(spr);
    }
    out->frames.push_back(frame);
  }
}

}  // namespace

bool parseSceneSource(const std::string& text, SceneSource* out, std::string* error) {
  *out = SceneSource{};
  std::vector<std::string> names;
  Point window{0, 0};
  bool windowed = false;
  int runCount = 0, runTicks = 0;
  bool inRun = false;
  std::vector<ShowLine> shows;
  size_t listLength = 0;
  for (const SourceLine& line : meaningfulLines(text)) {
    std::istringstream in(line.text);
    std::string word;
    in >> word;
    // Room for the longest use of parseNumbers, the three values of "key".
    int v[3];
    if (word == "show") {
      if (!inRun) return sourceFault(error, line.number, "a sprite belongs to a \"frames\" run");
      ShowLine s;
      if (!parseShow(line, names, &s, error)) return false;
      shows.push_back(s);
      continue;
    }
    // The open run is emitted before the new line is examined. The check for header lines below
    // depends on this: a "key" right after "frames" already finds out->frames filled and is
    // refused.
    if (inRun) emitRun(shows, runCount, runTicks, windowed ? &window : nullptr, out);
    inRun = false;
    shows.clear();
    if (word == "frames") {
      if (!parseNumbers(line, 2, 0, 0xFFFF, v, error)) return false;
      // parseNumbers applies one range to both values, so the tighter limits are set here: the
      // ticks have to fit the one-byte duration.
      if (v[0] < 1 || v[1] > 255) return sourceFault(error, line.number, "a run is 1 or more frames of 0 to 255 ticks");
      runCount = v[0];
      runTicks = v[1];
      inRun = true;
    } else if (!out->frames.empty()) {
      return sourceFault(error, line.number, "\"" + word + "\" comes before the first frames");
    } else if (word == "key") {
      if (!parseNumbers(line, 3, 0, 255, v, error)) return false;
      out->r = static_cast<Uint8>(v[0]);
      out->g = static_cast<Uint8>(v[1]);
      out->b = static_cast<Uint8>(v[2]);
    } else if (word == "window") {
      if (!parseNumbers(line, 2, 1, 32767, v, error)) return false;
      window = Point{v[0], v[1]};
      windowed = true;
    } else if (word == "picture") {
      if (!parsePicture(line, out, &names, error)) return false;
      // Counts the comma before each path but the first: three paths of 10 characters take 10 + 11
      // + 11 = 32.
      listLength += out->pictures.back().size() + (out->pictures.size() > 1 ? 1 : 0);
      if (listLength > kMaxListLength) return sourceFault(error, line.number, "the picture list is too long");
    } else {
      return sourceFault(error, line.number, "expected key, window, picture, frames or show, not \"" + word + "\"");
    }
  }
  // No further line closes the last run, so the end of the text does.
  if (inRun) emitRun(shows, runCount, runTicks, windowed ? &window : nullptr, out);
  if (out->pictures.empty()) return sourceFault(error, 0, "the scene names no picture");
  if (out->frames.empty()) return sourceFault(error, 0, "the scene has no frames");
  return true;
}

std::vector<unsigned char> sceneBytes(const SceneSource& source) {
  std::string list;
  for (const std::string& p : source.pictures) list += (list.empty() ? "" : ",") + p;
  // The frames point into the sprite vectors of source and own nothing, so the cut built from them
  // must not go to freeSceneCut and source has to outlive it. The const_cast is there because
  // SceneFrame holds a plain pointer; the writer takes the cut as const.
  std::vector<SceneFrame> frames;
  for (const SceneSourceFrame& f : source.frames)
    frames.push_back(SceneFrame{f.duration, f.sprites.size(), const_cast<Spr*>(f.sprites.data())});
  SceneCut cut{source.r, source.g, source.b, 0, frames.size(), list.data(), frames.data()};
  return writeSceneCut(cut);
}

bool compileScene(const SceneSource& source, const char* path, std::string* error) {
  const std::vector<unsigned char> bytes = sceneBytes(source);
  // The file is replaced before the check, so a scene refused below is already on disk.
  if (!writeFileReplacing(path, bytes.data(), bytes.size()))
    return sourceFault(error, 0, std::string("cannot write ") + path);
  SceneCut back;
  if (loadStructures(path, &back, false) == 0) return sourceFault(error, 0, "the game would refuse this scene");
  // Writing the parsed scene again and comparing bytes covers each field the writer puts out,
  // without a comparison per field.
  const bool same = writeSceneCut(back) == bytes;
  freeSceneCut(&back);
  return same || sourceFault(error, 0, "the scene reads back differently");
}
