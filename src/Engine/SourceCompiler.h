// Readable text sources of puzzles and replays, compiled by the host tools into the
// game's .pm, .prep and .crep files. Lines starting with ';' and blank lines are
// ignored. A board is 12 lines of 8 letters, row 0 (the spawn row) first:
// F fire, W water, D wood, M metal, E earth, w wind, v void, # inert, . empty.
//
// Puzzle:  "moves N", then the board.
// Replay:  "cursor COL ROW", "board" and the board, "moves" and one record a line
//          (frames since the previous record, then a key: up, down, left, right,
//          turn-left, turn-right, cancel, drop, or '-' for a record of time only),
//          "columns" and one spawn row of 8 letters a line; either section may be
//          left out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/PuzzleBoard.h"

struct PuzzleSource {
  PuzzleBoard board;
  int moves;
};

struct ReplayMove {
  uint8_t frames;
  uint8_t key;  // KeyType + 1, 0 for time only
};

struct ReplaySource {
  PuzzleBoard board;
  std::vector<ReplayMove> moves;
  std::vector<std::array<int32_t, BOARD_COLS>> columns;
};

// The block kind of a board letter; false for a letter that is none.
bool kindFromLetter(char letter, int32_t* kind);

// Each parser reports the first fault as "line N: what" in `error`.
bool parsePuzzleSource(const std::string& text, PuzzleSource* out, std::string* error);
bool parseReplaySource(const std::string& text, ReplaySource* out, std::string* error);

// The text of a replay source, as the parser reads it back; `comment` (its lines start
// with "; ") comes first.
std::string writeReplaySource(const ReplaySource& source, const std::string& comment);
// A recorded replay and column stream read back with the game's readers. A replay whose
// board has a block that is not at rest cannot be written as text and is refused.
bool readReplayFiles(const char* replayPath, const char* columnPath, ReplaySource* out, std::string* error);

// Write the files with the game's writers and read them back with its readers, so
// that what the game would refuse is refused here.
bool compilePuzzle(const PuzzleSource& source, const char* path, std::string* error);
bool compileReplay(const ReplaySource& source, const char* replayPath, const char* columnPath,
                   std::string* error);
