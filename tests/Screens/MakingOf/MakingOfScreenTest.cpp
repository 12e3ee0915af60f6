/*
 * Drives the gallery screen through a real manager with simulated keys, and checks its list, its
 * slides and the pixels it draws. Entries are unlocked before the screen is built, one frame
 * settles it, and later keys move it between the list, paging and slide states that the tests wait
 * for. Slide marks are read in two places: the working table while the gallery is open, and the
 * player's record once the screen has been removed.
 */
#include "Screens/MakingOf/MakingOfScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Owned.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Extras/MakingOfEntries.h"
#include "Extras/ShopCatalogue.h"
#include "PLIB.h"
#include "support/ManagerFixture.h"

namespace {

class MakingOfScreenTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    // One test switches the language to 1, so every test starts again from 0.
    PuzzleLANG = 0;
  }

  MakingOfScreen* open(std::initializer_list<int> unlocked = {}) {
    for (int entry : unlocked) MOF_SetSlide(entry, MAKING_OF_NEW);
    auto* gallery = new MakingOfScreen();
    mgr->addScreen(gallery);
    runFrames(1);
    return gallery;
  }

  // Press and release are both queued before the single frame, so no key stays held into the
  // frames that follow.
  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  // A fatal assertion here leaves just this helper, not the calling test, which goes on with the
  // gallery in whatever state it reached.
  void runUntilState(MakingOfScreen* gallery, int state, int limit = 200) {
    for (int f = 0; f < limit && gallery->state != state; f++) runFrames(1);
    ASSERT_EQ(gallery->state, state);
  }

  // Down to `entry`, then its slide opened.
  void openSlide(MakingOfScreen* gallery, int entry) {
    // The selection is moved directly, without frames or keys. It goes downwards only: for an
    // entry above the current selection the loop does nothing and the wrong slide would be opened.
    while (gallery->list.selected < entry) {
      gallery->GoToNextEntry(false);
    }
    press(SDLK_s);
    runUntilState(gallery, MAKING_OF_SLIDE_SHOWN);
  }
};

TEST_F(MakingOfScreenTest, AFreshRecordShowsOneLockedRowThatNoKeyOpensOrPages) {
  MakingOfScreen* gallery = open();
  ASSERT_EQ(makingof_SlidesToShow, 1);
  for (SDLKey key : {SDLK_s, SDLK_q, SDLK_w}) {
    press(key);
    EXPECT_EQ(gallery->state, MAKING_OF_LIST) << key;
    EXPECT_EQ(gallery->list.firstRow, 0);
  }
}

TEST_F(MakingOfScreenTest, PagingByEightStopsAtTheLastWindow) {
  SHOP_SetItemStatus(MOF_SectionPack(2), 1);  // fifteen rows
  MakingOfScreen* gallery = open();
  ASSERT_EQ(makingof_SlidesToShow, 15);
  press(SDLK_w);
  // A full page from row 0 would give row 8, but with fifteen rows the last window of eight starts
  // at 15 - 8 = 7.
  EXPECT_EQ(gallery->list.firstRow, 7);
  EXPECT_EQ(gallery->list.selected, 7);
  EXPECT_EQ(gallery->state, MAKING_OF_PAGE_DOWN);
}

TEST_F(MakingOfScreenTest, TheSlideKeysWrapToTheNearestOpenEntry) {
  struct Case {
    const char* name;
    std::initializer_list<int> unlocked;
    int from;
    SDLKey key;
    int to, firstRow;
  };
  const Case cases[] = {
      {"next from the last open wraps", {3, 9}, 9, SDLK_w, 3, 0},
      {"previous from the first of five", {0, 4}, 0, SDLK_q, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakingOfScreen* gallery = open(c.unlocked);
    openSlide(gallery, c.from);
    press(c.key);
    // The target is known in the frame that takes the key, while the selection is checked after
    // the change of slide has finished.
    EXPECT_EQ(gallery->slides.target, c.to);
    runUntilState(gallery, MAKING_OF_SLIDE_SHOWN);
    EXPECT_EQ(gallery->list.selected, c.to);
    EXPECT_EQ(gallery->list.firstRow, c.firstRow);
    EXPECT_EQ(EntriesData[c.from], (uint32_t)MAKING_OF_SEEN) << "stepped off, seen";
    // The cases share one fixture, so the screen goes first and then both the entries and the
    // player's record are cleared; otherwise the slides opened for one case would still be open in
    // the next and change where it wraps.
    mgr->removeTopScreen();
    resetMakingOfEntries();
    playersGameInfo = PlayersGameInfo{};
  }
}

TEST_F(MakingOfScreenTest, ASingleOpenSlideHasNowhereToStep) {
  MakingOfScreen* gallery = open({2});
  openSlide(gallery, 2);
  for (SDLKey key : {SDLK_q, SDLK_w}) {
    press(key);
    EXPECT_EQ(gallery->state, MAKING_OF_SLIDE_SHOWN);
  }
}

TEST_F(MakingOfScreenTest, AClosedNewSlideIsRedrawnSeenAndSavedSo) {
  MakingOfScreen* gallery = open({1});
  SDL_Surface* seenMark = LoadImageLib(&QuillonEPLib, PLIB_sprites_makingofmenu_cleared_png);
  openSlide(gallery, 1);
  press(SDLK_a);
  runUntilState(gallery, MAKING_OF_LIST);
  EXPECT_EQ(EntriesData[1], (uint32_t)MAKING_OF_SEEN);
  // Pixel (2, 2) of the mark found at (215, 17) puts the mark's top left corner at (213, 15), in
  // the row of entry 1.
  EXPECT_EQ(GetPixel(gallery->entriesBuffer.get(), 215, 14 + 3), GetPixel(seenMark, 2, 2));
  fun_DSDL_FreeSurface(seenMark, __FILE__, __LINE__, "test");
  mgr->removeTopScreen();
  EXPECT_EQ(MOF_GetSlide(1), MAKING_OF_SEEN);
}

// The corner board above the list, where the logos take turns.
constexpr SDL_Rect kBoard{210, 0, 110, 52};

// The board's pixels in a frame of the list drawn over a background filled with `r, g, b`
// (the still layers composed again over it: the picture of them made before holds the old).
std::vector<unsigned> boardOverBackground(MakingOfScreen* gallery, SDL_Surface* frame, Uint8 r, Uint8 g, Uint8 b) {
  // This paints over the gallery's own background, and nothing restores it: later draws keep the
  // colour of the last call.
  SDL_Surface* back = gallery->menuBack2.get();
  SDL_FillRect(back, nullptr, SDL_MapRGB(back->format, r, g, b));
  gallery->restingFrame = StillPicture();
  gallery->draw(frame);
  std::vector<unsigned> pixels;
  // Pixels are stored row by row, so the one at (x, y) has index (y - kBoard.y) * kBoard.w + (x -
  // kBoard.x). The logo count in the test below walks the board in the same order.
  for (int y = kBoard.y; y < kBoard.y + kBoard.h; y++)
    for (int x = kBoard.x; x < kBoard.x + kBoard.w; x++) pixels.push_back(GetPixel(frame, x, y));
  return pixels;
}

TEST_F(MakingOfScreenTest, TheLogosStandWithinTheCornerBoardWithNothingOfTheBackgroundRoundThem) {
  MakingOfScreen* gallery = open();
  ASSERT_EQ(gallery->state, MAKING_OF_LIST);
  OwnedSurface frame(CreateBufferLike(video, 320, 240));
  OwnedSurface bare(CreateBufferLike(video, 320, 240));
  for (int counter : {20, 1020, 2020}) {
    SCOPED_TRACE(counter);
    gallery->logo.counter = counter;  // each picture of the cycle at full opacity
    const std::vector<unsigned> overBlack = boardOverBackground(gallery, frame.get(), 0, 0, 0);
    const std::vector<unsigned> overWhite = boardOverBackground(gallery, frame.get(), 255, 255, 255);
    int showingThrough = 0;
    // A pixel that lets any background through comes out different over black and over white, so
    // equal pixels mean the board covers it fully.
    for (size_t i = 0; i < overBlack.size(); i++) showingThrough += overBlack[i] != overWhite[i] ? 1 : 0;
    EXPECT_EQ(showingThrough, 0);
    // and the picture on show lies over the board, not under it
    OwnedSurface plain(CreateBufferLike(video, 320, 240));
    DrawImage(plain.get(), gallery->MakingOfMenu.get(), 0, 0);
    int logoPixels = 0;
    for (int y = kBoard.y, i = 0; y < kBoard.y + kBoard.h; y++)
      for (int x = kBoard.x; x < kBoard.x + kBoard.w; x++, i++)
        logoPixels += overBlack[i] != GetPixel(plain.get(), x, y) ? 1 : 0;
    EXPECT_GT(logoPixels, 100);
    // and nothing of it outside the board: there the frame is the one a leaving gallery
    // draws, without its logos
    gallery->exiting = true;
    gallery->draw(bare.get());
    // The flag is set for one draw and cleared before any frame runs, so the screen's logic never
    // sees it.
    gallery->exiting = false;
    gallery->draw(frame.get());
    int outside = 0;
    for (int y = 0; y < 240; y++)
      for (int x = 0; x < 320; x++) {
        const bool onBoard = x >= kBoard.x && x < kBoard.x + kBoard.w && y >= kBoard.y && y < kBoard.y + kBoard.h;
        outside += !onBoard && GetPixel(frame.get(), x, y) != GetPixel(bare.get(), x, y) ? 1 : 0;
      }
    EXPECT_EQ(outside, 0);
  }
}

TEST_F(MakingOfScreenTest, InJapaneseTheSlideIsTheJapaneseTwin) {
  PuzzleLANG = 1;
  MakingOfScreen* gallery = open({0});
  openSlide(gallery, 0);
  // The Japanese picture is expected directly after the entry's own one in the archive, hence the
  // index plus one.
  SDL_Surface* japanese = LoadImageLib(&QuillonEPLib, (unsigned)Entries[0].imageLib + 1);
  SDL_Surface* shown = gallery->slides.current.get();
  ASSERT_NE(shown, nullptr);
  bool same = true;
  // Every third pixel in both directions is compared, which is enough to tell the two pictures
  // apart without reading them whole.
  for (int y = 0; y < shown->h && same; y += 3)
    for (int x = 0; x < shown->w; x += 3) same = same && GetPixel(shown, x, y) == GetPixel(japanese, x, y);
  EXPECT_TRUE(same);
  fun_DSDL_FreeSurface(japanese, __FILE__, __LINE__, "test");
}

}  // namespace
