#include "FileReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileReplace, ReplacesTheWholeFileAndLeavesNoTemporary) {
  ASSERT_TRUE(writeFileReplacing("f.txt", "first version", 13));
  ASSERT_TRUE(writeFileReplacing("f.txt", "second", 6));
  EXPECT_EQ(contents("f.txt"), "second");
  EXPECT_FALSE(std::filesystem::exists("f.txt.tmp"));

  // In another folder, named relatively or absolutely, the file and its temporary sit there.
  std::filesystem::create_directory("sub");
  const std::string absolute = (std::filesystem::current_path() / "sub" / "g.txt").string();
  for (const std::string& path : {std::string("sub/f.txt"), absolute}) {
    ASSERT_TRUE(writeFileReplacing(path.c_str(), "in sub", 6)) << path;
    EXPECT_EQ(contents(path.c_str()), "in sub");
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("sub"), {}), 2);
}

TEST(FileReplace, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(writeFileReplacing("f.txt", "good", 4));
  std::filesystem::create_directory("f.txt.tmp");  // the temporary cannot be created
  EXPECT_FALSE(writeFileReplacing("f.txt", "new", 3));
  EXPECT_EQ(contents("f.txt"), "good");

  std::filesystem::remove("f.txt.tmp");
  {
    ReplacingFile abandoned("f.txt");  // a write that never commits
    ASSERT_NE(abandoned.stream(), nullptr);
    std::fputs("partial", abandoned.stream());
  }
  EXPECT_EQ(contents("f.txt"), "good");
  EXPECT_FALSE(std::filesystem::exists("f.txt.tmp"));
}

}  // namespace
