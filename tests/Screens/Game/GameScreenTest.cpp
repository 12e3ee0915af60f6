// The arena: its results, board actions, mouse play, the hidden boards at the start of a
// story match, its side of the story's per-frame polling and the figures' reactions.
#include "Screens/Game/GameScreen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/BlockAnimation.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/MetalPress.h"
#include "Engine/PlayerInfo.h"
#include "Engine/ScoreSystem.h"
#include "PLIB.h"
#include "Screens/Game/ArenaFixture.h"
#include "support/BuiltArchiveFixture.h"
#include "support/ManagerFixture.h"
#include "support/SharedState.h"
#include "support/SoundSpy.h"
#include "support/StandInStageLink.h"

using qln_test::inertArena;
using qln_test::inertBoard;

namespace {

// RoundEnded answers 0 while the round goes on, 1 once one board has lost and 2 when both have.
// With two boards the side left standing gets the round and one more roundWins, while a draw or a
// one-board game over adds to nobody's count.
TEST(GameScreenResults, RoundEndedDecidesByTheLostBoardsAndWaitsForATimeCombo) {
  struct Case {
    int boards;
    bool lost0, lost1;
    int timer0, timer1;
    int ended, result0, result1, wins0, wins1;
  } cases[] = {
      {1, false, false, 0, 0, 0, RESULT_PLAYING, RESULT_PLAYING, 0, 0},
      {1, true, false, 0, 0, 1, RESULT_GAME_OVER, RESULT_PLAYING, 0, 0},
      {2, false, false, 0, 0, 0, RESULT_PLAYING, RESULT_PLAYING, 0, 0},
      {2, true, true, 0, 0, 2, RESULT_DRAW, RESULT_DRAW, 0, 0},
      {2, true, false, 0, 0, 1, RESULT_LOSE, RESULT_WIN, 0, 1},
      {2, false, true, 0, 0, 1, RESULT_WIN, RESULT_LOSE, 1, 0},
      // A lost board waits while the other side's time combo runs.
      {2, true, false, 0, 40, 0, RESULT_PLAYING, RESULT_PLAYING, 0, 0},
      {2, false, true, 40, 0, 0, RESULT_PLAYING, RESULT_PLAYING, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boards << " boards, lost " << c.lost0 << c.lost1 << ", timers "
                                    << c.timer0 << " " << c.timer1);
    // Each case gets a fresh arena, so the expected wins can be plain counts from zero instead of
    // differences.
    GameScreen arena;
    inertArena(&arena, c.boards);
    arena.board[0].lost = c.lost0;
    arena.board[1].lost = c.lost1;
    // In the two waiting rows the timer belongs to the board that has not lost. With lost 1,0 and
    // timers 0,40 the answer stays 0, both results stay RESULT_PLAYING and no win is counted yet.
    arena.board[0].comboTimer = c.timer0;
    arena.board[1].comboTimer = c.timer1;
    EXPECT_EQ(arena.RoundEnded(), c.ended);
    EXPECT_EQ(arena.board[0].result, c.result0);
    EXPECT_EQ(arena.board[1].result, c.result1);
    EXPECT_EQ(arena.board[0].roundWins, c.wins0);
    EXPECT_EQ(arena.board[1].roundWins, c.wins1);
  }
}

// TimeOver answers 3 when time is up and 0 otherwise, and writes the result into the board it is
// asked about. The limit itself already counts as over: frame 3599 of 3600 plays on, frame 3600
// ends. The number of boards picks which of the two time-over results is written.
TEST(GameScreenResults, TimeOverComesOnceASettledBoardsTimeIsUp) {
  struct Case {
    int boards;
    bool settled;
    int timer;
    uint32_t frame;
    int limit;
    int over, result;
  } cases[] = {
      {1, true, 0, 3599, 3600, 0, RESULT_PLAYING},
      {1, true, 0, 3600, 3600, 3, RESULT_TIME_OVER},
      {1, true, 0, 5000, 3600, 3, RESULT_TIME_OVER},
      {2, true, 0, 3600, 3600, 3, RESULT_TIME_OVER_TWO},
      // Blocks still moving, or a time combo running, hold the end back.
      {1, false, 0, 3600, 3600, 0, RESULT_PLAYING},
      {1, true, 25, 3600, 3600, 0, RESULT_PLAYING},
      // Without a limit every settled frame is over; the mode screens ask only with one.
      {1, true, 0, 0, 0, 3, RESULT_TIME_OVER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boards << " boards, frame " << c.frame << " of " << c.limit);
    GameScreen arena;
    inertArena(&arena, c.boards);
    arena.timeLimit = c.limit;
    arena.frame = c.frame;
    // No frame is run between these lines and the question, so TimeOver judges exactly the values
    // put here.
    arena.board[0].settled = c.settled;
    arena.board[0].comboTimer = c.timer;
    EXPECT_EQ(arena.TimeOver(0), c.over);
    EXPECT_EQ(arena.board[0].result, c.result);
  }
}

// SetScoreWinner answers 1 for a decided round and 2 for a draw. The side with fewer points is
// marked as lost and has its pressStep put to 1000. Equal scores put both presses to 1000, yet
// neither board is marked lost and no win is counted.
TEST(GameScreenResults, SetScoreWinnerGivesTheRoundToTheHigherScore) {
  struct Case {
    int score0, score1;
    int answer, result0, result1, wins0, wins1;
    bool lost0, lost1;
    int press0, press1;
  } cases[] = {
      {500, 300, 1, RESULT_WIN, RESULT_LOSE, 1, 0, false, true, 0, 1000},
      {300, 500, 1, RESULT_LOSE, RESULT_WIN, 0, 1, true, false, 1000, 0},
      {400, 400, 2, RESULT_DRAW, RESULT_DRAW, 0, 0, false, false, 1000, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score0 << " against " << c.score1);
    GameScreen arena;
    inertArena(&arena, 2);
    arena.board[0].score = c.score0;
    arena.board[1].score = c.score1;
    EXPECT_EQ(arena.SetScoreWinner(), c.answer);
    // The expected values are gathered by side so that one loop can check both boards alike.
    const int results[2] = {c.result0, c.result1}, wins[2] = {c.wins0, c.wins1}, press[2] = {c.press0, c.press1};
    const bool lost[2] = {c.lost0, c.lost1};
    for (int p = 0; p < 2; p++) {
      EXPECT_EQ(arena.board[p].result, results[p]) << p;
      EXPECT_EQ(arena.board[p].roundWins, wins[p]) << p;
      EXPECT_EQ(arena.board[p].lost, lost[p]) << p;
      EXPECT_EQ(arena.board[p].pressStep, press[p]) << p;
    }
  }
}

// handleKey answers true for a turn that was done, and false for moves, for the two Expert marks
// and for unknown keys. A sideways move also shifts the row, as cells of neighbouring columns are
// staggered: from column 3, row 6 the cursor lands in row 5 on either side.
TEST(GameScreenKeys, EachActionPlaysItsSoundAndMovesTheCursorAsTheSkillAllows) {
  // played() hands out the sounds since it was last asked and then starts empty. That is why one
  // spy can serve all the cases, and why a refused turn reads as an empty list further down.
  qln_test::SoundSpy sounds;
  struct Case {
    int skill;
    int key;
    int startRow;
    bool result;
    std::vector<std::string> sounds;
    int col, row;
    bool cancelMark, dropMark;
  } cases[] = {
      // From column 3 (odd), row 6.
      {SKILL_BEGINNER, KEYTYPE_UP, 6, false, {"move"}, 3, 5, false, false},
      {SKILL_ADVANCED, KEYTYPE_DOWN, 6, false, {"move"}, 3, 7, false, false},
      {SKILL_EXPERT, KEYTYPE_LEFT, 6, false, {"move"}, 2, 5, false, false},
      {SKILL_BEGINNER, KEYTYPE_RIGHT, 6, false, {"move"}, 4, 5, false, false},
      // Against the top of an odd column the sound still plays.
      {SKILL_BEGINNER, KEYTYPE_UP, 2, false, {"move"}, 3, 2, false, false},
      {SKILL_BEGINNER, KEYTYPE_TURN_LEFT, 6, true, {"rotate"}, 3, 6, false, false},
      {SKILL_EXPERT, KEYTYPE_TURN_RIGHT, 6, true, {"rotate"}, 3, 6, false, false},
      // The two Expert actions do nothing on the other skills.
      {SKILL_BEGINNER, KEYTYPE_CHAIN_CANCEL, 6, false, {}, 3, 6, false, false},
      {SKILL_ADVANCED, KEYTYPE_DROP_PANEL, 6, false, {}, 3, 6, false, false},
      {SKILL_EXPERT, KEYTYPE_CHAIN_CANCEL, 6, false, {"tab"}, 3, 6, true, false},
      {SKILL_EXPERT, KEYTYPE_DROP_PANEL, 6, false, {"tab"}, 3, 6, false, true},
      {SKILL_EXPERT, 8, 6, false, {}, 3, 6, false, false},
      {SKILL_EXPERT, -1, 6, false, {}, 3, 6, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", key " << c.key);
    GameScreen arena;
    inertArena(&arena, 1);
    // The board is set up again for the case's skill, since the skill decides whether the two
    // Expert actions work. The start row has to be set after this, over the one the set-up gives.
    inertBoard(&arena.board[0], c.skill, LEVEL_NORMAL);
    arena.board[0].cursorRow = c.startRow;
    // The cast lets the values 8 and -1 through, which name no action. They must be ignored
    // without a sound, a mark or a cursor move.
    EXPECT_EQ(arena.handleKey(KeyType(c.key), 0), c.result);
    EXPECT_EQ(sounds.played(), c.sounds);
    EXPECT_EQ(arena.board[0].cursorCol, c.col);
    EXPECT_EQ(arena.board[0].cursorRow, c.row);
    EXPECT_EQ(arena.chainCancelShown[0] == 1, c.cancelMark);
    EXPECT_EQ(arena.dropShown[0] == 1, c.dropMark);
    // No frame runs between the two calls, so the cooldown of the first turn has not counted down
    // when the second arrives.
    if (c.result) {
      // A second turn while the first cools down is refused, silently.
      EXPECT_FALSE(arena.handleKey(KeyType(c.key), 0));
      EXPECT_EQ(sounds.played(), std::vector<std::string>{});
    }
  }
  // Index 2 is the first one past the two boards, so the key has to be turned away before it is
  // used to pick a board.
  GameScreen arena;
  EXPECT_FALSE(arena.handleKey(KEYTYPE_UP, 2)) << "there is no third board";
}

class GameScreenMouse : public qln_test::ManagerTest {
 protected:
  // The base set-up would start the manager at once. It is left out here because these tests
  // choose the window scale first and call startManager themselves.
  void SetUp() override {}

  // A motion event with the pointer at logical (x, y) of a window of this scale.
  static SDL_Event pointAt(int x, int y, int scale, int moved = 1) {
    // The event made below carries no position, only a movement, so the arena has to ask where the
    // pointer is. The pointer is placed in window pixels: logical x 114 becomes 342 at scale 3.
    SDL_WarpMouse(Uint16(x * scale), Uint16(y * scale));
    SDL_Event drained;
    // The warp can queue a motion event of its own. Polling lets SDL take in the new position and
    // drops that event, so that the arena sees just the one returned here.
    while (SDL_PollEvent(&drained)) {
    }
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = Sint16(moved);
    return e;
  }
};

// With the board at x 96, a pointer at 114 is 2 pixels past the 16 pixel shift and so in column 0,
// while 130 gives column 1. The row follows from y: 140 is 100 below the top, which is row 6. A
// column past 5 is brought back to 5, and a row outside the column's range to its nearest one.
TEST_F(GameScreenMouse, PointingPutsTheCursorOnTheCellWithinTheColumnsRows) {
  // The board at (96, 40), rows 1 to 11, columns 0 to 8; the pointer's x is 16 right of
  // the cell it points at.
  struct Case {
    // Pointer positions are logical, before the window scale, so the same table holds for both
    // scales.
    int x, y;
    int col, row;
  } cases[] = {
      {96 + 16 + 2, 40 + 16 * 6 + 4, 0, 6},  // even column
      {96 + 32 + 2, 40 + 16 * 6 + 4, 1, 6},  // odd column
      {96 + 16 + 2, 40 + 2, 0, 1},           // above: an even column's first row
      {96 + 32 + 2, 40 + 2, 1, 2},           // an odd column's first row
      {96 + 16 + 2, 40 + 16 * 11, 0, 9},     // below: an even column's last row
      {96 + 32 + 2, 40 + 16 * 11, 1, 10},    // an odd column's last row
      {96 + 16 + 128, 40 + 16 * 4, 5, 4},    // right: the last column a cursor stands in
      {96 + 8, 40 + 16 * 4, 3, 6},           // left of the board: nothing
      {96 + 40, 40 + 16 * 12, 3, 6},         // under the board: nothing
  };
  // Both scales must give the same cells, which shows that the window position is divided by the
  // scale before the board's place is taken off.
  for (int scale : {1, 3}) {
    // The game starts over with the other scale.
    if (scale != 1) {
      stopManager();
      qln_test::resetSharedState();
    }
    startManager(scale);
    auto* arena = new GameScreen();
    mgr->addScreen(arena);
    inertArena(arena, 1);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "scale " << scale << ", pointer " << c.x << "," << c.y);
      // The cursor goes back to column 3, row 6 before each case. The cases that expect these same
      // values thereby show that a pointer off the board leaves the cursor alone.
      arena->board[0].cursorCol = 3;
      arena->board[0].cursorRow = 6;
      SDL_Event e = pointAt(c.x, c.y, scale);
      // Pointing is a move and no turn, so the answer is false even when the cursor changes its
      // cell.
      EXPECT_FALSE(arena->handlerMouse(&e));
      EXPECT_EQ(arena->board[0].cursorCol, c.col);
      EXPECT_EQ(arena->board[0].cursorRow, c.row);
      EXPECT_EQ(arena->board[0].flipCooldown, 0) << "moves have no cooldown";
    }
    // A motion event without movement is ignored.
    SDL_Event still = pointAt(96 + 16 + 2, 40 + 16 * 6 + 4, scale, 0);
    // The last case left the cursor in column 3, while the pointer now stands over column 0. An
    // event taken by mistake would therefore show in the column.
    EXPECT_FALSE(arena->handlerMouse(&still));
    EXPECT_EQ(arena->board[0].cursorCol, 3);
  }
}

// The middle button drops the panel, and the left and right ones turn the cells under the cursor.
// As with the keys, only the turns answer true.
TEST_F(GameScreenMouse, TheButtonsTurnAndDrop) {
  startManager(1);
  auto* arena = new GameScreen();
  mgr->addScreen(arena);
  inertArena(arena, 1);
  // Expert is needed because the drop does nothing on the other skills.
  inertBoard(&arena->board[0], SKILL_EXPERT, LEVEL_NORMAL);
  SDL_Event e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_MIDDLE;
  EXPECT_FALSE(arena->handlerMouse(&e));
  EXPECT_EQ(arena->dropShown[0], 1);
  e.button.button = SDL_BUTTON_LEFT;
  EXPECT_TRUE(arena->handlerMouse(&e));
  EXPECT_EQ(arena->board[0].state[6][3], -10020) << "the left cell turned left";
  // The left turn has started the cooldown and no frame counts it down here, so without this the
  // right turn would be refused.
  arena->board[0].flipCooldown = 0;
  e.button.button = SDL_BUTTON_RIGHT;
  EXPECT_TRUE(arena->handlerMouse(&e));
  // Letting a button go must not turn again. The button field still names the right one, so it is
  // the event type alone that makes the difference.
  e.type = SDL_MOUSEBUTTONUP;
  EXPECT_FALSE(arena->handlerMouse(&e));
}

class GameScreenDrawn : public qln_test::DrawnPictureTest {
 protected:
  void SetUp() override {
    DrawnPictureTest::SetUp();
    initSprBlocks();
    // 128 by 160 pixels are eight columns and ten rows of 16, the part of a board that its back
    // covers.
    back = CreateBuffer(128, 160);
    // The mapped value is later compared directly with pixels read from the drawn picture, so the
    // two surfaces have to share a pixel format.
    backColour = SDL_MapRGB(back->format, 30, 90, 160);
    SDL_FillRect(back, nullptr, backColour);
  }
  void TearDown() override {
    // The fixture owns the surface and frees it once, although both boards are given the same one.
    SDL_FreeSurface(back);
    DrawnPictureTest::TearDown();
  }
  // Two inert boards over one plain back, the boards themselves hidden for 14 draws.
  void inertArenaOverItsBacks(GameScreen* arena) {
    inertArena(arena, 2);
    arena->SetPuzzleBack(back, back);
    arena->hideBoardsCountdown = 14;
  }

  SDL_Surface* back = nullptr;
  Uint32 backColour = 0;
};

TEST_F(GameScreenDrawn, AHideCountdownOf14ShowsTheBacksAtOnceAndTheBoardsOnThe15thDraw) {
  GameScreen arena;
  inertArenaOverItsBacks(&arena);
  for (int draw = 1; draw <= 16; draw++) {
    SCOPED_TRACE(testing::Message() << "draw " << draw);
    // The picture is cleared to 0 before each draw, so that nothing of an earlier draw is counted
    // and an untouched pixel can be told from a board's.
    SDL_FillRect(drawn, nullptr, 0);
    arena.draw(drawn);
    arena.afterDraw();
    for (const PuzzleBoard& b : arena.board) {
      // The back under rows 1 to 10; the board with its press down to row 12.
      int backs = 0, board = 0;
      // Thirteen rows are scanned, more than the ten of the back, so that anything a board draws
      // above or below its back is found too.
      for (int y = b.y; y < b.y + 16 * 13; y++)
        for (int x = b.x; x < b.x + 128; x++) {
          const Uint32 pixel = GetPixel(drawn, x, y);
          backs += pixel == backColour;
          // A pixel that is neither the back's colour nor the cleared 0 can only come from the
          // board.
          board += pixel != backColour && pixel != 0;
        }
      if (draw < 15) {
        EXPECT_EQ(backs, 128 * 160) << "the back at once";
        EXPECT_EQ(board, 0) << "no board yet";
      } else {
        EXPECT_GT(board, 0) << "the board over its back";
      }
    }
    // Hidden boards do not move on: the blocks' fade-in starts with the boards.
    EXPECT_EQ(alphaValue, draw < 15 ? 0 : 25 * (draw - 14));
  }
  // Counting on through all 16 draws would give -2. The countdown rests at -1 once the boards are
  // out.
  EXPECT_EQ(arena.hideBoardsCountdown, -1);
}

// After a press strike the frames shake by -2, 1, -1 and 0 pixels: the boards and what the
// mode screen draws over them after the arena (its head-up display) move together.
TEST_F(GameScreenDrawn, APressStrikeShakesTheBoardsAndWhatIsDrawnOverThemAsOne) {
  GameScreen arena;
  // Only the backs are drawn, so that their top row shows the frame's shake.
  inertArenaOverItsBacks(&arena);
  // The strike starts the shake here, and each frame of the loop below then takes the next step of
  // it.
  trembleOffset();
  for (const int shake : {-2, 1, -1, 0}) {
    SCOPED_TRACE(testing::Message() << "shake " << shake);
    SDL_FillRect(drawn, nullptr, 0);
    // beforeDraw comes first in the frame, so the arena's own drawing already has the new offset.
    arena.beforeDraw();
    arena.draw(drawn);
    const PuzzleBoard& b = arena.board[0];
    int top = -1;
    // The first pixel of the back's colour down the board's left edge gives the back's top. If
    // none is found, top stays -1 and the check fails.
    for (int y = 0; y < 240 && top < 0; y++)
      if (GetPixel(drawn, b.x, y) == backColour) top = y;
    // The back starts one row of 16 pixels below the board's top, so a shake of -2 puts it at b.y
    // + 14.
    EXPECT_EQ(top, b.y + 16 + shake);
    // The offset is read before afterDraw because the mode screen draws its display at this point
    // of the frame and has to find the same shake.
    EXPECT_EQ(g_DrawOffset, shake) << "what is drawn over the boards in the frame";
    arena.afterDraw();
  }
  // The offset is a global, so it is put back for the tests that follow.
  g_DrawOffset = 0;
}

// The arena's side of a story match, through a stand-in link: the stage is polled with
// the arena's row in every frame of a one-board match that runs, and a stage that answers
// over has the arena end the match as its last step.
class ArenaStageLink : public qln_test::ManagerTest {
 protected:
  // Polling needs the story flag and a link as well as a single board. The board count is a
  // parameter so that a test can break just that condition, and storyStage is the row the link is
  // asked about.
  GameScreen* storyArena(int stage, int boards) {
    auto* arena = new GameScreen();
    mgr->addScreen(arena);
    inertArena(arena, boards);
    arena->story = 1;
    arena->stageLink = &link;
    arena->storyStage = stage;
    return arena;
  }

  // The arena holds just a pointer to the link, so the link lives in the fixture and not in
  // storyArena.
  qln_test::StandInStageLink link;
};

// The row is read afresh in each frame: after the change from 2 to 1 the next poll already asks
// for 1. Pausing stops the polls, so two more frames leave the five there were.
TEST_F(ArenaStageLink, TheArenasRowIsPolledInEveryFrameItRunsAndNotWhilePaused) {
  GameScreen* arena = storyArena(2, 1);
  runFrames(3);
  arena->storyStage = 1;
  runFrames(2);
  EXPECT_EQ(link.polledRows, (std::vector<int>{2, 2, 2, 1, 1}));
  arena->paused = 1;
  runFrames(2);
  EXPECT_EQ(link.polledRows.size(), 5u);
}

TEST_F(ArenaStageLink, TwoBoardMatchesAreNotPolled) {
  // The story flag and the link are set here too, so the second board is all that keeps the stage
  // from being polled.
  storyArena(1, 2);
  runFrames(3);
  EXPECT_TRUE(link.polledRows.empty());
  EXPECT_EQ(link.ends, 0);
}

TEST_F(ArenaStageLink, AStageThatIsOverHasTheArenaEndTheMatchAsItsLastStep) {
  GameScreen* arena = storyArena(3, 1);
  link.poll = [](int) { return true; };
  link.manager = mgr;
  link.screens = {arena};
  runFrames(2);
  // Two frames were run but one poll is recorded, since the arena leaves the stack in the first
  // frame.
  EXPECT_EQ(link.polledRows, std::vector<int>{3});
  EXPECT_EQ(link.ends, 1);
  EXPECT_EQ(mgr->stack->size(), 0);
  // The arena's pointer is just compared here. Once the match has ended it must not be followed.
  EXPECT_EQ(link.gone, (std::set<const Screen*>{arena}));
}

TEST_F(ArenaStageLink, AStageThatGoesOnLetsTheArenaCountTheFramesEventsOnce) {
  GameScreen* arena = storyArena(1, 1);
  arena->SetScoreCountSave(true);
  // One frame runs before the combo is planted, which is why four polls are expected below and not
  // three.
  runFrames(1);
  // A combo of four fire blocks, as the matcher leaves it for the frame's scoring.
  PuzzleBoard& b = arena->board[0];
  b.comboSize = 4;
  b.burstCount[0] = 4;
  // The totals may already hold counts from before, so they are read first and the checks look at
  // the growth.
  const uint32_t combos = playerInfo->TotalCombo[0], fire = playerInfo->TotalClearedBlocks0[0];
  // Three frames follow a single combo. Were it counted in each of them, the totals would grow by
  // 3 and 12 instead of 1 and 4, so the arena has to clear comboSize after scoring it.
  runFrames(3);
  EXPECT_EQ(link.polledRows.size(), 4u);
  EXPECT_EQ(playerInfo->TotalCombo[0], combos + 1);
  EXPECT_EQ(playerInfo->TotalClearedBlocks0[0], fire + 4);
  EXPECT_EQ(b.comboSize, 0);
}

// autoWinStage needs both the story flag and a link. The steps take away one of them at a time,
// and the call must then do nothing, also without a link to call.
TEST(ArenaStageLinkServices, TheStoryServicesActOnlyInAStoryMatch) {
  qln_test::StandInStageLink link;
  GameScreen arena;
  arena.stageLink = &link;
  arena.autoWinStage();
  arena.autoWinStageSpecial();
  EXPECT_FALSE(link.cleared) << "not a story match";
  EXPECT_EQ(link.special, 0);
  arena.story = 1;
  arena.stageLink = nullptr;
  arena.autoWinStage();
  EXPECT_FALSE(link.cleared) << "no stage handed to the arena";
  arena.stageLink = &link;
  arena.autoWinStage();
  EXPECT_TRUE(link.cleared);
  EXPECT_EQ(link.special, 0);
  arena.autoWinStageSpecial();
  EXPECT_EQ(link.special, 1);

  // The pause menu's state: the stage's special objective, and the items.
  link.items = {24};
  for (bool special : {false, true}) {
    link.hasSpecial = special;
    // The odd value 7 is planted so that SetStoryVars has to write the field in both cases, the 0
    // included, and not just set it when there is a special objective.
    arena.stageHasSpecial = 7;
    arena.SetStoryVars();
    EXPECT_EQ(arena.stageHasSpecial, special ? 1 : 0) << special;
    EXPECT_EQ(arena.hasSkipItem, 0);
    EXPECT_EQ(arena.hasSpecialSkipItem, 1);
  }
}

// With one board and recovery on, an attack of 3000 takes the press from 50000 to 53000 in one
// frame. With recovery off, or with two boards, the press keeps its 50000.
TEST(GameScreenFrame, OneBoardHealsItsPressFromItsAttackEveryFrame) {
  struct Case {
    int boards;
    bool recover;
    int pressHP;
  } cases[] = {{1, true, 53000}, {1, false, 50000}, {2, true, 50000}};
  for (const Case& c : cases) {
    GameScreen arena;
    inertArena(&arena, c.boards);
    arena.inertSpawns = 1;
    arena.metallicRecoverOn = c.recover;
    arena.board[0].pressHP = arena.board[0].pressLevelHP = 50000;
    arena.board[0].rowEnd = 7;
    arena.board[0].attack = 3000;
    arena.process();
    EXPECT_EQ(arena.board[0].pressHP, c.pressHP) << c.boards << " " << c.recover;
  }
}

TEST(GameScreenFrame, PausedOrSuspendedTheArenaStandsStill) {
  // The first pass pauses the arena and the second suspends it. Each flag alone must hold all
  // three steps of the frame, so neither the frame count nor the running combo timer may change.
  for (int which = 0; which < 2; which++) {
    GameScreen arena;
    inertArena(&arena, 1);
    if (which == 0) {
      arena.paused = 1;
    } else {
      arena.suspended = 1;
    }
    arena.board[0].comboTimer = 10;
    arena.process();
    arena.afterDraw();
    arena.postProcess();
    EXPECT_EQ(arena.frame, 0u);
    EXPECT_EQ(arena.board[0].comboTimer, 10);
  }
  GameScreen frozen;
  inertArena(&frozen, 1);
  frozen.frameFrozen = 1;
  frozen.process();
  EXPECT_EQ(frozen.frame, 0u) << "the board plays on, the clock stands";
}

// Figures, faces and plates are loaded from the game's archive, so these tests need the built one.
class GameScreenFigures : public qln_test::BuiltArchiveTest {};

// The press's rowEnd picks the figure's stance: 5 sends it into danger, 6 lets it stand up again
// and 2 means the board is pushed out. Entering danger goes through animation 4, with 3 waiting as
// the next one.
TEST_F(GameScreenFigures, ThePressSendsTheFigureIntoDangerAndAPushedOutBoardLosesItsCursor) {
  GameScreen arena;
  arena.SetCharacters(CHARACTER_VAZ, 36, 180, false);
  inertArena(&arena, 1);
  SceneObject* figure = arena.character[0].get();
  ASSERT_EQ(figure->curAnim, 0);
  PuzzleBoard& b = arena.board[0];
  b.rowEnd = 5;
  arena.process();
  EXPECT_EQ(figure->curAnim, 4) << "into the danger stance";
  EXPECT_EQ(figure->nextAnim, 3);
  // The figure is put straight into the danger loop instead of playing animation 4 to its end,
  // since standing up starts from that stance.
  figure->SetAnim(3, MODE_LOOP);
  b.rowEnd = 6;
  arena.process();
  EXPECT_EQ(figure->curAnim, 5) << "standing up";

  figure->SetAnim(3, MODE_LOOP);
  b.rowEnd = 2;
  for (int f = 0; f < 3; f++) {
    // The cursor is put back on the board before each frame, so a process() that moved it off just
    // once would fail in the second round.
    b.cursorCol = 2;
    b.cursorRow = 4;
    arena.process();
    EXPECT_EQ(figure->curAnim, 6) << f;
    EXPECT_EQ(b.cursorCol, 0);
    EXPECT_EQ(b.cursorRow, -3) << "off the board, every frame";
    EXPECT_EQ(CS_SpritesCurrent[0], 3);
  }
  // The winner's board is left alone.
  b.result = RESULT_WIN;
  // rowEnd is still 2, so the winning result is the one thing that keeps this cursor in its place.
  b.cursorRow = 4;
  arena.process();
  EXPECT_EQ(b.cursorRow, 4);
}

TEST_F(GameScreenFigures, ASpecialClearMakesTheFigureReactBigAndShowsTheCustomPose) {
  GameScreen arena;
  arena.SetCharacters(CHARACTER_KEPH, 98, 7, false, CHARACTER_ZAZURO, 175, 7, true);
  inertArena(&arena, 2);
  arena.inertSpawns = 1;
  // The pose is a global that an earlier test may have changed. Starting from 0 shows that this
  // frame sets it to 2.
  CS_SpritesCurrent[1] = 0;
  arena.board[1].specialClearBlocks = 4;
  arena.process();
  // The clear happened on board 1, so the figure of board 0 must not react.
  EXPECT_EQ(arena.character[0]->curAnim, 0);
  EXPECT_EQ(arena.character[1]->curAnim, 2);
  EXPECT_EQ(arena.character[1]->mode, MODE_TRANSITION);
  EXPECT_EQ(arena.character[1]->nextAnim, 0) << "back to where it stood";
  EXPECT_EQ(CS_SpritesCurrent[1], 2);
}

// SetFace loads a winner's face and a name plate for one side. A character can have a face without
// a plate, and ids 3 and 9 have neither. Even then the animation object exists with its 3 frames
// and 20 ticks, just without an image.
TEST_F(GameScreenFigures, EachCharacterHasItsFaceAndPlate) {
  struct Case {
    CharacterId character;
    bool alt;
    bool face, plate;
  } cases[] = {
      {CHARACTER_ILVO, false, true, true}, {CHARACTER_KEPH, false, true, true},    {CHARACTER_2, true, true, true},
      {CHARACTER_VAZ, false, true, true},  {CHARACTER_ZAZURO, true, true, true},   {CHARACTER_RARIVERI, false, true, true},
      {CHARACTER_ZADOVA, false, true, false}, {CHARACTER_8, false, true, true},    {CHARACTER_8, true, true, true},
      {3, false, false, false},            {9, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "character " << c.character << (c.alt ? " alt" : ""));
    GameScreen arena;
    arena.SetFace(1, c.character, c.alt);
    Animation* face = arena.animWinFaces[1].get();
    EXPECT_EQ(face->image != nullptr, c.face);
    EXPECT_EQ(arena.imageNameScore[1] != nullptr, c.plate);
    EXPECT_EQ(face->frames, 3);
    EXPECT_EQ(face->ticks, 20);
  }

  // Icons look the other way, except character 8's own; its plate speaks the language.
  auto firstPixel = [](SDL_Surface* s, bool mirrored) { return GetPixel(s, mirrored ? s->w - 1 : 0, 8); };
  SDL_Surface* vaz = LoadImageLib(&QuillonEPLib, PLIB_sprites_vaz_icon_png);
  SDL_Surface* eight = LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_face_icon_of_character_8_png);
  GameScreen arena;
  arena.SetFace(0, CHARACTER_VAZ, false);
  arena.SetFace(1, CHARACTER_8, false);
  EXPECT_EQ(firstPixel(arena.animWinFaces[0]->image, false), firstPixel(vaz, true));
  EXPECT_EQ(firstPixel(arena.animWinFaces[1]->image, false), firstPixel(eight, false));
  for (int language : {0, 1}) {
    PuzzleLANG = language;
    arena.SetFace(0, CHARACTER_8, true);
    // The language is added to the English plate's id, so the plates of the two languages have to
    // stay next to each other in the archive's numbering.
    SDL_Surface* plate = LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_name_plate_of_character_8_english_png + language);
    EXPECT_EQ(arena.imageNameScore[0]->w, plate->w);
    int differing = 0;
    for (int y = 0; y < plate->h; y++)
      for (int x = 0; x < plate->w; x++) differing += GetPixel(plate, x, y) != GetPixel(arena.imageNameScore[0].get(), x, y);
    EXPECT_EQ(differing, 0) << "language " << language;
    SDL_FreeSurface(plate);
  }
  SDL_FreeSurface(vaz);
  SDL_FreeSurface(eight);
}

// removed() has to do two things as the arena leaves: free the four shared board backs and clear
// their pointers, and carry the board's best values over into playerInfo.
TEST(GameScreenLifetime, TheArenaTakesTheBoardBacksAndTheBestValuesWithIt) {
  scoreSystemCount = 1;
  // The addresses of the globals are kept, not their values, so that the last loop can see whether
  // the pointers themselves were cleared.
  SDL_Surface** backs[4] = {&imagePuzzleBack, &imagePuzzleModeBack, &imagePracticeModeBack, &imagePuzzleTutorialBack};
  for (SDL_Surface** back : backs) *back = SDL_CreateRGBSurface(SDL_SWSURFACE, 8, 8, 16, 0, 0, 0, 0);
  auto* arena = new GameScreen();
  inertArena(arena, 1);
  inertBoard(&arena->board[0], SKILL_ADVANCED, LEVEL_HARD);
  arena->board[0].hiCombo = 42;
  // From here on the test neither uses nor deletes the arena, and checks just the globals it
  // leaves behind.
  arena->removed();
  for (SDL_Surface** back : backs) EXPECT_EQ(*back, nullptr);
  // The best combos lie in one row with three levels to a skill, so the skill times 3 plus the
  // level finds the entry.
  EXPECT_EQ(playerInfo->HiCombo[SKILL_ADVANCED * 3 + LEVEL_HARD], 42);
}

}  // namespace
