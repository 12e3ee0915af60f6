// Story progress on a zeroed player record: the packing of status and rank, the ids
// that name no field, and the summaries built on them.
#include "Story/StoryProgress.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "Engine/PlayerInfo.h"

namespace {

// The worlds' words lie one after another: word = (world - 1) * 2 + number / 16, shift = number %
// 16 * 2. So 203 is word 2, shift 6, and 831 is word 15, shift 30, the last field of the array.
TEST(StageStatus, EachStageHasTwoBitsOfItsWorldsWords) {
  struct Case {
    int id, word, shift;
  };
  // Worlds have two words each; numbers 16 to 31 take the second.
  for (Case c : {Case{101, 0, 2}, Case{115, 0, 30}, Case{116, 1, 0}, Case{203, 2, 6}, Case{816, 15, 0},
                 Case{831, 15, 30}}) {
    for (unsigned value : {1u, 2u, 3u}) {
      std::memset(playerInfo->storyStatus, 0, sizeof playerInfo->storyStatus);
      std::memset(playerInfo->storyRank, 0, sizeof playerInfo->storyRank);
      setStageStatus(c.id, (unsigned char)value);
      // The top rank 4 is stored as 3, so passing 4 where the status is 3 lets one expected word
      // serve both arrays.
      setStageRank(c.id, (unsigned char)(value == 3 ? 4 : value));
      // All sixteen words are compared, not just the target, so that a write spilling into another
      // stage's field shows up.
      for (int w = 0; w < 16; w++) {
        const uint32_t expected = w == c.word ? value << c.shift : 0;
        EXPECT_EQ(playerInfo->storyStatus[w], expected) << c.id << " word " << w;
        EXPECT_EQ(playerInfo->storyRank[w], expected) << c.id << " word " << w;
      }
      EXPECT_EQ(getStageStatus(c.id), (int)value) << c.id;
      // The next id must still read 0; for 115 that is 116, whose field begins the following word.
      EXPECT_EQ(getStageStatus(c.id + 1), 0) << "neighbour of " << c.id;
    }
  }
}

// Status bits accumulate, 2 and then 1 leaving 3, while a rank setter overwrites what was there,
// even with a worse rank.
TEST(StageStatus, StatusOnlyGainsWhileRankIsReplaced) {
  setStageStatus(203, 2);
  setStageStatus(203, 1);
  EXPECT_EQ(getStageStatus(203), 3);
  EXPECT_EQ(getStoryPercentage(), 2) << "a stage counts once, with 2";

  setStageRank(305, 4);
  // 305 is word (3 - 1) * 2 = 4, shift 10. The shift binds tighter than the mask, so this isolates
  // the one field.
  EXPECT_EQ(playerInfo->storyRank[4] >> 10 & 3u, 3u) << "the top rank is stored as 3";
  EXPECT_EQ(getStageRank(305), 4);
  setStageRank(305, 1);
  EXPECT_EQ(getStageRank(305), 1) << "the setter does not compare";
}

TEST(StageStatus, IdsThatNameNoFieldReadZeroAndWriteNothing) {
  // 150 and 132 would reach world 2's and world 1's second word, 950 a ninth world.
  const int ids[] = {0, -1, -101, 132, 150, 199, 901, 950, 1001};
  // With every bit set, an id that wrongly reached a real field would read nonzero.
  std::memset(playerInfo->storyStatus, 0xFF, sizeof playerInfo->storyStatus);
  std::memset(playerInfo->storyRank, 0xFF, sizeof playerInfo->storyRank);
  for (int id : ids) {
    EXPECT_EQ(getStageStatus(id), 0) << id;
    EXPECT_EQ(getStageRank(id), 0) << id;
  }
  // Now all bits are clear, so that a stray write from the setters shows as a nonzero word.
  std::memset(playerInfo->storyStatus, 0, sizeof playerInfo->storyStatus);
  std::memset(playerInfo->storyRank, 0, sizeof playerInfo->storyRank);
  for (int id : ids) {
    setStageStatus(id, 2);
    setStageRank(id, 4);
  }
  for (int w = 0; w < 16; w++) {
    EXPECT_EQ(playerInfo->storyStatus[w], 0u) << w;
    EXPECT_EQ(playerInfo->storyRank[w], 0u) << w;
  }
}

TEST(StoryProgressSummaries, AFreshRecordHasNothing) {
  int last = 0, cleared = 0, bosses = 0, special = 0, avgRank = 0;
  getStageInfo(&last, &cleared, &bosses, &special, &avgRank);
  EXPECT_EQ(last + cleared + bosses + special, 0);
  // With no cleared stage to average, the result is -1, which keeps it apart from a real average
  // of rank 0.
  EXPECT_EQ(avgRank, -1);
  EXPECT_EQ(getStoryPercentage(), 0);
  EXPECT_EQ(getMedal(), 0);
}

TEST(StoryProgressSummaries, EveryStageOfTheStoryGives122Points) {
  // 99 stages, 23 of them cleared both with and without their special objective.
  int stages = 0;
  for (int w = 1; w <= 7; w++) {
    // Six worlds of 16 and 3 more make 99. Ids such as 116 have a field here although the stage
    // table has no such row.
    for (int n = 1; n <= (w <= 6 ? 16 : 3); n++) {
      // Status 3 is worth 2 points and status 1 is worth 1: 23 * 2 + 76 * 1 = 122.
      setStageStatus(w * 100 + n, stages < 23 ? 3 : 1);
      stages++;
    }
  }
  ASSERT_EQ(stages, 99);
  EXPECT_EQ(getStoryPercentage(), 122);
}

TEST(StoryProgressSummaries, MedalCountsFiftyStages) {
  // Only the status is wiped between cases. In the 49 stages at rank 4 case, stage 402 keeps rank
  // 2 from the case before but has no status, so it must not count as the fiftieth.
  auto clearStages = [](int count, int rank) {
    std::memset(playerInfo->storyStatus, 0, sizeof playerInfo->storyStatus);
    for (int k = 0; k < count; k++) {
      // Numbers run from 1 to 16 in each world: k = 15 gives 116, k = 16 gives 201 and k = 49
      // gives 402.
      const int id = (k / 16 + 1) * 100 + k % 16 + 1;
      setStageStatus(id, 1);
      setStageRank(id, (unsigned char)rank);
    }
  };
  struct Case {
    int count, rank, medal;
  };
  // Fifty stages at rank 1, 2 or 4 earn medal 1, 2 or 3; with 49 no rank earns one.
  for (Case c : {Case{49, 1, 0}, Case{50, 1, 1}, Case{50, 2, 2}, Case{49, 4, 0}, Case{50, 4, 3}}) {
    clearStages(c.count, c.rank);
    EXPECT_EQ(getMedal(), c.medal) << c.count << " stages at rank " << c.rank;
  }
}

TEST(StoryProgressSummaries, StageInfoAveragesTheRanksOnTheRankScale) {
  struct Stage {
    int id, status, rank;
  };
  struct Case {
    std::initializer_list<Stage> stages;
    int last, cleared, bosses, special, avgRank;
  };
  const Case cases[] = {
      {{{101, 1, 0}, {204, 2, 2}}, 204, 2, 0, 1, 1},  // C and A average to B
      {{{110, 1, 4}, {305, 3, 4}}, 305, 2, 1, 1, 4},  // two top ranks stay top
      {{{810, 1, 0}, {813, 1, 0}}, 813, 2, 1, 0, 0},  // 813 is a boss stage, 810 is not
  };
  for (const Case& c : cases) {
    // The status setter never takes bits away, so each case has to start from cleared words.
    std::memset(playerInfo->storyStatus, 0, sizeof playerInfo->storyStatus);
    std::memset(playerInfo->storyRank, 0, sizeof playerInfo->storyRank);
    for (Stage s : c.stages) {
      setStageStatus(s.id, (unsigned char)s.status);
      setStageRank(s.id, (unsigned char)s.rank);
    }
    int last = 0, cleared = 0, bosses = 0, special = 0, avgRank = 0;
    getStageInfo(&last, &cleared, &bosses, &special, &avgRank);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(cleared, c.cleared);
    EXPECT_EQ(bosses, c.bosses) << c.last;
    EXPECT_EQ(special, c.special) << c.last;
    EXPECT_EQ(avgRank, c.avgRank) << c.last;
  }
}

// The hundreds of the id pick the letter, 1 for A up to 8 for H; ids outside the eight worlds give
// 0.
TEST(StoryProgressSummaries, WorldLetters) {
  EXPECT_EQ(getWorld(101), 'A');
  EXPECT_EQ(getWorld(816), 'H');
  EXPECT_EQ(getWorld(0), 0);
  EXPECT_EQ(getWorld(950), 0);
}

}  // namespace
