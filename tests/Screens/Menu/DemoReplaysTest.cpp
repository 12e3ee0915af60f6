// The shipped demonstration replays, played from the built archive where the game shows
// them (the title's demonstrations, the intro's battles) under two different random
// seeds: the boards go the same way frame by frame, no spawn goes without a row of the
// column stream, each title replay plays its 40 to 60 seconds, and each of the intro's
// replays shows its feat while the intro shows its battle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "DemoRuns.h"
#include "Engine/SaveFile.h"
#include "Screens/FixedSizeStack.h"
#include "Screens/Logo/LogoScreen.h"
#include "Screens/Menu/TitleScreen.h"
#include "Sound/MusicManager.h"
#include "support/ManagerFixture.h"

namespace {

const unsigned SEEDS[2] = {7, 1234567};

class DemoReplays : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    // The boards' state is the same drawn or not; not drawing keeps the runs short.
    mgr->drawing = false;
  }

  void emptyStack() {
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
};

TEST_F(DemoReplays, TitleReplaysPlayTheSameWayForTheirWholeLength) {
  const char* const names[5] = {"beginner_t1", "beginner_t2", "beginner_t3", "advanced_t1", "expert_t1"};
  for (int index = 0; index < 5; index++) {
    SCOPED_TRACE(names[index]);
    std::vector<DemoBoardFrame> runs[2];
    for (int s = 0; s < 2; s++) {
      std::srand(SEEDS[s]);
      runs[s] = runTitleReplay(mgr, index, DemoHooks{}, 3000);
      // The demonstration hands back to the title at the replay's end.
      EXPECT_NE(dynamic_cast<TitleScreen*>(mgr->getScreen(0)), nullptr);
      emptyStack();
    }
    ASSERT_FALSE(runs[0].empty());
    size_t end = 0;
    while (end < runs[0].size() && runs[0][end].replaying) end++;
    ASSERT_LT(end, runs[0].size()) << "the replay did not end";
    const uint32_t length = runs[0][end].arenaFrame;
    EXPECT_GE(length, 40u * 30) << "shorter than 40 seconds";
    EXPECT_LE(length, 60u * 30) << "longer than a minute";
    ASSERT_GT(runs[1].size(), end);
    for (size_t f = 0; f < end; f++) {
      ASSERT_TRUE(sameBlocks(runs[0][f], runs[1][f])) << "the boards part at frame " << f;
      ASSERT_TRUE(runs[0][f].columnsLeft) << "the column stream ran out at arena frame " << runs[0][f].arenaFrame;
    }
  }
}

// The frames of the intro in which one of its replays plays as recorded, and those in
// which it must show its feat.
struct IntroReplay {
  const char* name;
  int part, board;
  std::vector<int> scenes;
  // Where the feat first shows: the scene and the range of its frames.
  int featScene, featFrom, featTo;
  bool (*feat)(const DemoBoardFrame&);
};

bool partOf(const IntroReplay& r, const IntroDemoFrame& f) {
  for (int scene : r.scenes)
    if (f.scene == scene) return true;
  return false;
}

TEST_F(DemoReplays, IntroReplaysPlayTheSameWayAndShowTheirFeatsWhileTheirBattleShows) {
  // The first battle shows in scenes 3, 5 and 7, where the second board has stopped
  // following its replay; the second battle in scene 10, whose bars leave the boards
  // well in sight from its fifth frame to about its 85th.
  const IntroReplay replays[] = {
      {"intro_windclear_normal", 0, 0, {3, 5, 7}, 3, 0, 95, [](const DemoBoardFrame& b) { return b.windClear; }},
      {"beginner_t1 with intro_fullcombo_normal", 0, 1, {3, 5}, 3, 0, 95,
       [](const DemoBoardFrame& b) { return b.fullCombo > 0; }},
      {"intro_fullvoid_normal", 1, 0, {10}, 10, 5, 85, [](const DemoBoardFrame& b) { return b.voidAllClear; }},
      {"intro_elemx4_master", 1, 1, {10}, 10, 5, 85, [](const DemoBoardFrame& b) { return b.kindsBurst == 4; }},
  };
  std::vector<IntroDemoFrame> runs[2];
  for (int s = 0; s < 2; s++) {
    std::srand(SEEDS[s]);
    runs[s] = runIntroBattles(mgr, DemoHooks{}, 5000);
    EXPECT_NE(dynamic_cast<TitleScreen*>(mgr->getScreen(0)), nullptr) << "the intro hands over to the title";
    emptyStack();
  }
  ASSERT_EQ(runs[0].size(), runs[1].size());
  for (const IntroReplay& r : replays) {
    SCOPED_TRACE(r.name);
    int shown = 0;
    const IntroDemoFrame* feat = nullptr;
    for (size_t f = 0; f < runs[0].size(); f++) {
      const IntroDemoFrame& a = runs[0][f];
      if (!partOf(r, a)) continue;
      shown++;
      const DemoBoardFrame& board = a.board[r.board];
      ASSERT_TRUE(board.replaying) << "the replay ended in scene " << a.scene << " frame " << a.sceneFrame;
      ASSERT_TRUE(board.columnsLeft) << "the column stream ran out in scene " << a.scene << " frame " << a.sceneFrame;
      ASSERT_TRUE(sameBlocks(board, runs[1][f].board[r.board])) << "scene " << a.scene << " frame " << a.sceneFrame;
      if (feat == nullptr && r.feat(board)) feat = &a;
    }
    EXPECT_GT(shown, 60);
    ASSERT_NE(feat, nullptr) << "the feat does not show";
    EXPECT_EQ(feat->scene, r.featScene);
    EXPECT_GE(feat->sceneFrame, r.featFrom);
    EXPECT_LE(feat->sceneFrame, r.featTo);
  }
}

}  // namespace
