// Where the tests find the project's sources and the built game.
#pragma once

#include <string>

namespace qln_test {

inline std::string sourcePath(const std::string& relative) {
  return std::string(QLN_SOURCE_DIR) + "/" + relative;
}

inline std::string buildPath(const std::string& relative) {
  return std::string(QLN_BUILD_DIR) + "/" + relative;
}

}  // namespace qln_test
