/*
 * Takes puzzles and replays written as text through the compiler to the binary files the game
 * loads, and replays back to text again. Parsing fills a PuzzleSource or ReplaySource and reports
 * faults of form, mostly with their line; compiling then writes the files and turns down what the
 * game would refuse. The results are read with the engine's own loaders, which for replays use the
 * global file slots fileUserReplay and fileUserColumn. Files go to the working directory under
 * relative names, and most faulty inputs are edits of the text constants below.
 */
#include "Engine/SourceCompiler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/Replay.h"

namespace {

// Twelve rows of eight letters, the first line becoming kind[0]. With its line feed a row is nine
// characters, which the cut of the last row in FaultsNameTheirLine relies on. It has to stand
// before PUZZLE and REPLAY, which are built from it at start-up in order of definition.
const std::string BOARD =
    "FWDMEFWD\n"
    "WDMEFWDM\n"
    "########\n"
    "#FF#WW##\n"
    "#F#W#W##\n"
    "####vw##\n"
    "EEDDMMFF\n"
    "########\n"
    "########\n"
    "########\n"
    "########\n"
    "########\n";

const std::string PUZZLE = "; a puzzle\nmoves 4\n" + BOARD;

const std::string REPLAY = "cursor 4 3\nboard\n" + BOARD +
                           "moves\n"
                           "  12 right   \r\n"
                           "0 turn-left\n"
                           "255 -\n"
                           "3 drop\n"
                           "columns\n"
                           "FFFFWWWW\n"
                           "#v#w#v#w\n";

TEST(SourceCompilerTest, PuzzleCompilesToWhatTheGameReads) {
  PuzzleSource source;
  std::string error;
  ASSERT_TRUE(parsePuzzleSource(PUZZLE, &source, &error)) << error;
  EXPECT_EQ(source.moves, 4);
  EXPECT_EQ(source.board.kind[0][1], KIND_WATER);
  // Row 5 is "####vw##": the small letters are void and wind, while a capital W is water.
  EXPECT_EQ(source.board.kind[5][4], KIND_VOID);
  EXPECT_EQ(source.board.kind[5][5], KIND_WIND);
  ASSERT_TRUE(compilePuzzle(source, "p.pm", &error)) << error;

  PuzzleBoard b{};
  FILE* fp = std::fopen("p.pm", "rb");
  EXPECT_EQ(loadPuzzleFile(&b, fp), 4);
  std::fclose(fp);
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) EXPECT_EQ(b.kind[r][c], source.board.kind[r][c]);
  }
}

TEST(SourceCompilerTest, ReplayCompilesToWhatTheGameReads) {
  ReplaySource source;
  std::string error;
  ASSERT_TRUE(parseReplaySource(REPLAY, &source, &error)) << error;
  ASSERT_TRUE(compileReplay(source, "r.prep", "r.crep", &error)) << error;

  PuzzleBoard b{};
  initPuzzleBoard(&b, 0, 96, 40, 1, 11, 0, 8, 3, 6, false, 0, 0, 0, true);
  // The loaders take a slot number instead of a path, so both files have to be open in slot 0
  // before the calls below.
  fileUserReplay[0] = std::fopen("r.prep", "rb");
  fileUserColumn[0] = std::fopen("r.crep", "rb");
  ASSERT_EQ(loadUserReplay(&b, 0), 1);
  EXPECT_EQ(b.cursorCol, 4);
  EXPECT_EQ(b.cursorRow, 3);
  EXPECT_EQ(b.kind[3][1], KIND_FIRE);
  EXPECT_EQ(b.state[3][1], STATE_IDLE);
  // Frames and key number of each record: right is 4, turn-left 5, "-" 0 and drop 8. Frames of 0
  // and 255 are the two ends of the allowed range.
  const int expected[][2] = {{12, 4}, {0, 5}, {255, 0}, {3, 8}};
  unsigned char frames, key;
  for (const auto& m : expected) {
    ASSERT_EQ(loadUserMove(&frames, &key, 0), 1);
    EXPECT_EQ(frames, m[0]);
    EXPECT_EQ(key, m[1]);
  }
  EXPECT_EQ(loadUserMove(&frames, &key, 0), 0);
  ASSERT_EQ(loadUserColumn(&b, 0), 1);
  // Each call puts the next spawn row into row 0, over the one before: W at column 4 of the first,
  // v at column 1 of the second.
  EXPECT_EQ(b.kind[0][4], KIND_WATER);
  ASSERT_EQ(loadUserColumn(&b, 0), 1);
  EXPECT_EQ(b.kind[0][1], KIND_VOID);
  EXPECT_EQ(loadUserColumn(&b, 0), 0);
  closeUserReplay(0);
}

// What the recorder writes: the game's files read back and written as text that parses
// into the same replay; a board caught in the middle of a move has no text form.
TEST(SourceCompilerTest, RecordedFilesBecomeTextThatParsesBackToTheSameReplay) {
  ReplaySource source;
  std::string error;
  ASSERT_TRUE(parseReplaySource(REPLAY, &source, &error)) << error;
  ASSERT_TRUE(compileReplay(source, "r.prep", "r.crep", &error)) << error;

  ReplaySource read;
  ASSERT_TRUE(readReplayFiles("r.prep", "r.crep", &read, &error)) << error;
  const std::string text = writeReplaySource(read, "recorded\nby a test");
  // A result of 0 means that the text starts with this string. Each line of the note needs its own
  // "; ", or the second would be parsed as part of the replay.
  EXPECT_EQ(text.rfind("; recorded\n; by a test\ncursor 4 3\nboard\nFWDMEFWD\n", 0), 0u) << text;
  ReplaySource again;
  ASSERT_TRUE(parseReplaySource(text, &again, &error)) << error;
  EXPECT_EQ(again.board.cursorCol, 4);
  EXPECT_EQ(again.board.cursorRow, 3);
  EXPECT_EQ(std::memcmp(again.board.kind, source.board.kind, sizeof source.board.kind), 0);
  ASSERT_EQ(again.moves.size(), source.moves.size());
  for (size_t i = 0; i < source.moves.size(); i++) {
    EXPECT_EQ(again.moves[i].frames, source.moves[i].frames);
    EXPECT_EQ(again.moves[i].key, source.moves[i].key);
  }
  EXPECT_EQ(again.columns, source.columns);

  // A source without moves or columns is a board alone.
  ASSERT_TRUE(parseReplaySource("cursor 3 6\nboard\n" + BOARD, &again, &error)) << error;
  // The variable still held the moves and columns of the parse before, so parsing has to clear its
  // target first.
  EXPECT_TRUE(again.moves.empty() && again.columns.empty());

  // Board letters name kinds only, so a bursting block would lose its state in text. The board is
  // saved directly to get such a file.
  source.board.state[4][2] = STATE_BURST;
  closeUserReplay(0);
  fileUserReplay[0] = std::fopen("m.prep", "wb");
  saveUserReplay(&source.board, 0);
  // Closed before the read below, since written data may still sit in the stream's buffer.
  closeUserReplay(0);
  EXPECT_FALSE(readReplayFiles("m.prep", "none.crep", &read, &error));
  EXPECT_NE(error.find("not at rest"), std::string::npos) << error;
  EXPECT_FALSE(readReplayFiles("none.prep", "none.crep", &read, &error));
}

TEST(SourceCompilerTest, FaultsNameTheirLine) {
  // Changes the first match only. The text has to contain it, as std::string::replace throws when
  // find returns npos.
  auto replace = [](std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
  };
  struct Case {
    bool puzzle;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      {true, "", "the source is empty"},
      {true, "move 4\n" + BOARD, "line 1: expected \"moves\""},
      {true, "moves\n" + BOARD, "line 1: \"moves\" needs a number"},
      {true, "moves 4 5\n" + BOARD, "line 1: unexpected \"5\""},
      {true, replace(PUZZLE, "#FF#WW##", "#FF#WX##"), "line 6: no block is called 'X'"},
      {true, replace(PUZZLE, "#FF#WW##", "#FF#WW#"), "line 6: a row is 8 letters: #FF#WW#"},
      {true, PUZZLE.substr(0, PUZZLE.size() - 9), "line 13: the board has 12 rows, this one 11"},
      {true, PUZZLE + "FFFFFFFF\n", "line 15: nothing follows the board"},
      {false, replace(REPLAY, "0 turn-left", "0 spin"), "line 17: no key is called \"spin\""},
      {false, replace(REPLAY, "255 -", "256 -"), "line 18: frames since the last record are 0 to 255"},
      {false, replace(REPLAY, "3 drop", "drop"), "line 19: a move is frames and a key"},
      {false, replace(REPLAY, "board\n", ""), "line 2: expected \"board\""},
      {false, REPLAY + "moves\n", "line 23: \"moves\" comes once"},
      {false, replace(REPLAY, "moves\n", "m\n"), "line 15: expected \"moves\" or \"columns\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    if (c.puzzle) {
      PuzzleSource source;
      EXPECT_FALSE(parsePuzzleSource(c.text, &source, &error));
    } else {
      ReplaySource source;
      EXPECT_FALSE(parseReplaySource(c.text, &source, &error));
    }
    EXPECT_EQ(error, c.error);
  }
}

// What parses but the game would refuse is not written.
TEST(SourceCompilerTest, WhatTheGameRefusesIsNotWritten) {
  // The second puzzle has a hole in row 6 while the rows on both sides of it are filled in that
  // column, so a block would hang over it.
  const std::string refused[] = {
      "moves 100\n" + BOARD,
      "moves 3\n" + std::string(BOARD).replace(BOARD.find("EEDD"), 1, "."),
  };
  for (const std::string& text : refused) {
    PuzzleSource source;
    std::string error;
    ASSERT_TRUE(parsePuzzleSource(text, &source, &error)) << error;
    EXPECT_FALSE(compilePuzzle(source, "bad.pm", &error));
    EXPECT_EQ(error, "the game would refuse this puzzle");
    EXPECT_EQ(std::fopen("bad.pm", "rb"), nullptr);
  }
  // These numbers all lie within a grid of 8 columns and 12 rows, yet they are refused: the
  // cursor's range is narrower than the board.
  const std::string offBoard[] = {"cursor 6 3", "cursor 2 10", "cursor 3 0"};
  for (const std::string& cursor : offBoard) {
    ReplaySource source;
    std::string error;
    std::string text = REPLAY;
    // The text "cursor 4 3" is ten characters long, so this swaps the first line and keeps its
    // line feed.
    ASSERT_TRUE(parseReplaySource(text.replace(0, 10, cursor), &source, &error)) << error;
    EXPECT_FALSE(compileReplay(source, "bad.prep", "bad.crep", &error)) << cursor;
    EXPECT_EQ(error, "the game would refuse this replay");
  }
  ReplaySource source;
  std::string error;
  std::string hole = REPLAY;
  ASSERT_TRUE(parseReplaySource(hole.replace(hole.find("FFFFWWWW"), 1, "."), &source, &error)) << error;
  EXPECT_FALSE(compileReplay(source, "bad.prep", "bad.crep", &error)) << "a spawn row may not hold a hole";
}

}  // namespace
