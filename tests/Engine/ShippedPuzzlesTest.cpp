// Every puzzle the game ships is solved, within its moves, by the solution its source
// names, played frame by frame as the puzzle screen plays it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Engine/BlockAnimation.h"
#include "Engine/Cursor.h"
#include "Engine/PuzzlePlay.h"
#include "Engine/Replay.h"
#include "Screens/Game/HeadlessArena.h"
#include "support/TestPaths.h"

namespace {

struct ShippedPuzzle {
  std::string name;  // the archive entry
  int moves;
  PuzzleBoard start;  // at rest, ready for the first turn
  std::vector<PuzzleTurn> solution;
};

// The "; solution" line of a puzzle source: column, row and the turn, per turn.
std::vector<PuzzleTurn> solutionOf(const std::string& sourcePath) {
  std::ifstream in(sourcePath);
  std::string line;
  const std::string tag = "; solution (cursor column and row, then the turn):";
  std::vector<PuzzleTurn> turns;
  while (std::getline(in, line)) {
    if (line.rfind(tag, 0) != 0) continue;
    std::stringstream ss(line.substr(tag.size()));
    std::string item;
    while (std::getline(ss, item, ',')) {
      std::stringstream parts(item);
      PuzzleTurn t;
      std::string how;
      EXPECT_TRUE(parts >> t.col >> t.row >> how) << item;
      EXPECT_TRUE(how == "turn-right" || how == "turn-left") << item;
      t.key = how == "turn-left" ? KEYTYPE_TURN_LEFT : KEYTYPE_TURN_RIGHT;
      turns.push_back(t);
    }
  }
  return turns;
}

// Each source's puzzle as the built archive holds it.
std::vector<ShippedPuzzle> shippedPuzzles() {
  alphaValue = 255;
  LibData lib = CreateLibData(nullptr, true);
  std::string archive = qln_test::buildPath("game/Quillon.eplib");
  lib.path = archive.c_str();
  EXPECT_EQ(OpenHeader(&lib), 1);
  std::vector<ShippedPuzzle> puzzles;
  for (const auto& entry : std::filesystem::directory_iterator(qln_test::sourcePath("content/data/puzzles"))) {
    ShippedPuzzle p;
    p.name = "data/puzzles/" + entry.path().stem().string() + ".pm";
    p.solution = solutionOf(entry.path().string());
    preparePuzzleBoard(&p.start);
    int size = LibExtractStrFP(&lib, p.name.c_str());
    p.moves = loadPuzzleFile(&p.start, lib.fp, size);
    EXPECT_GE(p.moves, 1) << p.name;
    puzzles.push_back(p);
  }
  CloseHeader(&lib);
  return puzzles;
}

}  // namespace

TEST(ShippedPuzzles, EachIsSolvedByItsSolution) {
  std::vector<ShippedPuzzle> puzzles = shippedPuzzles();
  EXPECT_EQ(puzzles.size(), 51u);
  for (ShippedPuzzle& p : puzzles) {
    SCOPED_TRACE(p.name);
    ASSERT_FALSE(p.solution.empty());
    ASSERT_LE(p.solution.size(), size_t(p.moves));
    PuzzleBoard b = p.start;
    ASSERT_TRUE(settlePuzzle(&b));
    ASSERT_EQ(std::memcmp(b.kind, p.start.kind, sizeof b.kind), 0) << "it bursts before the first turn";
    for (const PuzzleTurn& t : p.solution) {
      EXPECT_FALSE(puzzleSolved(&b)) << "solved before the turn at " << t.col << " " << t.row;
      ASSERT_TRUE(playPuzzleTurn(&b, t)) << "the turn at " << t.col << " " << t.row;
    }
    EXPECT_TRUE(puzzleSolved(&b));
  }
}

// The story's puzzle stage asks for one chain of two links that clears every coloured
// block: only the last turn bursts, and its chain is two links long.
TEST(ShippedPuzzles, TheStoryPuzzleEndsInOneChainOfTwoLinks) {
  for (ShippedPuzzle& p : shippedPuzzles()) {
    if (p.name != "data/puzzles/story_B2.pm") continue;
    PuzzleBoard b = p.start;
    ASSERT_TRUE(settlePuzzle(&b));
    for (size_t i = 0; i < p.solution.size(); i++) {
      int inert = b.blockCount[KIND_INERT];
      ASSERT_TRUE(playPuzzleTurn(&b, p.solution[i]));
      if (i + 1 < p.solution.size()) {
        EXPECT_EQ(b.blockCount[KIND_INERT], inert) << "turn " << i << " bursts";
      }
    }
    EXPECT_TRUE(puzzleSolved(&b));
    EXPECT_EQ(b.lastChainCount, 2);
    return;
  }
  FAIL() << "no story puzzle";
}

// A puzzle board's frame moves the blocks exactly as the arena's whole frame does.
TEST(ShippedPuzzles, APuzzleFrameIsTheArenasFrame) {
  for (ShippedPuzzle& p : shippedPuzzles()) {
    SCOPED_TRACE(p.name);
    srand(1);
    HeadlessArena arena;
    arena.inertSpawns = true;
    arena.start(1);
    arena.setUpBoard(0, SKILL_BEGINNER, LEVEL_NORMAL, 2);
    std::memcpy(arena.board[0].kind, p.start.kind, sizeof p.start.kind);
    PuzzleBoard b = p.start;
    // Its own slot of the shared special-clear animations.
    b.player = 1;
    for (size_t turn = 0; turn <= p.solution.size(); turn++) {
      if (turn > 0) {
        const PuzzleTurn& t = p.solution[turn - 1];
        arena.board[0].cursorCol = b.cursorCol = t.col;
        arena.board[0].cursorRow = b.cursorRow = t.row;
        ASSERT_TRUE(arena.handleKey(t.key, 0));
        ASSERT_TRUE(applyKeyType(&b, t.key));
      }
      int frames = 0;
      do {
        arena.runFrame();
        puzzleFrame(&b);
        const PuzzleBoard& a = arena.board[0];
        ASSERT_EQ(std::memcmp(a.kind, b.kind, sizeof b.kind), 0) << "turn " << turn << " frame " << frames;
        ASSERT_EQ(std::memcmp(a.state, b.state, sizeof b.state), 0) << "turn " << turn << " frame " << frames;
        ASSERT_EQ(a.settled, b.settled);
        ASSERT_EQ(a.flipCooldown, b.flipCooldown);
        ASSERT_LT(++frames, 3000);
      } while (!puzzleJudgeable(&b));
    }
  }
}
