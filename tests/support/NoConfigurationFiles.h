// What no configuration can be under "qln_config.txt", as the game and the launcher both
// refuse it at once: a FIFO (which would hold open() for a writer), a link to an endless
// device, a file far too long. Each with the words its refusal line gives the reason in.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace qln_test {

struct NoConfigurationFile {
  const char* what;
  void (*plant)();
  const char* said;
};

inline const NoConfigurationFile kNoConfigurationFiles[] = {
    {"a FIFO", [] { ASSERT_EQ(mkfifo("qln_config.txt", 0600), 0); }, "is not a regular file"},
    {"a link to /dev/zero", [] { std::filesystem::create_symlink("/dev/zero", "qln_config.txt"); },
     "is not a regular file"},
    {"a file of 9000 bytes",
     [] {
       std::string lines;
       while (lines.size() < 9000) lines += "SCALE 3\r\n";
       std::ofstream("qln_config.txt", std::ios::binary) << lines;
     },
     "is larger than 8192 bytes"},
};

}  // namespace qln_test
