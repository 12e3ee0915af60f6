#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "Engine/BlockAnimation.h"
#include "Engine/BoardInvariants.h"
#include "Engine/Cursor.h"
#include "Screens/Game/HeadlessArena.h"

using qln_test::brokenInvariant;

namespace {

struct RunTally {
  int bursts = 0, chainLinks = 0, windClears = 0, voidClears = 0, allClears = 0;
};

}  // namespace

TEST(RandomRun, InvariantsHoldUnderRandomInput) {
  // Pairs of (skill, level) share an arena; every pair plays a fixed number of frames.
  const int pairs[][4] = {{0, 0, 1, 1}, {2, 2, 0, 1}, {1, 0, 2, 0}, {2, 1, 1, 2}, {0, 2, 2, 0}};
  const int framesPerArena = 20000;
  const int settleWithin = 3000;
  RunTally total;
  for (int p = 0; p < 5; p++) {
    srand(1000 + p);
    std::mt19937 keys(77 + p);
    HeadlessArena arena;
    arena.start(2);
    alphaValue = 0;
    arena.setUpBoard(0, pairs[p][0], pairs[p][1], 1);
    arena.setUpBoard(1, pairs[p][2], pairs[p][3], 1);
    // A faster gauge on the second board brings wind and void blocks often enough.
    arena.board[1].gaugeMultiplier = 40;
    int unsettledFor[2] = {0, 0};
    for (int f = 0; f < framesPerArena; f++) {
      for (int side = 0; side < 2; side++) {
        // Turns half of the time, so that random play makes matches.
        int key = keys() % 16;
        arena.handleKey(key < 8 ? key : KEYTYPE_TURN_LEFT + key % 2, side);
      }
      bool wasSettled[2] = {arena.board[0].settled, arena.board[1].settled};
      bool wasReady[2] = {arena.board[0].matchReady != 0, arena.board[1].matchReady != 0};
      int flags[2] = {arena.board[0].specialFlags, arena.board[1].specialFlags};
      int allClear[2] = {arena.board[0].allClearAnim, arena.board[1].allClearAnim};
      arena.runFrame();
      for (int side = 0; side < 2; side++) {
        const PuzzleBoard& b = arena.board[side];
        // A match fired in this frame: nothing makes the board ready again so soon.
        if (wasReady[side] && b.matchReady == 0) {
          total.bursts++;
          total.chainLinks += !wasSettled[side];
          total.windClears += (b.specialFlags & ~flags[side] & SPECIAL_WIND_CLEAR) != 0;
          total.voidClears += (b.specialFlags & ~flags[side] & SPECIAL_VOID_CLEAR) != 0;
          total.allClears += b.allClearAnim != 0 && allClear[side] == 0;
        }
        std::string broken = brokenInvariant(b);
        ASSERT_EQ(broken, "") << "arena " << p << " board " << side << " frame " << f;
        unsettledFor[side] = b.settled ? 0 : unsettledFor[side] + 1;
        ASSERT_LT(unsettledFor[side], settleWithin)
            << "arena " << p << " board " << side << " frame " << f << " never settles";
      }
    }
  }
  // The run must have exercised what it checks.
  EXPECT_GT(total.bursts, 200);
  EXPECT_GT(total.chainLinks, 5);
  EXPECT_GT(total.windClears, 0);
  EXPECT_GT(total.voidClears + total.allClears, 0);
  printf("bursts %d, chain links %d, wind clears %d, void clears %d, all clears %d\n",
         total.bursts, total.chainLinks, total.windClears, total.voidClears, total.allClears);
}
