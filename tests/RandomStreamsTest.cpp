// The generator against its published values. Every test starts with the streams as
// the program starts them, not yet planted.
#include "RandomStreams.h"

#include <gtest/gtest.h>

namespace {

TEST(RandomStreams, SelectingAnotherStreamPlantsTheStreamsFirst) {
  long x;
  ASSERT_FALSE(streamsPlanted);
  SelectStream(257);
  GetSeed(&x);
  EXPECT_EQ(x, 123456789L * 22925 % 2147483647);
  SelectStream(1);
  long same;
  GetSeed(&same);
  EXPECT_EQ(same, x);
  SelectStream(-1);
  GetSeed(&x);
  EXPECT_GT(x, 0);
}

TEST(RandomStreams, SelfTestPasses) {
  testing::internal::CaptureStdout();
  TestRandom();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n The implementation of rngs.c is correct.\n");
}

TEST(RandomStreams, SeededStreamReachesThePublishedValues) {
  SelectStream(0);
  PutSeed(1);
  EXPECT_DOUBLE_EQ(Random(), 48271.0 / 2147483647.0);
  for (int i = 1; i < 10000; i++) {
    double r = Random();
    ASSERT_GT(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  long x;
  GetSeed(&x);
  EXPECT_EQ(x, 399268537);

  PlantSeeds(1);
  GetSeed(&x);
  EXPECT_EQ(x, 1);  // the current stream (0) was planted with the seed itself
  SelectStream(1);
  GetSeed(&x);
  EXPECT_EQ(x, 22925);
}

// Streams run independently: drawing from one leaves the others where they were.
TEST(RandomStreams, StreamsKeepTheirOwnStates) {
  PlantSeeds(42);
  SelectStream(7);
  long seven;
  GetSeed(&seven);
  SelectStream(8);
  for (int i = 0; i < 100; i++) Random();
  SelectStream(7);
  long again;
  GetSeed(&again);
  EXPECT_EQ(again, seven);
}

TEST(RandomStreams, SeedsAreTakenModuloTheModulusAndZeroKeepsTheState) {
  SelectStream(3);
  PutSeed(2147483647L + 5);
  long x;
  GetSeed(&x);
  EXPECT_EQ(x, 5);
  PutSeed(0);
  GetSeed(&x);
  EXPECT_EQ(x, 5);
  PutSeed(-1);
  GetSeed(&x);
  EXPECT_GT(x, 0);
}

}  // namespace
