// Tests on the dummy video's 320 x 240 frame with the game's own built archive as
// QuillonEPLib (opened on first use).
#pragma once

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "support/TestPaths.h"
#include "support/VideoFixture.h"

namespace qln_test {

class BuiltArchiveTest : public VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    openArchive(buildPath("game/Quillon.eplib"));
  }
  void TearDown() override {
    CloseHeader(&QuillonEPLib);
    QuillonEPLib = LibData{};
    VideoTest::TearDown();
  }
  // Makes the archive at `path` the game's archive.
  void openArchive(const std::string& path) {
    CloseHeader(&QuillonEPLib);
    archivePath = path;
    QuillonEPLib = CreateLibData(archivePath.c_str(), true);
  }

  std::string archivePath;
};

// Two black pictures of the screen's size: what the code under test drew, and the
// reference the test draws from what it expects.
class DrawnPictureTest : public BuiltArchiveTest {
 protected:
  void SetUp() override {
    BuiltArchiveTest::SetUp();
    drawn = CreateBuffer(320, 240);
    expected = CreateBuffer(320, 240);
  }
  void TearDown() override {
    SDL_FreeSurface(drawn);
    SDL_FreeSurface(expected);
    BuiltArchiveTest::TearDown();
  }
  void clearPictures() {
    SDL_FillRect(drawn, nullptr, 0);
    SDL_FillRect(expected, nullptr, 0);
  }
  // Pixels of the w x h area at (x, y) that differ between the two pictures.
  int differingPixels(int x, int y, int w, int h) {
    int n = 0;
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++) n += GetPixel(drawn, x + i, y + j) != GetPixel(expected, x + i, y + j);
    return n;
  }
  // Pixels of the area that are not black in a picture.
  static int litPixels(SDL_Surface* picture, int x, int y, int w, int h) {
    int n = 0;
    for (int j = 0; j < h; j++)
      for (int i = 0; i < w; i++) n += GetPixel(picture, x + i, y + j) != 0;
    return n;
  }

  SDL_Surface* drawn = nullptr;
  SDL_Surface* expected = nullptr;
};

}  // namespace qln_test
