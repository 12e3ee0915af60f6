// Compiles the text source of a cut scene (its pictures and its runs of frames with the
// sprites they show) into a .dotscene entry with the game's scene writer, and reads it
// back with the game's reader.
// usage: qln_compile_scene SOURCE OUTPUT.dotscene
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "Drawing/Scenes/SceneSource.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qln_compile_scene SOURCE OUTPUT.dotscene\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qln_compile_scene: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  SceneSource source;
  std::string error;
  if (!parseSceneSource(text.str(), &source, &error) || !compileScene(source, argv[2], &error)) {
    std::fprintf(stderr, "qln_compile_scene: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  return 0;
}
