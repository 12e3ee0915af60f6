// Pictures read from files: the file is opened as every file the game reads, then
// decoded, giving what the decoder gives the file itself.
#include "Drawing/PictureDecoder.h"

#include <SDL/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Drawing/DrawingHelpers.h"
#include "support/TestPaths.h"

namespace {

TEST(PictureDecoder, TheWindowIconDecodesFromItsOpenedFileAsFromItsName) {
  const std::string icon = qln_test::buildPath("game/Quillon.png");
  SDL_Surface* fromFile = IMG_Load(icon.c_str());
  ASSERT_NE(fromFile, nullptr) << icon;
  const int live = DSDL_LiveSurfaces;
  SDL_Surface* decoded = DecodePictureFile(icon.c_str());
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(DSDL_LiveSurfaces, live + 1);
  EXPECT_EQ(decoded->w, fromFile->w);
  EXPECT_EQ(decoded->h, fromFile->h);
  ASSERT_EQ(decoded->format->BitsPerPixel, fromFile->format->BitsPerPixel);
  ASSERT_EQ(decoded->pitch, fromFile->pitch);
  EXPECT_EQ(std::memcmp(decoded->pixels, fromFile->pixels, (size_t)decoded->pitch * decoded->h), 0);
  fun_DSDL_FreeSurface(decoded, __FILE__, __LINE__, "decoded");
  EXPECT_EQ(DSDL_LiveSurfaces, live);
  SDL_FreeSurface(fromFile);
}

}  // namespace
