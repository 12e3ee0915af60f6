/*
 * Checks the readers and writers of replays, column streams, puzzles and debug replays by writing
 * files, reading them back loose and from a test archive, and comparing boards. Replays and
 * columns go through global slots, one per player, so a slot is filled before a call and emptied
 * after it; the fixture closes what a test leaves. Damaged input is a good file with bytes patched
 * or cut off, and a refused load must leave the board as it was. The last test runs the readers
 * over the shipped archive.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Engine/Replay.h"
#include "support/ArchiveFixture.h"
#include "support/TestPaths.h"

using qln_test::ArchiveEntry;
using qln_test::buildTestArchive;
using qln_test::readBytes;
using qln_test::writeBytes;

namespace {

typedef std::vector<unsigned char> Bytes;

// Stores v low byte first, so -2 becomes FE FF FF FF. The vector is not grown: at + 4 must not
// pass its size.
void setI32(Bytes* bytes, size_t at, int32_t v) {
  for (int i = 0; i < 4; i++) (*bytes)[at + i] = static_cast<unsigned char>(uint32_t(v) >> (8 * i));
}

// A random settled board of the arena's size with the cursor at its start.
PuzzleBoard randomBoard(unsigned seed) {
  // The tests seed the target board differently from the source, so a load that did nothing would
  // show up as a difference.
  srand(seed);
  PuzzleBoard b{};
  initPuzzleBoard(&b, 0, 96, 40, 1, 11, 0, 8, 3, 6, true, 0, 0, 0, true);
  return b;
}

// Compares just what a replay header carries: kinds, states and cursor. Other fields of the board
// may differ.
bool sameGrid(const PuzzleBoard& a, const PuzzleBoard& b) {
  return std::memcmp(a.kind, b.kind, sizeof a.kind) == 0 && std::memcmp(a.state, b.state, sizeof a.state) == 0 &&
         a.cursorCol == b.cursorCol && a.cursorRow == b.cursorRow;
}

// A replay written by the game's own writers.
Bytes writtenReplay(const PuzzleBoard& b, const std::vector<std::pair<int, int>>& moves) {
  // The writers take their file from the player's slot, so it is opened first, and the header has
  // to go before the moves. Closing comes before readBytes, or buffered bytes could be missing.
  // The slot is then emptied so that no later call finds a closed file in it.
  openFile(&fileUserReplay[0], "written.prep", "wb");
  saveUserReplay(&b, 0);
  for (auto m : moves) saveUserMove(static_cast<unsigned char>(m.first), static_cast<unsigned char>(m.second), 0);
  closeFile(fileUserReplay[0]);
  fileUserReplay[0] = nullptr;
  return readBytes("written.prep");
}

Bytes writtenColumns(const std::vector<std::vector<int32_t>>& rows) {
  PuzzleBoard b{};
  openFile(&fileUserColumn[0], "written.crep", "wb");
  for (const auto& row : rows) {
    // saveUserColumn writes the top row of the board, so each row is placed there first. A row
    // needs BOARD_COLS values.
    for (int c = 0; c < BOARD_COLS; c++) b.kind[0][c] = row[c];
    saveUserColumn(&b, 0);
  }
  closeFile(fileUserColumn[0]);
  fileUserColumn[0] = nullptr;
  return readBytes("written.crep");
}

// The puzzle writer is handed its file instead of using a player slot. The move count fills the
// first four bytes and the kinds follow from byte 4.
Bytes writtenPuzzle(const PuzzleBoard& b, int moves) {
  FILE* fp = std::fopen("written.pm", "wb");
  EXPECT_EQ(savePuzzleFile(fp, &b, moves), 1);
  std::fclose(fp);
  return readBytes("written.pm");
}

class ReplayTest : public testing::Test {
 protected:
  // Runs after a failed ASSERT too, so that files and buffers do not reach the next test through
  // the global slots.
  void TearDown() override {
    closeUserReplay(0);
    closeUserReplay(1);
    if (lib.opened) CloseHeader(&lib);
  }

  // Builds the archive of `entries` and opens a handle on it.
  void archive(const std::vector<ArchiveEntry>& entries) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(buildTestArchive(entries, "test.eplib"), 0);
    lib = CreateLibData("test.eplib", true);
  }

  // Zeroed, so opened is false in a test that builds no archive and TearDown skips CloseHeader.
  LibData lib{};
};

TEST_F(ReplayTest, ReplayRoundTripsThroughFileAndArchive) {
  PuzzleBoard recorded = randomBoard(7);
  recorded.state[4][2] = -20030;  // a turn in progress
  recorded.cursorCol = 4;
  recorded.cursorRow = 2;
  // The first byte of a move is tried at both its ends, 0 and 255, and the key at 0 and 8; key 9
  // is refused in the damage test below.
  const std::vector<std::pair<int, int>> moves = {{12, 6}, {0, 5}, {255, 0}, {3, 1}, {0, 8}};
  Bytes bytes = writtenReplay(recorded, moves);
  // Five moves of two bytes after a 776-byte header make 786 bytes.
  ASSERT_EQ(bytes.size(), size_t(REPLAY_HEADER_SIZE + 2 * moves.size()));

  PuzzleBoard fromFile = randomBoard(8);
  fileUserReplay[0] = std::fopen("written.prep", "rb");
  ASSERT_EQ(loadUserReplay(&fromFile, 0), 1);
  EXPECT_TRUE(sameGrid(fromFile, recorded));
  unsigned char f = 0, k = 0;
  for (auto m : moves) {
    ASSERT_EQ(loadUserMove(&f, &k, 0), 1);
    EXPECT_EQ(f, m.first);
    EXPECT_EQ(k, m.second);
  }
  EXPECT_EQ(loadUserMove(&f, &k, 0), 0);

  // The first 776 bytes are the header alone: 96 kinds and 96 states of four bytes each, then
  // cursor column and row.
  archive({{"replays/a.prep", bytes}, {"demoplay/snapshot.prep", Bytes(bytes.begin(), bytes.begin() + 776)}});
  PuzzleBoard fromLib = randomBoard(9);
  ASSERT_EQ(loadUserReplayLibStr(&lib, "replays/a.prep", &fromLib, 1), 1);
  EXPECT_TRUE(sameGrid(fromLib, recorded));
  // Counted in bytes, unlike the length of a column stream, which counts cells.
  EXPECT_EQ(libUserReplayLen[1], int(2 * moves.size()));
  for (auto m : moves) {
    ASSERT_EQ(loadUserMoveLib(&f, &k, 1), 1);
    EXPECT_EQ(f, m.first);
    EXPECT_EQ(k, m.second);
  }
  EXPECT_EQ(loadUserMoveLib(&f, &k, 1), 0);
  EXPECT_EQ(libUserReplay[1], nullptr) << "the buffer is freed at its end";

  // A snapshot without moves: the header loads and playback ends at once.
  PuzzleBoard snap = randomBoard(10);
  ASSERT_EQ(loadUserReplayLibStr(&lib, "demoplay/snapshot.prep", &snap, 0), 1);
  EXPECT_TRUE(sameGrid(snap, recorded));
  EXPECT_EQ(loadUserMoveLib(&f, &k, 0), 0);
}

TEST_F(ReplayTest, ColumnStreamRoundTripsAndReplacesTheWholeSpawnRow) {
  const std::vector<std::vector<int32_t>> rows = {
      {0, 1, 2, 3, 4, 5, 6, 7}, {7, 7, 7, 7, 7, 7, 7, 7}, {4, 3, 2, 1, 0, 1, 2, 3}};
  Bytes bytes = writtenColumns(rows);
  ASSERT_EQ(bytes.size(), 3u * COLUMN_ROW_SIZE);

  PuzzleBoard b = randomBoard(3);
  PuzzleBoard before = b;
  fileUserColumn[0] = std::fopen("written.crep", "rb");
  for (const auto& row : rows) {
    ASSERT_EQ(loadUserColumn(&b, 0), 1);
    for (int c = 0; c < BOARD_COLS; c++) EXPECT_EQ(b.kind[0][c], row[c]);
  }
  EXPECT_EQ(loadUserColumn(&b, 0), 0);
  // Compares from row 1 to the end of the grid, 352 of its 384 bytes: only row 0 may have changed.
  EXPECT_EQ(std::memcmp(b.kind[1], before.kind[1], sizeof b.kind - sizeof b.kind[0]), 0);
  EXPECT_EQ(std::memcmp(b.state, before.state, sizeof b.state), 0) << "states are left alone";

  archive({{"replays/a.crep", bytes}});
  ASSERT_EQ(loadUserColumnLibStr(&lib, "replays/a.crep", &b, 1), 1);
  // Three rows of eight cells, from an entry of 96 bytes.
  EXPECT_EQ(libUserColumnLen[1], 24);
  for (const auto& row : rows) {
    // Loading only stores the stream; each call here puts one row on the board. The call after the
    // last row returns 0 and drops the buffer.
    ASSERT_EQ(useUserColumnLib(&b, 1), 1);
    for (int c = 0; c < BOARD_COLS; c++) EXPECT_EQ(b.kind[0][c], row[c]);
  }
  EXPECT_EQ(useUserColumnLib(&b, 1), 0);
  EXPECT_EQ(libUserColumn[1], nullptr);
}

TEST_F(ReplayTest, PuzzleRoundTripsAndLeavesStates) {
  PuzzleBoard source = randomBoard(5);
  source.kind[10][7] = KIND_INERT;
  Bytes bytes = writtenPuzzle(source, 7);
  ASSERT_EQ(bytes.size(), size_t(PUZZLE_FILE_SIZE));

  PuzzleBoard b = randomBoard(6);
  // A state that is not zero shows whether the load clears states.
  b.state[2][2] = 30;
  PuzzleBoard before = b;
  FILE* fp = std::fopen("written.pm", "rb");
  // The result is the stored move count; -1 means refused.
  EXPECT_EQ(loadPuzzleFile(&b, fp), 7);
  std::fclose(fp);
  EXPECT_EQ(std::memcmp(b.kind, source.kind, sizeof b.kind), 0);
  EXPECT_EQ(std::memcmp(b.state, before.state, sizeof b.state), 0);

  archive({{"data/puzzles/stage_A1.pm", bytes}, {"data/puzzles/stage_A2.pm", Bytes(40, 0)}});
  PuzzleBoard fromLib = randomBoard(7);
  // Extraction returns the entry's size and leaves lib.fp at its data. That handle runs on into
  // the rest of the archive, so the reader needs the size to know where the entry ends.
  int size = LibExtractStrFP(&lib, "data/puzzles/stage_A1.pm");
  ASSERT_EQ(size, PUZZLE_FILE_SIZE);
  EXPECT_EQ(loadPuzzleFile(&fromLib, lib.fp, size), 7);
  EXPECT_EQ(std::memcmp(fromLib.kind, source.kind, sizeof b.kind), 0);
  // A short entry is not completed from the entry after it.
  PuzzleBoard untouched = fromLib;
  size = LibExtractStrFP(&lib, "data/puzzles/stage_A2.pm");
  EXPECT_EQ(loadPuzzleFile(&fromLib, lib.fp, size), -1);
  EXPECT_TRUE(sameGrid(fromLib, untouched));
  EXPECT_EQ(loadPuzzleFile(&fromLib, nullptr), -1);
}

TEST_F(ReplayTest, DebugReplayRoundTrips) {
  PuzzleBoard a = randomBoard(11), b = randomBoard(12);
  b.state[5][5] = -40;
  openFile(&fileReplay, "debug.rep", "wb");
  // Each save appends one whole frame. Debug replays have one slot for writing and one for
  // reading, not one per player.
  saveDebugReplay(&a);
  saveDebugReplay(&b);
  closeFile(fileReplay);
  fileReplay = nullptr;
  EXPECT_EQ(readBytes("debug.rep").size(), 2u * DEBUG_REPLAY_FRAME_SIZE);

  openFile(&floadReplay, "debug.rep", "rb");
  PuzzleBoard got = randomBoard(13);
  ASSERT_EQ(loadDebugReplay(&got), 1);
  // Index of the frame just loaded, counted from 0.
  EXPECT_EQ(replayFrame, 0);
  EXPECT_EQ(std::memcmp(got.kind, a.kind, sizeof a.kind), 0);
  ASSERT_EQ(loadDebugReplay(&got), 1);
  EXPECT_EQ(replayFrame, 1);
  EXPECT_EQ(std::memcmp(got.state, b.state, sizeof b.state), 0);
  EXPECT_EQ(loadDebugReplay(&got), 0);
  closeFile(floadReplay);
  floadReplay = nullptr;
  // An empty slot gives 0, the same as the end of the file.
  EXPECT_EQ(loadDebugReplay(&got), 0);
}

// One way to damage a sound file.
struct Damage {
  const char* what;
  // Edits the copy it is handed in place.
  std::function<void(Bytes*)> apply;
};

// An n past the end gives all of b.
Bytes cut(const Bytes& b, size_t n) { return Bytes(b.begin(), b.begin() + std::min(n, b.size())); }

// Each damaged replay is refused from a file and from the archive, and the board stays.
TEST_F(ReplayTest, DamagedReplaysAreRefusedAndLeaveTheBoard) {
  Bytes sound = writtenReplay(randomBoard(21), {{5, 5}, {0, 6}, {30, 1}});
  // Moves start at S, two bytes each, so S + 3 is the key of the second and S + 5 that of the
  // third.
  const size_t S = REPLAY_HEADER_SIZE;
  // Cell i has its kind at byte 4 * i and its state at 384 + 4 * i, row by row: cell 20 is row 2,
  // column 4. The cursor column is at 768 and its row at 772. The highest row depends on the
  // column, so that case sets both.
  const std::vector<Damage> damages = {
      {"kind 8", [](Bytes* b) { setI32(b, 4 * 20, 8); }},
      {"kind -2", [](Bytes* b) { setI32(b, 4 * 95, -2); }},
      {"state -10000", [](Bytes* b) { setI32(b, 384 + 4 * 30, -10000); }},
      {"state 34", [](Bytes* b) { setI32(b, 384, 34); }},
      {"state -20045", [](Bytes* b) { setI32(b, 384 + 4 * 50, -20045); }},
      {"busy empty cell", [](Bytes* b) { setI32(b, 4 * 40, -1); setI32(b, 384 + 4 * 40, 5); }},
      {"cursor column 6", [](Bytes* b) { setI32(b, 768, 6); }},
      {"cursor column -1", [](Bytes* b) { setI32(b, 768, -1); }},
      {"cursor row 0", [](Bytes* b) { setI32(b, 772, 0); }},
      {"cursor row 10 in an even column", [](Bytes* b) { setI32(b, 768, 2); setI32(b, 772, 10); }},
      {"cursor row huge", [](Bytes* b) { setI32(b, 772, 0x7fffffff); }},
      {"empty", [](Bytes* b) { b->clear(); }},
      {"cut at 1", [](Bytes* b) { *b = cut(*b, 1); }},
      {"cut in the kinds", [](Bytes* b) { *b = cut(*b, 300); }},
      {"cut in the states", [](Bytes* b) { *b = cut(*b, 500); }},
      {"cut in the cursor", [=](Bytes* b) { *b = cut(*b, S - 2); }},
  };
  // Damage in the move records.
  const std::vector<Damage> moveDamages = {
      {"key 9", [=](Bytes* b) { (*b)[S + 3] = 9; }},
      {"key 255", [=](Bytes* b) { (*b)[S + 5] = 255; }},
      {"odd tail", [](Bytes* b) { b->push_back(3); }},
  };

  // The sound replay takes index 0, which puts damage i at entries[i + 1].
  std::vector<ArchiveEntry> entries = {{"replays/sound.prep", sound}};
  // One index runs over both lists, header damage first. With 16 of those, i = 16 picks
  // moveDamages[0], named bad16.prep.
  for (size_t i = 0; i < damages.size() + moveDamages.size(); i++) {
    Bytes bad = sound;
    (i < damages.size() ? damages[i] : moveDamages[i - damages.size()]).apply(&bad);
    entries.push_back({"replays/bad" + std::to_string(i) + ".prep", bad});
  }
  archive(entries);

  for (size_t i = 0; i < damages.size() + moveDamages.size(); i++) {
    bool header = i < damages.size();
    SCOPED_TRACE(header ? damages[i].what : moveDamages[i - damages.size()].what);
    const Bytes& bad = entries[i + 1].bytes;
    PuzzleBoard b = randomBoard(22);
    PuzzleBoard before = b;

    // The previous replay's buffer goes even when the new one is refused.
    ASSERT_EQ(loadUserReplayLibStr(&lib, "replays/sound.prep", &b, 0), 1);
    // The sound load has just overwritten the board.
    b = before;
    // From the archive a bad move refuses the whole replay, while the file reader below still
    // accepts its header.
    EXPECT_EQ(loadUserReplayLibStr(&lib, entries[i + 1].path.c_str(), &b, 0), 0);
    EXPECT_TRUE(sameGrid(b, before));
    EXPECT_EQ(libUserReplay[0], nullptr);
    unsigned char f, k;
    EXPECT_EQ(loadUserMoveLib(&f, &k, 0), 0);

    writeBytes("bad.prep", bad);
    fileUserReplay[0] = std::fopen("bad.prep", "rb");
    if (header) {
      EXPECT_EQ(loadUserReplay(&b, 0), 0);
      EXPECT_TRUE(sameGrid(b, before));
    } else {
      // From a file the moves are read one by one: the stream ends at the damage.
      ASSERT_EQ(loadUserReplay(&b, 0), 1);
      int read = 0;
      while (loadUserMove(&f, &k, 0) == 1) {
        EXPECT_LE(k, REPLAY_KEY_MAX);
        read++;
      }
      // The sound file has three moves. An odd tail leaves those three readable, then half a pair,
      // so 3 is the most that may come out.
      EXPECT_LT(read, 4);
    }
    // Closed on each pass, as the next one puts a new file in the slot.
    closeUserReplay(0);
  }
}

TEST_F(ReplayTest, DamagedColumnStreamsAndPuzzlesAreRefused) {
  Bytes columns = writtenColumns({{0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 1, 1, 1, 1, 1, 1}});
  Bytes puzzle = writtenPuzzle(randomBoard(31), 5);
  struct Case {
    const char* what;
    bool isPuzzle;
    Bytes bytes;
  };
  // Takes its bytes by value, so the sound original stays usable for the next case.
  auto with = [](Bytes b, size_t at, int32_t v) {
    setI32(&b, at, v);
    return b;
  };
  // A row is 32 bytes, so 31 cuts the first row and 33 leaves one whole row plus a byte. Value 9
  // lies in the second row, so the first can still be applied. A puzzle is 4 + 384 = 388 bytes,
  // and 387 is one short.
  const std::vector<Case> cases = {
      {"column kind 8", false, with(columns, 4 * 9, 8)},
      {"column kind -1", false, with(columns, 4 * 3, -1)},
      {"column row cut at 31", false, cut(columns, 31)},
      {"column row cut at 33", false, cut(columns, 33)},
      {"column stream of one byte", false, cut(columns, 1)},
      {"puzzle moves -1", true, with(puzzle, 0, -1)},
      {"puzzle moves 100", true, with(puzzle, 0, 100)},
      {"puzzle kind -1", true, with(puzzle, 4 + 4 * 50, -1)},
      {"puzzle kind 8", true, with(puzzle, 4 + 4 * 95, 8)},
      {"puzzle cut at 0", true, cut(puzzle, 0)},
      {"puzzle cut at 3", true, cut(puzzle, 3)},
      {"puzzle cut at 200", true, cut(puzzle, 200)},
      {"puzzle cut at 387", true, cut(puzzle, 387)},
  };
  std::vector<ArchiveEntry> entries = {{"replays/sound.crep", columns}};
  for (size_t i = 0; i < cases.size(); i++)
    entries.push_back({std::string(cases[i].isPuzzle ? "data/bad" : "replays/bad") + std::to_string(i), cases[i].bytes});
  // One byte too many is refused as well: the size has to match exactly.
  entries.push_back({"data/long.pm", [&] { Bytes b = puzzle; b.push_back(0); return b; }()});
  archive(entries);

  for (size_t i = 0; i < cases.size(); i++) {
    SCOPED_TRACE(cases[i].what);
    PuzzleBoard b = randomBoard(32);
    PuzzleBoard before = b;
    writeBytes("bad.bin", cases[i].bytes);
    FILE* fp = std::fopen("bad.bin", "rb");
    if (cases[i].isPuzzle) {
      EXPECT_EQ(loadPuzzleFile(&b, fp), -1);
      int size = LibExtractStrFP(&lib, entries[i + 1].path.c_str());
      EXPECT_EQ(loadPuzzleFile(&b, lib.fp, size), -1);
      std::fclose(fp);
    } else {
      // A whole row that is damaged is not applied; a cut row ends the stream.
      fileUserColumn[0] = fp;
      while (loadUserColumn(&b, 0) == 1) {
        for (int c = 0; c < BOARD_COLS; c++) EXPECT_GE(b.kind[0][c], 0);
      }
      // Rows before the damage may have been applied, so the board is put back.
      b = before;
      ASSERT_EQ(loadUserColumnLibStr(&lib, "replays/sound.crep", &b, 0), 1);
      EXPECT_EQ(loadUserColumnLibStr(&lib, entries[i + 1].path.c_str(), &b, 0), 0);
      EXPECT_EQ(libUserColumn[0], nullptr) << "the previous stream is gone too";
      EXPECT_EQ(useUserColumnLib(&b, 0), 0);
      closeUserReplay(0);
    }
    // In the column branch this also shows that loading a sound stream does not touch the board
    // until a row is used.
    EXPECT_TRUE(sameGrid(b, before));
  }
  PuzzleBoard b = randomBoard(33);
  EXPECT_EQ(loadPuzzleFile(&b, lib.fp, LibExtractStrFP(&lib, "data/long.pm")), -1);
}

TEST_F(ReplayTest, MissingFilesAndEntries) {
  PuzzleBoard b = randomBoard(41);
  PuzzleBoard before = b;
  unsigned char f, k;
  // No file has been opened, so the slots are empty and each reader returns 0.
  EXPECT_EQ(loadUserReplay(&b, 0), 0);
  EXPECT_EQ(loadUserMove(&f, &k, 0), 0);
  EXPECT_EQ(loadUserColumn(&b, 1), 0);
  EXPECT_EQ(loadUserReplay(&b, 2), 0) << "no such player";
  // The archive must open for the lookups to fail on the missing names alone.
  archive({{"replays/x.crep", Bytes(32, 0)}});
  EXPECT_EQ(loadUserReplayLibStr(&lib, "replays/none.prep", &b, 0), 0);
  EXPECT_EQ(loadUserColumnLibStr(&lib, "replays/none.crep", &b, 0), 0);
  EXPECT_TRUE(sameGrid(b, before));
  // Writers without their files write nothing and do not fail.
  saveUserReplay(&b, 0);
  saveUserMove(1, 1, 0);
  saveUserColumn(&b, 0);
  saveDebugReplay(&b);
}

// Every replay, column stream and puzzle the game ships is accepted by its reader.
TEST_F(ReplayTest, ShippedEntriesAreAccepted) {
  lib = CreateLibData(nullptr, true);
  std::string path = qln_test::buildPath("game/Quillon.eplib");
  lib.path = path.c_str();
  ASSERT_EQ(OpenHeader(&lib), 1);
  // Replays, column streams and puzzles, in that order.
  int counts[3] = {};
  for (unsigned i = 0; i < lib.headerStrLength; i++) {
    std::string name = lib.headerStr[i].name;
    SCOPED_TRACE(name);
    // The size test keeps the subtraction from wrapping. With a four-letter name and ".prep", 4 -
    // 5 would equal npos, which is also what rfind gives for no match.
    auto endsWith = [&](const char* ext) { return name.size() > 5 && name.rfind(ext) == name.size() - std::strlen(ext); };
    PuzzleBoard b = randomBoard(i);
    if (endsWith(".prep")) {
      EXPECT_EQ(loadUserReplayLibStr(&lib, name.c_str(), &b, 0), 1);
      counts[0]++;
    } else if (endsWith(".crep")) {
      EXPECT_EQ(loadUserColumnLibStr(&lib, name.c_str(), &b, 0), 1);
      EXPECT_GT(libUserColumnLen[0], 0);
      counts[1]++;
    } else if (endsWith(".pm")) {
      int size = LibExtractStrFP(&lib, name.c_str());
      // A refusal gives -1, and a puzzle with 0 moves would fail here too.
      EXPECT_GT(loadPuzzleFile(&b, lib.fp, size), 0);
      counts[2]++;
    }
    closeUserReplay(0);
  }
  // Without these, an archive with no matching names would pass unchecked.
  EXPECT_GT(counts[0], 0);
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);
}

}  // namespace
