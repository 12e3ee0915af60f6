// Every puzzle the game ships is solved, within its moves, by the solution its source
// names: each turn bursts a group, and the board ends full of inert blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Engine/BlockAnimation.h"
#include "Engine/Replay.h"
#include "Screens/Game/HeadlessArena.h"
#include "support/TestPaths.h"

namespace {

struct Turn {
  int col, row;
};

// The "; solution:" line of a puzzle source: column, row and "turn-right" per turn.
std::vector<Turn> solutionOf(const std::string& sourcePath) {
  std::ifstream in(sourcePath);
  std::string line;
  const std::string tag = "; solution (cursor column and row, then the turn):";
  std::vector<Turn> turns;
  while (std::getline(in, line)) {
    if (line.rfind(tag, 0) != 0) continue;
    std::stringstream ss(line.substr(tag.size()));
    std::string item;
    while (std::getline(ss, item, ',')) {
      std::stringstream parts(item);
      Turn t;
      std::string how;
      if (parts >> t.col >> t.row >> how && how == "turn-right") turns.push_back(t);
    }
  }
  return turns;
}

bool settledAndIdle(const PuzzleBoard& b) {
  if (!b.settled) return false;
  for (int r = 0; r < b.rowEnd; r++) {
    for (int c = 0; c < BOARD_COLS; c++)
      if (b.state[r][c] != STATE_IDLE) return false;
  }
  return true;
}

int inertBlocks(const PuzzleBoard& b) {
  int n = 0;
  for (int r = 1; r <= 10; r++) {
    for (int c = 0; c < BOARD_COLS; c++) n += b.kind[r][c] == KIND_INERT;
  }
  return n;
}

void runUntilSettled(HeadlessArena* arena) {
  for (int f = 0; f < 400; f++) {
    arena->runFrame();
    if (f > 10 && settledAndIdle(arena->board[0])) return;
  }
}

TEST(ShippedPuzzles, EachIsSolvedByItsSolution) {
  LibData lib = CreateLibData(nullptr, true);
  std::string archive = qln_test::buildPath("game/Quillon.eplib");
  lib.path = archive.c_str();
  ASSERT_EQ(OpenHeader(&lib), 1);
  int puzzles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(qln_test::sourcePath("content/data/puzzles"))) {
    std::string name = "data/puzzles/" + entry.path().stem().string() + ".pm";
    SCOPED_TRACE(name);
    std::vector<Turn> solution = solutionOf(entry.path().string());
    ASSERT_FALSE(solution.empty());

    srand(1);
    alphaValue = 0;
    HeadlessArena arena;
    arena.inertSpawns = true;
    arena.start(1);
    arena.setUpBoard(0, SKILL_BEGINNER, LEVEL_NORMAL, 0);
    int size = LibExtractStrFP(&lib, name.c_str());
    int moves = loadPuzzleFile(&arena.board[0], lib.fp, size);
    ASSERT_GE(moves, int(solution.size()));
    runUntilSettled(&arena);
    ASSERT_LT(inertBlocks(arena.board[0]), 80) << "nothing bursts before the first turn";

    for (const Turn& t : solution) {
      arena.board[0].cursorCol = t.col;
      arena.board[0].cursorRow = t.row;
      ASSERT_TRUE(arena.handleKey(5, 0)) << "turn at " << t.col << " " << t.row;
      runUntilSettled(&arena);
    }
    EXPECT_EQ(inertBlocks(arena.board[0]), 80);
    puzzles++;
  }
  EXPECT_EQ(puzzles, 51);
  CloseHeader(&lib);
}

}  // namespace
