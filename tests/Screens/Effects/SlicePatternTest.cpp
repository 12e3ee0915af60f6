/*
 * Checks the slice picture built from the shared tile imgSliceFade, and the step arithmetic of a
 * slide. The picture tests repaint or remove that tile before CreateSlicePattern reads it, and
 * free the returned surface themselves. The fixture puts the shared pointer back afterwards.
 */
#include <gtest/gtest.h>

#include "Screens/Effects/SlicePattern.h"
#include "Screens/Effects/TransitionFixture.h"

namespace {

class SlicePatternTest : public qln_test::TransitionTest {};

TEST_F(SlicePatternTest, TheTileIsMirroredIntoFourQuartersThatOverlapInTheMiddleColumn) {
  // A marker in the tile's top-left corner shows where each mirrored copy went.
  SDL_FillRect(imgSliceFade, nullptr, colour(kSeeThrough));
  SDL_Rect corner = {0, 0, 10, 10};
  SDL_FillRect(imgSliceFade, &corner, colour(kSlice));
  SDL_Surface* slices = CreateSlicePattern();
  ASSERT_NE(slices, nullptr);
  // Two 170-pixel tiles share column 169, hence 2 * 170 - 1 = 339.
  ASSERT_EQ(slices->w, 339);
  ASSERT_EQ(slices->h, 240);
  EXPECT_TRUE(slices->flags & SDL_SRCCOLORKEY);
  const Uint32 marker = colour(kSlice), clear = colour(kSeeThrough);
  // Left-right mirroring sends x to 338 - x, so marker columns 0 to 9 land on 338 to 329. The
  // lower copies show nine marker rows, 231 to 239.
  const struct {
    int x, y;
    Uint32 want;
  } samples[] = {
      {0, 0, marker},     {9, 9, marker},     {10, 0, clear},                           // as it is
      {338, 0, marker},   {329, 9, marker},   {328, 0, clear},                          // left-right
      {338, 239, marker}, {329, 231, marker}, {338, 230, clear},                        // both ways
      {0, 239, marker},   {9, 231, marker},   {0, 230, clear},                          // top-bottom
      {0, 120, clear},    {169, 0, clear},    {100, 100, clear},
  };
  for (const auto& s : samples) EXPECT_EQ(GetPixel(slices, s.x, s.y), s.want) << s.x << "," << s.y;
  SDL_FreeSurface(slices);
}

TEST(SlideTest, OffsetsAndMiddleStepFollowTheOddStepCount) {
  // Each offset is 680 * step / 15 rounded down: step 2 gives 90.67, so 90.
  const int offsets[] = {0, 45, 90, 136, 181, 226, 272, 317, 362, 408, 453, 498, 544, 589, 634, 680};
  for (int step = 0; step <= 15; step++) EXPECT_EQ(slideOffset(15, step), offsets[step]) << step;
  EXPECT_EQ(oddSlideFrames(14), 15);
  EXPECT_EQ(oddSlideFrames(15), 15);
  EXPECT_EQ(oddSlideFrames(16), 17);
  EXPECT_EQ(slideMiddleStep(15), 8);
  EXPECT_EQ(slideMiddleStep(17), 9);
}

TEST_F(SlicePatternTest, AMissingTileGivesPlainBlackSlicesThatStillCover) {
  SDL_FreeSurface(imgSliceFade);
  // TearDown frees whatever imgSliceFade holds, so a stale pointer here would be freed twice;
  // SDL_FreeSurface accepts null.
  imgSliceFade = nullptr;
  SDL_Surface* slices = CreateSlicePattern();
  ASSERT_NE(slices, nullptr);
  EXPECT_EQ(GetPixel(slices, 0, 0), colour(kBlack));
  EXPECT_EQ(GetPixel(slices, 300, 200), colour(kBlack));
  EXPECT_EQ(GetPixel(slices, 0, 120), colour(kSeeThrough));
  SDL_FreeSurface(slices);
}

}  // namespace
