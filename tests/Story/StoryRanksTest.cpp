// The rank rules on the arena's clock and shown score, and the full-width numbers.
#include "Story/StoryRanks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Story/JapaneseNumbers.h"

namespace {

int rankAt(void (*rule)(const StoryArenaView&, int, int, int), uint32_t frame, int32_t score) {
  sm_rank = -1;
  rule(StoryArenaView{frame, score}, 5, 10, 20);
  return sm_rank;
}

TEST(RankRules, TimeLimitsAreSecondsOfThirtyFramesWithTheLimitItselfIncluded) {
  struct Case {
    uint32_t frame;
    int rank;
  };
  for (Case c : {Case{0, 4}, Case{150, 4}, Case{151, 2}, Case{300, 2}, Case{301, 1}, Case{600, 1}, Case{601, 0},
                 Case{0xFFFFFFFFu, 0}}) {
    EXPECT_EQ(rankAt(setRankTime, c.frame, 0), c.rank) << c.frame;
  }
  setRankTimeNormal(StoryArenaView{150, 0}, 5);
  EXPECT_EQ(sm_rank, 1);
  setRankTimeNormal(StoryArenaView{151, 0}, 5);
  EXPECT_EQ(sm_rank, 0);
  setRankTimeSpecial(StoryArenaView{150, 0}, 5);
  EXPECT_EQ(sm_rank, 4);
  setRankTimeSpecial(StoryArenaView{151, 0}, 5);
  EXPECT_EQ(sm_rank, 2);
}

TEST(RankRules, ScoreLimitsReadTheShownScoreSigned) {
  sm_rank = -1;
  setRankScore(StoryArenaView{0, 5000}, 5000, 3000, 1000);
  EXPECT_EQ(sm_rank, 4);
  setRankScore(StoryArenaView{0, 4999}, 5000, 3000, 1000);
  EXPECT_EQ(sm_rank, 2);
  setRankScore(StoryArenaView{0, 1000}, 5000, 3000, 1000);
  EXPECT_EQ(sm_rank, 1);
  setRankScore(StoryArenaView{0, -1}, 5000, 3000, 0);
  EXPECT_EQ(sm_rank, 0) << "a negative shown score is below a limit of 0";
  setRankScoreNormal(StoryArenaView{0, 800}, 800);
  EXPECT_EQ(sm_rank, 1);
  setRankScoreNormal(StoryArenaView{0, 799}, 800);
  EXPECT_EQ(sm_rank, 0);
  setRankScoreSpecial(StoryArenaView{0, 800}, 800);
  EXPECT_EQ(sm_rank, 4);
  setRankScoreSpecial(StoryArenaView{0, 799}, 800);
  EXPECT_EQ(sm_rank, 2);
}

TEST(JapaneseNumbers, FullWidthDigitsMostSignificantFirst) {
  char out[32];
  struct Case {
    int n;
    const char* text;
  };
  for (Case c : {Case{12, "１２"}, Case{0, "０"}, Case{-3, ""}, Case{2147483647, "２１４７４８３６４７"}}) {
    std::memset(out, 'x', sizeof out);
    getNumbersJap(out, c.n);
    EXPECT_EQ(std::string(out), c.text) << c.n;
  }
}

}  // namespace
