// Readable text sources of cut scenes, compiled by a host tool into .dotscene entries.
// Lines starting with ';' and blank lines are ignored.
//
//   key R G B              colour key of every picture (magenta when not given)
//   window W H             every sprite is cut to the W x H area at (0, 0); a sprite
//                          wholly outside it is left out
//   picture NAME PATH      the scene's pictures in list order, PATH an archive entry that
//                          can be found by path (under "scenes")
//   frames COUNT TICKS     COUNT frames, each shown TICKS + 1 times, holding the sprites
//                          of the "show" lines that follow
//   show NAME SX,SY WxH at DX,DY [to DX,DY] [pan SX,SY]
//                          the W x H rectangle at (SX, SY) of picture NAME drawn at
//                          (DX, DY); "to" moves it and "pan" moves the rectangle over
//                          the picture, in even steps, to where they stand on the last
//                          frame of the run
#pragma once

#include <SDL/SDL.h>

#include <string>
#include <vector>

#include "Drawing/Scenes/SceneFile.h"

struct SceneSourceFrame {
  Uint8 duration;
  std::vector<Spr> sprites;
};

struct SceneSource {
  Uint8 r = 255, g = 0, b = 255;
  std::vector<std::string> pictures;
  std::vector<SceneSourceFrame> frames;
};

// Reports the first fault as "line N: what" in `error`.
bool parseSceneSource(const std::string& text, SceneSource* out, std::string* error);

// The entry's bytes, written by the game's scene writer.
std::vector<unsigned char> sceneBytes(const SceneSource& source);

// Writes the entry and reads it back with the game's reader, so that what the game would
// refuse is refused here.
bool compileScene(const SceneSource& source, const char* path, std::string* error);
