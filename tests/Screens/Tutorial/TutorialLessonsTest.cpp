// Every shipped lesson, played on the real screens to its end: it ends within its
// bound, every replayed turn is accepted (a refused one means the replay no longer fits
// the engine), the events it teaches happen, and the arena runs the same frames in
// English and in Japanese.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>

#include "Data/Globals.h"
#include "Engine/ConfigFile.h"
#include "Engine/ScoreSystem.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Tutorial/TutorialDemoScreen.h"
#include "Screens/Tutorial/TutorialManager.h"
#include "support/ManagerFixture.h"

namespace {

// What the lesson's frames did to the board, read between the arena's frame and the
// tutorial screen's, before the frame's events are cleared.
struct Seen {
  std::set<int> bursts;  // sizes of the bursts that were no chain link
  std::set<int> kinds;   // kinds burst together
  int fullCombo = 0, chain = 0, timeChain = 0;
  bool windClear = false, voidClear = false, allClear = false, cornerBurst = false;
  bool chainCancel = false, drop = false, timerAfterTimeCounterOff = false;
  bool windAtHard = false, voidAtMaster = false, gaugeEmptied = false, gaugeRefilled = false;
  bool timerGrew = false;
  int lowestPress = 11, lastPress = 11;
};

class Probe : public Screen {
 public:
  Probe(GameScreen* arena, Seen* seen) : arena(arena), seen(seen) {}
  void process() override {
    const PuzzleBoard& b = arena->board[0];
    if (b.comboSize > 0) seen->bursts.insert(b.comboSize);
    if (b.kindsBurst > 0) seen->kinds.insert(b.kindsBurst);
    seen->fullCombo = std::max(seen->fullCombo, fullCombo(&b));
    seen->chain = std::max(seen->chain, b.chainCount);
    seen->timeChain = std::max(seen->timeChain, b.timeChain);
    if (b.specialClearBlocks != 0 && (b.specialFlags & SPECIAL_WIND_CLEAR)) seen->windClear = true;
    if (b.specialClearBlocks != 0 && (b.specialFlags & SPECIAL_VOID_CLEAR)) seen->voidClear = true;
    if (b.allClearAnim != 0) seen->allClear = true;
    const int corner = b.kind[b.rowEnd - 1][b.colBegin];
    if ((corner == KIND_WIND || corner == KIND_VOID) && isBursting(b.state[b.rowEnd - 1][b.colBegin]))
      seen->cornerBurst = true;
    for (int r = b.rowBegin; r < b.rowEnd; r++) {
      for (int c = b.colBegin; c < b.colEnd; c++) {
        if (!isBursting(b.state[r][c])) continue;
        if (b.level == LEVEL_HARD && b.kind[r][c] == KIND_WIND) seen->windAtHard = true;
        if (b.level == LEVEL_MASTER && b.kind[r][c] == KIND_VOID) seen->voidAtMaster = true;
      }
    }
    if (arena->chainCancelShown[0]) seen->chainCancel = true;
    if (arena->dropShown[0]) seen->drop = true;
    if (b.skill == SKILL_BEGINNER && b.autoGauge == 0) seen->gaugeEmptied = true;
    if (seen->gaugeEmptied && b.autoGauge == AUTO_GAUGE_FULL) seen->gaugeRefilled = true;
    if (b.comboTimer > timer && timer > 0) seen->timerGrew = true;
    timer = b.comboTimer;
    seen->lowestPress = std::min(seen->lowestPress, b.rowEnd);
    seen->lastPress = b.rowEnd;
  }
  void handler(SDL_Event*) override {}
  void draw(SDL_Surface*) override {}
  void removed() override { delete this; }

  GameScreen* arena;
  Seen* seen;
  int timer = 0;
};

struct LessonRun {
  int frames = -1;  // until the lesson was over; -1 when it did not end in time
  uint32_t refused = 0;
  uint32_t arenaFrames = 0;  // the frames the arena ran, which the replays count
  Seen seen;
  std::string board;  // the board at the end
  PuzzleBoard last{};
};

const int BOUND = 8000;  // frames; the longest lesson runs under 4000

class TutorialLesson : public qln_test::ManagerTest, public testing::WithParamInterface<int> {
 protected:
  LessonRun play(int language) {
    LessonRun run;
    PuzzleLANG = language;
    mgr->drawing = false;
    auto* arena = new GameScreen();
    mgr->addScreen(arena);
    mgr->addScreen(new Probe(arena, &run.seen));
    auto* screen = new TutorialDemoScreen(arena, GetParam());
    // Only its end takes the lesson away.
    screen->direct = 0;
    mgr->addScreen(screen);
    const bool timeCounterOff = GetParam() <= 4;
    for (int f = 1; f <= BOUND; f++) {
      runFrames(1);
      if (timeCounterOff && arena->board[0].comboTimer != 0) run.seen.timerAfterTimeCounterOff = true;
      if (Tutorial_IsOver()) {
        run.frames = f;
        break;
      }
    }
    run.refused = arena->replayTurnsRefused[0];
    run.arenaFrames = arena->frame;
    run.last = arena->board[0];
    std::ostringstream board;
    for (int r = 0; r < BOARD_ROWS; r++)
      for (int c = 0; c < BOARD_COLS; c++) board << run.last.kind[r][c] << ',';
    run.board = board.str();
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    return run;
  }
};

TEST_P(TutorialLesson, RunsToItsEndWithEveryReplayedTurnAcceptedAndShowsWhatItTeaches) {
  const LessonRun en = play(0);
  ASSERT_GT(en.frames, 0) << "the lesson did not end within " << BOUND << " frames";
  EXPECT_EQ(en.refused, 0u) << "a replay no longer fits the board it plays on";
  EXPECT_FALSE(en.seen.timerAfterTimeCounterOff) << "a time combo started with the time counter off";

  const Seen& s = en.seen;
  switch (GetParam()) {
    case 0:  // a match of four, and one that spreads to eight
      EXPECT_TRUE(s.bursts.count(4));
      EXPECT_TRUE(s.bursts.count(8));
      break;
    case 1:  // a full combo, and elementals of two, three and four kinds
      EXPECT_GE(s.fullCombo, 2);
      for (int kinds : {2, 3, 4}) EXPECT_TRUE(s.kinds.count(kinds)) << kinds << " kinds";
      break;
    case 2:  // chains, the longest of four links
      EXPECT_GE(s.chain, 4);
      EXPECT_GE(en.last.hiChain, 4);
      break;
    case 3:  // the press up six rows, and back down after a burst
      EXPECT_EQ(s.lowestPress, 5);
      EXPECT_EQ(s.lastPress, 10);
      break;
    case 4:  // the wind clear, the void clear, the full clear and the corner
      EXPECT_TRUE(s.windClear);
      EXPECT_TRUE(s.voidClear);
      EXPECT_TRUE(s.allClear);
      EXPECT_TRUE(s.cornerBurst);
      break;
    case 5:  // Beginner's time combo from the full auto gauge, which fills again
      EXPECT_TRUE(s.gaugeEmptied);
      EXPECT_TRUE(s.gaugeRefilled);
      EXPECT_GT(en.last.hiTimeCombo, 14);
      break;
    case 6:  // Advanced's time combo, which bursts keep alive
      EXPECT_EQ(en.last.skill, SKILL_ADVANCED);
      EXPECT_TRUE(s.timerGrew);
      EXPECT_GT(en.last.hiTimeCombo, 0);
      break;
    case 7:  // wind and void as plain elements at Hard and Master
      EXPECT_TRUE(s.windAtHard);
      EXPECT_TRUE(s.voidAtMaster);
      break;
    case 8:  // Expert's time chain, the drop and the chain cancel
      EXPECT_EQ(en.last.skill, SKILL_EXPERT);
      EXPECT_GE(en.last.hiTimeChain, 4);
      EXPECT_TRUE(s.drop);
      EXPECT_TRUE(s.chainCancel);
      break;
  }

  // The Japanese section runs the arena as long, its texts aside, and leaves the same
  // board.
  const LessonRun ja = play(1);
  ASSERT_GT(ja.frames, 0);
  EXPECT_EQ(ja.arenaFrames, en.arenaFrames);
  EXPECT_EQ(ja.refused, 0u);
  EXPECT_EQ(ja.board, en.board);
}

INSTANTIATE_TEST_SUITE_P(Lessons, TutorialLesson, testing::Range(0, 9),
                         [](const testing::TestParamInfo<int>& info) { return "Lesson" + std::to_string(info.param + 1); });

}  // namespace
