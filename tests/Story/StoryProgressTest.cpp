#include "Story/StoryProgress.h"

#include "Engine/PlayerInfo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class StageStatus : public testing::Test {
 protected:
  void SetUp() override { std::memset(playerInfo->storyStatus, 0, sizeof playerInfo->storyStatus); }
};

TEST_F(StageStatus, ReadsTheTwoBitsOfEachStage) {
  struct Case {
    int id, word, shift;
  };
  // 101: word 0 bits 2-3; 115: word 0 bits 30-31; 116: word 1 bits 0-1; 816: word 15.
  for (Case c : {Case{101, 0, 2}, Case{115, 0, 30}, Case{116, 1, 0}, Case{203, 2, 6},
                 Case{816, 15, 0}, Case{831, 15, 30}}) {
    for (unsigned value : {1u, 2u, 3u}) {
      SetUp();
      playerInfo->storyStatus[c.word] = value << c.shift;
      EXPECT_EQ(getStageStatus(c.id), (int)value) << c.id;
      EXPECT_EQ(getStageStatus(c.id + 1), 0) << "neighbour of " << c.id;
    }
  }
}

TEST_F(StageStatus, IdsOutsideTheRecordReadZero) {
  std::memset(playerInfo->storyStatus, 0xFF, sizeof playerInfo->storyStatus);
  for (int id : {0, -101, 901, 950, 1001}) {
    EXPECT_EQ(getStageStatus(id), 0) << id;
  }
  EXPECT_EQ(getStageStatus(101), 3);
}

}  // namespace
