/*
 * Exercises writeFileReplacing, ReplacingFile and removeStaleTemporaries on real files in the
 * working directory. Each write is judged from outside: by the bytes found under the target name,
 * and by which other names are left in the folder. Several checks count directory entries, so a
 * test must begin in an empty working directory of its own, or files from another test would break
 * the counts.
 */
#include "FileReplace.h"

#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Reads byte for byte, without newline translation or whitespace skipping. A file that can't be
// opened gives an empty string, so the comparison fails instead of throwing.
std::string contents(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileReplace, ReplacesTheWholeFileAndLeavesNoTemporary) {
  ASSERT_TRUE(writeFileReplacing("f.txt", "first version", 13));
  // The second text is shorter than the first, so bytes of the old version left at the end would
  // show up in the comparison.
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
  // Exactly f.txt and g.txt: a temporary under whatever name would make it three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("sub"), {}), 2);
}

TEST(FileReplace, AFailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(writeFileReplacing("f.txt", "good", 4));
  {
    // Seven bytes against a limit of two. The inner block ends the limit before the old content is
    // read back.
    qln_test::FileSizeLimit full(2);  // the disk fills up part way
    EXPECT_FALSE(writeFileReplacing("f.txt", "new one", 7));
  }
  EXPECT_EQ(contents("f.txt"), "good");
  EXPECT_FALSE(writeFileReplacing("no-such-folder/f.txt", "new", 3));
  // One entry is f.txt itself, so neither failed write left a temporary, and the missing folder
  // was not created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);

  {
    // The block makes the destructor run before the checks, which is where an uncommitted write
    // has to be undone.
    ReplacingFile abandoned("f.txt");  // a write that never commits
    ASSERT_NE(abandoned.stream(), nullptr);
    std::fputs("partial", abandoned.stream());
  }
  EXPECT_EQ(contents("f.txt"), "good");
  EXPECT_FALSE(std::filesystem::exists("f.txt.tmp"));
}

TEST(FileReplace, WhateverIsLeftUnderTheTemporaryNameNeverBlocksAWrite) {
  namespace fs = std::filesystem;
  struct Leftover {
    const char* what;
    void (*make)();
    // True for the folder holding a file: its content must survive, so the write has to succeed
    // while that name stays taken.
    bool staysBehind;
  };
  const Leftover leftovers[] = {
      {"an empty folder", [] { fs::create_directory("f.txt.tmp"); }, false},
      {"a folder with a file in it",
       [] {
         fs::create_directory("f.txt.tmp");
         std::ofstream("f.txt.tmp/kept") << "kept";
       },
       true},
      {"a file without write permission",
       [] {
         std::ofstream("f.txt.tmp") << "old";
         fs::permissions("f.txt.tmp", fs::perms::owner_read);
       },
       false},
  };
  for (const Leftover& leftover : leftovers) {
    leftover.make();
    // The description doubles as the content, so each round writes different bytes and a write
    // that did nothing would be noticed.
    ASSERT_TRUE(writeFileReplacing("f.txt", leftover.what, std::strlen(leftover.what))) << leftover.what;
    EXPECT_EQ(contents("f.txt"), leftover.what);
    EXPECT_EQ(fs::exists("f.txt.tmp"), leftover.staysBehind) << leftover.what;
    if (leftover.staysBehind) {
      EXPECT_EQ(contents("f.txt.tmp/kept"), "kept");
    }
    fs::remove_all("f.txt.tmp");
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << leftover.what;  // no other temporary
  }
}

// What a killed run left beside the game's files goes at the next start; nothing else.
TEST(FileReplace, StaleTemporariesOfTheGivenNamesAreRemoved) {
  namespace fs = std::filesystem;
  fs::create_directory("folder");
  std::ofstream("outside") << "outside";
  // Of these, a.tmp and a.tmp.4242.7 must go: the suffix is .tmp alone or followed by two numbers.
  // One number, a letter in place of a number, or a name not in the list keeps the file.
  for (const char* name : {"a", "a.tmp", "a.tmp.4242.7", "a.tmp.12", "a.tmpx", "a.tmp.x.1", "other.tmp"})
    std::ofstream(std::string("folder/") + name) << name;
  // The target is absolute because a relative one would be resolved from the link's own folder.
  fs::create_symlink(fs::absolute("outside"), "folder/b.tmp");
  fs::create_directory("folder/c.tmp");
  // A link is removed as a link, even when it points to a folder, while the real folder c.tmp
  // stays.
  fs::create_symlink(fs::absolute("folder/c.tmp"), "folder/d.tmp");

  removeStaleTemporaries("folder", {"a", "b", "c", "d"});

  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator("folder")) left.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"a", "a.tmp.12", "a.tmp.x.1", "a.tmpx", "c.tmp", "other.tmp"}));
  EXPECT_EQ(contents("outside"), "outside");
}

}  // namespace
