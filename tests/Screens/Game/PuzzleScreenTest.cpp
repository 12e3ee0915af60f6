// Puzzle Mode: the progress byte and the grid, turns and their cost, the judge, the help
// window, the clock and the save at the solved moment, run as frames over a real arena on
// an archive of small puzzles.
#include "Screens/Game/PuzzleScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/PlayerInfo.h"
#include "Engine/SaveFile.h"
#include "Engine/SourceCompiler.h"
#include "Screens/Game/GameOverScreen.h"
#include "Screens/Game/GameScreen.h"
#include "Screens/Game/PauseScreen.h"
#include "Screens/Game/PuzzleProgress.h"
#include "support/ArchiveFixture.h"
#include "support/FileBytes.h"
#include "support/ManagerFixture.h"
#include "support/SoundSpy.h"

namespace {

// A1: one right turn of the cursor at column 0, row 7 makes a diamond of water.
const char* const kOneTurn =
    "moves 1\n"
    "########\n########\n########\n########\n########\n########\n########\n"
    "##W#####\n"
    "W#W#####\n"
    "#W######\n"
    "########\n########\n";
// A2: the same turn, and the earth above falls into a diamond of its own: a chain.
const char* const kChain =
    "moves 1\n"
    "########\n########\n########\n########\n########\n########\n"
    "#E######\n"
    "EEW#####\n"
    "WEW#####\n"
    "#W######\n"
    "########\n########\n";
// A3: two such groups, and a single turn allowed.
const char* const kTwoGroups =
    "moves 1\n"
    "########\n########\n########\n########\n########\n########\n########\n"
    "##W###W#\n"
    "W#W#W#W#\n"
    "#W###W##\n"
    "########\n########\n";

std::vector<unsigned char> compiled(const char* source) {
  PuzzleSource puzzle;
  std::string error;
  EXPECT_TRUE(parsePuzzleSource(source, &puzzle, &error)) << error;
  EXPECT_TRUE(compilePuzzle(puzzle, "fixture.pm", &error)) << error;
  return qln_test::readBytes("fixture.pm");
}

class PuzzleScreenTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(qln_test::buildTestArchive({{"data/puzzles/stage_A1.pm", compiled(kOneTurn)},
                                          {"data/puzzles/stage_A2.pm", compiled(kChain)},
                                          {"data/puzzles/stage_A3.pm", compiled(kTwoGroups)},
                                          {"data/puzzles/stage_F5.pm", compiled(kOneTurn)}},
                                         "puzzles.eplib"),
              0);
    startManager(1, "puzzles.eplib");
    initSprBlocks();
    initGameScreenSprites();
    newPlayer(0, nullptr);
    srand(7);
  }

  // The match as the main menu builds it, with the record's progress byte.
  void start(int progress) {
    playerInfo->PuzzleClearedStage = uint8_t(progress);
    arena = new GameScreen();
    mgr->addScreen(arena);
    puzzle = new PuzzleScreen(arena, CHARACTER_VAZ);
    mgr->addScreen(puzzle);
  }

  // A key pressed and let go within one frame.
  void tap(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  // Runs frames until the phase is `phase`; false when it is not reached.
  bool runUntilPhase(int phase, int limit = 600) {
    for (int i = 0; i < limit && puzzle->phase != phase; i++) runFrames(1);
    return puzzle->phase == phase;
  }

  // From the start of a puzzle to play, with the cursor on the turn of the fixtures.
  void play() {
    ASSERT_TRUE(runUntilPhase(2));
    runFrames(1);
    arena->board[0].cursorCol = 0;
    arena->board[0].cursorRow = 7;
  }

  void choose(int letterIndex, int index) {
    puzzle->selLetter = letterIndex;
    puzzle->selIndex = index;
    tap(SDLK_s);
  }

  GameScreen* arena = nullptr;
  PuzzleScreen* puzzle = nullptr;
};

TEST_F(PuzzleScreenTest, SolvedPuzzleIsJudgedAtRestSavedAtOnceAndFollowedByTheNext) {
  start(0);
  EXPECT_FALSE(puzzle->selectMode) << "a fresh record plays A1 at once";
  play();
  tap(SDLK_s);
  EXPECT_EQ(puzzle->movesLeft, 0);
  EXPECT_EQ(puzzle->phase, 2);
  ASSERT_TRUE(runUntilPhase(420));
  EXPECT_EQ(arena->board[0].blockCount[KIND_INERT], 80);
  EXPECT_EQ(playerInfo->PuzzleClearedStage, 0) << "not yet recorded before the save";

  // The save at the solved moment already holds the solved puzzle.
  for (int i = 0; i < 200 && qln_test::readBytes("Quillon.esav").empty(); i++) runFrames(1);
  const std::vector<unsigned char> saved = qln_test::readBytes("Quillon.esav");
  ASSERT_EQ(saved.size(), size_t(SAVE_FILE_SIZE));
  EXPECT_EQ(playerInfo->PuzzleClearedStage, 1);
  playerInfo->PuzzleClearedStage = 0;
  ASSERT_EQ(decodeSaveFile(saved.data(), saved.size()), SAVE_LOADED);
  EXPECT_EQ(playerInfo->PuzzleClearedStage, 1);
  EXPECT_EQ(puzzle->percentage, 2);

  ASSERT_TRUE(runUntilPhase(0));
  EXPECT_EQ(puzzle->letter, 'A');
  EXPECT_EQ(puzzle->number, 2);
  EXPECT_EQ(puzzle->stageTime, 0);
  EXPECT_EQ(puzzle->movesLeft, 1);
}

TEST_F(PuzzleScreenTest, TheJudgeWaitsForTheLastTurnsChain) {
  start(2);
  choose(0, 1);
  play();
  tap(SDLK_s);
  ASSERT_EQ(puzzle->movesLeft, 0);
  int framesInPlay = 0;
  while (puzzle->phase == 2 && framesInPlay < 600) {
    runFrames(1);
    framesInPlay++;
  }
  EXPECT_TRUE(puzzle->phase >= 400 && puzzle->phase < 500) << "failed while the chain still ran";
  EXPECT_GT(framesInPlay, 20);
  EXPECT_EQ(arena->board[0].lastChainCount, 1);
  EXPECT_EQ(arena->board[0].blockCount[KIND_INERT], 80);
}

TEST_F(PuzzleScreenTest, OnlyATurnTheBoardMakesCostsAMove) {
  start(0);
  // During the ready banner the cursor is off: the board refuses the turn.
  tap(SDLK_s);
  EXPECT_EQ(puzzle->movesLeft, 1);
  play();
  for (SDLKey free : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_w, SDLK_q}) tap(free);
  EXPECT_EQ(puzzle->movesLeft, 1);
  arena->board[0].cursorCol = 0;
  arena->board[0].cursorRow = 7;
  arena->board[0].flipCooldown = 6;  // just turned: the board takes no turn yet
  tap(SDLK_a);
  EXPECT_EQ(puzzle->movesLeft, 1);
}

TEST_F(PuzzleScreenTest, AFailedPuzzleHandsOverToItsMenuAndARetryKeepsTheClock) {
  start(3);
  choose(0, 2);
  play();
  tap(SDLK_s);
  ASSERT_TRUE(runUntilPhase(520));
  EXPECT_FALSE(puzzle->timerRunning);
  EXPECT_TRUE(arena->frameFrozen);
  const int32_t time = puzzle->stageTime;
  EXPECT_GT(time, 0);
  ASSERT_TRUE(runUntilPhase(6));
  EXPECT_TRUE(arena->paused);
  auto* over = dynamic_cast<GameOverScreen*>(mgr->getTopScreen());
  ASSERT_NE(over, nullptr);
  EXPECT_EQ(over->mode, 4);
  EXPECT_EQ(over->puzzleScreen, puzzle);
  EXPECT_TRUE(over->puzzleFlag);

  // Try again: the same puzzle from its ready banner, on the same clock.
  tap(SDLK_s);
  EXPECT_EQ(mgr->getTopScreen(), puzzle);
  EXPECT_EQ(puzzle->stageTime, time);
  EXPECT_EQ(puzzle->movesLeft, 1);
  play();
  EXPECT_TRUE(puzzle->timerRunning);
  EXPECT_GT(puzzle->stageTime, time);

  // Failed again, back to the grid: its clock starts over, and the S that chose the grid
  // picks no puzzle from it.
  tap(SDLK_s);
  ASSERT_TRUE(runUntilPhase(6));
  over = dynamic_cast<GameOverScreen*>(mgr->getTopScreen());
  ASSERT_NE(over, nullptr);
  over->selection = 1;
  pushKey(SDLK_s);
  runFrames(5);
  EXPECT_EQ(mgr->getTopScreen(), puzzle);
  EXPECT_TRUE(puzzle->selectMode);
  EXPECT_EQ(puzzle->stageTime, 0);
  EXPECT_TRUE(arena->frameFrozen);
  pushKeyUp(SDLK_s);
  runFrames(1);
  tap(SDLK_s);
  EXPECT_FALSE(puzzle->selectMode) << "a fresh S chooses";
}

TEST_F(PuzzleScreenTest, EnterPausesPlayWithThePuzzleMenuButNotTheReadyBanner) {
  start(0);
  tapKey(SDLK_RETURN);
  EXPECT_EQ(mgr->getTopScreen(), puzzle) << "no pause while the board is held";
  play();
  pushKey(SDLK_RETURN);
  runFrames(1);
  auto* pause = dynamic_cast<PauseScreen*>(mgr->getTopScreen());
  ASSERT_NE(pause, nullptr);
  EXPECT_TRUE(pause->puzzleMenu);
  EXPECT_EQ(pause->puzzleScreen, puzzle);
  EXPECT_TRUE(arena->paused);
  const uint32_t hours = playerInfo->PuzzleHours;
  runFrames(10);
  EXPECT_EQ(playerInfo->PuzzleHours, hours) << "the clock stands while the pause is on top";
}

TEST_F(PuzzleScreenTest, TheGridRefusesLockedAndMissingCellsWithTheCancelSound) {
  qln_test::SoundSpy spy;
  struct Case {
    int progress, letterIndex, index;
    bool refused;
  } cases[] = {
      {3, 0, 4, true},    // beyond the next unsolved puzzle
      {3, 0, 3, false},   // the next one
      {3, 0, 0, false},   // one solved before
      {54, 5, 5, true},   // F6 to F9 hold no puzzle
      {55, 5, 8, true},
      {55, 5, 4, false},  // F5 again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "progress " << c.progress << ", cell " << c.letterIndex << ":" << c.index);
    start(c.progress);
    ASSERT_TRUE(puzzle->selectMode);
    spy.played();
    choose(c.letterIndex, c.index);
    EXPECT_EQ(bool(puzzle->selectMode), c.refused);
    const std::vector<std::string> sounds = spy.played();
    EXPECT_EQ(std::find(sounds.begin(), sounds.end(), "cancel") != sounds.end(), c.refused);
    if (!c.refused) {
      EXPECT_EQ(puzzle->number, c.index + 1);
    }
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

TEST_F(PuzzleScreenTest, TheRecordOpensTheGridOnTheNextPuzzleAndADamagedByteIsMadeSound) {
  struct Case {
    int stored;
    bool grid;
    int byte, selLetter, selIndex, percentage;
  } cases[] = {
      {0, false, 0, 0, 0, 0},    {12, true, 12, 1, 2, 22},  {10, true, 10, 1, 0, 18},
      {55, true, 55, 5, 4, 100},
      // damaged: a ninth solved is the next letter, anything above 55 is 55
      {19, true, 20, 2, 0, 36},  {200, true, 55, 5, 4, 100}, {59, true, 55, 5, 4, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored);
    start(c.stored);
    EXPECT_EQ(bool(puzzle->selectMode), c.grid);
    EXPECT_EQ(playerInfo->PuzzleClearedStage, c.byte);
    EXPECT_EQ(puzzle->selLetter, c.selLetter);
    EXPECT_EQ(puzzle->selIndex, c.selIndex);
    EXPECT_EQ(puzzle->percentage, c.percentage);
    EXPECT_EQ(bool(arena->paused), c.grid);
    EXPECT_EQ(puzzle->phase, c.grid ? 6 : -30);
    runFrames(3);  // the grid draws its cells from the byte
    while (mgr->stack->size() > 0) mgr->removeTopScreen();
  }
}

TEST_F(PuzzleScreenTest, TheGridsKeysMoveTheCursorAndTheLettersReachedSoFar) {
  start(21);  // the letters A to C
  ASSERT_EQ(puzzle->selLetter, 2);
  ASSERT_EQ(puzzle->selIndex, 1);
  tap(SDLK_UP);
  EXPECT_EQ(puzzle->selIndex, 7);
  tap(SDLK_RIGHT);
  EXPECT_EQ(puzzle->selIndex, 8);
  tap(SDLK_j);  // the letter stands in for the arrow
  EXPECT_EQ(puzzle->selIndex, 2);
  tap(SDLK_w);
  EXPECT_EQ(puzzle->selLetter, 0) << "C wraps to A";
  tap(SDLK_q);
  EXPECT_EQ(puzzle->selLetter, 2) << "A wraps to the progress letter";
  tap(SDLK_q);
  EXPECT_EQ(puzzle->selLetter, 1);
  EXPECT_NE(puzzle->cursorAnim + puzzle->prevTabAnim, 0);
}

TEST_F(PuzzleScreenTest, TheHelpWindowHoldsTheMatchTheClocksAndEveryTurn) {
  qln_test::SoundSpy spy;
  start(0);
  play();
  tap(SDLK_LSHIFT);
  EXPECT_EQ(puzzle->helpState, 2) << "opened, and one step on";
  EXPECT_TRUE(arena->paused);
  const uint32_t hours = playerInfo->PuzzleHours;
  const int32_t time = puzzle->stageTime;
  runFrames(20);
  EXPECT_EQ(puzzle->helpState, 100);
  tap(SDLK_s);
  SDL_Event click = {};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  ASSERT_EQ(SDL_PushEvent(&click), 0);
  runFrames(1);
  EXPECT_EQ(puzzle->movesLeft, 1) << "a turn while the help window is open";
  EXPECT_EQ(playerInfo->PuzzleHours, hours);
  EXPECT_EQ(puzzle->stageTime, time);

  tap(SDLK_LSHIFT);
  EXPECT_EQ(puzzle->helpState, 102);
  EXPECT_FALSE(arena->paused);
  runFrames(12);
  EXPECT_EQ(puzzle->helpState, 0);
  runFrames(1);
  EXPECT_GT(playerInfo->PuzzleHours, hours);
  EXPECT_GT(puzzle->stageTime, time);

  // With the window closed the mouse turns, and that costs a move.
  ASSERT_EQ(SDL_PushEvent(&click), 0);
  runFrames(1);
  EXPECT_EQ(puzzle->movesLeft, 0);
}

TEST_F(PuzzleScreenTest, AMissingPuzzleKeepsTheBoardAndTheMovesLeft) {
  start(10);
  testing::internal::CaptureStdout();
  choose(1, 0);  // B1 is not in the archive
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("LoadPuzzleFileLibStr >> error loading str file data/puzzles/stage_B1.pm"), std::string::npos);
  EXPECT_EQ(puzzle->movesLeft, 1);
  EXPECT_EQ(puzzle->movesAllowed, 1);
}

// A puzzle in play over the game's own built archive, to look at its pictures.
class PuzzlePlayPanel : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    initSprBlocks();
    initGameScreenSprites();
    newPlayer(0, nullptr);
    srand(7);
    bare = CreateBuffer(320, 240);
    one = CreateBuffer(320, 240);
  }
  void TearDown() override {
    SDL_FreeSurface(bare);
    SDL_FreeSurface(one);
    ManagerTest::TearDown();
  }

  // The box of the pixels of the clocks' corner, under the moves, that differ between
  // the two pictures; empty (w 0) when none does.
  static SDL_Rect differingBox(SDL_Surface* a, SDL_Surface* b) {
    int x0 = 320, y0 = 240, x1 = -1, y1 = -1;
    for (int y = 150; y < 240; y++)
      for (int x = 226; x < 320; x++)
        if (GetPixel(a, x, y) != GetPixel(b, x, y)) {
          x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{Sint16(x0), Sint16(y0), Uint16(x1 - x0 + 1), Uint16(y1 - y0 + 1)};
  }

  // The screen drawn without any clock, and with one of them.
  SDL_Surface* bare = nullptr;
  SDL_Surface* one = nullptr;
};

// The panel's pictures overlap where the screen lays them; under each clock's digits
// they must show one plain ground, with no rim, label or edge of another picture
// running through the digits, and the dark hundredths stand on a light one.
TEST_F(PuzzlePlayPanel, EachClocksDigitsStandOnOnePlainGround) {
  playerInfo->PuzzleHours = 108000u * 88 + 1800u * 48;
  auto* arena = new GameScreen();
  mgr->addScreen(arena);
  auto* puzzle = new PuzzleScreen(arena, CHARACTER_VAZ);
  mgr->addScreen(puzzle);
  runFrames(12);
  tapKey(SDLK_s);
  for (int i = 0; i < 600 && puzzle->phase != 2; i++) runFrames(1);
  ASSERT_EQ(puzzle->phase, 2);
  runFrames(30);
  // Under ten minutes, with hundredths, the separators shown.
  puzzle->stageTime = 1800 * 9 + 30 * 58 + 14;

  // The stage's time, its hundredths and the total each have a font of their own.
  OwnedFont* fonts[] = {&puzzle->movesAvailableFont, &puzzle->statsBlackFont, &puzzle->storyNumbersFont};
  OwnedFont kept[3];
  for (int k = 0; k < 3; k++) std::swap(kept[k], *fonts[k]);
  puzzle->draw(bare);
  Uint32 grounds[3] = {};
  for (int k = 0; k < 3; k++) {
    SCOPED_TRACE(k);
    std::swap(kept[k], *fonts[k]);
    puzzle->draw(one);
    std::swap(kept[k], *fonts[k]);
    const SDL_Rect digits = differingBox(one, bare);
    ASSERT_GT(digits.w, 0) << "the clock is drawn";
    grounds[k] = GetPixel(bare, digits.x, digits.y);
    int others = 0;
    for (int y = digits.y; y < digits.y + digits.h; y++)
      for (int x = digits.x; x < digits.x + digits.w; x++) others += GetPixel(bare, x, y) != grounds[k];
    EXPECT_EQ(others, 0) << "under the digits at " << digits.x << "," << digits.y << " " << digits.w << "x"
                         << digits.h;
  }
  for (int k = 0; k < 3; k++) std::swap(kept[k], *fonts[k]);
  Uint8 r, g, b;
  SDL_GetRGB(grounds[0], bare->format, &r, &g, &b);
  const int clockGround = r + g + b;
  SDL_GetRGB(grounds[1], bare->format, &r, &g, &b);
  EXPECT_GT(r + g + b, clockGround + 240) << "the hundredths' box";
}

TEST(PuzzleProgress, SolvingRecordsOncePerPuzzleAndNeverLowersTheByte) {
  struct Case {
    int byte, letterIndex, number, after, percentage;
  } cases[] = {
      {0, 0, 1, 1, 2},     {8, 0, 9, 10, 18},   {10, 1, 1, 11, 20}, {54, 5, 5, 55, 100},
      {55, 5, 5, 55, 100}, {30, 0, 3, 30, 54},  {31, 2, 2, 31, 56}, {48, 4, 9, 50, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.byte << " solving " << char('A' + c.letterIndex) << c.number);
    const int once = progressAfterSolving(c.byte, c.letterIndex, c.number);
    EXPECT_EQ(once, c.after);
    EXPECT_EQ(progressAfterSolving(once, c.letterIndex, c.number), once);
    EXPECT_EQ(puzzlePercentage(once), c.percentage);
  }
}

TEST(PuzzleProgress, TheNextPuzzleWrapsFromTheNinthAndFromF5) {
  struct Case {
    int letterIndex, number, nextLetter, nextNumber;
  } cases[] = {{0, 1, 0, 2}, {0, 9, 1, 1}, {4, 9, 5, 1}, {5, 4, 5, 5}, {5, 5, 0, 1}};
  for (const Case& c : cases) {
    int l = c.letterIndex, n = c.number;
    nextPuzzle(&l, &n);
    EXPECT_EQ(l, c.nextLetter);
    EXPECT_EQ(n, c.nextNumber);
  }
}

TEST(PuzzleProgress, CellsAreSolvedNextOrLocked) {
  struct Case {
    int byte, letterIndex, index;
    PuzzleCellStyle style;
  } cases[] = {
      {0, 0, 0, PUZZLE_CELL_NEXT},    {0, 0, 1, PUZZLE_CELL_LOCKED},  {12, 0, 8, PUZZLE_CELL_SOLVED},
      {12, 1, 1, PUZZLE_CELL_SOLVED}, {12, 1, 2, PUZZLE_CELL_NEXT},   {12, 1, 3, PUZZLE_CELL_LOCKED},
      {54, 5, 4, PUZZLE_CELL_NEXT},   {55, 5, 4, PUZZLE_CELL_SOLVED}, {55, 5, 5, PUZZLE_CELL_LOCKED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.byte << " cell " << c.letterIndex << ":" << c.index);
    EXPECT_EQ(puzzleCellStyle(c.byte, c.letterIndex, c.index), c.style);
  }
}

TEST(PuzzleClock, ShowsMinutesUnderTenThenHoursAndBlinks) {
  struct Case {
    int32_t frames;
    const char* first;
    const char* second;
  } cases[] = {
      {0, "0:00", "00"},
      {15, "0 00", "50"},          // the separator's blank half second
      {30 * 61 + 3, "1:01", "10"},  // hundredths of the second
      {1800 * 9 + 30 * 59 + 14, "9:59", "46"},
      {1800 * 10, "0:10", "00"},   // from ten minutes on: hours, minutes and seconds
      {108000 + 1800 * 5 + 30 * 7, "1:05", "07"},
      {108000 * 2 + 1800 * 3, "2:03", "00"},  // past the hour the minutes go on
  };
  for (const Case& c : cases) {
    char first[16], second[8];
    PuzzleScreen::StageTimeText(c.frames, first, sizeof first, second, sizeof second);
    EXPECT_STREQ(first, c.first) << c.frames;
    EXPECT_STREQ(second, c.second) << c.frames;
  }
  char total[24];
  PuzzleScreen::TotalTimeText(108000u * 3 + 1800u * 7, ':', total, sizeof total);
  EXPECT_STREQ(total, "03:07");
}

}  // namespace
