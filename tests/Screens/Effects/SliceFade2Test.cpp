#include <gtest/gtest.h>

#include <filesystem>

#include "Screens/Effects/SliceFade2.h"
#include "Screens/Effects/TransitionFixture.h"

namespace {

class SliceFade2Test : public qln_test::CoveringOwnerTest {};

TEST_F(SliceFade2Test, TheFlagComesNineteenFramesIntoTheBlackAndTheSlidesLastAnOddNumberOfSteps) {
  const struct {
    int frames;
    bool save;
    bool drawing;
    int flagFrame, leaveFrame;
  } cases[] = {
      {15, false, true, 27, 35},
      {14, false, true, 27, 35},  // raised to 15
      {16, true, true, 28, 37},   // raised to 17: the middle step is 9
      {15, true, true, 27, 35},
      {15, true, false, 27, 35},  // frames without pictures keep the same time
  };
  for (const auto& c : cases) {
    std::filesystem::remove("Quillon.esav");
    mgr->savingCount = 0;
    mgr->drawing = c.drawing;
    int savingIconFrame = 0;
    const qln_test::CoveringRun run = runOwner(
        [&](bool* f) { return new SliceFade2(f, c.save, c.frames); },
        [&](int frame) {
          if (savingIconFrame == 0 && mgr->savingCount > 0) savingIconFrame = frame;
        });
    EXPECT_EQ(run.flagFrame, c.flagFrame) << c.frames;
    EXPECT_EQ(run.leaveFrame, c.leaveFrame) << c.frames;
    EXPECT_FALSE(run.ownerSawEvent);
    EXPECT_FALSE(run.savedBeforeFlag);
    EXPECT_EQ(run.savedAtFlag, c.save) << c.frames;
    // The icon is asked for one frame before the file is written.
    EXPECT_EQ(savingIconFrame, c.save ? c.flagFrame - 1 : 0) << c.frames;
    mgr->removeTopScreen();
  }
}

TEST_F(SliceFade2Test, SlicesCrossTheScreenAroundTwentyBlackFrames) {
  const Uint32 oldScreen = colour(kOld), newScreen = colour(kNew), slice = colour(kSlice), black = colour(kBlack);
  const std::vector<Sample> samples = {
      // Step 0: both copies still off the screen.
      {1, 160, 100, oldScreen}, {1, 5, 100, oldScreen}, {1, 315, 100, oldScreen},
      // Step 1: 45 pixels of each copy have come in, from the right and from the left.
      {2, 300, 100, slice}, {2, 10, 100, slice}, {2, 160, 100, oldScreen},
      // The black pause, 20 frames of it.
      {9, 160, 100, black}, {9, 5, 5, black}, {18, 300, 230, black}, {27, 160, 100, black}, {27, 5, 230, black},
      // Its last frame shows the slices again over the black.
      {28, 50, 100, slice}, {28, 300, 100, slice}, {28, 160, 100, black},
      // The slices leave over the new picture.
      {34, 10, 100, slice}, {34, 300, 100, slice}, {34, 160, 100, newScreen},
      {35, 10, 100, newScreen}, {35, 300, 100, newScreen},
  };
  runOwner([](bool* f) { return new SliceFade2(f, false, 15); }, [&](int frame) { expectSamples(samples, frame); });
}

}  // namespace
