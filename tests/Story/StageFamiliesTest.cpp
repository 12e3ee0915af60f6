// The rule stages played frame by frame on a planted board: each row
// is a stage, a script of what its board shows in each frame, and the clear it must give
// (the frame, the rank, both points and the special flag), or none.
#include "Story/StageFamilies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Story/RuleStages.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"
#include "support/SharedState.h"

namespace {

struct Outcome {
  int frame;  // the clearing frame, -1 none
  int rank, points, specialPoints, special;
  bool operator==(const Outcome& o) const {
    return frame == o.frame && (frame < 0 || (rank == o.rank && points == o.points &&
                                              specialPoints == o.specialPoints && special == o.special));
  }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{frame " << o.frame << ", rank " << o.rank << ", points " << o.points << "/" << o.specialPoints
             << ", special " << o.special << "}";
}

const Outcome NO_CLEAR = {-1, 0, 0, 0, 0};

// What a script may do to the match of one frame.
struct Play {
  PuzzleBoard& b;
  // Blocks of `kind` burst this frame, counted for the board's own skill and level, or
  // for another skill's counter.
  void burst(int kind, int n, int skill = -1) {
    b.burstCount[kind] += n;
    b.comboSize += n;
    uint32_t(PlayerInfo::*const rows[7])[9] = {&PlayerInfo::TotalClearedBlocks0, &PlayerInfo::TotalClearedBlocks1,
                                                &PlayerInfo::TotalClearedBlocks2, &PlayerInfo::TotalClearedBlocks3,
                                                &PlayerInfo::TotalClearedBlocks4, &PlayerInfo::TotalClearedBlocks5,
                                                &PlayerInfo::TotalClearedBlocks6};
    (playerInfo->*rows[kind])[(skill < 0 ? b.skill : skill) * 3 + b.level] += (uint32_t)n;
  }
  // A full combo: every block of `kind` on the board bursts at once.
  void fullCombo(int kind, int n) {
    b.blockCount[kind] = n;
    burst(kind, n);
  }
  void score(int shown) { storyMatch.shownScore = shown; }
};

using Script = std::function<void(int frame, Play& play)>;

// A progress line: the state planted after the stage's Init, and the line it must give.
struct Golden {
  int id;
  std::function<void(PuzzleBoard&)> state;
  const char* english;
  const char* japanese;
};

class StageFamilies : public testing::Test {
 protected:
  void TearDown() override { qln_test::resetSharedState(); }

  // The stage from its Init's scratch words to its clear, at most `frames` frames.
  Outcome play(int id, int frames, const Script& script) {
    const RuleStage* stage = ruleStage(id);
    EXPECT_NE(stage, nullptr) << id;
    if (stage == nullptr) return NO_CLEAR;
    std::memset(&board, 0, sizeof board);
    board.skill = stage->skill;
    board.level = stage->level;
    board.settled = true;
    stage_Init(id);
    if (stage->scratch != nullptr) stage->scratch(stage->skill, stage->level);
    storyMatch = StoryMatchView{&board, 0, 0};
    Play p{board};
    for (int f = 1; f <= frames; f++) {
      // The arena clears the frame's events after the stage has seen them.
      board.comboSize = board.kindsBurst = board.specialClearBlocks = board.timedComboSize = 0;
      std::memset(board.burstCount, 0, sizeof board.burstCount);
      storyMatch.frame = (uint32_t)f;
      script(f, p);
      if (stage->CheckClear() != 0) {
        EXPECT_TRUE(sm_clearedStage);
        EXPECT_EQ(sm_ClearTime, f);
        return Outcome{f, sm_rank, sm_ClearIlvo, sm_SpecialIlvo, sm_specialStage};
      }
      EXPECT_FALSE(sm_clearedStage) << "frame " << f;
    }
    return NO_CLEAR;
  }

  // Each line's stage in both languages: its SetObjective from the planted state.
  void expectGoldens(const Golden* lines, size_t n);

  PuzzleBoard board;
};

struct Row {
  int id;
  const char* what;
  int frames;
  Script script;
  Outcome expected;
};

void playRows(StageFamilies* t, const Row* rows, size_t n, std::function<Outcome(const Row&)> run) {
  for (size_t i = 0; i < n; i++) {
    SCOPED_TRACE(testing::Message() << rows[i].id << ": " << rows[i].what);
    EXPECT_EQ(run(rows[i]), rows[i].expected);
  }
  (void)t;
}

#define PLAY_ROWS(rows) \
  playRows(this, rows, sizeof rows / sizeof rows[0], [this](const Row& r) { return play(r.id, r.frames, r.script); })

TEST_F(StageFamilies, ClearedBlockGoalsCountTheStagesOwnCountersFromInit) {
  playerInfo->TotalClearedBlocks1[0] = 500;  // water cleared before the stage
  const Row rows[] = {
      {307, "100 blocks, judged from frame 3598 on", 3600,
       [](int f, Play& p) {
         if (f == 100) p.burst(KIND_FIRE, 100);
         p.score(2000);
         p.b.settled = f == 3597 || f == 3598;
       },
       {3598, RANK_B, 30, 0, 0}},
      {307, "100 of them by time combos, at 3000 shown", 3600,
       [](int f, Play& p) {
         if (f % 100 == 0 && f <= 1000) {
           p.burst(KIND_WATER, 10);
           p.b.timedComboSize = 10;
         }
         p.score(3000);
       },
       {3598, RANK_TOP, 30, 20, 1}},
      {307, "99 by time combos, below 2000 shown", 3600,
       [](int f, Play& p) {
         if (f == 100) p.burst(KIND_EARTH, 100);
         if (f == 200) p.b.timedComboSize = 99;
         p.score(1999);
       },
       {3598, RANK_C, 30, 0, 0}},
      {409, "150 of the five kinds", 3600,
       [](int f, Play& p) {
         if (f == 1000) p.burst(KIND_METAL, 149);
         if (f == 2700) p.burst(KIND_FIRE, 1);
       },
       {2700, RANK_B, 40, 0, 0}},
      {405, "50 wood at 2:15", 5400,
       [](int f, Play& p) {
         if (f == 100) p.burst(KIND_EARTH, 80);
         if (f == 4050) p.burst(KIND_WOOD, 50);
       },
       {4050, RANK_A, 40, 0, 0}},
      {505, "100 metal", 9000,
       [](int f, Play& p) {
         if (f == 6299) p.burst(KIND_METAL, 99);
         if (f == 6300) p.burst(KIND_METAL, 1);
       },
       {6300, RANK_A, 75, 0, 0}},
      {101, "the last kind reaches +4", 60,
       [](int f, Play& p) {
         if (f == 10)
           for (int k = 0; k < 4; k++) p.burst(k, 4);
         if (f == 20) p.burst(KIND_EARTH, 3);
         if (f == 40) p.burst(KIND_EARTH, 1);
       },
       {40, RANK_TOP, 10, 0, 0}},
      {101, "another skill's counter", 60,
       [](int f, Play& p) {
         if (f == 10)
           for (int k = 0; k < 5; k++) p.burst(k, 9, SKILL_ADVANCED);
       },
       NO_CLEAR},
      {107, "30 of each at 100 seconds", 3000,
       [](int f, Play& p) {
         if (f == 3000)
           for (int k = 0; k < 5; k++) p.burst(k, 30);
       },
       {3000, RANK_B, 15, 0, 0}},
      {103, "100 blocks at 30 seconds are special", 900,
       [](int f, Play& p) {
         if (f == 900) p.burst(KIND_WOOD, 100);
       },
       {900, RANK_A, 10, 10, 1}},
      {103, "100 blocks a frame later are not", 901,
       [](int f, Play& p) {
         if (f == 901) p.burst(KIND_WOOD, 100);
       },
       {901, RANK_B, 10, 0, 0}},
      {104, "20 water in one full combo", 300,
       [](int f, Play& p) {
         if (f == 300) p.fullCombo(KIND_WATER, 20);
       },
       {300, RANK_TOP, 10, 10, 1}},
      {104, "a full combo that is not all the water since Init", 300,
       [](int f, Play& p) {
         if (f == 100) p.burst(KIND_WATER, 5);
         if (f == 300) p.fullCombo(KIND_WATER, 20);
       },
       {300, RANK_B, 10, 0, 0}},
      {205, "100 fire, the other kinds do not count", 400,
       [](int f, Play& p) {
         if (f == 10) p.burst(KIND_WATER, 200);
         if (f == 400) p.burst(KIND_FIRE, 100);
       },
       {400, RANK_TOP, 25, 0, 0}},
      {208, "40 of each with ten full-combo frames", 600,
       [](int f, Play& p) {
         if (f <= 10) p.fullCombo(f % 5, 2);
         if (f == 600)
           for (int k = 0; k < 5; k++) p.burst(k, 40);
       },
       {600, RANK_TOP, 20, 15, 1}},
      {208, "40 of each with nine", 600,
       [](int f, Play& p) {
         if (f <= 9) p.fullCombo(f % 5, 2);
         if (f == 600)
           for (int k = 0; k < 5; k++) p.burst(k, 40);
       },
       {600, RANK_B, 20, 0, 0}},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, OneEventGoalsReadTheFrameTheyHappenIn) {
  const Row rows[] = {
      {301, "a Quillon clear", 1300, [](int f, Play& p) { p.b.specialFlags = f == 1300 ? SPECIAL_WIND_CLEAR : 0; },
       {1300, RANK_A, 25, 0, 0}},
      {302, "two kinds are not enough", 100, [](int f, Play& p) { p.b.kindsBurst = f == 50 ? 2 : 0; }, NO_CLEAR},
      {302, "three kinds", 100, [](int f, Play& p) { p.b.kindsBurst = f == 50 ? 3 : 0; }, {50, RANK_TOP, 25, 0, 0}},
      {303, "a void clear of 24 blocks", 100,
       [](int f, Play& p) {
         p.b.specialFlags = f == 80 ? SPECIAL_VOID_CLEAR : 0;
         p.b.specialClearBlocks = f == 80 ? 24 : 0;
       },
       {80, RANK_B, 25, 0, 0}},
      {303, "25 blocks are tested first", 100,
       [](int f, Play& p) {
         p.b.specialFlags = f == 80 ? SPECIAL_VOID_CLEAR : 0;
         p.b.specialClearBlocks = f == 80 ? 25 : 0;
       },
       {80, RANK_TOP, 25, 15, 1}},
      {305, "a 20-block water full combo", 100,
       [](int f, Play& p) {
         if (f == 90) p.fullCombo(KIND_WATER, 20);
       },
       {90, RANK_B, 30, 0, 0}},
      {305, "a 19-block one, a 20-block fire one", 100,
       [](int f, Play& p) {
         if (f == 40) p.fullCombo(KIND_WATER, 19);
         if (f == 90) p.fullCombo(KIND_FIRE, 20);
       },
       NO_CLEAR},
      {305, "a Quillon clear of 20 on its own", 100,
       [](int f, Play& p) {
         p.b.specialFlags = f == 90 ? SPECIAL_WIND_CLEAR : 0;
         p.b.specialClearBlocks = f == 90 ? 20 : 0;
       },
       {90, RANK_TOP, 30, 20, 1}},
      {305, "with a void clear beside it", 100,
       [](int f, Play& p) {
         p.b.specialFlags = f == 90 ? SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR : 0;
         p.b.specialClearBlocks = f == 90 ? 30 : 0;
       },
       NO_CLEAR},
      {313, "one wind block in a Quillon clear", 100,
       [](int f, Play& p) {
         p.b.burstCount[KIND_WIND] = f == 50 ? 1 : 0;
         p.b.specialFlags = f == 50 ? SPECIAL_WIND_CLEAR : 0;
       },
       NO_CLEAR},
      {313, "one wind block in a full clear", 100,
       [](int f, Play& p) {
         p.b.burstCount[KIND_WIND] = f == 50 ? 1 : 0;
         p.b.allClearAnim = f == 50 ? 1 : 0;
       },
       NO_CLEAR},
      {313, "two wind blocks", 100, [](int f, Play& p) { p.b.burstCount[KIND_WIND] = f == 50 ? 2 : 0; }, NO_CLEAR},
      {313, "one lone wind block", 1300, [](int f, Play& p) { p.b.burstCount[KIND_WIND] = f == 1300 ? 1 : 0; },
       {1300, RANK_A, 80, 0, 0}},
      {314, "a 20-block full combo", 1000,
       [](int f, Play& p) {
         if (f == 900) p.fullCombo(KIND_EARTH, 20);
       },
       {900, RANK_TOP, 80, 0, 0}},
      {402, "a full clear", 3000, [](int f, Play& p) { p.b.allClearAnim = f == 3000 ? 1 : 0; }, {3000, RANK_B, 30, 0, 0}},
      {407, "20 at 30 seconds are special", 900, [](int f, Play& p) { p.b.hiCombo = f == 900 ? 20 : 0; },
       {900, RANK_A, 40, 30, 1}},
      {407, "20 a frame later are not", 901, [](int f, Play& p) { p.b.hiCombo = f == 901 ? 20 : 0; },
       {901, RANK_B, 40, 0, 0}},
      {102, "an 8-block combo", 200, [](int f, Play& p) { p.b.hiCombo = f == 200 ? 8 : 0; }, {200, RANK_C, 10, 0, 0}},
      {102, "16 is tested first", 100, [](int f, Play& p) { p.b.hiCombo = f == 100 ? 16 : 0; },
       {100, RANK_TOP, 10, 10, 1}},
      {108, "any full combo", 50,
       [](int f, Play& p) {
         if (f == 50) p.fullCombo(KIND_METAL, 3);
       },
       {50, RANK_TOP, 15, 0, 0}},
      {108, "a combo that leaves blocks of its kind", 50,
       [](int f, Play& p) {
         p.b.blockCount[KIND_METAL] = 9;
         if (f == 50) p.burst(KIND_METAL, 3);
       },
       NO_CLEAR},
      {109, "two kinds in one move", 1000, [](int f, Play& p) { p.b.kindsBurst = f == 1000 ? 2 : 1; },
       {1000, RANK_C, 15, 0, 0}},
      {211, "a 30-block combo", 5000, [](int f, Play& p) { p.b.hiCombo = f == 5000 ? 30 : 0; }, {5000, RANK_B, 100, 0, 0}},
      {211, "40 is tested first", 5000, [](int f, Play& p) { p.b.hiCombo = f == 5000 ? 45 : 0; },
       {5000, RANK_TOP, 100, 90, 1}},
      {212, "wind and void together", 90,
       [](int f, Play& p) { p.b.specialFlags = f == 90 ? SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR : SPECIAL_WIND_CLEAR; },
       {90, RANK_B, 80, 0, 0}},
      {212, "with three kinds burst whole", 90,
       [](int f, Play& p) {
         if (f < 90) return;
         p.b.specialFlags = SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR;
         for (int k : {KIND_FIRE, KIND_WOOD, KIND_EARTH}) p.fullCombo(k, 2);
       },
       {90, RANK_TOP, 80, 80, 1}},
      {212, "four kinds burst whole is no triple", 90,
       [](int f, Play& p) {
         if (f < 90) return;
         p.b.specialFlags = SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR;
         for (int k : {KIND_FIRE, KIND_WATER, KIND_WOOD, KIND_EARTH}) p.fullCombo(k, 2);
       },
       {90, RANK_B, 80, 0, 0}},
  };
  PLAY_ROWS(rows);
}

// A chain that runs from frame `from` with `links` links, settling the board after it.
Script chain(int from, int links) {
  return [from, links](int f, Play& p) {
    const int step = f - from;
    p.b.settled = step < 0 || step > links;
    p.b.chainCount = step >= 1 && step <= links ? step : 0;
  };
}

// The same with time-chain steps.
Script timeChain(int from, int steps) {
  return [from, steps](int f, Play& p) {
    const int step = f - from;
    p.b.settled = step < 0 || step > steps;
    p.b.timeChain = step >= 1 && step <= steps ? step : 0;
  };
}

TEST_F(StageFamilies, ChainGoalsAreJudgedOnceTheBoardSettles) {
  const Row rows[] = {
      {311, "four links", 100, chain(10, 4), NO_CLEAR},
      {311, "five links", 100, chain(10, 5), {16, RANK_TOP, 50, 0, 0}},
      {404, "three links, rank C", 400, chain(300, 3), {304, RANK_C, 40, 0, 0}},
      {404, "eight links, top rank", 100, chain(10, 8), {19, RANK_TOP, 40, 0, 0}},
      {501, "three time-chain steps", 100, timeChain(10, 3), NO_CLEAR},
      {501, "six steps, rank B", 100, timeChain(10, 6), {17, RANK_B, 40, 0, 0}},
      {501, "nine steps, top rank", 100, timeChain(10, 9), {20, RANK_TOP, 40, 0, 0}},
      {504, "seven steps on a hard board", 100, timeChain(10, 7), {18, RANK_TOP, 50, 0, 0}},
      {504, "three steps, rank C", 100, timeChain(10, 3), {14, RANK_C, 50, 0, 0}},
      {511, "five steps", 100, timeChain(10, 5), {16, RANK_B, 80, 0, 0}},
      {511, "ten steps, then special", 1000, timeChain(600, 10), {611, RANK_TOP, 80, 70, 1}},
      {511, "a chain of five without its time chain", 100, chain(10, 5), NO_CLEAR},
      {203, "a first burst and one link", 100, chain(10, 1), NO_CLEAR},
      {203, "two links, cleared when settled", 100, chain(10, 2), {13, RANK_B, 15, 0, 0}},
      {203, "five links, then special", 400, chain(300, 5), {306, RANK_A, 15, 15, 1}},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, TimeCombosAreJudgedInTheirLastFrame) {
  // A time combo of `count` blocks whose timer runs out at frame 60.
  auto timeCombo = [](int count) {
    return [count](int f, Play& p) {
      p.b.timeComboCount = count;
      p.b.comboTimer = 61 - f;
    };
  };
  const Row rows[] = {
      {111, "55 blocks", 100, timeCombo(55), {60, RANK_TOP, 80, 70, 1}},
      {111, "54 blocks", 100, timeCombo(54), {60, RANK_A, 80, 70, 1}},
      {111, "40 blocks", 100, timeCombo(40), {60, RANK_B, 80, 0, 0}},
      {111, "39 blocks", 100, timeCombo(39), {60, RANK_C, 80, 0, 0}},
      {111, "29 blocks", 100, timeCombo(29), NO_CLEAR},
      {306, "15 blocks", 100, timeCombo(15), {60, RANK_C, 30, 0, 0}},
      {306, "25 blocks", 100, timeCombo(25), {60, RANK_B, 30, 0, 0}},
      {306, "30 blocks", 100, timeCombo(30), {60, RANK_A, 30, 20, 1}},
      {306, "40 blocks", 100, timeCombo(40), {60, RANK_TOP, 30, 20, 1}},
      {401, "49 blocks", 100, timeCombo(49), {60, RANK_A, 30, 20, 1}},
      {401, "50 blocks", 100, timeCombo(50), {60, RANK_TOP, 30, 20, 1}},
      {401, "14 blocks", 100, timeCombo(14), NO_CLEAR},
      {411, "50 blocks", 100, timeCombo(50), {60, RANK_TOP, 50, 0, 0}},
      {412, "79 blocks", 100, timeCombo(79), NO_CLEAR},
      {412, "80 blocks", 100, timeCombo(80), {60, RANK_TOP, 80, 0, 0}},
  };
  PLAY_ROWS(rows);
}

// Stage 508: a time combo of `count` blocks runs from frame 1 and ends at frame 60; the
// time chain takes the steps given for its frames.
Script superCancel(int count, std::vector<std::pair<int, int>> steps) {
  return [count, steps](int f, Play& p) {
    p.b.timeComboCount = count;
    p.b.comboTimer = 61 - f;
    p.b.timeChain = 0;
    for (const auto& s : steps)
      if (f >= s.first) p.b.timeChain = s.second;
  };
}

TEST_F(StageFamilies, TheSuperCancelLatchFollowsUpToThreeAndStartsOverWhenATimeComboEnds) {
  const Row rows[] = {
      {508, "three steps, then a 10-block time combo ends", 100,
       superCancel(10, {{10, 1}, {20, 2}, {30, 3}, {40, 0}}), {60, RANK_TOP, 50, 0, 0}},
      {508, "the same with 9 blocks", 100, superCancel(9, {{10, 1}, {20, 2}, {30, 3}, {40, 0}}), NO_CLEAR},
      {508, "at two the latch follows a new chain down", 100,
       superCancel(10, {{10, 1}, {20, 2}, {30, 1}, {40, 0}}), NO_CLEAR},
      {508, "at three it keeps its steps", 100,
       superCancel(10, {{10, 1}, {20, 2}, {30, 3}, {40, 1}, {50, 0}}), {60, RANK_TOP, 50, 0, 0}},
      {508, "a time combo that ends short starts it over", 100,
       [](int f, Play& p) {
         p.b.timeChain = f >= 10 && f < 35 ? (f - 10) / 10 + 1 : 0;
         p.b.comboTimer = f <= 35 ? 36 - f : 61 - f;
         p.b.timeComboCount = f <= 35 ? 5 : 10;
       },
       NO_CLEAR},
      {508, "so does every frame without a timer", 100,
       [](int f, Play& p) {
         p.b.timeChain = f >= 10 && f < 40 ? (f - 10) / 10 + 1 : 0;
         p.b.comboTimer = f < 40 ? 0 : 61 - f;
         p.b.timeComboCount = f < 40 ? 0 : 10;
       },
       NO_CLEAR},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, ScoreGoalsFollowTheShownScore) {
  const Row rows[] = {
      {105, "the real score is past, the shown one not", 100,
       [](int f, Play& p) {
         p.b.score = 2000;
         p.score(f * 4);
       },
       NO_CLEAR},
      {105, "the shown score reaches 500", 200, [](int f, Play& p) { p.score(f * 4); }, {125, RANK_TOP, 15, 0, 0}},
      {201, "1000 within the first scoring chain", 100,
       [](int f, Play& p) {
         p.b.settled = f < 50;
         p.b.chainCount = f >= 50 ? 1 : 0;
         p.score(f >= 60 ? 1000 : 0);
       },
       {60, RANK_TOP, 15, 30, 1}},
      {201, "1000 in a later chain", 100,
       [](int f, Play& p) {
         p.b.settled = f < 50 || (f > 55 && f < 70);
         p.b.chainCount = f >= 50 ? 1 : 0;
         p.score(f >= 52 ? (f >= 80 ? 1000 : 300) : 0);
       },
       {80, RANK_B, 15, 0, 0}},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, SurvivalClearsAtExactlyItsFrameRankedByScore) {
  const Row rows[] = {
      {406, "three minutes, 6000 shown", 5401, [](int, Play& p) { p.score(6000); }, {5400, RANK_TOP, 40, 0, 0}},
      {113, "five minutes, 8000 shown", 9001, [](int, Play& p) { p.score(8000); }, {9000, RANK_TOP, 80, 0, 0}},
      {113, "five minutes, 4000 shown", 9001, [](int, Play& p) { p.score(4000); }, {9000, RANK_B, 80, 0, 0}},
      {206, "three minutes, 999 shown", 5400, [](int, Play& p) { p.score(999); }, {5400, RANK_C, 25, 0, 0}},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, ThePressIsLoweredOnlyOnceItRests) {
  const Row rows[] = {
      {312, "from 30000 past 90000", 100, [](int f, Play& p) { p.b.pressHP = 30000 + f * 1000; },
       {61, RANK_TOP, 50, 0, 0}},
      {207, "past 90000 while it still moves", 100,
       [](int f, Play& p) {
         p.b.pressHP = 40000 + f * 1000;
         p.b.pressStep = 1;
       },
       NO_CLEAR},
      {207, "past 90000 and at rest", 100,
       [](int f, Play& p) {
         p.b.pressHP = 40000 + f * 1000;
         p.b.pressStep = f < 70 ? 1 : 0;
       },
       {70, RANK_TOP, 25, 0, 0}},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, AccumulatedAndSeveralPartGoals) {
  const Row rows[] = {
      {309, "200 blocks of time combos", 300,
       [](int f, Play& p) { p.b.timedComboSize = f % 10 == 0 ? 10 : 0; }, {200, RANK_TOP, 30, 0, 0}},
      {502, "three chains of five banked as each settles", 100,
       [](int f, Play& p) {
         p.score(2000);
         const int step = f % 10;
         const bool inChain = f >= 10 && f < 40 && step < 5;
         p.b.timeChain = inChain ? step + 1 : 0;
         p.b.settled = !inChain;
       },
       {35, RANK_TOP, 50, 0, 0}},
      {502, "fifteen steps count once the board settles", 100,
       [](int f, Play& p) {
         p.score(2000);
         p.b.timeChain = f >= 10 && f < 25 ? f - 9 : 0;
         p.b.settled = f < 10 || f >= 30;
       },
       {30, RANK_TOP, 50, 0, 0}},
      {502, "fifteen banked at 1999 shown", 100,
       [](int f, Play& p) {
         p.score(1999);
         p.b.timeChain = f >= 10 && f < 25 ? f - 9 : 0;
         p.b.settled = f < 10 || f >= 30;
       },
       NO_CLEAR},
      {506, "combo, full combo and 3x Elemental in one frame", 100,
       [](int f, Play& p) {
         if (f != 50) return;
         p.b.kindsBurst = 3;
         p.b.hiCombo = 15;
         p.fullCombo(KIND_FIRE, 15);
       },
       {50, RANK_TOP, 50, 40, 1}},
      {506, "the combo first, the others later together", 100,
       [](int f, Play& p) {
         if (f >= 20) p.b.hiCombo = 15;
         if (f != 50) return;
         p.b.kindsBurst = 3;
         p.fullCombo(KIND_FIRE, 4);
       },
       {50, RANK_B, 50, 0, 0}},
      {506, "two together, the third later", 100,
       [](int f, Play& p) {
         if (f == 20) {
           p.b.kindsBurst = 3;
           p.fullCombo(KIND_FIRE, 4);
         }
         if (f >= 60) p.b.hiCombo = 15;
       },
       {60, RANK_B, 50, 0, 0}},
      {112, "200 blocks of full combos", 100,
       [](int f, Play& p) {
         if (f % 10 == 0) p.fullCombo(KIND_FIRE, 20);
       },
       {100, RANK_TOP, 80, 0, 0}},
      {114, "an elemental, later a full combo", 900,
       [](int f, Play& p) {
         p.b.kindsBurst = f == 100 ? 2 : 0;
         if (f == 700) p.fullCombo(KIND_WOOD, 4);
       },
       {700, RANK_A, 80, 0, 0}},
      {115, "a Quillon clear inside the first time chain", 200,
       [](int f, Play& p) {
         p.b.settled = f < 100;
         p.b.timeChain = f >= 100 ? 1 : 0;
         p.b.specialFlags = f == 110 ? SPECIAL_WIND_CLEAR : 0;
       },
       {110, RANK_TOP, 80, 70, 1}},
      {115, "after a settled score, five time-chain steps", 400,
       [](int f, Play& p) {
         p.score(f >= 20 ? 300 : 0);
         p.b.settled = f < 200;
         p.b.timeChain = f >= 200 ? (f - 200) / 10 + 1 : 0;
         p.b.specialFlags = f == 260 ? SPECIAL_WIND_CLEAR : 0;
       },
       {260, RANK_B, 80, 0, 0}},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, ThePuzzleClearsOnATwoLinkChainThatLeavesNoElement) {
  const Row rows[] = {
      {202, "two links, every element gone", 100,
       [](int f, Play& p) {
         p.score(f >= 10 ? 200 : 0);
         p.b.chainCount = f >= 12 && f < 20 ? (f >= 16 ? 2 : 1) : 0;
         p.b.blockCount[KIND_FIRE] = f >= 16 ? 0 : 4;
       },
       {16, RANK_TOP, 10, 0, 0}},
      {202, "one link that empties the board", 100,
       [](int f, Play& p) {
         p.score(f >= 10 ? 200 : 0);
         p.b.chainCount = f >= 12 && f < 20 ? 1 : 0;
         p.b.blockCount[KIND_FIRE] = f >= 16 ? 0 : 4;
       },
       NO_CLEAR},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, ThePuzzleFailsOnceSettledWithoutItsChain) {
  const RuleStage* stage = ruleStage(202);
  std::memset(&board, 0, sizeof board);
  stage_Init(202);
  storyMatch = StoryMatchView{&board, 1, 0};
  board.settled = true;
  board.blockCount[KIND_WATER] = 6;
  stage->CheckFail();
  EXPECT_FALSE(storyStageFailed) << "nothing has scored yet";
  // A first burst without a link: it scores, the board settles with blocks left.
  storyMatch.shownScore = 40;
  board.settled = false;
  stage->CheckFail();
  EXPECT_FALSE(storyStageFailed) << "still moving";
  board.settled = true;
  EXPECT_EQ(stage->CheckClear(), 0);
  stage->CheckFail();
  EXPECT_TRUE(storyStageFailed);
}

TEST_F(StageFamilies, ProgressLinesInBothLanguages) {
  const Golden lines[] = {
      {101, [](PuzzleBoard&) {}, "Clear 5 more elements!", "あと５種類の元素を消そう！"},
      {101,
       [](PuzzleBoard&) {
         for (uint32_t* c : {&playerInfo->TotalClearedBlocks0[0], &playerInfo->TotalClearedBlocks1[0],
                             &playerInfo->TotalClearedBlocks2[0], &playerInfo->TotalClearedBlocks3[0]})
           *c += 4;
       },
       "Clear 1 more element!", "あと１種類の元素を消そう！"},
      {103, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks2[0] += 99; }, "Burst 1 more block!",
       "あと１個消そう！"},
      {103, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks2[0] += 130; }, "Burst -30 more blocks!",
       "あと個消そう！"},
      {104, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks1[0] += 8; }, "Clear 12 more to go!", "あと１２個！"},
      {105, [](PuzzleBoard&) { storyMatch.shownScore = 499; }, "Score 1 more point!", "あと１点とろう！"},
      {105, [](PuzzleBoard&) { storyMatch.shownScore = 0; }, "Score 500 more points!", "あと５００点とろう！"},
      {107, [](PuzzleBoard&) {}, "Clear 5 more elements!", "あと５種類の元素を消そう！"},
      {112, [](PuzzleBoard&) {}, "Clear 200 more blocks!", "あと２００個消そう！"},
      {113, [](PuzzleBoard&) { storyMatch.frame = 0; }, "Survive 5:00 more minutes!\n", "あと５分０秒たえよう！"},
      {113, [](PuzzleBoard&) { storyMatch.frame = 9000 - 1800 - 30 * 15; }, "Survive 1:15 more minutes!\n",
       "あと１分１５秒たえよう！"},
      {206, [](PuzzleBoard&) { storyMatch.frame = 5400 - 30 * 42; }, "Survive 42 more seconds!\n",
       "あと４２秒たえよう！"},
      {201, [](PuzzleBoard&) { storyMatch.shownScore = 400; }, "Score 600 more points!", "あと６００点とろう！"},
      {201, [](PuzzleBoard&) { storyMatch.shownScore = 999; },
       "Score 1 point! @ World map:\nL, R, L, U, D, D, START", "あと１点とろう！"},
      {205, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks0[0] += 99; }, "Clear 1 more block!\n",
       "あと１個消そう！"},
      {205, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks0[0] += 40; }, "Clear 60 more blocks!\nYou can do it!",
       "あと６０個消そう！"},
      {208, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks4[0] += 40; }, "Clear 4 more elements!",
       "あと４種類の元素を消そう！"},
      {307, [](PuzzleBoard&) {}, "You have 120 more seconds to\nburst 100 more blocks!",
       "のこり１２０秒で\n\n\nあと１００個消そう！"},
      {307,
       [](PuzzleBoard&) {
         storyMatch.frame = 3570;
         playerInfo->TotalClearedBlocks4[0] += 99;
       },
       "You have 1 more second to\nburst 1 more block!", "のこり１秒で\n\n\nあと１個消そう！"},
      {307, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks0[0] += 130; }, "Burst as many blocks as you \ncan!",
       "できるだけ多く消そう！"},
      {309, [](PuzzleBoard&) { storyVars[0] = 199; }, "Burst 1 more block!", "あと１個消そう！"},
      {309, [](PuzzleBoard&) {}, "Burst 200 more blocks!", "あと２００個消そう！"},
      {405, [](PuzzleBoard&) {}, "Burst 50 more blocks!\nYou have 3:00 minutes left!",
       "あと５０個消そう！\n\n\nのこり３分０秒！"},
      {405, [](PuzzleBoard&) { storyMatch.frame = 5400 - 1800 - 30 * 12; },
       "Burst 50 more blocks!\nYou have 1:12 minutes left!", "あと５０個消そう！\n\n\nのこり１分１２秒！"},
      {405, [](PuzzleBoard&) { storyMatch.frame = 5400 - 30 * 42; }, "Burst 50 more blocks!\nYou have 42 more seconds left!",
       "あと５０個消そう！\n\n\nのこり４２秒！"},
      {405,
       [](PuzzleBoard&) {
         storyMatch.frame = 5370;
         playerInfo->TotalClearedBlocks2[4] += 49;
       },
       "Burst 1 more block!\nYou have 1 second left!", "あと１個消そう！\n\n\nのこり１秒！"},
      {405, [](PuzzleBoard&) { storyMatch.frame = 5401; }, "Burst 50 more blocks!\n", "あと５０個消そう！\n\n\n"},
      {405,
       [](PuzzleBoard&) {
         playerInfo->TotalClearedBlocks2[4] += 51;
         std::strcpy(sm_Objective1, "as it was");
       },
       "as it was", "as it was"},
      {406, [](PuzzleBoard&) {}, "Survive 3:00 more minutes!\n", "あと３分０秒たえよう！"},
      {409, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks3[4] += 149; }, "Burst 1 more block!", "あと１個消そう！"},
      {502, [](PuzzleBoard&) { storyMatch.shownScore = 500; }, "Score 1500 more points!", "あと１５００点とろう！"},
      {502, [](PuzzleBoard&) { storyMatch.shownScore = 1999; }, "Score 1 point!", "あと１点とろう！"},
      {502,
       [](PuzzleBoard&) {
         storyMatch.shownScore = 2000;
         storyVars[1] = 14;
       },
       "Do 1 more Time Chain!", ""},
      {502,
       [](PuzzleBoard&) {
         storyMatch.shownScore = 2500;
         storyVars[1] = 3;
       },
       "Do 12 more Time Chains!", ""},
      {505, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks3[6] += 99; }, "Clear 1 more block!\n", "あと１個消そう！"},
      {505, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks3[6] += 40; }, "Clear 60 more blocks!\nYou can do it!",
       "あと６０個消そう！"},
  };
  expectGoldens(lines, sizeof lines / sizeof lines[0]);
}

void StageFamilies::expectGoldens(const Golden* lines, size_t n) {
  for (size_t i = 0; i < n; i++) {
    const Golden& g = lines[i];
    for (int lang : {0, 1}) {
      SCOPED_TRACE(testing::Message() << g.id << " in language " << lang);
      qln_test::resetSharedState();
      PuzzleLANG = lang;
      const RuleStage* stage = ruleStage(g.id);
      ASSERT_NE(stage->SetObjective, nullptr);
      std::memset(&board, 0, sizeof board);
      stage_Init(g.id);
      if (stage->scratch != nullptr) stage->scratch(stage->skill, stage->level);
      board.skill = stage->skill;
      board.level = stage->level;
      storyMatch = StoryMatchView{&board, 0, 0};
      g.state(board);
      stage->SetObjective();
      EXPECT_STREQ(sm_Objective1, lang == 0 ? g.english : g.japanese);
    }
  }
}

// A time chain that runs from frame `from` with `steps` steps, settling the board after it.
Script timeChainRun(int from, int steps) {
  return [from, steps](int f, Play& p) {
    const int step = f - from;
    p.b.settled = step < 0 || step > steps;
    p.b.timeChain = step >= 1 && step <= steps ? step : 0;
  };
}

TEST_F(StageFamilies, TheLaterWorldsGoalsOfBlocksEventsAndChains) {
  const Row rows[] = {
      {604, "every kind of a master board, void the seventh and last", 400,
       [](int f, Play& p) {
         if (f == 100)
           for (int k = 0; k <= KIND_WIND; k++) p.burst(k, 40);
         if (f == 200) p.burst(KIND_VOID, 39);
         if (f == 300) p.burst(KIND_VOID, 1);
       },
       {300, RANK_TOP, 60, 0, 0}},
      {601, "a 3x elemental", 100, [](int, Play& p) { p.b.kindsBurst = 3; }, NO_CLEAR},
      {601, "a 4x elemental at 30 seconds", 900, [](int f, Play& p) { p.b.kindsBurst = f == 900 ? 4 : 0; },
       {900, RANK_TOP, 50, 0, 0}},
      {611, "a 4x elemental of 30 blocks, then special", 600,
       [](int f, Play& p) {
         if (f != 600) return;
         p.b.kindsBurst = 4;
         for (int k = 0; k < 4; k++) p.burst(k, k == 0 ? 9 : 7);
       },
       {600, RANK_TOP, 80, 10, 1}},
      {611, "of 29 blocks", 1000,
       [](int f, Play& p) {
         if (f != 1000) return;
         p.b.kindsBurst = 4;
         for (int k = 0; k < 4; k++) p.burst(k, k == 0 ? 8 : 7);
       },
       {1000, RANK_C, 80, 0, 0}},
      {707, "a Quillon clear at 30 seconds", 900,
       [](int f, Play& p) { p.b.specialFlags = f == 900 ? SPECIAL_WIND_CLEAR : 0; }, {900, RANK_A, 70, 60, 1}},
      {707, "a frame later", 901, [](int f, Play& p) { p.b.specialFlags = f == 901 ? SPECIAL_WIND_CLEAR : 0; },
       {901, RANK_B, 70, 0, 0}},
      {807, "a full clear", 2000, [](int f, Play& p) { p.b.allClearAnim = f == 2000 ? 1 : 0; },
       {2000, RANK_TOP, 80, 0, 0}},
      {815, "one void block bursts without its clear", 100,
       [](int f, Play& p) { p.b.burstCount[KIND_VOID] = f == 100 ? 1 : 0; }, {100, RANK_TOP, 80, 0, 0}},
      {815, "one void block in a void clear", 100,
       [](int f, Play& p) {
         p.b.burstCount[KIND_VOID] = f == 100 ? 1 : 0;
         p.b.specialFlags = f == 100 ? SPECIAL_VOID_CLEAR : 0;
       },
       NO_CLEAR},
      {815, "two void blocks", 100, [](int f, Play& p) { p.b.burstCount[KIND_VOID] = f == 100 ? 2 : 0; }, NO_CLEAR},
      {606, "five time-chain steps", 100, timeChainRun(10, 5), NO_CLEAR},
      {606, "six, judged when settled", 100, timeChainRun(10, 6), {17, RANK_C, 60, 0, 0}},
      {606, "seven", 100, timeChainRun(10, 7), {18, RANK_B, 60, 0, 0}},
      {606, "ten", 100, timeChainRun(10, 10), {21, RANK_TOP, 60, 0, 0}},
      {812, "ten", 100, timeChainRun(10, 10), {21, RANK_C, 100, 0, 0}},
      {812, "thirteen", 100, timeChainRun(10, 13), {24, RANK_B, 100, 0, 0}},
      {812, "fifteen, then special", 100, timeChainRun(10, 15), {26, RANK_A, 100, 70, 1}},
      {812, "twenty", 100, timeChainRun(10, 20), {31, RANK_TOP, 100, 70, 1}},
  };
  PLAY_ROWS(rows);
}

// A time combo of `count` blocks whose timer runs from frame `from` and ends at frame
// `to` (its last frame shows the timer at 1), with time-chain steps at the frames listed.
Script timeComboRun(int from, int to, int count, std::vector<int> chainAt = {}) {
  return [=](int f, Play& p) {
    const bool on = f >= from && f <= to;
    p.b.timeComboCount = on ? count : 0;
    p.b.comboTimer = on ? to + 1 - f : 0;
    p.b.timeChain = 0;
    for (size_t i = 0; i < chainAt.size(); i++) {
      if (f == chainAt[i]) p.b.timeChain = (int)i + 1;
    }
  };
}

// Script a, and script b in the frames where a runs no time combo and no time chain.
Script both(Script a, Script b) {
  return [a, b](int f, Play& p) {
    a(f, p);
    if (p.b.comboTimer == 0 && p.b.timeChain == 0) b(f, p);
  };
}

TEST_F(StageFamilies, TheLaterWorldsTimeCombos) {
  const Row rows[] = {
      {706, "49 blocks", 100, timeComboRun(10, 60, 49), NO_CLEAR},
      {706, "65 blocks", 100, timeComboRun(10, 60, 65), {60, RANK_B, 70, 0, 0}},
      {706, "80 blocks", 100, timeComboRun(10, 60, 80), {60, RANK_A, 70, 0, 0}},
      {706, "100 blocks", 100, timeComboRun(10, 60, 100), {60, RANK_TOP, 70, 0, 0}},
      {708, "120 blocks", 100, timeComboRun(10, 60, 120), {60, RANK_TOP, 100, 0, 0}},
      {802, "a 4-step time chain inside a 20-block time combo", 100, timeComboRun(10, 60, 20, {20, 25, 30, 35}),
       {60, RANK_TOP, 80, 0, 0}},
      {802, "a 3-step time chain", 100, timeComboRun(10, 60, 20, {20, 25, 30}), NO_CLEAR},
      {802, "19 blocks: the chain is let go when that time combo ends", 100,
       both(timeComboRun(10, 40, 19, {20, 25, 30, 35}), timeComboRun(41, 70, 20)), NO_CLEAR},
      {802, "the chain before the time combo runs", 100,
       both(timeComboRun(0, 0, 0, {2, 3, 4, 5}), timeComboRun(10, 60, 20)), NO_CLEAR},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, TheTimeChainLatchOf802FollowsUpToFourAndLetsGoWhenNoTimeComboRuns) {
  // A time chain that climbs to 6 while the combo timer stays above 1.
  play(802, 6, [](int f, Play& p) {
    p.b.timeComboCount = 5;
    p.b.comboTimer = 10;
    p.b.timeChain = f;
  });
  EXPECT_EQ(storyVars[0], 4u) << "held at 4";
  const struct {
    int timer;
    uint32_t latch;
  } frames[] = {{2, 4}, {1, 0}};
  for (const auto& c : frames) {
    storyVars[0] = 4;
    board.comboTimer = c.timer;
    board.timeChain = 0;
    EXPECT_EQ(ruleStage(802)->CheckClear(), 0);
    EXPECT_EQ(storyVars[0], c.latch) << "timer " << c.timer;
  }
}

TEST_F(StageFamilies, TheLaterWorldsScoresSurvivalAndCounts) {
  const Row rows[] = {
      {804, "the shown score reaches 4000", 2000, [](int f, Play& p) { p.score(f * 2); }, {2000, RANK_B, 80, 0, 0}},
      {816, "10000 with the press at rest", 4000,
       [](int f, Play& p) {
         p.b.pressStep = 0;
         p.score(f * 5);
       },
       {2000, RANK_TOP, 120, 0, 0}},
      {703, "three minutes, 6000 shown", 5401, [](int, Play& p) { p.score(6000); }, {5400, RANK_TOP, 70, 0, 0}},
      {801, "two minutes, 3999 shown", 3601, [](int, Play& p) { p.score(3999); }, {3600, RANK_B, 80, 0, 0}},
      {814, "ten minutes exactly, 8000 shown", 18001, [](int, Play& p) { p.score(8000); }, {18000, RANK_A, 120, 0, 0}},
      {609, "20 blue blocks; a plain time combo does not count", 100,
       [](int f, Play& p) {
         p.b.blueTimeCombo = f > 50;
         p.b.timedComboSize = f % 10 == 0 ? 5 : 0;
       },
       {90, RANK_TOP, 60, 0, 0}},
      {809, "40 blue blocks at three minutes", 5400,
       [](int f, Play& p) {
         p.b.blueTimeCombo = true;
         p.b.timedComboSize = f > 5396 ? 10 : 0;
       },
       {5400, RANK_A, 80, 80, 1}},
      {809, "a frame later", 5401,
       [](int f, Play& p) {
         p.b.blueTimeCombo = true;
         p.b.timedComboSize = f > 5397 ? 10 : 0;
       },
       {5401, RANK_B, 80, 0, 0}},
      {701, "200 blocks in elementals, wind and void included", 100,
       [](int f, Play& p) {
         p.b.kindsBurst = f % 10 == 0 ? 2 : 1;
         p.burst(f % 10 == 0 ? KIND_WIND : KIND_FIRE, 10);
         if (f % 10 == 0) p.burst(KIND_VOID, 10);
       },
       {100, RANK_TOP, 70, 0, 0}},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, TheLaterWorldsGoalsOfSeveralParts) {
  const Row rows[] = {
      {603, "a 50-block time combo long before 2000", 3000,
       [](int f, Play& p) {
         p.b.timeComboCount = f == 10 ? 50 : 0;
         p.score(f >= 3000 ? 2000 : 0);
       },
       {3000, RANK_TOP, 60, 50, 1}},
      {603, "49 blocks", 3000,
       [](int f, Play& p) {
         p.b.timeComboCount = f == 10 ? 49 : 0;
         p.score(f >= 3000 ? 2000 : 0);
       },
       {3000, RANK_B, 60, 0, 0}},
      {608, "five kinds, fire twice, wind none", 100,
       [](int f, Play& p) {
         const int kinds[] = {KIND_FIRE, KIND_FIRE, KIND_WIND, KIND_WATER, KIND_WOOD, KIND_METAL, KIND_EARTH};
         if (f % 10 == 0 && f / 10 <= 7) p.fullCombo(kinds[f / 10 - 1], 3);
       },
       {70, RANK_TOP, 60, 0, 0}},
      {608, "four kinds", 100,
       [](int f, Play& p) {
         if (f % 10 == 0 && f / 10 <= 4) p.fullCombo(f / 10 - 1, 3);
       },
       NO_CLEAR},
      {805, "one void clear bursts all five", 100,
       [](int f, Play& p) {
         p.b.specialFlags = f == 50 ? SPECIAL_VOID_CLEAR : 0;
         if (f == 50)
           for (int k = 0; k <= KIND_EARTH; k++) p.burst(k, 3);
       },
       {50, RANK_TOP, 80, 0, 0}},
      {805, "bursts outside void clears do not count", 100,
       [](int f, Play& p) {
         p.b.specialFlags = f == 50 ? SPECIAL_VOID_CLEAR : 0;
         for (int k = 0; k <= KIND_EARTH; k++) {
           if (f == (k == KIND_EARTH ? 60 : 50)) p.burst(k, 3);
         }
       },
       NO_CLEAR},
      {810, "a 4x elemental, later a 25-block full combo", 300,
       [](int f, Play& p) {
         p.b.kindsBurst = f == 100 ? 4 : 0;
         if (f == 200) p.fullCombo(KIND_WOOD, 25);
       },
       {200, RANK_TOP, 80, 0, 0}},
      {810, "a 24-block full combo", 300,
       [](int f, Play& p) {
         p.b.kindsBurst = f == 100 ? 4 : 0;
         if (f == 200) p.fullCombo(KIND_WOOD, 24);
       },
       NO_CLEAR},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, ElementCombosNeedTheWholeRiseWithinOneFrame) {
  const Row rows[] = {
      {605, "a 25-block water combo, later 25 earth at once", 400,
       [](int f, Play& p) {
         p.b.hiCombo = f >= 100 ? 25 : 0;
         if (f == 100) p.burst(KIND_WATER, 25);
         if (f == 300) p.burst(KIND_EARTH, 25);
       },
       {300, RANK_TOP, 60, 0, 0}},
      {605, "25 earth over two frames", 400,
       [](int f, Play& p) {
         p.b.hiCombo = 30;
         if (f == 300) p.burst(KIND_EARTH, 13);
         if (f == 301) p.burst(KIND_EARTH, 12);
       },
       NO_CLEAR},
      {605, "25 earth at once, the largest combo 24", 400,
       [](int f, Play& p) {
         p.b.hiCombo = 24;
         if (f == 300) p.burst(KIND_EARTH, 25);
       },
       NO_CLEAR},
      {705, "25 wind at once with a 30-block combo", 6000,
       [](int f, Play& p) {
         p.b.hiCombo = 30;
         if (f == 6000) p.burst(KIND_WIND, 25);
       },
       {6000, RANK_A, 70, 0, 0}},
      {705, "25 wind over two frames", 400,
       [](int f, Play& p) {
         p.b.hiCombo = 30;
         if (f == 300) p.burst(KIND_WIND, 20);
         if (f == 301) p.burst(KIND_WIND, 5);
       },
       NO_CLEAR},
      {705, "the largest combo 29", 400,
       [](int f, Play& p) {
         p.b.hiCombo = 29;
         if (f == 300) p.burst(KIND_WIND, 25);
       },
       NO_CLEAR},
  };
  PLAY_ROWS(rows);
}

TEST_F(StageFamilies, TheLaterWorldsProgressLinesInBothLanguages) {
  const Golden lines[] = {
      {603, [](PuzzleBoard&) { storyMatch.shownScore = 1999; }, "Score 1 point!", "あと１点とろう！"},
      {603, [](PuzzleBoard&) {}, "Score 2000 more points!", "あと２０００点とろう！"},
      {608, [](PuzzleBoard&) { storyVars[0] = storyVars[2] = storyVars[4] = 1; }, "2 more elements to go!",
       "あと２種類の元素だ！"},
      {608, [](PuzzleBoard&) { storyVars[0] = storyVars[1] = storyVars[2] = storyVars[3] = 1; },
       "1 more element to go!", "あと１種類の元素だ！"},
      {701, [](PuzzleBoard&) { storyVars[0] = 150; }, "50 more blocks to go!", "あと５０個だ！"},
      {703, [](PuzzleBoard&) { storyMatch.frame = 5400 - 1800 - 30 * 15; }, "Survive 1:15 more minutes!\n",
       "あと１分１５秒たえよう！"},
      {801, [](PuzzleBoard&) {}, "Survive 2:00 more minutes!\n", "あと２分０秒たえよう！"},
      {804, [](PuzzleBoard&) { storyMatch.shownScore = 3000; }, "Score 1000 more points!", "あと１０００点とろう！"},
      {805, [](PuzzleBoard&) {}, "5 more elements to go!", "あと５種類の元素だ！"},
      {805, [](PuzzleBoard&) { storyVars[0] = storyVars[1] = storyVars[2] = storyVars[4] = 1; },
       "1 more element to go!", "あと１種類の元素だ！"},
      {814, [](PuzzleBoard&) {}, "Survive 10:00 more minutes!\n", "あと１０分０秒たえよう！"},
      {814, [](PuzzleBoard&) { storyMatch.frame = 18000 - 30 * 9; }, "Survive 9 more seconds!\n", "あと９秒たえよう！"},
      {816, [](PuzzleBoard&) { storyMatch.shownScore = 9999; }, "Score 1 point!", "あと１点とろう！"},
      {816, [](PuzzleBoard&) { storyMatch.shownScore = 4500; }, "Score 5500 more points!", "あと５５００点とろう！"},
  };
  expectGoldens(lines, sizeof lines / sizeof lines[0]);
}

}  // namespace
