// The arena's replays: playback from files and from the archive, and its recorder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Data/ExtractLib.h"
#include "Engine/BoardFixture.h"
#include "Engine/MetalPress.h"
#include "Engine/Replay.h"
#include "Screens/Game/HeadlessArena.h"
#include "support/ArchiveFixture.h"

using qln_test::readBytes;

namespace {

typedef std::vector<unsigned char> Bytes;

class ArenaReplayTest : public testing::Test {
 protected:
  void TearDown() override {
    for (int p = 0; p < 2; p++) closeUserReplay(p);
    if (lib.opened) CloseHeader(&lib);
  }

  // A replay and a column stream written by the game's own writers, as files and as
  // archive entries "replays/<name>.prep" and ".crep".
  void writeReplay(const std::string& name, const PuzzleBoard& start, const std::vector<std::pair<int, int>>& moves) {
    openFile(&fileUserReplay[0], (name + ".prep").c_str(), "wb");
    openFile(&fileUserColumn[0], (name + ".crep").c_str(), "wb");
    saveUserReplay(&start, 0);
    for (auto m : moves) saveUserMove(static_cast<unsigned char>(m.first), static_cast<unsigned char>(m.second), 0);
    saveUserColumn(&start, 0);
    closeUserReplay(0);
    ASSERT_EQ(qln_test::buildTestArchive({{"replays/" + name + ".prep", readBytes(name + ".prep")},
                                          {"replays/" + name + ".crep", readBytes(name + ".crep")}},
                                         "test.eplib"),
              0);
    lib = CreateLibData("test.eplib", true);
  }

  LibData lib{};
};

// One board of inert blocks, which never match, set up for a replay.
void inertArena(HeadlessArena* arena) {
  arena->start(1);
  arena->setUpBoard(0, SKILL_BEGINNER, LEVEL_NORMAL, 0);
  arena->inertSpawns = 1;
}

TEST_F(ArenaReplayTest, MovesRunInStreamOrderAndARefusedTurnIsNotTriedAgain) {
  PuzzleBoard start;
  qln_test::inertBoard(&start, SKILL_BEGINNER, LEVEL_NORMAL);
  start.cursorCol = 0;
  start.cursorRow = 6;
  writeReplay("steps", start,
              {
                  {0, KEYTYPE_LEFT + 1},         // frame 0, against the edge
                  {0, KEYTYPE_RIGHT + 1},        // frame 0 too, after it
                  {2, REPLAY_KEY_NONE},          // frame 2: only the clock
                  {1, KEYTYPE_TURN_LEFT + 1},    // frame 3: a turn
                  {1, KEYTYPE_TURN_RIGHT + 1},   // frame 4: refused while the turn cools down
                  {5, KEYTYPE_UP + 1},           // frame 9
              });
  for (bool fromArchive : {false, true}) {
    SCOPED_TRACE(fromArchive ? "archive" : "files");
    HeadlessArena arena;
    inertArena(&arena);
    if (fromArchive) {
      EXPECT_TRUE(arena.LoadReplayLib(&lib, "replays/steps.prep", "replays/steps.crep", 0));
    } else {
      arena.LoadReplay("steps.prep", "steps.crep", 0);
    }
    const PuzzleBoard& b = arena.board[0];
    EXPECT_EQ(arena.replaying[0], 1);
    EXPECT_EQ(b.cursorCol, 0) << "the replay's start";
    EXPECT_EQ(arena.moveFrame[0], 0u);

    std::vector<int> turns;  // frames whose turn was done
    int rowBeforeUp = 0;
    for (int f = 0; f < 12; f++) {
      if (f == 9) rowBeforeUp = b.cursorRow;
      arena.runFrame();
      // A turn puts the cooldown at 6, and the frame's steps count it down once.
      if (b.flipCooldown == 5) turns.push_back(f);
      if (f == 0) {
        EXPECT_EQ(b.cursorCol, 1) << "left at the edge, then right";
      }
    }
    EXPECT_EQ(turns, std::vector<int>{3});
    EXPECT_EQ(b.cursorRow, rowBeforeUp - 1) << "the moves after the refused turn still come";
    EXPECT_EQ(arena.replaying[0], 0);
    EXPECT_EQ(arena.moveFrame[0], 0xFFFFFFFFu) << "the replay has ended";
  }
}

TEST_F(ArenaReplayTest, AFileThatDoesNotOpenLeavesTheBoardToItsPlayer) {
  PuzzleBoard start;
  qln_test::inertBoard(&start, SKILL_BEGINNER, LEVEL_NORMAL);
  writeReplay("other", start, {});
  HeadlessArena arena;
  inertArena(&arena);
  arena.LoadReplay("missing.prep", "missing.crep", 0);
  EXPECT_EQ(arena.replaying[0], 0);
  EXPECT_FALSE(arena.LoadMove(0));
  EXPECT_FALSE(arena.LoadReplayLib(&lib, "replays/missing.prep", "replays/missing.crep", 1));
  EXPECT_EQ(arena.replaying[1], 0);
}

// The recorder keeps no gap between records above 255 frames, from the first frame on.
TEST_F(ArenaReplayTest, TheRecorderWritesAKeepAliveEvery255QuietFrames) {
  HeadlessArena arena;
  inertArena(&arena);
  arena.SaveReplay("quiet.prep", "quiet.crep", 0);
  ASSERT_EQ(arena.recording[0], 1);
  for (int f = 0; f < 600; f++) {
    if (f == 300) arena.handleKey(KEYTYPE_DOWN, 0);
    arena.runFrame();
  }
  arena.CloseReplayFile(0);
  EXPECT_EQ(arena.recording[0], 0);
  Bytes bytes = readBytes("quiet.prep");
  ASSERT_GE(bytes.size(), size_t(REPLAY_HEADER_SIZE));
  Bytes records(bytes.begin() + REPLAY_HEADER_SIZE, bytes.end());
  // Frame 255, the key at frame 300, and 255 frames after it.
  EXPECT_EQ(records, (Bytes{255, 0, 45, KEYTYPE_DOWN + 1, 255, 0}));
}

// A record of a board's visible state.
struct Snapshot {
  int32_t kind[BOARD_ROWS][BOARD_COLS];
  int32_t state[BOARD_ROWS][BOARD_COLS];
  int32_t cursorCol, cursorRow, score, gauge, pressHP, rowEnd, pressStep, result;

  explicit Snapshot(const PuzzleBoard& b)
      : cursorCol(b.cursorCol), cursorRow(b.cursorRow), score(b.score), gauge(b.gauge), pressHP(b.pressHP),
        rowEnd(b.rowEnd), pressStep(b.pressStep), result(b.result) {
    std::memcpy(kind, b.kind, sizeof kind);
    std::memcpy(state, b.state, sizeof state);
  }
  bool operator==(const Snapshot& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};

const int RUN_FRAMES = 4000;

// A versus match, or an Endless game on one board whose attack heals its press.
void startRun(HeadlessArena* arena, unsigned seed, int boards) {
  srand(seed);
  arena->start(boards);
  arena->versus = boards == 2;
  arena->autoPress = true;
  arena->setUpBoard(0, SKILL_ADVANCED, LEVEL_HARD, 1);
  arena->setUpBoard(1, SKILL_EXPERT, LEVEL_NORMAL, 2);
}

// Every 400 frames both presses win two rows back, as a board's own attack would give,
// so that receding presses let rows in from the streams.
void heal(HeadlessArena* arena, int i) {
  if (i % 400 != 399) return;
  for (int p = 0; p < 2; p++) {
    if (arena->board[p].result == RESULT_PLAYING) pressAddHP(&arena->board[p], 2 * PRESS_HP_PER_ROW);
  }
}

// A match under random keys recorded by the arena, frame by frame.
std::vector<Snapshot> record(unsigned seed, int boards, int* recedes) {
  HeadlessArena arena;
  startRun(&arena, seed, boards);
  for (int p = 0; p < 2; p++) {
    std::string name = "run" + std::to_string(p);
    arena.SaveReplay((name + ".prep").c_str(), (name + ".crep").c_str(), p);
  }
  std::vector<Snapshot> frames;
  *recedes = 0;
  for (int i = 0; i < RUN_FRAMES; i++) {
    for (int p = 0; p < 2; p++) {
      // Long quiet spells too, so that the keep-alive records are needed.
      int burst = (i / 600) % 2 == 0 ? 3 : 400;
      if (rand() % burst == 0) arena.handleKey(rand() % 8, p);
    }
    int rowEnds[2] = {arena.board[0].rowEnd, arena.board[1].rowEnd};
    heal(&arena, i);
    arena.runFrame();
    frames.emplace_back(arena.board[0]);
    frames.emplace_back(arena.board[1]);
    for (int p = 0; p < 2; p++) *recedes += arena.board[p].rowEnd > rowEnds[p];
  }
  for (int p = 0; p < 2; p++) arena.CloseReplayFile(p);
  return frames;
}

// Plays the recording back on boards set up under another seed.
std::vector<Snapshot> play(unsigned seed, int boards, LibData* lib) {
  HeadlessArena arena;
  startRun(&arena, seed, boards);
  for (int p = 0; p < 2; p++) {
    std::string name = "run" + std::to_string(p);
    if (lib) {
      EXPECT_TRUE(arena.LoadReplayLib(lib, ("replays/" + name + ".prep").c_str(),
                                      ("replays/" + name + ".crep").c_str(), p));
    } else {
      arena.LoadReplay((name + ".prep").c_str(), (name + ".crep").c_str(), p);
    }
    EXPECT_EQ(arena.replaying[p], 1);
  }
  std::vector<Snapshot> frames;
  for (int i = 0; i < RUN_FRAMES; i++) {
    heal(&arena, i);
    arena.runFrame();
    frames.emplace_back(arena.board[0]);
    frames.emplace_back(arena.board[1]);
  }
  return frames;
}

class RecordedRunTest : public ArenaReplayTest, public testing::WithParamInterface<int> {};

TEST_P(RecordedRunTest, ReplaysFrameByFrame) {
  int boards = GetParam();
  int recedes = 0;
  std::vector<Snapshot> recorded = record(1234, boards, &recedes);
  EXPECT_GT(recedes, 0) << "the run should let presses recede, whose new rows the streams carry";

  std::vector<Snapshot> fromFiles = play(98765, boards, nullptr);
  ASSERT_EQ(qln_test::buildTestArchive({{"replays/run0.prep", readBytes("run0.prep")},
                                        {"replays/run0.crep", readBytes("run0.crep")},
                                        {"replays/run1.prep", readBytes("run1.prep")},
                                        {"replays/run1.crep", readBytes("run1.crep")}},
                                       "test.eplib"),
            0);
  lib = CreateLibData("test.eplib", true);
  std::vector<Snapshot> fromArchive = play(555, boards, &lib);
  ASSERT_EQ(fromFiles.size(), recorded.size());
  ASSERT_EQ(fromArchive.size(), recorded.size());
  for (size_t i = 0; i < recorded.size(); i++) {
    ASSERT_TRUE(fromFiles[i] == recorded[i]) << "files: board " << i % 2 << " differs in frame " << i / 2;
    ASSERT_TRUE(fromArchive[i] == recorded[i]) << "archive: board " << i % 2 << " differs in frame " << i / 2;
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, RecordedRunTest, testing::Values(1, 2));

}  // namespace
