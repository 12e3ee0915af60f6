// The two-board mode screen over a real arena and screen manager: both sides' keys and
// the computer sides, whole matches with their rounds and results, Time Battle, the
// title's demonstrations, the story's battles and the choice of the stage pictures.
#include "Screens/Game/TwoPlayerScreen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Owned.h"
#include "Engine/KeyTable.h"
#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Destinations.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/YouWinScreen.h"
#include "Screens/Logo/LogoScreen.h"
#include "support/ManagerFixture.h"
#include "support/StandInStageLink.h"

namespace {

// These flags go to the TwoPlayerScreen constructor in this order. With all three false the match
// is practice, as the last test starts it.
struct Mode {
  bool endless, timeBattle, versus;
};
const Mode VERSUS = {false, false, true};
const Mode TIME_BATTLE = {false, true, false};

// Each test drives a real arena with the mode screen above it, frame by frame, and often sets
// board fields directly to reach a situation without playing up to it.
class TwoPlayerTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    startManager(1);
    startAfterTheLogos();
    // Frames then only process. The tests that look at pixels call the screens' draw methods
    // themselves.
    mgr->drawing = false;
    // A fixed seed makes whatever draws from rand() repeat from run to run, so a failure can be
    // reproduced.
    srand(5);
  }

  // A match as the character selection builds it: the arena, then its mode screen.
  TwoPlayerScreen* start(Mode mode, bool cpu0, bool cpu1) {
    // The arena goes on the stack first, so the mode screen lies above it and a running match
    // counts as two screens. Both member pointers are overwritten here, so a test that starts
    // again in a loop empties the stack first.
    arena = destination::arena();
    mgr->addScreen(arena);
    two = new TwoPlayerScreen(arena, CHARACTER_VAZ, SKILL_BEGINNER, LEVEL_NORMAL, 1, CHARACTER_KEPH,
                              SKILL_ADVANCED, LEVEL_NORMAL, 2, mode.endless, mode.timeBattle, mode.versus, cpu0,
                              cpu1);
    mgr->addScreen(two);
    return two;
  }

  // Runs frames until the test holds; false when it never did.
  bool runUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    // The test is made before each frame, so a condition that already holds costs no frame. It is
    // made once more after the last one: with maxFrames 5, at most five frames run and six checks
    // are made.
    for (int i = 0; i < maxFrames; i++) {
      if (done()) return true;
      mgr->process();
    }
    return done();
  }

  // Reads through the pointer of the latest start, so it may be asked only while that screen is
  // still alive. Tests in which the match removes itself look at the top of the stack instead.
  bool inPhase(int phase) { return two->phase == phase; }
  bool reachPlay() {
    return runUntil([&] { return inPhase(TWO_PHASE_PLAY); });
  }

  GameScreen* arena = nullptr;
  TwoPlayerScreen* two = nullptr;
};

// ---------------------------------------------------------------------------------------
// Keys

TEST_F(TwoPlayerTest, EachHumanSidesKeysReachItsBoardAndAComputerSideIgnoresAllItsKeys) {
  // Two computer sides are left out because each pass ends with a human side's key opening the
  // pause.
  struct Case {
    bool cpu0, cpu1;
  } cases[] = {{false, false}, {true, false}, {false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "computer sides " << c.cpu0 << c.cpu1);
    initKeys();
    start(VERSUS, c.cpu0, c.cpu1);
    ASSERT_TRUE(reachPlay());
    // The computer stands still so that only keys could move its cursor.
    for (int s = 0; s < 2; s++) two->ai[s]->enabled = false;
    // Both keys are pushed in the same frame, and a human side must move by exactly one column: a
    // board that also answered the other side's key would not end at its start plus one.
    const int col0 = arena->board[0].cursorCol, col1 = arena->board[1].cursorCol;
    pushKey(SDLK_RIGHT);
    pushKey(SDLK_KP6);
    runFrames(1);
    EXPECT_EQ(arena->board[0].cursorCol, c.cpu0 ? col0 : col0 + 1);
    EXPECT_EQ(arena->board[1].cursorCol, c.cpu1 ? col1 : col1 + 1);

    // The computer side's pause key does nothing either.
    if (c.cpu0 || c.cpu1) {
      // Return belongs to the first side and right Ctrl to the second. With cpu0 set, Return must
      // do nothing here, and right Ctrl then opens the pause below.
      pushKey(c.cpu0 ? SDLK_RETURN : SDLK_RCTRL);
      runFrames(1);
      EXPECT_EQ(mgr->getTopScreen(), two);
    }
    pushKey(c.cpu0 ? SDLK_RCTRL : SDLK_RETURN);
    runFrames(1);
    auto* pause = top<PauseScreen>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(arena->paused);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

TEST_F(TwoPlayerTest, ThePauseKeysWaitForPlayAndBothInOneFrameOpenOnePause) {
  start(VERSUS, false, false);
  runFrames(3);
  pushKey(SDLK_RETURN);
  runFrames(1);
  EXPECT_EQ(mgr->getTopScreen(), two) << "the banners run before play";
  ASSERT_TRUE(reachPlay());
  pushKey(SDLK_RETURN);
  pushKey(SDLK_RCTRL);
  runFrames(1);
  EXPECT_NE(top<PauseScreen>(), nullptr);
  // The arena, the match and one pause make three. A second pause opened by the other key would
  // make four.
  EXPECT_EQ(mgr->stack->size(), 3);
}

// ---------------------------------------------------------------------------------------
// Rounds and results

TEST_F(TwoPlayerTest, AMatchEndsWithTwoRoundWinsADrawnRoundKeepsItsNumberAndTheResultScreenStaysAlone) {
  start(VERSUS, false, false);
  const int hours = int(playerInfo->GameHours);

  // Round 1: the second board loses.
  ASSERT_TRUE(reachPlay());
  // The round number counts from zero: it is 0 in the first round, becomes 1 after the first
  // decision and stays 1 through the draw.
  EXPECT_EQ(two->round, 0);
  // Setting the flag stands in for a board that has filled up. The mode screen finds it while
  // processing and carries the round to its decision.
  arena->board[1].lost = true;
  // One phase past the decision the win is already counted and the boards are new, but they still
  // carry the old round's result. It returns to RESULT_PLAYING only by the next round phase,
  // checked further down.
  ASSERT_TRUE(runUntil([&] { return inPhase(TWO_PHASE_DECISION + 1); }));
  EXPECT_EQ(arena->board[0].roundWins, 1);
  EXPECT_EQ(arena->board[0].result, RESULT_WIN) << "the fresh boards keep their round's result";
  EXPECT_EQ(arena->board[1].result, RESULT_LOSE);
  for (const PuzzleBoard& b : arena->board) EXPECT_EQ(b.rowEnd, 1) << "the presses start at the top";
  EXPECT_GT(int(playerInfo->GameHours), hours);
  ASSERT_TRUE(runUntil([&] { return inPhase(TWO_PHASE_ROUND); }));
  EXPECT_EQ(two->round, 1);
  for (const PuzzleBoard& b : arena->board) {
    EXPECT_EQ(b.rowEnd, 11) << "the presses have receded to their rest";
    EXPECT_EQ(b.result, RESULT_PLAYING);
    EXPECT_FALSE(b.lost);
  }

  // Round 2: both lose, a draw, played again under the same number.
  ASSERT_TRUE(reachPlay());
  // Both flags are set before the same frame, so neither side loses first and neither gains a
  // round win.
  arena->board[0].lost = arena->board[1].lost = true;
  ASSERT_TRUE(runUntil([&] { return inPhase(TWO_PHASE_RESULT); }));
  ASSERT_TRUE(runUntil([&] { return inPhase(TWO_PHASE_ROUND); }));
  EXPECT_EQ(two->round, 1);
  EXPECT_EQ(arena->board[0].roundWins, 1);
  EXPECT_EQ(arena->board[1].roundWins, 0);

  // Round 3: the first board's second win ends the match.
  ASSERT_TRUE(reachPlay());
  arena->board[1].lost = true;
  ASSERT_TRUE(runUntil([&] { return top<YouWinScreen>() != nullptr; }));
  EXPECT_EQ(two->phase, TWO_PHASE_MATCH_OVER);
  // While the wipe runs, the arena and the match still lie under the result screen. They are gone
  // once the manager's effect is cleared, which leaves one screen.
  EXPECT_EQ(mgr->stack->size(), 3);
  // The slice wipe takes the match away beneath the result.
  ASSERT_TRUE(runUntil([&] { return mgr->effect == nullptr; }, 30));
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(top<YouWinScreen>(), nullptr);
}

TEST_F(TwoPlayerTest, InTimeBattleASideWhoseTimeIsUpStopsAndTheRoundEndsWithBothByScore) {
  start(TIME_BATTLE, false, false);
  EXPECT_EQ(arena->timeLimit, 3600);
  ASSERT_TRUE(reachPlay());
  // One short of the limit of 3600, so the time runs out within the next few frames instead of
  // after a whole minute's worth.
  arena->frame = 3599;
  arena->board[0].score = 500;
  arena->board[1].score = 100;
  // A running time combo holds the second side's end back.
  arena->board[1].comboTimer = 40;
  // Five frames are far fewer than the 40 on the second side's combo timer, so the first side must
  // be seen stopping while the combo still runs.
  ASSERT_TRUE(runUntil([&] { return !arena->board[0].cursorEnabled; }, 5));
  EXPECT_EQ(arena->board[0].result, RESULT_TIME_OVER_TWO);
  EXPECT_TRUE(arena->board[1].cursorEnabled) << "the other side plays on";
  EXPECT_EQ(two->phase, TWO_PHASE_PLAY);

  ASSERT_TRUE(runUntil([&] { return inPhase(TWO_PHASE_TIME_OVER); }, 100));
  EXPECT_FALSE(arena->board[1].cursorEnabled);
  ASSERT_TRUE(runUntil([&] { return inPhase(TWO_PHASE_RESULT); }, 200));
  // The scores decide, 500 against 100. The lower side is also marked lost, although its board
  // never filled up.
  EXPECT_EQ(arena->board[0].result, RESULT_WIN);
  EXPECT_EQ(arena->board[1].result, RESULT_LOSE);
  EXPECT_EQ(arena->board[0].roundWins, 1);
  EXPECT_TRUE(arena->board[1].lost);
}

TEST_F(TwoPlayerTest, ComputersPlayASeededMatchToItsResultScreen) {
  start(VERSUS, true, true);
  // A whole match between computers takes many frames, so the bound is high. It turns a match that
  // never finishes into a failure instead of an endless loop.
  ASSERT_TRUE(runUntil([&] { return top<YouWinScreen>() != nullptr; }, 60000)) << "the match never ended";
  ASSERT_TRUE(runUntil([&] { return mgr->effect == nullptr; }, 30));
  EXPECT_EQ(mgr->stack->size(), 1);
}

// ---------------------------------------------------------------------------------------
// Demonstrations

TEST_F(TwoPlayerTest, ADemonstrationEndsOnAKeyAtFrame1800OrAtItsFirstRoundsEndAndGoesBackToTheLogos) {
  enum How { KEY, FRAME_1800, ROUND_END };
  for (How how : {KEY, FRAME_1800, ROUND_END}) {
    SCOPED_TRACE(testing::Message() << "ending " << how);
    initKeys();
    start(VERSUS, true, true);
    two->demo = 1;
    ASSERT_TRUE(reachPlay());
    if (how == KEY) pushKey(SDLK_z);
    // One frame short of 1800, so the limit is reached by running on and not by setting it.
    if (how == FRAME_1800) arena->frame = 1799;
    if (how == ROUND_END) arena->board[1].lost = true;
    // The bounds are tight so that each ending is credited to its own cause: three frames for the
    // key or the frame limit, ten for the lost board, which passes through the round's end first.
    ASSERT_TRUE(runUntil([&] { return top<SliceFade2>() != nullptr; }, how == ROUND_END ? 10 : 3));
    // Once covered, only the logos are left, under the uncovering slices.
    ASSERT_TRUE(runUntil([&] { return top<SliceFade2>() == nullptr; }, 40));
    ASSERT_EQ(mgr->stack->size(), 1);
    EXPECT_NE(top<LogoScreen>(), nullptr);
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

// ---------------------------------------------------------------------------------------
// The intro's battles

TEST_F(TwoPlayerTest, TheIntroPlaysAtOnceItsReplaysDriveBothBoardsAndItsSecondBattleBuildsBothSidesAgain) {
  start(VERSUS, false, false);
  two->setIntro();
  EXPECT_EQ(two->phase, TWO_PHASE_PLAY);
  EXPECT_FALSE(arena->frameFrozen);
  EXPECT_TRUE(arena->board[0].cursorEnabled && arena->board[1].cursorEnabled);

  for (int part : {0, 1}) {
    two->runIntroReps(part);
    EXPECT_TRUE(arena->replaying[0] && arena->replaying[1]) << "part " << part;
  }
  // Cleared by hand, because the parts before left both flags set. If they are still zero after
  // part 2, that part started no replay.
  arena->replaying[0] = arena->replaying[1] = 0;
  two->runIntroReps(2);
  EXPECT_FALSE(arena->replaying[0] || arena->replaying[1]) << "other parts play nothing";

  // Lets the frame count move on, so that the zero expected after setIntro2 shows a reset.
  runFrames(5);
  // Kept only to compare addresses. The second battle replaces the figures, so this pointer must
  // not be followed afterwards.
  const SceneObject* figure = arena->character[0].get();
  two->setIntro2();
  EXPECT_EQ(arena->board[0].skill, SKILL_EXPERT);
  EXPECT_EQ(arena->board[1].skill, SKILL_ADVANCED);
  EXPECT_EQ(arena->board[1].level, LEVEL_MASTER);
  EXPECT_EQ(arena->frame, 0u);
  EXPECT_EQ(two->phase, TWO_PHASE_PLAY);
  EXPECT_EQ(two->character[0], CHARACTER_VAZ) << "the screen keeps the characters it was built with";
  EXPECT_NE(arena->character[0].get(), figure) << "new figures";
  EXPECT_NE(arena->character[0], nullptr);
}

// ---------------------------------------------------------------------------------------
// The story's battles

TEST_F(TwoPlayerTest, TheSkipItemWinsAStoryBattleAndTheFinalBattleHandsOverToItsStage) {
  // The item flag ends the battle through the skip item, otherwise secondWins picks the board that
  // takes the last round. The last two fields are the expected outcome: whether a result screen
  // appears, and what the link is told.
  struct Case {
    const char* what;
    bool finalBattle, item, secondWins;
    bool resultScreen, won;
  } cases[] = {
      {"skip item in a boss battle", false, true, false, true, true},
      {"skip item in the final battle", true, true, false, false, true},
      {"final battle lost", true, false, true, false, false},
      {"final battle won", true, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // As the final battle's end does, the link takes the match screens from under the
    // transition.
    qln_test::StandInStageLink link;
    link.selectedId = c.finalBattle ? 813 : 510;
    start(VERSUS, false, true);
    // The link can be given its screens only after start has created them. It removes these when
    // the battle is handed back, which leaves the stack empty in the final battle.
    link.manager = mgr;
    link.screens = {arena, two};
    arena->story = 1;
    arena->stageLink = &link;
    arena->storyStage = 3;
    ASSERT_TRUE(reachPlay());
    if (c.item) {
      arena->itemVictory = 1;
    } else {
      // The last round of the match.
      arena->board[c.secondWins ? 1 : 0].roundWins = 1;
      arena->board[c.secondWins ? 0 : 1].lost = true;
    }
    ASSERT_TRUE(runUntil([&] { return top<TwoPlayerScreen>() == nullptr; }, 1000));
    EXPECT_EQ(link.battleWon, c.won);
    if (c.resultScreen) {
      EXPECT_NE(top<YouWinScreen>(), nullptr);
      // After a boss battle the match itself hands nothing back, as that is left to the result
      // screen.
      EXPECT_EQ(link.handBacks, 0);
    } else {
      EXPECT_NE(top<SliceFade2>(), nullptr);
      ASSERT_TRUE(runUntil([&] { return link.handBacks > 0; }, 40));
      EXPECT_EQ(link.handBacks, 1);
      EXPECT_EQ(link.battleWonAtHandBack, c.won);
      // Twenty further frames show that the hand-back is not repeated while the wipe finishes.
      runFrames(20);
      EXPECT_EQ(link.handBacks, 1);
      EXPECT_EQ(mgr->stack->size(), 0);
    }
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

// ---------------------------------------------------------------------------------------
// Pictures

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  // The pitch must agree as well as the size, because the comparison below runs over whole rows of
  // raw bytes, pitch times height. A missing picture equals nothing, not even another missing one.
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h || a->pitch != b->pitch) return false;
  return std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * size_t(a->h)) == 0;
}

TEST_F(TwoPlayerTest, TheStageIsWorld0UntilABossIsBeatenAndThenAnyBeatenBossesWorld) {
  // The position in this table is the world's number in the counts below: 0 is world 0, 1 is A, 2
  // is B and so on up to 6 for F.
  const int overlays[7] = {PLIB_sprites_battle_two_board_overlay_world_0_two_player_png,
                           PLIB_sprites_battle_two_board_overlay_world_a_png,
                           PLIB_sprites_battle_two_board_overlay_world_b_png,
                           PLIB_sprites_battle_two_board_overlay_world_c_png,
                           PLIB_sprites_battle_two_board_overlay_world_d_png,
                           PLIB_sprites_battle_two_board_overlay_world_e_png,
                           PLIB_sprites_battle_two_board_overlay_world_f_png};
  SDL_Surface* pictures[7];
  for (int w = 0; w < 7; w++) pictures[w] = LoadImageLib(&QuillonEPLib, overlays[w]);
  auto worldsSeen = [&](int matches) {
    std::vector<int> seen(7, 0);
    for (int i = 0; i < matches; i++) {
      start(VERSUS, false, false);
      for (int w = 0; w < 7; w++) seen[w] += samePixels(two->stageOverlay.get(), pictures[w]);
      EXPECT_NE(imageVersusBack[0], nullptr);
      EXPECT_EQ(arena->backImage[0], imageVersusBack[0]);
      while (mgr->stack->size() > 0) mgr->removeTopScreen();
      EXPECT_EQ(imageVersusBack[0], nullptr) << "the screen frees the backs it loaded";
    }
    return seen;
  };
  EXPECT_EQ(worldsSeen(12), (std::vector<int>{12, 0, 0, 0, 0, 0, 0}));

  // The bosses of worlds B and E beaten.
  for (int w : {2, 5}) playerInfo->storyStatus[(w - 1) * 2] |= 1u << 20;
  const std::vector<int> seen = worldsSeen(40);
  // The three counts adding up to all 40 matches proves that no world with an unbeaten boss was
  // drawn.
  EXPECT_EQ(seen[0] + seen[2] + seen[5], 40);
  for (int w : {0, 2, 5}) EXPECT_GT(seen[w], 0) << "world " << w;
  for (SDL_Surface* p : pictures) fun_DSDL_FreeSurface(p, __FILE__, __LINE__, "overlay");
}

// Pixels of `shown` (w x h, row by row) lying between two pixels of one of its 4-connected
// groups along a row or a column, that are not shown themselves: holes and notches of a
// letter, where what lies behind the letters shows inside them.
int hollowsInsideGroups(const std::vector<bool>& shown, int w, int h) {
  std::vector<int> group(shown.size(), -1);
  int groups = 0;
  for (int start = 0; start < w * h; start++) {
    if (!shown[start] || group[start] >= 0) continue;
    std::vector<int> todo{start};
    group[start] = groups;
    while (!todo.empty()) {
      const int i = todo.back();
      todo.pop_back();
      const int x = i % w, y = i / w;
      for (const auto& d : {std::make_pair(1, 0), std::make_pair(-1, 0), std::make_pair(0, 1), std::make_pair(0, -1)}) {
        const int nx = x + d.first, ny = y + d.second;
        // The column must be checked before the index is formed: nx of -1 would otherwise land on
        // the last pixel of the row above and join letters across the picture's edges.
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const int n = ny * w + nx;
        if (shown[n] && group[n] < 0) {
          // Labelled when pushed, not when popped, so no pixel enters the list twice.
          group[n] = groups;
          todo.push_back(n);
        }
      }
    }
    groups++;
  }
  // A line of `length` pixels from `first`, `step` apart: the hollows between the ends of each group on it.
  auto hollowsOnLine = [&](int first, int step, int length) {
    std::vector<int> lo(groups, -1), hi(groups, -1);
    for (int k = 0; k < length; k++) {
      const int g = group[first + k * step];
      if (g < 0) continue;
      if (lo[g] < 0) lo[g] = k;
      hi[g] = k;
    }
    int hollows = 0;
    // A group with no pixel on this line keeps lo at -1, and its inner loop never runs.
    for (int g = 0; g < groups; g++)
      for (int k = lo[g]; lo[g] >= 0 && k <= hi[g]; k++) hollows += shown[first + k * step] ? 0 : 1;
    return hollows;
  };
  int hollows = 0;
  // A row starts at y * w and steps by 1, a column starts at x and steps by w.
  for (int y = 0; y < h; y++) hollows += hollowsOnLine(y * w, 1, w);
  for (int x = 0; x < w; x++) hollows += hollowsOnLine(x, w, h);
  return hollows;
}

TEST_F(TwoPlayerTest, NothingOfTheStageShowsInsideThePauseBannersLettersAsItGrows) {
  // The banner is drawn last, over the stage picture's frame lines: a line crossing its S
  // made it read as a dollar sign. The stage picture is planted plain in two colours; where
  // the two frames differ, the banner lets the stage show.
  start(VERSUS, false, false);
  ASSERT_TRUE(reachPlay());
  pushKey(SDLK_RETURN);
  runFrames(1);
  auto* pause = top<PauseScreen>();
  ASSERT_NE(pause, nullptr);
  const SDL_Rect banner{96, 100, 126, 34};
  OwnedSurface frame(CreateBufferLike(video, 320, 240));
  // Draws the three screens from the bottom of the stack upwards without processing a frame, so
  // two calls in a row show the same moment and differ only by the stage's colour. The fill
  // overwrites this match's own overlay picture.
  auto drawnOver = [&](Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* stage = two->stageOverlay.get();
    SDL_FillRect(stage, nullptr, SDL_MapRGB(stage->format, r, g, b));
    arena->draw(frame.get());
    two->draw(frame.get());
    pause->draw(frame.get());
    std::vector<unsigned> pixels;
    for (int y = banner.y; y < banner.y + banner.h; y++)
      for (int x = banner.x; x < banner.x + banner.w; x++) pixels.push_back(GetPixel(frame.get(), x, y));
    return pixels;
  };
  int lettersAtRest = 0;
  // Two frames more than the animation has, so the last pass sees the banner at rest.
  for (int f = 0; f < animPause.frames + 2; f++) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    const std::vector<unsigned> overWhite = drawnOver(255, 255, 255), overGreen = drawnOver(0, 200, 0);
    std::vector<bool> banners(overWhite.size());
    lettersAtRest = 0;
    for (size_t i = 0; i < banners.size(); i++) {
      // A pixel that is the same over white and over green is covered by the banner. One that
      // differs lets the stage through.
      banners[i] = overWhite[i] == overGreen[i];
      lettersAtRest += banners[i] ? 1 : 0;
    }
    EXPECT_EQ(hollowsInsideGroups(banners, banner.w, banner.h), 0);
    mgr->process();
  }
  // Without this, a banner that drew nothing would pass, since no groups means no hollows. The
  // count is from the last pass only, out of 126 x 34 = 4284 pixels.
  EXPECT_GT(lettersAtRest, 1000) << "the banner at rest shows its letters";
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
}

TEST_F(TwoPlayerTest, PracticeShowsItsOwnPicturesAndAllowsTheMouseWhileItLasts) {
  start({false, false, false}, false, false);
  EXPECT_TRUE(two->practice);
  ASSERT_NE(two->practiceBack[0], nullptr);
  EXPECT_EQ(arena->backImage[0], two->practiceBack[0].get());
  EXPECT_EQ(arena->backImage[1], two->practiceBack[1].get());
  EXPECT_EQ(imageVersusBack[0], nullptr);
  SDL_Surface* overlay = LoadImageLib(&QuillonEPLib, PLIB_sprites_battle_two_board_overlay_world_0_two_player_png);
  SDL_Surface* practice = LoadImageLib(&QuillonEPLib, PLIB_sprites_practice_background_2p_png);
  EXPECT_TRUE(samePixels(two->stageOverlay.get(), practice));
  EXPECT_FALSE(samePixels(two->stageOverlay.get(), overlay));
  fun_DSDL_FreeSurface(overlay, __FILE__, __LINE__, "overlay");
  fun_DSDL_FreeSurface(practice, __FILE__, __LINE__, "practice");
  EXPECT_TRUE(mgr->mouseAllowed);
  while (mgr->stack->size() > 0) mgr->removeTopScreen();
  // The permission is tied to the practice screen's life and ends when the screen is removed.
  EXPECT_FALSE(mgr->mouseAllowed);
}

}  // namespace
