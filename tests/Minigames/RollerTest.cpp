#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "Minigames/MinigameCourses.h"
#include "Minigames/Roller.h"

namespace {

const int kNoKeys[ROLLER_ELEMENTS] = {-1, -1, -1, -1, -1};

// The run's frame as the screen plays it: the keys, the play step, the picture, then
// what the picture showed moves on.
RollerOutcome frame(RollerRun& run, const int keys[ROLLER_ELEMENTS]) {
  rollerTransform(run, keys);
  const RollerOutcome out = rollerPlay(run);
  rollerMovePet(run);
  rollerMoveBlocks(run, true);
  return out;
}

// Which of a course's blocks the collision test ever sees at the pet, by spawn order.
struct CourseFacts {
  int blocks = 0, mostInUse = 0, fewestSightFrames = 1 << 30;
  std::set<int> untested;  // spawn numbers
};

CourseFacts survey(int level) {
  CourseFacts f;
  RollerRun run;
  rollerReset(run, level);
  int id[ROLLER_SLOTS] = {-1, -1, -1};
  bool tested[64] = {};
  int sight[64] = {};
  RollerOutcome out = ROLLER_ROLLING;
  while (out != ROLLER_GOAL) {
    const int free = rollerFreeSlot(run);
    // Every block taken through the pet: its element held the whole time.
    run.morph = PET_HOLDING;
    for (int i = 0; i < ROLLER_SLOTS; i++) {
      const RollerBlock& b = run.blocks[i];
      if (b.kind != -1 && b.x == ROLLER_PET_X + run.speed) run.form = b.kind;
    }
    out = rollerPlay(run);
    if (free >= 0 && run.blocks[free].kind != -1 && id[free] == -1) id[free] = f.blocks++;
    int inUse = 0;
    for (int i = 0; i < ROLLER_SLOTS; i++) {
      const RollerBlock& b = run.blocks[i];
      if (b.kind == -1) continue;
      inUse++;
      if (b.x < 198 + run.speed && b.x >= 198) sight[id[i]] = run.progress;
      if (b.x == ROLLER_PET_X) {
        tested[id[i]] = true;
        f.fewestSightFrames = std::min(f.fewestSightFrames, run.progress - sight[id[i]]);
      }
    }
    f.mostInUse = std::max(f.mostInUse, inUse);
    rollerMoveBlocks(run, true);
    for (int i = 0; i < ROLLER_SLOTS; i++) {
      if (run.blocks[i].kind == -1) id[i] = -1;
    }
  }
  for (int n = 0; n < f.blocks; n++) {
    if (!tested[n]) f.untested.insert(n);
  }
  return f;
}

TEST(RollerCourses, TranscribedAsWritten) {
  struct Case {
    int level, blocks, goal, speed;
    std::set<int> untested;
  } cases[] = {
      // Easy: the fire block of 1580 and the six that start at 230.
      {0, 29, 2440, 2, {19, 21, 22, 24, 25, 27, 28}},
      {1, 27, 2460, 2, {}},
      {2, 41, 2560, 3, {}},
  };
  for (const Case& c : cases) {
    const CourseFacts f = survey(c.level);
    EXPECT_EQ(f.blocks, c.blocks) << c.level;
    EXPECT_EQ(f.mostInUse, 2) << c.level;
    EXPECT_EQ(f.untested, c.untested) << c.level;
    EXPECT_EQ(rollerCourse(c.level).goal, c.goal) << c.level;
    EXPECT_EQ(rollerCourse(c.level).speed, c.speed) << c.level;
    std::printf("roller course %d: at least %d frames from a block's first sight to the pet\n", c.level,
                f.fewestSightFrames);
  }
}

TEST(RollerCourses, RollingOnCrashesOnEachCourse) {
  // The first block comes at 20 from x 222 (Easy) or 198, at speed 2, 2 and 3.
  const int crashAt[3] = {20 + (222 - 114) / 2 + 1, 20 + (198 - 114) / 2 + 1, 20 + (198 - 114) / 3 + 1};
  for (int level = 0; level < 3; level++) {
    RollerRun run;
    rollerReset(run, level);
    RollerOutcome out = ROLLER_ROLLING;
    while (out == ROLLER_ROLLING) out = frame(run, kNoKeys);
    EXPECT_EQ(out, ROLLER_CRASH) << level;
    EXPECT_EQ(run.progress, crashAt[level]) << level;
  }
}

// A player who sees only the drawn blocks: it holds the key of the nearest block still
// coming, and lets go to turn back when the pet holds another element.
TEST(RollerCourses, MatchingTheNearestBlockWinsEachCourse) {
  for (int level = 0; level < 3; level++) {
    RollerRun run;
    rollerReset(run, level);
    RollerOutcome out = ROLLER_ROLLING;
    while (out == ROLLER_ROLLING) {
      int nearest = -1;
      for (const RollerBlock& b : run.blocks) {
        if (b.kind != -1 && b.x >= ROLLER_PET_X && (nearest == -1 || b.x < run.blocks[nearest].x)) {
          nearest = static_cast<int>(&b - run.blocks);
        }
      }
      int keys[ROLLER_ELEMENTS] = {-1, -1, -1, -1, -1};
      if (nearest >= 0) {
        const int kind = run.blocks[nearest].kind;
        const bool wrong = run.morph != PET_ROLLING && run.form != kind;
        if (!wrong) keys[kind] = 3;
      }
      out = frame(run, keys);
    }
    EXPECT_EQ(out, ROLLER_GOAL) << level;
    EXPECT_EQ(run.progress, rollerCourse(level).goal + 1) << level;
  }
}

TEST(RollerPet, PressesTurnsAndPasses) {
  RollerRun run;
  rollerReset(run, 1);
  int keys[ROLLER_ELEMENTS] = {-1, -1, -1, -1, -1};
  keys[2] = 0;  // wood in the table but released this frame
  EXPECT_EQ(rollerTransform(run, keys), -1);
  keys[2] = 1;
  keys[0] = -1;
  EXPECT_EQ(rollerTransform(run, keys), 2);
  EXPECT_EQ(run.morph, PET_TURNING_IN);
  // A second key while turned does nothing; fire comes first in the order but the pet
  // keeps wood.
  keys[0] = 1;
  EXPECT_EQ(rollerTransform(run, keys), -1);
  EXPECT_EQ(run.form, 2);
  for (int i = 0; i < 8; i++) rollerMovePet(run);
  EXPECT_EQ(run.morph, PET_HOLDING);
  EXPECT_EQ(rollerTransform(run, kNoKeys), -1);
  EXPECT_EQ(run.morph, PET_TURNING_BACK);

  // Turning in, holding or turning back into the block's element passes; rolling or the
  // wrong element crashes.
  struct Case {
    int morph, form;
    bool crash;
  } cases[] = {{PET_TURNING_IN, 3, false}, {PET_HOLDING, 3, false}, {PET_TURNING_BACK, 3, false},
               {PET_ROLLING, 3, true},     {PET_HOLDING, 1, true}};
  for (const Case& c : cases) {
    rollerReset(run, 1);
    run.progress = 1;
    run.blocks[0] = RollerBlock{3, ROLLER_PET_X};
    run.morph = c.morph;
    run.form = c.form;
    EXPECT_EQ(rollerPlay(run) == ROLLER_CRASH, c.crash) << c.morph << " " << c.form;
  }
  // A full set of slots drops the block rather than writing outside them.
  rollerReset(run, 0);
  for (RollerBlock& b : run.blocks) b = RollerBlock{1, 150};
  EXPECT_EQ(rollerFreeSlot(run), -1);
}

TEST(RollerPet, HintsOnEasyOnlyWhileTheBlockIsFar) {
  RollerRun easy, hard;
  rollerReset(easy, 0);
  rollerReset(hard, 2);
  const RollerBlock far{0, 141}, near{0, 140};
  EXPECT_TRUE(rollerHintShown(easy, far));
  EXPECT_FALSE(rollerHintShown(easy, near));
  EXPECT_FALSE(rollerHintShown(hard, far));
  easy.hintTimer = 4;
  EXPECT_FALSE(rollerHintShown(easy, far)) << "4 frames on, 4 off";
  EXPECT_EQ(rollerBlockPicture(222), 0);
  EXPECT_EQ(rollerBlockPicture(114), 4);
  EXPECT_EQ(rollerBlockPicture(-40), 10);
}

}  // namespace
