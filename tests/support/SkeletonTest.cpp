#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestPaths.h"

// Each test starts in an empty folder of its own.
TEST(TestHarness, StartsInAnEmptyTemporaryFolder) {
  auto here = std::filesystem::current_path();
  EXPECT_TRUE(std::filesystem::is_empty(here));
  EXPECT_NE(here, std::filesystem::path(QLN_BUILD_DIR));
}
