/*
 * Runs small prepared boards through the steps of a game frame and checks what a single step
 * leaves behind. stepCases() supplies the fixtures to both tests, and prepare() lays each one over
 * resting inert boards. The first test calls boardsProcess, boardsAdvance and boardsPostProcess
 * itself, in that order, and then runs the case's check. The second plays the same fixtures in two
 * arenas, one drawn and one not, and compares the boards frame by frame. Both set the global
 * alphaValue before a run, since it outlives the boards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/BlockAnimation.h"
#include "Engine/BoardFixture.h"
#include "Engine/BoardFrame.h"
#include "Engine/FallingBlocks.h"
#include "Engine/MetalPress.h"
#include "Screens/Game/HeadlessArena.h"
#include "support/BuiltArchiveFixture.h"

using qln_test::countState;
using qln_test::drawRows;
using qln_test::inertBoard;

namespace {

// The fixtures spawn inert blocks, so that what comes in at the top is known.
const FrameRules MATCH = {false, false, true, false, true};
// Differs from MATCH in the first flag alone; its cases use two boards, because one board's attack
// or loss has to reach the other.
const FrameRules VERSUS = {true, false, true, false, true};
const FrameRules AUTO_PRESS = {false, true, true, false, true};
const FrameRules LESSON = {false, false, true, true, true};

// A small board and the effect one step of the frame has on it. Each fixture is made so
// that its step shows only when it runs, and runs where it belongs: a step left out or
// run before or after its neighbour leaves the board otherwise.
struct StepCase {
  const char* step;
  // Passed to the frame calls by the first test and copied into the arena's switches by
  // arenaFor().
  FrameRules rules;
  int boards;
  uint32_t frame;  // the clock's frame the fixture's first frame runs in
  // Frames run before check; the drawn and undrawn comparison uses its own length instead.
  int frames;
  // Gets the first board after restingBoards() has run, so it changes only what the step needs or
  // rebuilds the board outright.
  std::function<void(PuzzleBoard*)> setUp;
  // Sees the boards after the last frame, but the events of the first frame only.
  std::function<void(const PuzzleBoard*, const FrameEvents&)> check;
};

// A settled Advanced board of inert blocks at rest; a second board is player 1's.
void restingBoards(PuzzleBoard* b, int n) {
  for (int p = 0; p < n; p++) {
    inertBoard(&b[p], SKILL_ADVANCED, LEVEL_NORMAL);
    // Set after inertBoard(), which resets the whole struct and would wipe it.
    b[p].player = p;
  }
}

// An even diamond of five fire blocks that matches as soon as the matcher may fire.
void readyMatch(PuzzleBoard* b) { drawRows(b, 5, {"--FFF---", "---FF---"}); }

// A burst block in row 6 at the point where gravity takes it away.
void vanishingBlock(PuzzleBoard* b) { b->state[6][7] = vanishPoint(b); }

// The cells readyMatch() draws: three in row 5 and two in row 6.
const int FIVE_BLOCKS_BURSTING = 5;

int burstingCells(const PuzzleBoard* b) {
  int n = 0;
  // Covers the whole array, unlike countState(), which stops at rowEnd and the board's own
  // columns.
  for (int r = 0; r < BOARD_ROWS; r++) {
    for (int c = 0; c < BOARD_COLS; c++) n += isBursting(b->state[r][c]);
  }
  return n;
}

std::vector<StepCase> stepCases() {
  return {
      {"the damage sent lands on the other board", VERSUS, 2, 1, 1,
       [](PuzzleBoard* b) { b[1].attack = 19999; },
       [](const PuzzleBoard* b, const FrameEvents&) {
         EXPECT_EQ(b[0].pressHP, PRESS_HP_MAX - 19999);
         EXPECT_EQ(b[1].attack, 0);
       }},
      {"the auto gauge fills on a Beginner board", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) {
         // Replaces the Advanced board from restingBoards(), as this step is tested at Beginner
         // skill.
         inertBoard(b, SKILL_BEGINNER, LEVEL_NORMAL);
         b->autoGauge = 0;
       },
       [](const PuzzleBoard* b, const FrameEvents&) { EXPECT_EQ(b->autoGauge, b->autoGaugeStep); }},
      {"the cooldown ends before the matcher fires", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) {
         readyMatch(b);
         // One count from its end: a matcher that ran before the countdown would still find the
         // cooldown on and burst nothing.
         b->flipCooldown = 1;
       },
       [](const PuzzleBoard* b, const FrameEvents&) {
         EXPECT_EQ(b->flipCooldown, 0);
         EXPECT_EQ(burstingCells(b), FIVE_BLOCKS_BURSTING);
       }},
      {"the matcher's burst stops the press before it moves", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) {
         readyMatch(b);
         // The same press HP moves the press in the settled-board case below, so a pressStep of 0
         // here comes from the match.
         b->pressHP = PRESS_HP_MAX - 2 * PRESS_HP_PER_ROW;
       },
       [](const PuzzleBoard* b, const FrameEvents&) {
         EXPECT_TRUE(b->matched);
         EXPECT_EQ(b->pressStep, 0);
       }},
      {"the matcher reads the board before gravity takes a burst block away", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) {
         readyMatch(b);
         b->state[7][3] = vanishPoint(b);
       },
       [](const PuzzleBoard* b, const FrameEvents&) {
         // The whole diamond matched; the column over the vanished block lifts after,
         // which leaves the three cells beside it bursting.
         EXPECT_TRUE(b->matched);
         // 5 - 2 = 3: column 3 holds two of the matched cells, (5,3) and (6,3), leaving (5,2),
         // (5,4) and (6,4).
         EXPECT_EQ(burstingCells(b), 3);
       }},
      {"gravity unsettles the board before the press may move", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) {
         vanishingBlock(b);
         b->pressHP = PRESS_HP_MAX - 2 * PRESS_HP_PER_ROW;
       },
       [](const PuzzleBoard* b, const FrameEvents&) {
         EXPECT_FALSE(b->settled);
         EXPECT_EQ(b->pressStep, 0);
       }},
      {"the press moves on a settled board", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) { b->pressHP = PRESS_HP_MAX - 2 * PRESS_HP_PER_ROW; },
       [](const PuzzleBoard* b, const FrameEvents&) { EXPECT_GT(b->pressStep, 0); }},
      {"the automatic press counts down before the speed level is read", AUTO_PRESS, 1, 270, 1,
       [](PuzzleBoard* b) {
         // Just short of the next level, so the rise from 19 to 20 shows in this frame only if the
         // countdown runs first.
         b->speedLevel = 19;
         b->autoPressCountdown = 901;
       },
       [](const PuzzleBoard* b, const FrameEvents& e) {
         EXPECT_EQ(b->speedLevel, 20);
         EXPECT_EQ(e.board[0], FRAME_SPEED_RISE);
       }},
      {"a new top row is reported and spawns inert", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) {
         // A fire block in the top row falls into the hole under it.
         drawRows(b, 0, {"---F----", "---.----"});
         // Already falling, so a single frame is enough to bring the block to row 1 and leave the
         // top cell to be refilled.
         b->state[0][3] = STATE_FALL;
       },
       [](const PuzzleBoard* b, const FrameEvents& e) {
         // Compared for equality, so any other event reported in the same frame fails the case
         // too.
         EXPECT_EQ(e.board[0], FRAME_NEW_ROW);
         EXPECT_EQ(b->kind[1][3], KIND_FIRE);
         EXPECT_EQ(b->kind[0][3], KIND_INERT);
       }},
      {"the burst is scored and its damage counted in its frame, once", MATCH, 1, 1, 2,
       [](PuzzleBoard* b) { readyMatch(b); },
       [](const PuzzleBoard* b, const FrameEvents&) {
         // A reference board that gets one boardFrame() call, while b has been through two full
         // frames; equal scores mean the burst counted once.
         PuzzleBoard once;
         inertBoard(&once, SKILL_ADVANCED, LEVEL_NORMAL);
         readyMatch(&once);
         boardFrame(&once, MATCH);
         EXPECT_GT(once.score, 0);
         // Summed because the damage may be counted as attack or as defence.
         EXPECT_GT(once.attack + once.defence, 0);
         EXPECT_EQ(b->score, once.score) << "the second frame adds nothing";
         EXPECT_EQ(b->attack, once.attack);
         EXPECT_EQ(b->comboSize, 0);
       }},
      {"a lost board stops the other's press between levels", VERSUS, 2, 1, 1,
       [](PuzzleBoard* b) {
         b[1].lost = true;
         // Puts the press 1000 below full, between levels; the check expects it to end exactly on
         // pressLevelHP.
         b[0].pressHP = PRESS_HP_MAX - 1000;
       },
       [](const PuzzleBoard* b, const FrameEvents&) { EXPECT_EQ(b[0].pressHP, b[0].pressLevelHP); }},
      {"a lesson's lone board heals its press from its attack", LESSON, 1, 1, 1,
       [](PuzzleBoard* b) {
         b->pressHP = 50000;
         // Kept equal to pressHP so that the press starts on a level; the attack then lifts it
         // from 50000 to 53000 and is used up.
         b->pressLevelHP = 50000;
         b->attack = 3000;
       },
       [](const PuzzleBoard* b, const FrameEvents&) {
         EXPECT_EQ(b->pressHP, 53000);
         EXPECT_EQ(b->attack, 0);
       }},
      {"the blocks move on until the burst is over and the board rests", MATCH, 1, 1, 200,
       [](PuzzleBoard* b) { readyMatch(b); },
       [](const PuzzleBoard* b, const FrameEvents&) {
         EXPECT_TRUE(b->settled);
         // Holds only if each cell above rowEnd and within the board's columns is idle.
         EXPECT_EQ(countState(b, STATE_IDLE), b->rowEnd * (b->colEnd - b->colBegin));
         EXPECT_EQ(b->comboTimer, 0);
       }},
      {"the blocks' step finds a still board settled", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) { b->settled = false; },
       [](const PuzzleBoard* b, const FrameEvents&) { EXPECT_TRUE(b->settled); }},
      {"the combo timer runs down after the frame", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) { b->comboTimer = 10; },
       [](const PuzzleBoard* b, const FrameEvents&) { EXPECT_EQ(b->comboTimer, 9); }},
      {"danger runs down after the frame", MATCH, 1, 1, 1,
       [](PuzzleBoard* b) { b->dangerTime = b->dangerLatch = 5; },
       [](const PuzzleBoard* b, const FrameEvents&) { EXPECT_EQ(b->dangerTime, 4); }},
      {"a puzzle board goes without the match's accounting", PUZZLE_RULES, 1, 1, 1,
       [](PuzzleBoard* b) {
         // Repeats the starting values of the gauge, combo and danger cases above, where each one
         // changes in a frame; here all three must stay put.
         inertBoard(b, SKILL_BEGINNER, LEVEL_NORMAL);
         b->autoGauge = 0;
         b->comboTimer = 10;
         b->dangerTime = b->dangerLatch = 5;
       },
       [](const PuzzleBoard* b, const FrameEvents&) {
         EXPECT_EQ(b->autoGauge, 0);
         EXPECT_EQ(b->comboTimer, 10);
         EXPECT_EQ(b->dangerTime, 5);
       }},
  };
}

// The order matters: restingBoards() overwrites each board completely and would erase the fixture
// if it ran second.
void prepare(const StepCase& c, PuzzleBoard boards[2]) {
  restingBoards(boards, c.boards);
  c.setUp(boards);
}

}  // namespace

TEST(BoardFrame, EachStepShowsItsEffectWhereItRuns) {
  for (const StepCase& c : stepCases()) {
    SCOPED_TRACE(c.step);
    PuzzleBoard boards[2] = {};
    prepare(c, boards);
    FrameEvents events = {{0, 0}};
    alphaValue = 255;
    for (int f = 0; f < c.frames; f++) {
      const uint32_t frame = c.frame + uint32_t(f);
      const FrameEvents these = boardsProcess(boards, c.boards, c.rules, frame, nullptr);
      // Later frames' events are dropped, so a check on events speaks of the fixture's first
      // frame.
      if (f == 0) events = these;
      boardsAdvance(boards, c.boards, true);
      boardsPostProcess(boards, c.boards, c.rules, frame);
    }
    c.check(boards, events);
  }
}

// Each fixture played by the arena with its boards drawn and not: the same boards in
// every frame.
class BoardFrameDrawn : public qln_test::BuiltArchiveTest {
 protected:
  void SetUp() override {
    BuiltArchiveTest::SetUp();
    initSprBlocks();
    // Without block pictures the drawn run would have little to draw, and the comparison would
    // prove little.
    ASSERT_NE(sprBlocks[KIND_FIRE], nullptr);
    surface = CreateBuffer(320, 240);
  }
  void TearDown() override {
    SDL_FreeSurface(surface);
    BuiltArchiveTest::TearDown();
  }

  // Turns a case's rules into the arena's switches; prepare() comes after start() so that the
  // fixture's boards are the ones played.
  static void arenaFor(const StepCase& c, HeadlessArena* arena) {
    arena->start(c.boards);
    arena->versus = c.rules.versus;
    arena->autoPress = c.rules.autoPress;
    arena->inertSpawns = c.rules.inertSpawns;
    arena->metallicRecoverOn = c.rules.pressRecovers;
    prepare(c, arena->board);
  }

  // Null until SetUp() gets past its assertion; SDL_FreeSurface accepts null, so TearDown() works
  // after an early stop.
  SDL_Surface* surface = nullptr;
};

TEST_F(BoardFrameDrawn, EveryFixtureRunsTheSameDrawnAndUndrawn) {
  const int FRAMES = 120;
  for (const StepCase& c : stepCases()) {
    if (!c.rules.accounting) continue;  // the arena plays every match's accounting
    SCOPED_TRACE(c.step);
    HeadlessArena drawn, undrawn;
    arenaFor(c, &drawn);
    arenaFor(c, &undrawn);
    // Copies of the drawn boards, needed because the undrawn arena runs only after the drawn one
    // has finished.
    std::vector<PuzzleBoard> shown;
    alphaValue = 0;
    for (int f = 0; f < FRAMES; f++) {
      drawn.runFrame(surface);
      for (int p = 0; p < c.boards; p++) shown.push_back(drawn.board[p]);
    }
    // Back to the value the drawn run began with, since both arenas share this global.
    alphaValue = 0;
    for (int f = 0; f < FRAMES; f++) {
      undrawn.runFrame();
      for (int p = 0; p < c.boards; p++) {
        // Boards are stored frame by frame: with two boards, board 1 of frame 3 is at 3 * 2 + 1 =
        // 7.
        const PuzzleBoard& a = shown[size_t(f * c.boards + p)];
        // Compares the whole struct, so a difference in any field counts, including those no check
        // looks at.
        ASSERT_EQ(std::memcmp(&a, &undrawn.board[p], sizeof a), 0) << "frame " << f << ", board " << p;
      }
    }
  }
}
