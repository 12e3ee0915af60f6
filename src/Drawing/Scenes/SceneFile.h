// The .dotscene cut-scene format, its reader and its writer. A scene is a run of frames,
// each a list of rectangles cut from a few pictures named by archive path.
//
// Layout (little-endian, no padding): u8 r, g, b (colour key of every picture);
// u16 reserved; u16 L; L bytes: the picture paths separated by commas, no terminator;
// u16 reserved; u64 N frames; per frame: u8 duration (ticks), u16 reserved, u64 S
// sprites, then S sprite records of 16 bytes: u8 picture index, 3 bytes unused,
// i16 source x, i16 source y, u16 width, u16 height, i16 destination x, i16 destination y.
//
// A movie is u16 reserved, u64 cut count, then that many scene bodies back to back.
#pragma once

#include <SDL/SDL.h>

#include <cstdio>
#include <vector>

// One sprite record, laid out as in the file.
struct Spr {
  Uint8 index;  // into the picture list
  Uint8 unused[3];
  Sint16 sx, sy;
  Uint16 w, h;
  Sint16 dx, dy;
};
static_assert(sizeof(Spr) == 16, "a sprite record is laid out as in the file");

struct SceneFrame {
  Uint8 duration;  // the frame shows duration + 1 ticks
  Uint64 spriteCount;
  ::Spr* Spr;
};

struct SceneCut {
  Uint8 r, g, b;
  Uint16 reserved;
  Uint64 frameCount;
  char* biblos;  // the picture list, NUL-terminated
  SceneFrame* fra;
};

struct MovieCut {
  Uint16 reserved;
  Uint64 cutCount;
  SceneCut* cuts;
};

// The stream of the disk loaders, and the size of the archive entry being read (-1: the
// rest of the file).
extern FILE* sceneFile;
extern int fpSceneFileSize;

// Parses a scene from the stream's position, reading no further than fpSceneFileSize
// bytes. Every count is checked against what is left before anything is allocated; a
// damaged or cut-short scene is refused with one diagnostic: 0, and the record left
// empty. 1 on success.
int loadStructuresLib(FILE** fp, SceneCut* sc);
// The same from a file on disk, left open in sceneFile with keepOpen.
int loadStructures(const char* path, SceneCut* sc, bool keepOpen);
// 1 for a movie file whose every cut parses, else 0 with the record left empty.
int loadMovie(const char* path, MovieCut* movie);

// Frees what a parsed scene or movie holds and empties the record.
void freeSceneCut(SceneCut* sc);
void freeMovieCut(MovieCut* movie);

// The bytes of a scene in the layout above (the writer of the content compiler).
std::vector<unsigned char> writeSceneCut(const SceneCut& sc);

// Opens a file for the disk loaders (1, or 0 with a diagnostic) and closes it.
int openFileS(FILE** fp, const char* path, const char* mode);
void closeFileS(FILE** fp);

// Occurrences of c in the string (0 for an empty one); index of the first c, or -1.
int split(const char* text, char c);
int search(const char* text, char c);

// The scene file closed, no size known.
void resetSceneFile();
