// The rank rules on the arena's clock and shown score, and the full-width numbers.
#include "Story/StoryRanks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Story/JapaneseNumbers.h"

namespace {

TEST(RankRules, LimitsAreMetAtTheLimitItself) {
  // Time limits are seconds of 30 frames on the unsigned clock; score limits are points
  // of the shown score, compared signed.
  struct Case {
    const char* rule;
    // Lambdas without captures convert to this plain pointer, so rules with different numbers of
    // limits fit one table.
    void (*grade)(const StoryArenaView&);
    // Unsigned matters for the 0xFFFFFFFF row: read as signed it would be -1, under every limit,
    // and earn rank 4 instead of 0.
    uint32_t frame;
    int32_t shownScore;
    int rank;
  };
  // Limits of 5, 10 and 20 seconds are 150, 300 and 600 frames, for ranks 4, 2 and 1; frame 601
  // falls to 0.
  auto time = [](const StoryArenaView& v) { setRankTime(v, 5, 10, 20); };
  auto timeNormal = [](const StoryArenaView& v) { setRankTimeNormal(v, 5); };
  // Missing the limit here still leaves rank 2, where the normal rule gives 0.
  auto timeSpecial = [](const StoryArenaView& v) { setRankTimeSpecial(v, 5); };
  // A last limit of 0 lets a score of 0 keep rank 1, while -1 drops to 0.
  auto score = [](const StoryArenaView& v) { setRankScore(v, 5000, 3000, 0); };
  auto scoreNormal = [](const StoryArenaView& v) { setRankScoreNormal(v, 800); };
  auto scoreSpecial = [](const StoryArenaView& v) { setRankScoreSpecial(v, 800); };
  const Case cases[] = {
      {"time", time, 0, 0, 4},          {"time", time, 150, 0, 4},         {"time", time, 151, 0, 2},
      {"time", time, 300, 0, 2},        {"time", time, 301, 0, 1},         {"time", time, 600, 0, 1},
      {"time", time, 601, 0, 0},        {"time", time, 0xFFFFFFFFu, 0, 0}, {"time normal", timeNormal, 150, 0, 1},
      {"time normal", timeNormal, 151, 0, 0},   {"time special", timeSpecial, 150, 0, 4},
      {"time special", timeSpecial, 151, 0, 2}, {"score", score, 0, 5000, 4},
      {"score", score, 0, 4999, 2},     {"score", score, 0, 3000, 2},      {"score", score, 0, 2999, 1},
      {"score", score, 0, 0, 1},        {"score", score, 0, -1, 0},        {"score normal", scoreNormal, 0, 800, 1},
      {"score normal", scoreNormal, 0, 799, 0}, {"score special", scoreSpecial, 0, 800, 4},
      {"score special", scoreSpecial, 0, 799, 2},
  };
  for (const Case& c : cases) {
    // No rule yields -1, so a rule that failed to set the shared rank could not pass on the value
    // left by the row before.
    sm_rank = -1;
    c.grade(StoryArenaView{c.frame, c.shownScore});
    EXPECT_EQ(sm_rank, c.rank) << c.rule << " at frame " << c.frame << ", score " << c.shownScore;
  }
}

TEST(JapaneseNumbers, FullWidthDigitsMostSignificantFirst) {
  // Each full-width digit takes three bytes in UTF-8, so the ten digits of 2147483647 need 30 and
  // the terminator one more.
  char out[32];
  struct Case {
    int n;
    const char* text;
  };
  for (Case c : {Case{12, "１２"}, Case{0, "０"}, Case{-3, ""}, Case{2147483647, "２１４７４８３６４７"}}) {
    // The filler exposes a missing terminator, above all for -3, where the result must be an empty
    // string.
    std::memset(out, 'x', sizeof out);
    getNumbersJap(out, c.n);
    EXPECT_EQ(std::string(out), c.text) << c.n;
  }
}

}  // namespace
