#include "Screens/MakingOf/MakingOfScreen.h"

#include <gtest/gtest.h>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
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
    PuzzleLANG = 0;
  }

  MakingOfScreen* open(std::initializer_list<int> unlocked = {}) {
    for (int entry : unlocked) MOF_SetSlide(entry, MAKING_OF_NEW);
    auto* gallery = new MakingOfScreen();
    mgr->addScreen(gallery);
    runFrames(1);
    return gallery;
  }

  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  void runUntilState(MakingOfScreen* gallery, int state, int limit = 200) {
    for (int f = 0; f < limit && gallery->state != state; f++) runFrames(1);
    ASSERT_EQ(gallery->state, state);
  }

  // Down to `entry`, then its slide opened.
  void openSlide(MakingOfScreen* gallery, int entry) {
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
    EXPECT_EQ(gallery->slides.target, c.to);
    runUntilState(gallery, MAKING_OF_SLIDE_SHOWN);
    EXPECT_EQ(gallery->list.selected, c.to);
    EXPECT_EQ(gallery->list.firstRow, c.firstRow);
    EXPECT_EQ(EntriesData[c.from], (uint32_t)MAKING_OF_SEEN) << "stepped off, seen";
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
  EXPECT_EQ(GetPixel(gallery->entriesBuffer.get(), 215, 14 + 3), GetPixel(seenMark, 2, 2));
  fun_DSDL_FreeSurface(seenMark, __FILE__, __LINE__, "test");
  mgr->removeTopScreen();
  EXPECT_EQ(MOF_GetSlide(1), MAKING_OF_SEEN);
}

TEST_F(MakingOfScreenTest, InJapaneseTheSlideIsTheJapaneseTwin) {
  PuzzleLANG = 1;
  MakingOfScreen* gallery = open({0});
  openSlide(gallery, 0);
  SDL_Surface* japanese = LoadImageLib(&QuillonEPLib, (unsigned)Entries[0].imageLib + 1);
  SDL_Surface* shown = gallery->slides.current.get();
  ASSERT_NE(shown, nullptr);
  bool same = true;
  for (int y = 0; y < shown->h && same; y += 3)
    for (int x = 0; x < shown->w; x += 3) same = same && GetPixel(shown, x, y) == GetPixel(japanese, x, y);
  EXPECT_TRUE(same);
  fun_DSDL_FreeSurface(japanese, __FILE__, __LINE__, "test");
}

}  // namespace
