// Playing .dotscene cut scenes: a SceneInfo holds one loaded scene with its pictures and
// its place in time. The owner calls DrawScene once per frame and frees the scene with
// killScene. A null surface draws nothing and the scene still advances.
#pragma once

#include <SDL/SDL.h>

#include "Drawing/Scenes/SceneFile.h"

struct LibData;

struct SceneInfo {
  SceneCut sc;
  int curFrame;  // -1: stopped
  int tick;
  SDL_Surface** image;  // one per name of the picture list; NULL for a missing one
  int imageCount;
  int x, y;      // added to every destination
  bool reverse;  // frames played last to first
};

// Loads scene entry `index` (or the entry named `name`) of the archive and its pictures,
// which come from the same archive by path with the scene's colour key, and starts it at
// frame 0 placed at (x, y). A scene without frames starts stopped. The record must be
// empty (zeroed or killed). 1, or 0 with a diagnostic when the entry is missing or
// damaged; the scene is then stopped and holds nothing.
int initSceneLib(SceneInfo* si, LibData* lib, int index, int x, int y);
int initSceneLibStr(SceneInfo* si, LibData* lib, const char* name, int x, int y);
// The same from a .dotscene file on disk; its pictures come from the game's archive.
int initScene(SceneInfo* si, const char* path, int x, int y);

// Draws the current frame and moves time on: a frame is shown duration + 1 times, and
// without advance the scene holds on the frame's last tick. 1 when the scene is stopped
// or has just played its last frame (then frame 0 again with loop, else stopped); else 0.
int DrawScene(SDL_Surface* surface, SceneInfo* si, bool advance, bool loop);
// Draws frame `frame` of the playback (the entry's frame count - 1 - frame when reversed):
// its sprites in file order; a sprite whose picture is out of range or missing draws
// nothing. 0 for frame -1 or one out of range, else 1.
int DrawSceneFrame(SDL_Surface* surface, SceneInfo* si, int frame);

// Frees the pictures and the parsed scene; the record is left empty and stopped.
void killScene(SceneInfo* si);

// A movie from disk played cut after cut; each cut's pictures are loaded when it starts
// and freed when it ends.
struct MovieInfo {
  MovieCut movie;
  int curCut;  // -1: stopped
  SceneInfo scene;  // the current cut; its parsed scene belongs to `movie`
};

// 1 when the movie file loads, else 0 with the movie stopped.
int initMovie(MovieInfo* mi, const char* path, int x, int y);
// Plays the current cut as DrawScene does; 1 once the last cut has played (or when
// stopped), else 0.
int DrawMovie(SDL_Surface* surface, MovieInfo* mi, bool advance);
// Draws frame `frame` of the current cut; as DrawSceneFrame.
int DrawMovieFrame(SDL_Surface* surface, MovieInfo* mi, int frame);
void killMovie(MovieInfo* mi);
