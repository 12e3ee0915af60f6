// Compiles the text sources of puzzles and replays into the game's files: a puzzle
// (move limit and a board of letters) into a .pm, a replay (cursor, board, timed keys
// and spawn rows) into a .prep replay and its .crep column stream. What it writes is
// read back with the game's own readers.
// usage: qln_compile_data puzzle SOURCE OUTPUT.pm
//        qln_compile_data replay SOURCE OUTPUT.prep OUTPUT.crep
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/SourceCompiler.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: qln_compile_data puzzle SOURCE OUTPUT.pm\n"
               "       qln_compile_data replay SOURCE OUTPUT.prep OUTPUT.crep\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool puzzle = argc == 4 && std::strcmp(argv[1], "puzzle") == 0;
  bool replay = argc == 5 && std::strcmp(argv[1], "replay") == 0;
  if (!puzzle && !replay) return usage();
  std::ifstream in(argv[2], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qln_compile_data: cannot read %s\n", argv[2]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  bool compiled;
  if (puzzle) {
    PuzzleSource source;
    compiled = parsePuzzleSource(text.str(), &source, &error) && compilePuzzle(source, argv[3], &error);
  } else {
    ReplaySource source;
    compiled = parseReplaySource(text.str(), &source, &error) && compileReplay(source, argv[3], argv[4], &error);
  }
  if (!compiled) {
    std::fprintf(stderr, "qln_compile_data: %s: %s\n", argv[2], error.c_str());
    return 1;
  }
  return 0;
}
