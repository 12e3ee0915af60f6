#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "Screens/Effects/BlockFade.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Effects/TransitionFixture.h"
#include "Sound/MusicManager.h"
#include "support/SongMaker.h"

namespace {

class BlockFadeTest : public qln_test::CoveringOwnerTest {};

TEST_F(BlockFadeTest, SetsTheFlagInItsFortyFourthFrameAndLeavesElevenFramesLater) {
  std::map<Mix_Chunk*, int> firstHeard;
  int successorFocus = 0;
  const qln_test::CoveringRun run = runOwner([](bool* f) { return new BlockFade(f); }, [&](int frame) {
    for (Mix_Chunk* s : {soundTransitionEnter, soundTransition, soundTransitionExit})
      if (playing(s) && firstHeard.count(s) == 0) firstHeard[s] = frame;
    if (successorFocus == 0 && std::count(log.begin(), log.end(), "successor:gainFocus") > 0) successorFocus = frame;
  });
  EXPECT_EQ(run.flagFrame, 44);
  EXPECT_EQ(run.leaveFrame, 55);
  // Keys went to the transition, which ignores them.
  EXPECT_FALSE(run.ownerSawEvent);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
  EXPECT_EQ(mgr->savingCount, 0);
  // Closing, the logo landing, and opening.
  EXPECT_EQ(firstHeard[soundTransitionEnter], 1);
  EXPECT_EQ(firstHeard[soundTransition], 11);
  EXPECT_EQ(firstHeard[soundTransitionExit], 47);
  // The successor went in under the transition and took the focus when it left.
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_EQ(static_cast<qln_test::RecordingScreen*>(mgr->getTopScreen())->id, "successor");
  EXPECT_EQ(successorFocus, 55);
}

TEST_F(BlockFadeTest, WithSaveTheFileIsWrittenBeforeTheOwnerSeesItsFlag) {
  int savingIcon = -1;
  const qln_test::CoveringRun run = runOwner([](bool* f) { return new BlockFade(f, true); }, [&](int frame) {
    if (frame == 44) savingIcon = mgr->savingCount;
  });
  EXPECT_EQ(run.flagFrame, 44);
  EXPECT_FALSE(run.savedBeforeFlag);
  EXPECT_TRUE(run.savedAtFlag);
  // Shown from the covered frame on, for the manager's 20 frames.
  EXPECT_EQ(savingIcon, 19);
  EXPECT_EQ(run.leaveFrame, 55);
}

TEST_F(BlockFadeTest, ColumnsCloseFromTheEdgesTheWallHoldsAndTheColumnsRetreat) {
  const Uint32 oldScreen = colour(kOld), newScreen = colour(kNew), strip = colour(kStrip), wall = colour(kWall),
               emblem = colour(kEmblem), lettering = colour(kLettering);
  const std::vector<Sample> samples = {
      // Step 0: the outer pair enters, column 0 rising to y 144, column 9 down to y 95.
      {1, 16, 200, strip}, {1, 16, 100, oldScreen}, {1, 300, 50, strip}, {1, 300, 150, oldScreen},
      {1, 160, 120, oldScreen},
      // Step 1: column 0 at y 48, column 9 down to y 191; the next pair waits.
      {2, 16, 60, strip}, {2, 16, 40, oldScreen}, {2, 300, 180, strip}, {2, 300, 200, oldScreen},
      {2, 48, 200, oldScreen},
      // Step 2: the outer pair is closed; pair 1 enters, column 1 from above, 8 from below.
      {3, 16, 10, strip}, {3, 300, 230, strip}, {3, 48, 50, strip}, {3, 48, 150, oldScreen},
      {3, 272, 200, strip}, {3, 272, 100, oldScreen},
      // Step 12: the wall shakes 5 pixels up, and the old picture shows beneath it.
      {13, 5, 5, wall}, {13, 5, 237, oldScreen},
      // Step 16 on: wall and logo at rest, the lettering over the emblem.
      {17, 5, 5, wall}, {17, 300, 230, wall}, {17, 20, 70, lettering}, {17, 200, 45, emblem},
      {17, 100, 70, lettering}, {44, 160, 200, wall}, {46, 160, 200, wall},
      // Opening step 0: still the wall.
      {47, 160, 200, wall}, {47, 200, 45, emblem},
      // Opening step 2: the columns stand again without the wall.
      {49, 160, 200, strip}, {49, 5, 5, strip},
      // Opening step 4: the middle pair has left.
      {50, 144, 100, newScreen}, {50, 170, 150, newScreen}, {50, 144, 200, strip}, {50, 170, 50, strip},
      // Opening step 12: only the outer pair, at its first step.
      {54, 16, 200, strip}, {54, 16, 100, newScreen}, {54, 160, 120, newScreen},
      // The removal frame draws no column.
      {55, 16, 200, newScreen}, {55, 300, 50, newScreen},
  };
  runOwner([](bool* f) { return new BlockFade(f); }, [&](int frame) { expectSamples(samples, frame); });
}

TEST_F(BlockFadeTest, BothCoveringTransitionsFadeTheMusicOutFromTheirConstruction) {
  ASSERT_TRUE(qln_test::makeSong("Quillon.eos1", 3.0));
  for (Screen* (*make)() : {+[]() -> Screen* { return new BlockFade(nullptr); },
                            +[]() -> Screen* { return new SliceFade2(nullptr, false, 15); }}) {
    SetNextSong("Quillon.eos1", -1, false);
    PlayNextSong();
    ASSERT_EQ(Mix_FadingMusic(), MIX_NO_FADING);
    Screen* transition = make();
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    transition->removed();
    StopMusic();
  }
}

}  // namespace
