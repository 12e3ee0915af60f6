/*
 * Loads cut scenes with their pictures and steps them through time, one draw call per tick. An
 * init function clears the record, has the scene parsed, then loads the pictures its list names
 * and stands on frame 0; DrawScene draws and counts ticks until the last frame has played. A movie
 * reuses the same path: its one SceneInfo borrows each parsed cut in turn and owns just the
 * pictures loaded for it. That is why a scene ends with killScene but a cut ends with endCut.
 */
#include "Drawing/Scenes/ScenePlayer.h"

#include <cstring>
#include <string>

#include "Data/ExtractLib.h"
#include "Dmalloc.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"

namespace {

// This overwrites the record without freeing anything, so a scene still holding pictures or frames
// has to be killed first.
void makeStopped(SceneInfo* si) {
  *si = SceneInfo{};
  si->curFrame = -1;
}

// One picture per name of the list, each given the scene's colour key; a name the
// archive does not hold leaves a NULL picture.
void loadPictures(SceneInfo* si, LibData* lib) {
  const char* list = si->sc.biblos != nullptr ? si->sc.biblos : "";
  // The list "a,b" has one comma and so two names; an empty list still counts as one, empty, name.
  si->imageCount = split(list, ',') + 1;
  si->image = static_cast<SDL_Surface**>(
      fun_Dmalloc(__FILE__, __LINE__, static_cast<unsigned>(si->imageCount * sizeof(SDL_Surface*)), "si->image"));
  if (si->image == nullptr) {
    // With a count of 0 each sprite fails the index check in DrawSceneFrame, so the scene keeps
    // its timing but shows nothing.
    si->imageCount = 0;
    return;
  }
  const char* name = list;
  for (int k = 0; k < si->imageCount; k++) {
    const int length = search(name, ',');
    const std::string one = length < 0 ? std::string(name) : std::string(name, static_cast<size_t>(length));
    si->image[k] = LoadImageLibStr(lib, one.c_str());
    if (si->image[k] != nullptr) setTransparentColor(si->image[k], true, si->sc.r, si->sc.g, si->sc.b);
    // Skips the name and its comma. After the last name this steps past the terminator, but the
    // loop ends before the pointer is read again.
    name += one.size() + 1;
  }
}

void freePictures(SceneInfo* si) {
  if (si->image == nullptr) return;
  for (int k = 0; k < si->imageCount; k++) fun_DSDL_FreeSurface(si->image[k], __FILE__, __LINE__, "si->image[k]");
  fun_Dfree(__FILE__, __LINE__, "si->image", si->image);
  si->image = nullptr;
  si->imageCount = 0;
}

void startPlaying(SceneInfo* si, LibData* lib, int x, int y) {
  loadPictures(si, lib);
  si->curFrame = si->sc.frameCount > 0 ? 0 : -1;
  si->tick = 0;
  si->x = x;
  si->y = y;
  si->reverse = false;
}

// Reads the entry the archive's stream was just positioned on (size or -1).
int initFromArchive(SceneInfo* si, LibData* lib, int size, int x, int y) {
  // The parser takes its limit from this global, so it is set before the parse.
  fpSceneFileSize = size;
  if (size < 0 || loadStructuresLib(&lib->fp, &si->sc) == 0) return 0;
  startPlaying(si, lib, x, y);
  return 1;
}

void startCut(MovieInfo* mi, int cut) {
  const int x = mi->scene.x;
  const int y = mi->scene.y;
  // A shallow copy: the frames and the picture list still belong to mi->movie. Passing mi->scene
  // to killScene would free them under the movie.
  mi->scene.sc = mi->movie.cuts[cut];
  startPlaying(&mi->scene, &QuillonEPLib, x, y);
  mi->curCut = cut;
}

// The cut's parsed scene stays with the movie; only its pictures go.
void endCut(MovieInfo* mi) {
  freePictures(&mi->scene);
  mi->scene.sc = SceneCut{};
  mi->scene.curFrame = -1;
}

}  // namespace

int initSceneLib(SceneInfo* si, LibData* lib, int index, int x, int y) {
  makeStopped(si);
  // A negative index is turned away before the cast to unsigned would make it a huge one.
  const int size = lib != nullptr && index >= 0 ? LibExtractFP(lib, static_cast<unsigned>(index)) : -1;
  if (size < 0) {
    std::printf("initSceneLib >> ERROR! couldnt load file: [%i]\n", index);
    return 0;
  }
  return initFromArchive(si, lib, size, x, y);
}

int initSceneLibStr(SceneInfo* si, LibData* lib, const char* name, int x, int y) {
  makeStopped(si);
  const int size = lib != nullptr && name != nullptr ? LibExtractStrFP(lib, name) : -1;
  if (size < 0) {
    std::printf("initSceneLibStr >> ERROR! couldnt load file: %s\n", name != nullptr ? name : "(null)");
    return 0;
  }
  return initFromArchive(si, lib, size, x, y);
}

int initScene(SceneInfo* si, const char* path, int x, int y) {
  makeStopped(si);
  if (loadStructures(path, &si->sc, false) == 0) return 0;
  startPlaying(si, &QuillonEPLib, x, y);
  return 1;
}

int DrawSceneFrame(SDL_Surface* surface, SceneInfo* si, int frame) {
  const Uint64 frames = si->sc.frameCount;
  if (frame < 0 || static_cast<Uint64>(frame) >= frames) return 0;
  // In a reversed scene of 5 frames, frame 1 is entry 5 - 1 - 1 = 3.
  const SceneFrame& f = si->sc.fra[si->reverse ? frames - 1 - frame : frame];
  if (surface == nullptr) return 1;
  for (Uint64 s = 0; s < f.spriteCount; s++) {
    const Spr& spr = f.Spr[s];
    if (spr.index >= si->imageCount || si->image[spr.index] == nullptr) continue;
    SDL_Rect from = {spr.sx, spr.sy, spr.w, spr.h};
    // SDL_BlitSurface writes the clipped area back into the destination rectangle, so each sprite
    // gets a fresh one.
    SDL_Rect to = {static_cast<Sint16>(spr.dx + si->x), static_cast<Sint16>(spr.dy + si->y), 0, 0};
    SDL_BlitSurface(si->image[spr.index], &from, surface, &to);
  }
  return 1;
}

int DrawScene(SDL_Surface* surface, SceneInfo* si, bool advance, bool loop) {
  const Uint64 frames = si->sc.frameCount;
  if (si->curFrame < 0 || static_cast<Uint64>(si->curFrame) >= frames) {
    si->curFrame = -1;
    return 1;
  }
  DrawSceneFrame(surface, si, si->curFrame);
  // The duration is that of the playback index, also when reversed.
  if (si->tick < si->sc.fra[si->curFrame].duration) {
    si->tick++;
  } else if (advance) {
    si->curFrame++;
    si->tick = 0;
  }
  // This is reached in the call that has just drawn the last frame for its last tick, so that call
  // returns 1 with the frame on the surface.
  if (static_cast<Uint64>(si->curFrame) == frames) {
    si->curFrame = loop ? 0 : -1;
    return 1;
  }
  return 0;
}

void killScene(SceneInfo* si) {
  // Both frees need the pointers that makeStopped clears, so it comes last.
  freePictures(si);
  freeSceneCut(&si->sc);
  makeStopped(si);
}

int initMovie(MovieInfo* mi, const char* path, int x, int y) {
  *mi = MovieInfo{};
  mi->curCut = -1;
  makeStopped(&mi->scene);
  // startCut takes the position from the scene, so it is stored after makeStopped has zeroed it
  // and before the first cut starts.
  mi->scene.x = x;
  mi->scene.y = y;
  if (loadMovie(path, &mi->movie) == 0) return 0;
  if (mi->movie.cutCount > 0) startCut(mi, 0);
  return 1;
}

int DrawMovie(SDL_Surface* surface, MovieInfo* mi, bool advance) {
  if (mi->curCut < 0) return 1;
  if (DrawScene(surface, &mi->scene, advance, false) == 0) return 0;
  const int next = mi->curCut + 1;
  endCut(mi);
  if (static_cast<Uint64>(next) >= mi->movie.cutCount) {
    mi->curCut = -1;
    return 1;
  }
  // The new cut is first drawn by the next call, so no call draws from two cuts. A cut without
  // frames uses up one call that draws nothing.
  startCut(mi, next);
  return 0;
}

int DrawMovieFrame(SDL_Surface* surface, MovieInfo* mi, int frame) {
  if (mi->curCut < 0) return 0;
  return DrawSceneFrame(surface, &mi->scene, frame);
}

void killMovie(MovieInfo* mi) {
  // Drops the scene's borrowed pointers before the movie frees what they point to.
  endCut(mi);
  freeMovieCut(&mi->movie);
  mi->curCut = -1;
}
