// The puzzle stage played on the story's own arena from its Init: the planned turn
// starts the chain that clears it; no other first turn makes a match, so none clears.
#include <gtest/gtest.h>

#include "Engine/KeyHandler.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/MatchScreensFixture.h"
#include "Screens/Game/SinglePlayerScreen.h"
#include "Screens/Story/StageScreens.h"
#include "Story/StoryStages.h"

namespace {

class PuzzleStage : public qln_test::ManagerTest {
 protected:
  // The stage built from its row under a map, played until the match takes turns.
  void startStage() {
    mgr->addScreen(new qln_test::PlainScreen("map"));
    StoryManagerInit(mgr, nullptr);
    STAGE_iCurrent = getStoryStage(202);
    ASSERT_GE(STAGE_iCurrent, 0);
    storyStages[STAGE_iCurrent].Init();
    ASSERT_NE(gs, nullptr);
    ASSERT_NE(spp, nullptr);
    for (int i = 0; i < 600 && gs->frameFrozen; i++) runFrames(1);
    ASSERT_FALSE(gs->frameFrozen);
  }

  // The row the puzzle's top fire pair (row 2 as loaded) stands on now: the board may
  // have risen since.
  int rise() {
    for (int r = 0; r < BOARD_ROWS; r++) {
      if (gs->board[0].kind[r][3] == KIND_FIRE && gs->board[0].kind[r][4] == KIND_FIRE) return 2 - r;
    }
    return 0;
  }

  void turnAt(int col, int row, KeyType key) {
    PuzzleBoard& b = gs->board[0];
    b.cursorCol = col;
    b.cursorRow = row - rise();
    ASSERT_TRUE(gs->handleKey(key, 0));
  }

  enum Outcome { CLEARED, FAILED, PLAYING };
  // Frames until the stage is cleared or fails, at most 900.
  Outcome playOut() {
    for (int i = 0; i < 900; i++) {
      runFrames(1);
      if (sm_clearedStage) return CLEARED;
      if (spp != nullptr && spp->phase >= 500) return FAILED;
    }
    return PLAYING;
  }
};

TEST_F(PuzzleStage, ThePlannedTurnStartsTheTwoLinkChainThatClearsIt) {
  startStage();
  EXPECT_EQ(gs->inertSpawns, 1);
  EXPECT_EQ(gs->noFullComboPopup, 1);
  turnAt(1, 9, KEYTYPE_TURN_RIGHT);
  ASSERT_EQ(playOut(), CLEARED);
  EXPECT_EQ(storyVars[0], 2u) << "the chain latch";
  EXPECT_EQ(sm_ClearIlvo, 10);
  EXPECT_EQ(sm_specialStage, 0);
}

TEST_F(PuzzleStage, AWrongFirstTurnDoesNotClear) {
  for (KeyType key : {KEYTYPE_TURN_LEFT, KEYTYPE_TURN_RIGHT}) {
    SCOPED_TRACE(key);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
    startStage();
    // The planned cell turned the other way, and the lower fire group's own cell.
    turnAt(key == KEYTYPE_TURN_LEFT ? 1 : 2, 9, key);
    EXPECT_EQ(playOut(), PLAYING);
    EXPECT_EQ(gs->shownScore[0], 0) << "nothing burst";
  }
}

}  // namespace
