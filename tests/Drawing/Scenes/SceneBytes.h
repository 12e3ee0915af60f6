// Scene entries for tests, written from readable sources by the game's own compiler.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drawing/Scenes/SceneSource.h"

namespace qln_test {

inline std::vector<unsigned char> compiledScene(const std::string& text) {
  SceneSource source;
  std::string error;
  EXPECT_TRUE(parseSceneSource(text, &source, &error)) << error;
  return sceneBytes(source);
}

}  // namespace qln_test
