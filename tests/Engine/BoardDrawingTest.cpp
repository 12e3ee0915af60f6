#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/Animation.h"
#include "Drawing/DrawingHelpers.h"
#include "Engine/BlockAnimation.h"
#include "Engine/BoardDrawing.h"
#include "Engine/BoardFixture.h"
#include "Engine/Cursor.h"
#include "Engine/Matcher.h"
#include "Screens/Game/HeadlessArena.h"
#include "support/BuiltArchiveFixture.h"
#include "support/DrawRecording.h"

using qln_test::drawRows;
using qln_test::inertBoard;

namespace {

// Boards drawn with the block pictures of the built archive, each picture checked against
// a reference drawn on its own from the engine's state.
class BoardDrawing : public qln_test::DrawnPictureTest {
 protected:
  void SetUp() override {
    DrawnPictureTest::SetUp();
    initSprBlocks();
    ASSERT_NE(sprBlocks[KIND_FIRE], nullptr);
    alphaValue = 255;
    emptyBoard();
  }

  // A settled board at the one-board position with nothing in it.
  void emptyBoard() {
    inertBoard(&b, 0, LEVEL_NORMAL);
    fillBlocks(&b, true, KIND_EMPTY);
  }

  void draw(bool cursor = false, bool running = true) {
    clearPictures();
    drawPuzzle(drawn, &b, cursor, running, true);
  }
  // Where cell (r, c) is drawn: even columns half a block lower.
  int cellX(int c) const { return b.x + 16 * c; }
  int cellY(int r, int c) const { return b.y + 16 * r + (c % 2 == 0 ? 8 : 0); }

  // The w x h area at (x, y) holds the reference, which is not empty there.
  void expectArea(int x, int y, int w, int h, const std::string& what) {
    EXPECT_EQ(differingPixels(x, y, w, h), 0) << what;
    EXPECT_GT(litPixels(expected, x, y, w, h), 0) << what << ": the reference is empty";
  }
  void expectCell(int r, int c, const std::string& what) { expectArea(cellX(c), cellY(r, c), 16, 16, what); }
  void expectBlank(int x, int y, int w, int h, const std::string& what) {
    EXPECT_EQ(litPixels(drawn, x, y, w, h), 0) << what;
  }

  PuzzleBoard b;
};

TEST_F(BoardDrawing, EveryKindAtItsStaggeredCell) {
  drawRows(&b, 3, {"FWDMEwv#"});
  draw();
  // The wind and void blocks show their own strips, moved on by this frame.
  for (int c = 0; c < BLOCK_KINDS; c++) {
    const int k = b.kind[3][c];
    if (k == KIND_WIND || k == KIND_VOID) {
      DrawFrame(expected, k == KIND_WIND ? &animFong : &animKong, 0, cellX(c), cellY(3, c));
    } else {
      DrawImage(expected, sprBlocks[k], cellX(c), cellY(3, c));
    }
    expectCell(3, c, "kind " + std::to_string(k));
  }
  expectBlank(b.x, b.y, 128, 48, "rows above");
}

TEST_F(BoardDrawing, BlocksInMotionShowTheirStatesPicture) {
  const struct {
    int32_t state;
    Animation* strip;
    int frame;
    int drop;
  } cases[] = {
      {STATE_BURST, &animBlocks[KIND_WOOD], 0, 0},   {-20, &animBlocks[KIND_WOOD], 6, 0},
      {-53, &animBlocks[KIND_WOOD], 17, 0},          {25, &animBFall[KIND_WOOD], 0, 0},
      {19, &animBFall[KIND_WOOD], 2, 0},             {16, &animBFall[KIND_WOOD], 2, 0},
      {8, &animBFall[KIND_WOOD], 2, 8},              {0, &animBFall[KIND_WOOD], 2, 16},
      {26, &animBFall[KIND_WOOD], 0, 0},             {31, &animBFall[KIND_WOOD], 1, 0},
  };
  for (const auto& t : cases) {
    for (int c : {2, 3}) {
      emptyBoard();
      b.kind[4][c] = KIND_WOOD;
      b.state[4][c] = t.state;
      draw();
      DrawFrame(expected, t.strip, t.frame, cellX(c), cellY(4, c) + t.drop);
      expectArea(cellX(c), cellY(4, c), 16, 32, "state " + std::to_string(t.state) + " col " + std::to_string(c));
    }
  }
  // A burst held past its last picture draws nothing, though the cell keeps its block.
  for (int32_t s : {-54, -56, -200}) {
    emptyBoard();
    b.kind[4][3] = KIND_WOOD;
    b.state[4][3] = s;
    draw();
    expectBlank(cellX(3), cellY(4, 3), 16, 16, "state " + std::to_string(s));
  }
}

TEST_F(BoardDrawing, ABurstAndTheFadeInAreDrawnEachFrameBeforeTheyStep) {
  // As the arena runs them: the board drawn, then its blocks moved on.
  b.kind[4][3] = KIND_WOOD;
  b.state[4][3] = STATE_BURST;
  alphaValue = -1;  // fully shown while paused: resuming starts the fade at 24
  qln_test::DrawRecording recording;
  for (int f = 0; f < 30; f++) {
    SCOPED_TRACE(f);
    const int32_t s = b.state[4][3];
    const std::vector<qln_test::Drawn> frame = recording.during([&] { drawPuzzle(drawn, &b, false, true, true); });
    advancePuzzle(&b, true, true);
    EXPECT_EQ(s, STATE_BURST - 2 * f);
    const std::vector<qln_test::Drawn> burst = qln_test::DrawRecording::of(frame, animBlocks[KIND_WOOD].image);
    // Its 18 pictures for -2 to -53; past them nothing shows.
    if (f >= 26) {
      EXPECT_TRUE(burst.empty());
      continue;
    }
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_EQ((burst[0].sx + burst[0].sy) / 16, -s / 3);
    EXPECT_EQ(burst[0].alpha, std::min(255, 24 + 25 * f));
  }
}

TEST_F(BoardDrawing, TurningDiamondSlidesIntoPlace) {
  inertBoard(&b, 0, LEVEL_NORMAL);
  fillBlocks(&b, true, KIND_EMPTY);
  b.cursorRow = 5;
  b.cursorCol = 2;
  Cell cells[4];
  diamondCells(5, 2, cells);
  const int kinds[4] = {KIND_FIRE, KIND_WATER, KIND_WOOD, KIND_METAL};
  for (int i = 0; i < 4; i++) b.kind[cells[i].row][cells[i].col] = kinds[i];
  cursorFlipR(&b);
  // Right turn: L came from B, B from R, R from T, T from L; offsets by group and step.
  const struct {
    int cell, group;
    int offsets[5][2];
  } turns[] = {
      {DIAMOND_L, 0, {{15, 8}, {14, 9}, {12, 9}, {3, 7}, {2, 2}}},
      {DIAMOND_B, 1, {{15, -7}, {18, -6}, {18, -4}, {3, 1}, {2, 0}}},
      {DIAMOND_R, 2, {{-15, -8}, {-14, -9}, {-12, -9}, {-3, -7}, {-2, -2}}},
      {DIAMOND_T, 3, {{-15, 7}, {-18, 6}, {-18, 4}, {-3, -1}, {-2, 0}}},
  };
  for (int step = 0; step < 5; step++) {
    for (const auto& t : turns) {
      clearPictures();
      // Only this cell is drawn, so the others' pictures do not overlap it.
      PuzzleBoard one = b;
      for (int i = 0; i < 4; i++) {
        if (i != t.cell) one.kind[cells[i].row][cells[i].col] = KIND_EMPTY;
      }
      drawPuzzle(drawn, &one, false, true, true);
      const Cell at = cells[t.cell];
      const int x = cellX(at.col) + t.offsets[step][0], y = cellY(at.row, at.col) + t.offsets[step][1];
      DrawImage(expected, sprBlocks[b.kind[at.row][at.col]], x, y);
      expectArea(cellX(at.col) - 20, cellY(at.row, at.col) - 12, 56, 40,
                 "group " + std::to_string(t.group) + " step " + std::to_string(4 - step));
    }
    advancePuzzle(&b, true, true);
  }
  // After its last step the block stands idle in its cell.
  EXPECT_EQ(b.state[cells[0].row][cells[0].col], STATE_IDLE);
  draw();
  DrawImage(expected, sprBlocks[KIND_METAL], cellX(cells[0].col), cellY(cells[0].row, cells[0].col));
  expectCell(cells[0].row, cells[0].col, "turned block at rest");
}

TEST_F(BoardDrawing, CursorAtBothParities) {
  const struct {
    int col, row, lift;
  } cases[] = {{2, 4, 0}, {3, 5, 8}};
  for (const auto& t : cases) {
    b.cursorCol = t.col;
    b.cursorRow = t.row;
    draw(true);
    const int x = b.x + 16 * t.col - 2, y = b.y + 16 * t.row - 2 - t.lift;
    DrawImage(expected, sprCursor, x, y);
    expectArea(x - 8, y - 8, sprCursor->w + 16, sprCursor->h + 16, "cursor column " + std::to_string(t.col));
  }
}

// At every place the cursor may stand, the blocks a turn moves are found by turning them,
// and the diamond drawn there has its four corners on those blocks' centres.
TEST_F(BoardDrawing, CursorDiamondFramesTheBlocksItTurns) {
  const int patternKinds[6] = {KIND_FIRE, KIND_WATER, KIND_WOOD, KIND_METAL, KIND_EARTH, KIND_INERT};
  int parities[2] = {0, 0};
  for (int col = 0; col <= BOARD_COLS - 3; col++) {
    for (int row = cursorRowMin(&b, col); row <= cursorRowMax(&b, col); row++) {
      // The turned cells: the ones whose block changed. No two blocks of a diamond match.
      inertBoard(&b, 0, LEVEL_NORMAL);
      for (int r = 0; r < BOARD_ROWS; r++)
        for (int c = 0; c < BOARD_COLS; c++) b.kind[r][c] = patternKinds[2 * (c % 3) + r % 2];
      b.cursorCol = col;
      b.cursorRow = row;
      const PuzzleBoard before = b;
      cursorFlipR(&b);
      std::vector<std::pair<int, int>> centres;
      for (int r = 0; r < BOARD_ROWS; r++)
        for (int c = 0; c < BOARD_COLS; c++)
          if (b.kind[r][c] != before.kind[r][c]) centres.push_back({cellX(c) + 8, cellY(r, c) + 8});
      const std::string where = "cursor " + std::to_string(col) + "," + std::to_string(row);
      ASSERT_EQ(centres.size(), 4u) << where;

      // The diamond as drawn on an empty board: the extremes of the pixels it changes.
      emptyBoard();
      b.cursorCol = col;
      b.cursorRow = row;
      draw(false);
      std::vector<unsigned> without;
      for (int y = 0; y < drawn->h; y++)
        for (int x = 0; x < drawn->w; x++) without.push_back(GetPixel(drawn, x, y));
      draw(true);
      int left = 9999, right = -1, top = 9999, bottom = -1;
      for (int y = 0; y < drawn->h; y++)
        for (int x = 0; x < drawn->w; x++)
          if (GetPixel(drawn, x, y) != without[y * drawn->w + x]) {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
          }
      ASSERT_GE(right, 0) << where << ": no cursor drawn";
      const double midX = (left + right) / 2.0, midY = (top + bottom) / 2.0;
      const double halfW = (right - left) / 2.0, halfH = (bottom - top) / 2.0;
      for (const auto& [x, y] : centres) {
        // Inside the diamond, and no further than its frame's width from the outline.
        const double reach = std::abs(x - midX) / halfW + std::abs(y - midY) / halfH;
        EXPECT_LE(reach, 1.0) << where << ": turned block at " << x << "," << y << " outside the diamond";
        EXPECT_GE(reach, 0.75) << where << ": turned block at " << x << "," << y << " far inside the corner";
        EXPECT_NE(GetPixel(drawn, x, y), without[y * drawn->w + x]) << where << ": no frame on the block's centre " << x << "," << y;
      }
      parities[col % 2]++;
    }
  }
  EXPECT_GT(parities[0], 0);
  EXPECT_GT(parities[1], 0);
}

TEST_F(BoardDrawing, PressRowsAndHead) {
  b.rowEnd = 9;
  draw();
  for (int row = 9; row < 12; row++) DrawImage(expected, sprPress, b.x, b.y + 16 * row + 16);
  DrawFrame(expected, &animPress, 0, b.x, b.y + 16 * 9);
  expectArea(b.x, b.y + 16 * 9, 128, 240 - (b.y + 16 * 9), "press at rest");

  // Rising, its fifth frame: the head 8 higher over a body row, the blocks lifted with it.
  b.pressStep = 105;
  b.kind[8][1] = KIND_EARTH;
  draw();
  for (int row = 9; row < 12; row++) DrawImage(expected, sprPress, b.x, b.y + 16 * row + 16);
  DrawFrame(expected, &animPress, 2, b.x, b.y + 16 * 9 - 8);
  DrawImage(expected, sprPress, b.x, b.y + 16 * 9 + 8);
  DrawFrame(expected, &animPressUp[KIND_EARTH], 2, cellX(1), cellY(8, 1) - 8);
  expectArea(b.x, b.y + 16 * 7, 128, 240 - (b.y + 16 * 7), "press rising");
}

TEST_F(BoardDrawing, WindClearFlashOverADarkenedBoard) {
  inertBoard(&b, 0, LEVEL_NORMAL);
  drawRows(&b, 4, {"--wWW---", "---W----"});
  checkMatches(&b, true);
  ASSERT_EQ(b.specialFlags, SPECIAL_WIND_CLEAR);
  // A flash strip whose frames differ, so that the frame drawn shows.
  SDL_Surface* const shipped = animShinku.image;
  animShinku.image = CreateBuffer(48 * animShinku.frames, 48);
  for (int f = 0; f < animShinku.frames; f++) {
    SDL_Rect frame = {static_cast<Sint16>(48 * f), 0, 48, 48};
    SDL_FillRect(animShinku.image, &frame, SDL_MapRGB(animShinku.image->format, 40 + 24 * f, 220 - 20 * f, 90));
  }
  // Each draw darkens the board and shows the flash by the counter as it stands; the
  // counter moves on after the draw.
  int draws = 0;
  for (; b.specialFlags != 0 && draws < 40; draws++) {
    const int t = animShinku.counter[0];
    // Draw the blocks alone first, then what the effect adds over them.
    clearPictures();
    PuzzleBoard plain = b;
    plain.specialFlags = 0;
    drawPuzzle(expected, &plain, false, false, false);
    drawPuzzle(drawn, &b, false, true, true);
    SetAlpha(sprBlack, t < 6 ? 20 * t + 20 : t <= 13 ? 120 : 120 - 30 * (t - 14));
    DrawImage(expected, sprBlack, b.x, b.y + 16);
    RunAnimationArray(expected, &animShinku, cellX(2) - 15, cellY(4, 2) - 16, false, 0);
    expectArea(b.x, b.y, 128, 192, "wind clear flash at counter " + std::to_string(t));
    advancePuzzle(&b, true, true);
  }
  EXPECT_EQ(draws, 17);
  SDL_FreeSurface(animShinku.image);
  animShinku.image = shipped;
}

// The same match run with and without drawing goes through the same states, frame by
// frame, and drawing itself changes neither the boards nor the shared counters.
TEST_F(BoardDrawing, DrawingLeavesTheMatchAsItWouldRunHeadless) {
  const int frames = 2500;
  auto setUp = [](HeadlessArena& a) {
    srand(11);
    alphaValue = 0;
    a.start(2);
    a.versus = true;
    a.setUpBoard(0, SKILL_ADVANCED, LEVEL_NORMAL, 1);
    a.setUpBoard(1, SKILL_EXPERT, LEVEL_NORMAL, 1);
    // A wind clear on one board and an all-clear on the other play early in the match.
    drawRows(&a.board[0], 4, {"--wWW---", "---W----"});
    drawRows(&a.board[1], 4, {"--FWD---", "--wvM---", "---E----"});
  };
  auto keys = [](std::mt19937& rng, HeadlessArena& a) {
    for (int p = 0; p < 2; p++) {
      if (rng() % 3 == 0) a.handleKey(static_cast<int>(rng() % 8), p);
    }
  };

  std::vector<PuzzleBoard> headless;
  {
    HeadlessArena a;
    setUp(a);
    std::mt19937 rng(5);
    for (int f = 0; f < frames; f++) {
      keys(rng, a);
      a.runFrame();
      headless.push_back(a.board[0]);
      headless.push_back(a.board[1]);
    }
  }

  HeadlessArena a;
  setUp(a);
  std::mt19937 rng(5);
  bool sawFlash = false, sawAllClear = false;
  for (int f = 0; f < frames; f++) {
    keys(rng, a);
    a.runFrame(drawn);
    for (int p = 0; p < 2; p++) {
      ASSERT_EQ(std::memcmp(&headless[2 * f + p], &a.board[p], sizeof(PuzzleBoard)), 0) << "board " << p << " frame " << f;
      sawFlash = sawFlash || a.board[p].specialFlags != 0;
      sawAllClear = sawAllClear || a.board[p].allClearAnim != 0;
      // A further draw of the board as it stands leaves everything as it was.
      const PuzzleBoard before = a.board[p];
      const Animation shared[4] = {animKong, animFong, animShinku, animShinkuAllClear};
      const int alpha = alphaValue;
      drawPuzzle(drawn, &a.board[p], true, true, p == 0);
      ASSERT_EQ(std::memcmp(&before, &a.board[p], sizeof before), 0) << "frame " << f;
      const Animation* now[4] = {&animKong, &animFong, &animShinku, &animShinkuAllClear};
      for (int i = 0; i < 4; i++) ASSERT_EQ(std::memcmp(shared[i].counter, now[i]->counter, sizeof shared[i].counter), 0);
      ASSERT_EQ(alpha, alphaValue);
    }
  }
  EXPECT_TRUE(sawFlash);
  EXPECT_TRUE(sawAllClear);
}

TEST_F(BoardDrawing, MissingPicturesDrawNothing) {
  auto drop = [](SDL_Surface*& s) {
    SDL_FreeSurface(s);
    s = nullptr;
  };
  for (int k = 0; k < BLOCK_KINDS; k++) {
    drop(sprBlocks[k]);
    for (Animation* a : {&animBlocks[k], &animBFall[k], &animPressUp[k]}) drop(a->image);
  }
  for (Animation* a : {&animFong, &animKong, &animShinku, &animShinkuAllClear, &animPress, &animPressFall})
    drop(a->image);
  for (SDL_Surface** s : {&sprPress, &sprCursor, &sprBlack}) drop(*s);
  inertBoard(&b, 0, LEVEL_NORMAL);
  drawRows(&b, 4, {"--FWD---", "--wvM---", "---E----"});
  checkMatches(&b, true);
  b.state[2][1] = 8;
  draw(true);
  expectBlank(0, 0, 320, 240, "no pictures");
}

TEST_F(BoardDrawing, FadedOutBlocksShowOnlyThePress) {
  drawRows(&b, 3, {"FWDMEFWD"});
  alphaValue = 25;
  draw(false, false);
  EXPECT_EQ(alphaValue, 25);
  expectBlank(b.x, b.y, 128, 16 * 9, "faded blocks");
  DrawFrame(expected, &animPress, 0, b.x, b.y + 16 * 11);
  expectArea(b.x, b.y + 16 * 11, 128, 16, "press head");
}

}  // namespace
