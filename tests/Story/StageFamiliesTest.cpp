// The rule stages of worlds 1 to 4 played frame by frame on a planted board: each row
// is a stage, a script of what its board shows in each frame, and the clear it must give
// (the frame, the rank, both points and the special flag), or none.
#include "Story/StageFamilies.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Engine/PlayerInfo.h"
#include "Story/StageFamiliesFixture.h"
#include "Story/StoryProgress.h"
#include "Story/StoryStages.h"

namespace {

// The fixture, its rows and its scripts.
using namespace qln_test;

// The goals here measure growth of the per-kind, per-skill block totals since the stage began.
// Several rows split the last blocks over two bursts, so an exact threshold is crossed in a known
// frame.
TEST_F(StageFamilies, ClearedBlockGoalsCountTheStagesOwnCountersFromInit) {
  // Planted before any row plays. A goal that read the raw total would see 500 water at once, and
  // stage 104, which wants 20, would clear in its first frame.
  playerInfo->TotalClearedBlocks1[0] = 500;  // water cleared before the stage
  const Row rows[] = {
      {307, "100 blocks, judged from frame 3598 on", 3600,
       [](int f, Play& p) {
         // The count is full at frame 100, yet the clear is expected thousands of frames later:
         // this goal is judged near the end of its time.
         if (f == 100) p.burst(KIND_FIRE, 100);
         p.score(2000);
         // The board is settled in both 3597 and 3598, so a clear at 3598 shows that the earlier
         // settled frame was still too soon.
         p.b.settled = f == 3597 || f == 3598;
       },
       {3598, RANK_B, 30, 0, 0}},
      {307, "100 of them by time combos, at 3000 shown", 3600,
       [](int f, Play& p) {
         // Ten bursts, at frames 100, 200 and so on to 1000, give 10 x 10 = 100 blocks.
         if (f % 100 == 0 && f <= 1000) {
           p.burst(KIND_WATER, 10);
           // The same ten frames also report 10 blocks of time combo each, so that sum reaches 100
           // as well. Together with 3000 shown it earns the top rank and the special points.
           p.b.timedComboSize = 10;
         }
         p.score(3000);
       },
       {3598, RANK_TOP, 30, 20, 1}},
      {307, "99 by time combos, below 2000 shown", 3600,
       [](int f, Play& p) {
         if (f == 100) p.burst(KIND_EARTH, 100);
         // One block short of the 100 by time combos in the row above, so the special points must
         // not be given.
         if (f == 200) p.b.timedComboSize = 99;
         // One point under the 2000 that gave rank B in the first row; the stage still clears, but
         // drops to rank C.
         p.score(1999);
       },
       {3598, RANK_C, 30, 0, 0}},
      {409, "150 of the five kinds", 3600,
       [](int f, Play& p) {
         // 149 metal and, later, 1 fire make 150 only if the kinds are added together, so the
         // clear falls on the second burst.
         if (f == 1000) p.burst(KIND_METAL, 149);
         if (f == 2700) p.burst(KIND_FIRE, 1);
       },
       {2700, RANK_B, 40, 0, 0}},
      {405, "50 wood at 2:15", 5400,
       [](int f, Play& p) {
         // 80 earth is more than the goal of 50, but of the wrong kind; a clear at frame 100 would
         // mean that the kinds are mixed up.
         if (f == 100) p.burst(KIND_EARTH, 80);
         // At 30 frames a second, frame 4050 is 135 seconds, the 2:15 in the row's name.
         if (f == 4050) p.burst(KIND_WOOD, 50);
       },
       {4050, RANK_A, 40, 0, 0}},
      {505, "100 metal", 9000,
       [](int f, Play& p) {
         // 99 blocks one frame before the last one pin the threshold: a goal satisfied by 99 would
         // clear at 6299 instead of 6300.
         if (f == 6299) p.burst(KIND_METAL, 99);
         if (f == 6300) p.burst(KIND_METAL, 1);
       },
       {6300, RANK_A, 75, 0, 0}},
      {101, "the last kind reaches +4", 60,
       [](int f, Play& p) {
         // Kinds 0 to 3 get their 4 blocks here and earth is left as the fifth. It then goes to 3
         // at frame 20 and 3 + 1 = 4 at frame 40, which is when all five are done.
         if (f == 10)
           for (int k = 0; k < 4; k++) p.burst(k, 4);
         if (f == 20) p.burst(KIND_EARTH, 3);
         if (f == 40) p.burst(KIND_EARTH, 1);
       },
       {40, RANK_TOP, 10, 0, 0}},
      {101, "another skill's counter", 60,
       [](int f, Play& p) {
         // Nine of each kind is well past the 4 needed, but the blocks go to another skill's
         // totals, which this stage must not read.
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
         // Frame 900 is exactly 30 seconds and still inside the limit; the next row bursts the
         // same blocks at 901 and loses the special points and a rank.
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
         // These 20 blocks are both the full combo and all the water burst since the stage began,
         // which is what the special clear asks for.
         if (f == 300) p.fullCombo(KIND_WATER, 20);
       },
       {300, RANK_TOP, 10, 10, 1}},
      {104, "a full combo that is not all the water since Init", 300,
       [](int f, Play& p) {
         // With 5 blocks burst earlier, the total at frame 300 is 25 while the combo holds 20. The
         // goal is met, but not in one combo, so the rank is B and nothing special is given.
         if (f == 100) p.burst(KIND_WATER, 5);
         if (f == 300) p.fullCombo(KIND_WATER, 20);
       },
       {300, RANK_B, 10, 0, 0}},
      {205, "100 fire, the other kinds do not count", 400,
       [](int f, Play& p) {
         // Twice the needed number, in water: the clear must wait for the fire burst at frame 400.
         if (f == 10) p.burst(KIND_WATER, 200);
         if (f == 400) p.burst(KIND_FIRE, 100);
       },
       {400, RANK_TOP, 25, 0, 0}},
      {208, "40 of each with ten full-combo frames", 600,
       [](int f, Play& p) {
         // Frames 1 to 10 make ten full combos, two for each kind since f % 5 runs twice through 0
         // to 4. The blocks they add are far below 40 a kind, so the clear still waits for frame
         // 600.
         if (f <= 10) p.fullCombo(f % 5, 2);
         if (f == 600)
           for (int k = 0; k < 5; k++) p.burst(k, 40);
       },
       {600, RANK_TOP, 20, 15, 1}},
      {208, "40 of each with nine", 600,
       [](int f, Play& p) {
         // One full-combo frame fewer than above. Each kind still passes 40 at frame 600, so only
         // the rank and the special points change.
         if (f <= 9) p.fullCombo(f % 5, 2);
         if (f == 600)
           for (int k = 0; k < 5; k++) p.burst(k, 40);
       },
       {600, RANK_B, 20, 0, 0}},
  };
  playRows(rows);
}

// The deciding value is shown in a single frame and the clear must come in that same frame.
// Neighbouring rows differ by one block, one frame or one flag, so that each condition is tested
// on its own.
TEST_F(StageFamilies, OneEventGoalsReadTheFrameTheyHappenIn) {
  const Row rows[] = {
      {301, "a Quillon clear", 1300, [](int f, Play& p) { p.b.specialFlags = f == 1300 ? SPECIAL_WIND_CLEAR : 0; },
       {1300, RANK_A, 25, 0, 0}},
      {302, "two kinds are not enough", 100, [](int f, Play& p) { p.b.kindsBurst = f == 50 ? 2 : 0; }, NO_CLEAR},
      {302, "three kinds", 100, [](int f, Play& p) { p.b.kindsBurst = f == 50 ? 3 : 0; }, {50, RANK_TOP, 25, 0, 0}},
      {303, "a void clear of 24 blocks", 100,
       [](int f, Play& p) {
         // 24 blocks is one under the special size, so this is a plain clear with rank B.
         p.b.specialFlags = f == 80 ? SPECIAL_VOID_CLEAR : 0;
         p.b.specialClearBlocks = f == 80 ? 24 : 0;
       },
       {80, RANK_B, 25, 0, 0}},
      {303, "25 blocks are tested first", 100,
       [](int f, Play& p) {
         // 25 blocks satisfy the plain void clear too. The larger size has to be tested before it,
         // or this row would end at rank B without its special points.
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
         // Each combo misses by one condition: the water one is a block too small, the fire one is
         // large enough but of the wrong kind.
         if (f == 40) p.fullCombo(KIND_WATER, 19);
         if (f == 90) p.fullCombo(KIND_FIRE, 20);
       },
       NO_CLEAR},
      {305, "a Quillon clear of 20 on its own", 100,
       [](int f, Play& p) {
         // A second way to clear stage 305, without any water combo: 20 blocks taken by a Quillon
         // clear alone.
         p.b.specialFlags = f == 90 ? SPECIAL_WIND_CLEAR : 0;
         p.b.specialClearBlocks = f == 90 ? 20 : 0;
       },
       {90, RANK_TOP, 30, 20, 1}},
      {305, "with a void clear beside it", 100,
       [](int f, Play& p) {
         // 30 blocks are more than enough, so the size can't be the reason for refusing: the extra
         // void flag is. The Quillon flag has to stand alone.
         p.b.specialFlags = f == 90 ? SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR : 0;
         p.b.specialClearBlocks = f == 90 ? 30 : 0;
       },
       NO_CLEAR},
      {313, "one wind block in a Quillon clear", 100,
       [](int f, Play& p) {
         // The wind count is the right one, but the block went in a Quillon clear, which rules it
         // out. The next row rules out a full clear in the same way.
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
         // Nine metal blocks stay on the board in each frame, so the burst of three does not take
         // the whole kind and is no full combo.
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
         // Nothing is planted before frame 90, so neither the flags nor the kinds can count early.
         if (f < 90) return;
         p.b.specialFlags = SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR;
         // Three kinds burst whole alongside both flags lift the clear from rank B to the top rank
         // with special points.
         for (int k : {KIND_FIRE, KIND_WOOD, KIND_EARTH}) p.fullCombo(k, 2);
       },
       {90, RANK_TOP, 80, 80, 1}},
      {212, "four kinds burst whole is no triple", 90,
       [](int f, Play& p) {
         if (f < 90) return;
         p.b.specialFlags = SPECIAL_WIND_CLEAR | SPECIAL_VOID_CLEAR;
         // The bonus wants exactly three kinds, not at least three. A fourth makes the row fall
         // back to the plain rank B clear for wind and void together.
         for (int k : {KIND_FIRE, KIND_WATER, KIND_WOOD, KIND_EARTH}) p.fullCombo(k, 2);
       },
       {90, RANK_B, 80, 0, 0}},
  };
  playRows(rows);
}

// The expected frames follow one sum: start frame + links + 1. Five links from frame 10 give 10 +
// 5 + 1 = 16, and ten steps from 600 give 611. A clear in an earlier frame would mean that the
// chain was judged while it was still growing and could still earn a better rank.
TEST_F(StageFamilies, ChainGoalsAreJudgedOnceTheBoardSettles) {
  // The limits belong to each stage: three time-chain steps clear 504 with rank C but do nothing
  // in 501, and an ordinary chain of five does not replace the time chain in 511.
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
  playRows(rows);
}

TEST_F(StageFamilies, TimeCombosAreJudgedInTheirLastFrame) {
  // A time combo of `count` blocks whose timer runs out at frame 60.
  auto timeCombo = [](int count) {
    // The count is captured by value because the returned script runs after this call has ended,
    // when a reference to the parameter would dangle.
    return [count](int f, Play& p) {
      // The full count is shown from the first frame, so only the timer can explain a clear that
      // waits until frame 60.
      p.b.timeComboCount = count;
      // The timer is 61 - 60 = 1 at frame 60 and 0 at 61. The combo must be judged while the timer
      // still reads 1.
      p.b.comboTimer = 61 - f;
    };
  };
  // Rows sit on both sides of a limit where they can, such as 54 and 55 or 79 and 80 blocks. The
  // same size ranks differently by stage: 40 blocks earn B in 111 and the top rank in 306.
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
  playRows(rows);
}

// Stage 508: a time combo of `count` blocks runs from frame 1 and ends at frame 60; the
// time chain takes the steps given for its frames.
Script superCancel(int count, std::vector<std::pair<int, int>> steps) {
  // Both arguments are copied into the script, since it is run after this function returns and its
  // parameters are gone.
  return [count, steps](int f, Play& p) {
    p.b.timeComboCount = count;
    p.b.comboTimer = 61 - f;
    // Covers the frames before the first step: with no entry reached yet, the chain is zero.
    p.b.timeChain = 0;
    // The last entry already reached wins, so steps must be listed by rising frame. With {10, 1},
    // {20, 2}, {30, 3}, {40, 0}, frame 25 is set to 1, then to 2; frame 40 ends at 0.
    for (const auto& s : steps)
      if (f >= s.first) p.b.timeChain = s.second;
  };
}

// The clear needs two things that don't happen together: a time chain that got to three,
// remembered after it ends, and later a time combo of at least 10 blocks running out. The rows
// check when that memory is kept, lowered or dropped.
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
         // Gives 1 for frames 10 to 19, 2 for 20 to 29 and 3 for 30 to 34, so the third step is
         // reached just before the first combo ends.
         p.b.timeChain = f >= 10 && f < 35 ? (f - 10) / 10 + 1 : 0;
         // Two combos follow each other: the first timer reads 1 at frame 35, the second starts at
         // 61 - 36 = 25 and reads 1 at frame 60.
         p.b.comboTimer = f <= 35 ? 36 - f : 61 - f;
         // The first combo ends with 5 blocks, too few to clear, and takes the three steps with
         // it. The second has its 10 blocks but no steps left to use.
         p.b.timeComboCount = f <= 35 ? 5 : 10;
       },
       NO_CLEAR},
      {508, "so does every frame without a timer", 100,
       [](int f, Play& p) {
         // The chain reaches three in frames 30 to 39, all of them without a running timer.
         p.b.timeChain = f >= 10 && f < 40 ? (f - 10) / 10 + 1 : 0;
         // With the timer at 0 the latch is reset in each of those frames, so nothing is left when
         // the 10-block combo begins at frame 40 with 61 - 40 = 21.
         p.b.comboTimer = f < 40 ? 0 : 61 - f;
         p.b.timeComboCount = f < 40 ? 0 : 10;
       },
       NO_CLEAR},
  };
  playRows(rows);
}

TEST_F(StageFamilies, ScoreGoalsFollowTheShownScore) {
  const Row rows[] = {
      {105, "the real score is past, the shown one not", 100,
       [](int f, Play& p) {
         // The real score is far over the goal of 500, while the shown one gets only to 100 x 4 =
         // 400 by the last frame. The next row lets it climb on to 125 x 4 = 500 and clears there.
         p.b.score = 2000;
         p.score(f * 4);
       },
       NO_CLEAR},
      {105, "the shown score reaches 500", 200, [](int f, Play& p) { p.score(f * 4); }, {125, RANK_TOP, 15, 0, 0}},
      {201, "1000 within the first scoring chain", 100,
       [](int f, Play& p) {
         // The board is settled until frame 50 and then stays in motion, so the 1000 points at
         // frame 60 fall in the very chain that scored first.
         p.b.settled = f < 50;
         p.b.chainCount = f >= 50 ? 1 : 0;
         p.score(f >= 60 ? 1000 : 0);
       },
       {60, RANK_TOP, 15, 30, 1}},
      {201, "1000 in a later chain", 100,
       [](int f, Play& p) {
         // The board settles again in frames 56 to 69, after the first 300 points. That closes the
         // first scoring chain, so reaching 1000 at frame 80 earns rank B and no special points.
         p.b.settled = f < 50 || (f > 55 && f < 70);
         p.b.chainCount = f >= 50 ? 1 : 0;
         p.score(f >= 52 ? (f >= 80 ? 1000 : 300) : 0);
       },
       {80, RANK_B, 15, 0, 0}},
  };
  playRows(rows);
}

// At 30 frames a second, 5400 frames are three minutes and 9000 are five. The score decides the
// rank alone: 999 shown still clears, with rank C.
TEST_F(StageFamilies, SurvivalClearsAtExactlyItsFrameRankedByScore) {
  const Row rows[] = {
      {406, "three minutes, 6000 shown", 5401, [](int, Play& p) { p.score(6000); }, {5400, RANK_TOP, 40, 0, 0}},
      {113, "five minutes, 8000 shown", 9001, [](int, Play& p) { p.score(8000); }, {9000, RANK_TOP, 80, 0, 0}},
      {113, "five minutes, 4000 shown", 9001, [](int, Play& p) { p.score(4000); }, {9000, RANK_B, 80, 0, 0}},
      {206, "three minutes, 999 shown", 5400, [](int, Play& p) { p.score(999); }, {5400, RANK_C, 25, 0, 0}},
  };
  playRows(rows);
}

// The press value has to go over 90000, not just reach it. From 30000 in steps of 1000 it is
// exactly 90000 at frame 60, and the clear comes at 61 with 91000.
TEST_F(StageFamilies, ThePressIsLoweredOnlyOnceItRests) {
  const Row rows[] = {
      {312, "from 30000 past 90000", 100, [](int f, Play& p) { p.b.pressHP = 30000 + f * 1000; },
       {61, RANK_TOP, 50, 0, 0}},
      {207, "past 90000 while it still moves", 100,
       [](int f, Play& p) {
         // Passes 90000 at frame 51 and keeps rising, but the step below never drops to zero, so
         // the stage must not clear.
         p.b.pressHP = 40000 + f * 1000;
         p.b.pressStep = 1;
       },
       NO_CLEAR},
      {207, "past 90000 and at rest", 100,
       [](int f, Play& p) {
         p.b.pressHP = 40000 + f * 1000;
         // The value has been past the limit since frame 51; the clear waits for frame 70, the
         // first one with a zero step.
         p.b.pressStep = f < 70 ? 1 : 0;
       },
       {70, RANK_TOP, 25, 0, 0}},
  };
  playRows(rows);
}

// These goals carry something from frame to frame: a running sum, a banked chain or a part already
// done. In the first row, 10 blocks every tenth frame add up to 200 at frame 200.
TEST_F(StageFamilies, AccumulatedAndSeveralPartGoals) {
  const Row rows[] = {
      {309, "200 blocks of time combos", 300,
       [](int f, Play& p) { p.b.timedComboSize = f % 10 == 0 ? 10 : 0; }, {200, RANK_TOP, 30, 0, 0}},
      {502, "three chains of five banked as each settles", 100,
       [](int f, Play& p) {
         // Keeps the score part of the goal met throughout, so the chains alone decide the frame.
         p.score(2000);
         const int step = f % 10;
         // Marks three chains, in frames 10 to 14, 20 to 24 and 30 to 34, each counting 1 to 5.
         // The board settles at 15, 25 and 35, and 5 + 5 + 5 = 15 is complete at 35.
         const bool inChain = f >= 10 && f < 40 && step < 5;
         p.b.timeChain = inChain ? step + 1 : 0;
         p.b.settled = !inChain;
       },
       {35, RANK_TOP, 50, 0, 0}},
      {502, "fifteen steps count once the board settles", 100,
       [](int f, Play& p) {
         p.score(2000);
         // Counts 1 to 15 over frames 10 to 24, then returns to zero while the board is still
         // moving.
         p.b.timeChain = f >= 10 && f < 25 ? f - 9 : 0;
         // The board settles at frame 30, five frames after the chain's value is gone, so its
         // highest step has to be remembered until then.
         p.b.settled = f < 10 || f >= 30;
       },
       {30, RANK_TOP, 50, 0, 0}},
      {502, "fifteen banked at 1999 shown", 100,
       [](int f, Play& p) {
         // One point under the 2000 needed: fifteen banked steps alone do not clear.
         p.score(1999);
         p.b.timeChain = f >= 10 && f < 25 ? f - 9 : 0;
         p.b.settled = f < 10 || f >= 30;
       },
       NO_CLEAR},
      {506, "combo, full combo and 3x Elemental in one frame", 100,
       [](int f, Play& p) {
         // All three parts are planted in frame 50 and nowhere else, which is what the top rank
         // and special points require.
         if (f != 50) return;
         p.b.kindsBurst = 3;
         p.b.hiCombo = 15;
         p.fullCombo(KIND_FIRE, 15);
       },
       {50, RANK_TOP, 50, 40, 1}},
      {506, "the combo first, the others later together", 100,
       [](int f, Play& p) {
         // The combo part is met from frame 20, thirty frames before the other two. The stage
         // still clears at 50, but with rank B.
         if (f >= 20) p.b.hiCombo = 15;
         if (f != 50) return;
         p.b.kindsBurst = 3;
         p.fullCombo(KIND_FIRE, 4);
       },
       {50, RANK_B, 50, 0, 0}},
      {506, "two together, the third later", 100,
       [](int f, Play& p) {
         // The reverse order: two parts appear for one frame only and must still count when the
         // combo arrives at frame 60.
         if (f == 20) {
           p.b.kindsBurst = 3;
           p.fullCombo(KIND_FIRE, 4);
         }
         if (f >= 60) p.b.hiCombo = 15;
       },
       {60, RANK_B, 50, 0, 0}},
      {112, "200 blocks of full combos", 100,
       [](int f, Play& p) {
         // Ten full combos of 20 blocks, at frames 10 to 100, give 10 x 20 = 200 at the last one.
         if (f % 10 == 0) p.fullCombo(KIND_FIRE, 20);
       },
       {100, RANK_TOP, 80, 0, 0}},
      {114, "an elemental, later a full combo", 900,
       [](int f, Play& p) {
         // The elemental lasts for a single frame and has to be remembered for the 600 frames
         // until the full combo.
         p.b.kindsBurst = f == 100 ? 2 : 0;
         if (f == 700) p.fullCombo(KIND_WOOD, 4);
       },
       {700, RANK_A, 80, 0, 0}},
      {115, "a Quillon clear inside the first time chain", 200,
       [](int f, Play& p) {
         // The board leaves its settled state at frame 100 together with the first time chain, so
         // the Quillon clear at 110 falls inside that chain.
         p.b.settled = f < 100;
         p.b.timeChain = f >= 100 ? 1 : 0;
         p.b.specialFlags = f == 110 ? SPECIAL_WIND_CLEAR : 0;
       },
       {110, RANK_TOP, 80, 70, 1}},
      {115, "after a settled score, five time-chain steps", 400,
       [](int f, Play& p) {
         // Points are already shown while the board is settled, long before the time chain starts
         // at 200. The first-chain clear is then out of reach and the longer time chain is needed.
         p.score(f >= 20 ? 300 : 0);
         p.b.settled = f < 200;
         // Grows by one every 10 frames: five steps at frame 240, and (260 - 200) / 10 + 1 = 7
         // when the Quillon clear comes.
         p.b.timeChain = f >= 200 ? (f - 200) / 10 + 1 : 0;
         p.b.specialFlags = f == 260 ? SPECIAL_WIND_CLEAR : 0;
       },
       {260, RANK_B, 80, 0, 0}},
  };
  playRows(rows);
}

TEST_F(StageFamilies, ThePuzzleClearsOnATwoLinkChainThatLeavesNoElement) {
  const Row rows[] = {
      {202, "two links, every element gone", 100,
       [](int f, Play& p) {
         p.score(f >= 10 ? 200 : 0);
         // One link in frames 12 to 15 and two in 16 to 19, so the second link and the emptied
         // board meet at frame 16.
         p.b.chainCount = f >= 12 && f < 20 ? (f >= 16 ? 2 : 1) : 0;
         p.b.blockCount[KIND_FIRE] = f >= 16 ? 0 : 4;
       },
       {16, RANK_TOP, 10, 0, 0}},
      {202, "one link that empties the board", 100,
       [](int f, Play& p) {
         p.score(f >= 10 ? 200 : 0);
         // The board empties at the same frame as above, but the chain stays at one link, which is
         // not enough.
         p.b.chainCount = f >= 12 && f < 20 ? 1 : 0;
         p.b.blockCount[KIND_FIRE] = f >= 16 ? 0 : 4;
       },
       NO_CLEAR},
  };
  playRows(rows);
}

// Calls the stage's checks by hand instead of playing rows, because it looks at the fail flag
// after single calls.
TEST_F(StageFamilies, ThePuzzleFailsOnceSettledWithoutItsChain) {
  const RuleStage* stage = ruleStage(202);
  std::memset(&board, 0, sizeof board);
  stage_Init(202);
  // The view holds the board's address, so the changes made to the board below are what the later
  // checks see.
  storyMatch = StoryMatchView{&board, 1, 0};
  board.settled = true;
  // Blocks are left on the board from the start, so it can't pass for a solved puzzle.
  board.blockCount[KIND_WATER] = 6;
  stage->CheckFail();
  EXPECT_FALSE(storyStageFailed) << "nothing has scored yet";
  // A first burst without a link: it scores, the board settles with blocks left.
  storyMatch.shownScore = 40;
  // Points are shown now but the board is moving: the chain could still get its second link, so it
  // is too early to fail.
  board.settled = false;
  stage->CheckFail();
  EXPECT_FALSE(storyStageFailed) << "still moving";
  board.settled = true;
  // The settled board is first shown not to be a clear; then the fail check has to set the flag.
  EXPECT_EQ(stage->CheckClear(), 0);
  stage->CheckFail();
  EXPECT_TRUE(storyStageFailed);
}

// Each row changes the state and compares the English and the Japanese line. Counts of 1 are
// paired with larger ones because the English wording changes with them, and the times cover
// minutes, seconds and a single second.
TEST_F(StageFamilies, ProgressLinesInBothLanguages) {
  const Golden lines[] = {
      {101, [](PuzzleBoard&) {}, "Clear 5 more elements!", "あと５種類の元素を消そう！"},
      {101,
       [](PuzzleBoard&) {
         // Adds 4 to four of the five kinds, the amount each needs, so one element is left. The
         // totals are raised, not set, because the goal counts from their values at the start.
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
         // 3600 - 3570 = 30 frames, exactly one second, which together with one missing block
         // gives the singular in both places.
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
         // 5400 - 5370 = 30 frames leave one second, and 50 - 49 one block.
         storyMatch.frame = 5370;
         playerInfo->TotalClearedBlocks2[4] += 49;
       },
       "Burst 1 more block!\nYou have 1 second left!", "あと１個消そう！\n\n\nのこり１秒！"},
      {405, [](PuzzleBoard&) { storyMatch.frame = 5401; }, "Burst 50 more blocks!\n", "あと５０個消そう！\n\n\n"},
      {405,
       [](PuzzleBoard&) {
         playerInfo->TotalClearedBlocks2[4] += 51;
         // With 51 blocks the goal of 50 is passed and the line is not written again, so this
         // planted text must come back unchanged in both languages.
         std::strcpy(sm_Objective1, "as it was");
       },
       "as it was", "as it was"},
      {406, [](PuzzleBoard&) {}, "Survive 3:00 more minutes!\n", "あと３分０秒たえよう！"},
      {409, [](PuzzleBoard&) { playerInfo->TotalClearedBlocks3[4] += 149; }, "Burst 1 more block!", "あと１個消そう！"},
      {502, [](PuzzleBoard&) { storyMatch.shownScore = 500; }, "Score 1500 more points!", "あと１５００点とろう！"},
      {502, [](PuzzleBoard&) { storyMatch.shownScore = 1999; }, "Score 1 point!", "あと１点とろう！"},
      {502,
       [](PuzzleBoard&) {
         // At 2000 points the score part is done and the line turns to the time chains; at 1999,
         // in the row above, it still asks for a point.
         storyMatch.shownScore = 2000;
         // 14 steps banked out of 15 leave one; the next row's 3 leave 15 - 3 = 12.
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

}  // namespace
