// The statistics screen: what it draws once on a fresh record, its paging, the filter
// plates and their turning, the portrait switch and the way back to the main menu.
#include "Screens/Stats/StatsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Owned.h"
#include "Engine/ConfigFile.h"
#include "Engine/CustomSprites.h"
#include "Engine/PlayerInfo.h"
#include "PLIB.h"
#include "Screens/Effects/SliceFade2.h"
#include "Screens/Menu/MainMenuScreen2.h"
#include "Story/StoryProgress.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"

namespace {

class StatsScreenTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
  }

  StatsScreen* open() {
    auto* s = new StatsScreen();
    mgr->addScreen(s);
    runFrames(1);
    return s;
  }

  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }
};

// True when the w x h box at (x, y) of `a` equals the same box of the clean picture.
bool untouched(SDL_Surface* a, int entry, int x, int y, int w, int h) {
  OwnedSurface clean(LoadImageLib(&QuillonEPLib, (unsigned)entry));
  for (int j = y; j < y + h; j++)
    for (int i = x; i < x + w; i++)
      if (GetPixel(a, i, j) != GetPixel(clean.get(), i, j)) return false;
  return true;
}

TEST_F(StatsScreenTest, AFreshRecordDrawsNoBoxLetterMedalOrBar) {
  StatsScreen* s = open();
  SDL_Surface* bar = s->topBar.get();
  SDL_Surface* general = s->generalWindow.get();
  const int topBarEntry = PLIB_sprites_stats_stats_top_bar_png, generalEntry = PLIB_sprites_stats_stats_window_general_png;
  EXPECT_TRUE(untouched(bar, topBarEntry, 99, 14, 30, 23)) << "last stage and rank box";
  EXPECT_TRUE(untouched(bar, topBarEntry, 133, 25, 32, 12)) << "medal";
  EXPECT_FALSE(untouched(bar, topBarEntry, 208, 25, 16, 16)) << "the no-puzzle mark";
  EXPECT_TRUE(untouched(general, generalEntry, 6, 13, 103, 9)) << "overall bar";
  EXPECT_TRUE(untouched(general, generalEntry, 147, 13, 103, 9)) << "story bar";
  EXPECT_TRUE(untouched(general, generalEntry, 108, 56, 14, 19)) << "short bars";
  EXPECT_TRUE(untouched(general, generalEntry, 267, 92, 8, 8)) << "average rank";
}

TEST_F(StatsScreenTest, AClearedStoryDrawsItsBoxAndBars) {
  for (int i = 0; i < 30; i++) setStageStatus(101 + i, 2);
  playerInfo->PuzzleClearedStage = 23;
  StatsScreen* s = open();
  const int topBarEntry = PLIB_sprites_stats_stats_top_bar_png, generalEntry = PLIB_sprites_stats_stats_window_general_png;
  EXPECT_FALSE(untouched(s->topBar.get(), topBarEntry, 99, 29, 18, 8)) << "rank box";
  EXPECT_FALSE(untouched(s->generalWindow.get(), generalEntry, 147, 13, 30, 13)) << "story bar";
  EXPECT_FALSE(untouched(s->generalWindow.get(), generalEntry, 110, 56, 4, 3)) << "puzzle bar";
}

TEST_F(StatsScreenTest, ArrowsPageWithinTheirEndsAndRepeatWhileHeld) {
  StatsScreen* s = open();
  press(SDLK_LEFT);
  EXPECT_EQ(s->page, -1);
  press(SDLK_UP);
  EXPECT_EQ(s->page, -1);
  press(SDLK_RIGHT);
  EXPECT_EQ(s->page, 0);
  press(SDLK_DOWN);
  EXPECT_EQ(s->page, 1);
  // Held: once at once, then at the repeats of states 15 and 20.
  pushKey(SDLK_RIGHT);
  std::vector<int> turns;
  for (int frame = 1; frame <= 30; frame++) {
    const int before = s->page;
    runFrames(1);
    if (s->page != before) turns.push_back(frame);
  }
  EXPECT_EQ(turns, (std::vector<int>{1, 14, 19}));
  EXPECT_EQ(s->page, 4);
  pushKeyUp(SDLK_RIGHT);
  runFrames(1);
}

// From the frame of "q" the skill plate is drawn at (3 x old + flipCounter / 2) for the six
// counts 0 to 5, then at rest on 3 x new.
TEST_F(StatsScreenTest, TheTurningPlateIsDrawnAtEachCountOfItsTurn) {
  StatsScreen* s = open();
  press(SDLK_RIGHT);
  qln_test::DrawRecording recording;
  std::vector<int> pictures;
  for (int f = 0; f < 7; f++) {
    if (f == 0) {
      pushKey(SDLK_q);
      pushKeyUp(SDLK_q);
    }
    const std::vector<qln_test::Drawn> frame = recording.during([&] { runFrames(1); });
    for (const qln_test::Drawn& d : qln_test::DrawRecording::of(frame, s->skillFlip.get())) pictures.push_back(d.sx / 53);
  }
  EXPECT_EQ(pictures, (std::vector<int>{0, 0, 1, 1, 2, 2, 3}));
}

TEST_F(StatsScreenTest, PlatesTurnOnlyOnStatisticsPagesAndOneAtATime) {
  StatsScreen* s = open();
  press(SDLK_q);
  press(SDLK_w);
  EXPECT_EQ(s->skill, 0);
  EXPECT_EQ(s->level, 0);
  EXPECT_FALSE(s->skillFlipping || s->levelFlipping);
  press(SDLK_RIGHT);
  press(SDLK_q);
  EXPECT_EQ(s->skill, 1);
  EXPECT_EQ(s->oldSkill, 0);
  EXPECT_TRUE(s->skillFlipping);
  press(SDLK_w);  // ignored while the skill plate turns
  EXPECT_EQ(s->level, 0);
  runFrames(6);
  EXPECT_FALSE(s->skillFlipping);
  EXPECT_EQ(s->flipCounter, 0);
  for (int turn = 0; turn < 4; turn++) {
    press(SDLK_w);
    runFrames(6);
  }
  EXPECT_EQ(s->level, 0) << "three wraps to zero";
}

TEST_F(StatsScreenTest, LeftShiftSwitchesThePortraitOnlyWithACustomSprite) {
  StatsScreen* s = open();
  press(SDLK_LSHIFT);
  EXPECT_FALSE(s->showMap);
  CS_HasSprite = 1;
  press(SDLK_LSHIFT);
  EXPECT_TRUE(s->showMap);
  press(SDLK_LSHIFT);
  EXPECT_FALSE(s->showMap);
  CS_HasSprite = 0;
}

TEST_F(StatsScreenTest, EveryPageIsWrittenOnTheBoardInEitherLanguage) {
  for (int language : {0, 1}) {
    PuzzleLANG = language;
    StatsScreen* s = open();
    EXPECT_EQ(s->japaneseFont != nullptr, language == 1);
    for (int page = 0; page < 5; page++) {
      press(SDLK_RIGHT);
      ASSERT_EQ(s->page, page);
      EXPECT_FALSE(untouched(s->pageBuffer.get(), PLIB_sprites_stats_stats_window_board_png, 9, 8, 60, 9))
          << "language " << language << " page " << page << ": its first title";
    }
    mgr->removeTopScreen();
  }
  PuzzleLANG = 0;
}

TEST_F(StatsScreenTest, OnTheGeneralPageTheWallShowsAboveTheNamePlates) {
  StatsScreen* s = open();
  ASSERT_EQ(s->page, -1);
  OwnedSurface frame(CreateBufferLike(video, 320, 240));
  OwnedSurface wall(CreateBufferLike(video, 320, 240));
  s->draw(frame.get());
  DrawImage(wall.get(), s->background.get(), 0, 0);
  // The filter plates of the other pages stand there on the wall; no box is left empty.
  int framed = 0;
  for (int y = 0; y < 36; y++)
    for (int x = 0; x < 320; x++) framed += GetPixel(frame.get(), x, y) != GetPixel(wall.get(), x, y) ? 1 : 0;
  EXPECT_EQ(framed, 0);
}

// The summary's rows stand 8 pixels apart, and a Japanese name, written a row higher than
// the English, fills all eight: under each, from its column's left to past the longest
// name, the ground must be one colour, crossed by no rule.
TEST_F(StatsScreenTest, EverySummaryRowLiesOnAGroundOfOneColour) {
  OwnedSurface window(LoadImageLib(&QuillonEPLib, PLIB_sprites_stats_stats_window_general_png));
  const struct Column {
    int left, right;
    std::vector<int> rows;  // the names' y
  } columns[] = {{6, 104, {22, 38, 46, 54, 62, 70}}, {147, 250, {22, 30, 38, 46, 54, 62, 70, 78}}};
  for (const Column& c : columns) {
    for (int row : c.rows) {
      SCOPED_TRACE(testing::Message() << "column " << c.left << ", row " << row);
      const unsigned ground = GetPixel(window.get(), c.left, row - 1);
      int other = 0;
      for (int y = row - 1; y < row + 7; y++)
        for (int x = c.left; x < c.right; x++) other += GetPixel(window.get(), x, y) != ground ? 1 : 0;
      EXPECT_EQ(other, 0);
    }
  }
}

TEST_F(StatsScreenTest, LeavingBuildsANewMainMenuAndSavesNothing) {
  StatsScreen* s = open();
  press(SDLK_a);
  press(SDLK_a);  // taken once
  EXPECT_TRUE(s->leaving);
  EXPECT_EQ(runFramesNotingMenuDelay(40), 14);
  for (int i = 0; i < 60 && mgr->stack->size() > 1; i++) runFrames(1);
  ASSERT_EQ(mgr->stack->size(), 1);
  EXPECT_NE(top<MainMenuScreen2>(), nullptr);
  EXPECT_FALSE(std::filesystem::exists("Quillon.esav"));
}

}  // namespace
