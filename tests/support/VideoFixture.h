// A test fixture with the dummy video driver showing the game's 320 x 240 16-bit frame,
// so that display-format conversion and blits work as in the game.
#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

namespace qln_test {

class VideoTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    screen = SDL_SetVideoMode(320, 240, 16, 0);
    ASSERT_NE(screen, nullptr) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }

  SDL_Surface* screen = nullptr;
};

}  // namespace qln_test
