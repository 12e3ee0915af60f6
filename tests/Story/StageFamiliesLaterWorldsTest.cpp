// The rule stages of worlds 5 to 8 played frame by frame on a planted board, as those
// of the first worlds are (StageFamiliesTest.cpp).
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

// Each row is a fresh run of one stage through playRows. A row with NO_CLEAR passes when the stage
// has not cleared by its last frame; the others must match in frame, rank, both points and the
// special flag.
TEST_F(StageFamilies, TheLaterWorldsGoalsOfBlocksEventsAndChains) {
  // Before each frame the fixture zeroes kindsBurst and burstCount, but not specialFlags,
  // allClearAnim or timeChain. Scripts that set those write 0 in the other frames, or the event
  // would last to the end of the run.
  const Row rows[] = {
      {604, "every kind of a master board, void the seventh and last", 400,
       [](int f, Play& p) {
         if (f == 100)
           for (int k = 0; k <= KIND_WIND; k++) p.burst(k, 40);
         // Void stops one block short of the 40 the other kinds have, so the single block at frame
         // 300 must complete the goal: 39 + 1 = 40.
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
         // burst() fills the block counters but not kindsBurst, so the number of kinds is planted
         // by hand. The blocks add up to 9 + 3 * 7 = 30.
         p.b.kindsBurst = 4;
         for (int k = 0; k < 4; k++) p.burst(k, k == 0 ? 9 : 7);
       },
       {600, RANK_TOP, 80, 10, 1}},
      {611, "of 29 blocks", 1000,
       [](int f, Play& p) {
         if (f != 1000) return;
         p.b.kindsBurst = 4;
         // One block fewer than the row above: 8 + 3 * 7 = 29.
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
         // Written straight to burstCount, so comboSize and the player's block totals stay as they
         // were. The same single block clears the stage in the row without the void clear flag.
         p.b.burstCount[KIND_VOID] = f == 100 ? 1 : 0;
         p.b.specialFlags = f == 100 ? SPECIAL_VOID_CLEAR : 0;
       },
       NO_CLEAR},
      {815, "two void blocks", 100, [](int f, Play& p) { p.b.burstCount[KIND_VOID] = f == 100 ? 2 : 0; }, NO_CLEAR},
      {606, "five time-chain steps", 100, timeChain(10, 5), NO_CLEAR},
      {606, "six, judged when settled", 100, timeChain(10, 6), {17, RANK_C, 60, 0, 0}},
      {606, "seven", 100, timeChain(10, 7), {18, RANK_B, 60, 0, 0}},
      {606, "ten", 100, timeChain(10, 10), {21, RANK_TOP, 60, 0, 0}},
      {812, "ten", 100, timeChain(10, 10), {21, RANK_C, 100, 0, 0}},
      {812, "thirteen", 100, timeChain(10, 13), {24, RANK_B, 100, 0, 0}},
      {812, "fifteen, then special", 100, timeChain(10, 15), {26, RANK_A, 100, 70, 1}},
      {812, "twenty", 100, timeChain(10, 20), {31, RANK_TOP, 100, 70, 1}},
  };
  // The time-chain rows clear one frame after the last step: six steps from frame 10 keep the
  // board unsettled through frame 16, and it settles at 10 + 6 + 1 = 17. The planted count is back
  // at 0 by then, so the stage has to remember the length it saw.
  playRows(rows);
}

// A time combo of `count` blocks whose timer runs from frame `from` and ends at frame
// `to` (its last frame shows the timer at 1), with time-chain steps at the frames listed.
Script timeComboRun(int from, int to, int count, std::vector<int> chainAt = {}) {
  // Captured by copy, since the script is called long after this function's arguments are gone.
  return [=](int f, Play& p) {
    const bool on = f >= from && f <= to;
    p.b.timeComboCount = on ? count : 0;
    // The timer counts down to 1 in frame `to` and is 0 outside the run: from 10 to 60 it goes
    // from 51 to 1.
    p.b.comboTimer = on ? to + 1 - f : 0;
    p.b.timeChain = 0;
    for (size_t i = 0; i < chainAt.size(); i++) {
      // The count is the position in the list plus one and lasts a single frame, so {20, 25, 30}
      // shows 1, 2 and 3 in those frames and 0 between them.
      if (f == chainAt[i]) p.b.timeChain = (int)i + 1;
    }
  };
}

// Script a, and script b in the frames where a runs no time combo and no time chain.
Script both(Script a, Script b) {
  // Script a runs first in each frame and writes both the timer and the chain, so the test below
  // it reads this frame's values. Script b then overwrites them when both are 0; without the test
  // it would wipe out a's combo.
  return [a, b](int f, Play& p) {
    a(f, p);
    if (p.b.comboTimer == 0 && p.b.timeChain == 0) b(f, p);
  };
}

TEST_F(StageFamilies, TheLaterWorldsTimeCombos) {
  // The block count is planted in full from the first frame of the run, yet the clears come at
  // frame 60, when the timer shows 1: these goals are judged as the time combo ends. In the
  // 19-block row the first combo ends at 40 and the second starts at 41, so a chain kept across
  // that border would wrongly clear the stage.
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
  playRows(rows);
}

TEST_F(StageFamilies, TheTimeChainLatchOf802FollowsUpToFourAndLetsGoWhenNoTimeComboRuns) {
  // A time chain that climbs to 6 while the combo timer stays above 1.
  play(802, 6, [](int f, Play& p) {
    // Five blocks are too few for the goal and the timer stays at 10, so the run goes its full six
    // frames without a clear. The chain equals the frame number, 1 to 6.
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
    // CheckClear is called directly here, on the board that play left behind, so its 5 blocks
    // still stand and no clear can follow. The latch is planted again for each case, because the
    // timer 1 case empties it.
    storyVars[0] = 4;
    board.comboTimer = c.timer;
    board.timeChain = 0;
    EXPECT_EQ(ruleStage(802)->CheckClear(), 0);
    EXPECT_EQ(storyVars[0], c.latch) << "timer " << c.timer;
  }
}

TEST_F(StageFamilies, TheLaterWorldsScoresSurvivalAndCounts) {
  // Times are counted at 30 frames a second, so three minutes are 5400 frames, two are 3600 and
  // ten are 18000. The survival rows allow one frame more than that, and the clear must still fall
  // on the exact frame.
  const Row rows[] = {
      {804, "the shown score reaches 4000", 2000, [](int f, Play& p) { p.score(f * 2); }, {2000, RANK_B, 80, 0, 0}},
      {816, "10000 with the press at rest", 4000,
       [](int f, Play& p) {
         p.b.pressStep = 0;
         // The shown score grows by 5 a frame and reaches 10000 in frame 2000, half way through
         // the frames allowed.
         p.score(f * 5);
       },
       {2000, RANK_TOP, 120, 0, 0}},
      {703, "three minutes, 6000 shown", 5401, [](int, Play& p) { p.score(6000); }, {5400, RANK_TOP, 70, 0, 0}},
      {801, "two minutes, 3999 shown", 3601, [](int, Play& p) { p.score(3999); }, {3600, RANK_B, 80, 0, 0}},
      {814, "ten minutes exactly, 8000 shown", 18001, [](int, Play& p) { p.score(8000); }, {18000, RANK_A, 120, 0, 0}},
      {609, "20 blue blocks; a plain time combo does not count", 100,
       [](int f, Play& p) {
         // Five blocks burst every tenth frame, but the combo is blue only after frame 50, so 60,
         // 70, 80 and 90 give the 20. If plain time combos counted, the stage would clear at frame
         // 40.
         p.b.blueTimeCombo = f > 50;
         p.b.timedComboSize = f % 10 == 0 ? 5 : 0;
       },
       {90, RANK_TOP, 60, 0, 0}},
      {809, "40 blue blocks at three minutes", 5400,
       [](int f, Play& p) {
         p.b.blueTimeCombo = true;
         // Ten blocks in each of frames 5397 to 5400 make 40 on the last frame that still earns
         // the special clear; the next row shifts all four by one frame.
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
         // Every tenth frame bursts 10 wind and 10 void as two kinds, so ten of them make 200 at
         // frame 100. The fire in between is a single kind and must not count, or the goal would
         // be met by frame 19.
         p.b.kindsBurst = f % 10 == 0 ? 2 : 1;
         p.burst(f % 10 == 0 ? KIND_WIND : KIND_FIRE, 10);
         if (f % 10 == 0) p.burst(KIND_VOID, 10);
       },
       {100, RANK_TOP, 70, 0, 0}},
  };
  playRows(rows);
}

TEST_F(StageFamilies, TheLaterWorldsGoalsOfSeveralParts) {
  const Row rows[] = {
      {603, "a 50-block time combo long before 2000", 3000,
       [](int f, Play& p) {
         // The combo shows for one frame and the score arrives 2990 frames later, so the stage
         // must remember it. The next row, with 49 blocks, clears all the same but with a lower
         // rank and no special.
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
         // One kind goes every ten frames, and the limit of 7 keeps the index inside the list. The
         // second fire and the wind add nothing, so the fifth counted kind is earth at frame 70.
         if (f % 10 == 0 && f / 10 <= 7) p.fullCombo(kinds[f / 10 - 1], 3);
       },
       {70, RANK_TOP, 60, 0, 0}},
      {608, "four kinds", 100,
       [](int f, Play& p) {
         // The index runs from 0 to 3 at frames 10 to 40, one kind short of the five needed.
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
           // Four kinds burst inside the void clear at frame 50 and earth alone at 60, after the
           // flag is gone, so the fifth element stays open.
           if (f == (k == KIND_EARTH ? 60 : 50)) p.burst(k, 3);
         }
       },
       NO_CLEAR},
      {810, "a 4x elemental, later a 25-block full combo", 300,
       [](int f, Play& p) {
         // The two parts come 100 frames apart, so the elemental has to be remembered. fullCombo
         // sets the number of blocks on the board and the number burst to the same value, which
         // makes it a full combo of 25.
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
  playRows(rows);
}

// The largest combo stays at `hiCombo` while blocks of `kind` burst: at each (frame, n)
// listed, n of them.
Script largestComboAnd(int hiCombo, int kind, std::vector<std::pair<int, int>> bursts) {
  return [=](int f, Play& p) {
    // The largest combo is planted from the first frame on, independent of the bursts, so a row
    // can fail on one condition while the other is met.
    p.b.hiCombo = hiCombo;
    for (const auto& b : bursts) {
      if (f == b.first) p.burst(kind, b.second);
    }
  };
}

// The bursts add to the player's running totals, so 13 + 12 earth over two frames reaches 25 in
// total but never within one frame and gives no clear. The other failing rows burst 25 at once and
// miss by one in the largest combo: 24 for stage 605, 29 for 705.
TEST_F(StageFamilies, ElementCombosNeedTheWholeRiseWithinOneFrame) {
  const Row rows[] = {
      {605, "a 25-block water combo, later 25 earth at once", 400,
       [](int f, Play& p) {
         // The largest combo is set to 25 from frame 100 on, when the water bursts; the earth
         // follows 200 frames later, so the water part must still hold then.
         p.b.hiCombo = f >= 100 ? 25 : 0;
         if (f == 100) p.burst(KIND_WATER, 25);
         if (f == 300) p.burst(KIND_EARTH, 25);
       },
       {300, RANK_TOP, 60, 0, 0}},
      {605, "25 earth over two frames", 400, largestComboAnd(30, KIND_EARTH, {{300, 13}, {301, 12}}), NO_CLEAR},
      {605, "25 earth at once, the largest combo 24", 400, largestComboAnd(24, KIND_EARTH, {{300, 25}}), NO_CLEAR},
      {705, "25 wind at once with a 30-block combo", 6000, largestComboAnd(30, KIND_WIND, {{6000, 25}}),
       {6000, RANK_A, 70, 0, 0}},
      {705, "25 wind over two frames", 400, largestComboAnd(30, KIND_WIND, {{300, 20}, {301, 5}}), NO_CLEAR},
      {705, "the largest combo 29", 400, largestComboAnd(29, KIND_WIND, {{300, 25}}), NO_CLEAR},
  };
  playRows(rows);
}

TEST_F(StageFamilies, TheLaterWorldsProgressLinesInBothLanguages) {
  // These rows run no frames: the state is planted after the stage's start and the line is written
  // once. For 703, 1800 + 450 frames are left, which is 75 seconds or 1:15; for 814, 270 frames
  // are 9 seconds and the wording drops the minutes. The comparison is exact, including the line
  // break that ends the English survival lines and is absent from the Japanese ones.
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
  // The function takes a plain pointer, so the number of lines has to be passed along with it.
  expectGoldens(lines, sizeof lines / sizeof lines[0]);
}

}  // namespace
