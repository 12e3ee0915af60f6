#include "Screens/Shop/ShopScreen.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Drawing/Owned.h"
#include "Engine/ConfigFile.h"
#include "Engine/PlayerInfo.h"
#include "Extras/ShopCatalogue.h"
#include "PLIB.h"
#include "Screens/Story/StoryModeScreen.h"
#include "Sound/MusicManager.h"
#include "Story/StoryProgress.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"
#include "support/SongMaker.h"

namespace {

class ShopScreenTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    PuzzleLANG = 0;
  }

  // Stages cleared from 101 up to `last` in each world's order of play.
  void clearUpTo(int last) {
    for (int world = 1; world <= 8; world++)
      for (int n = 1; n <= 10; n++)
        if (world * 100 + n <= last) setStageStatus(world * 100 + n, 1);
  }

  ShopScreen* open(StoryModeScreen* parent = nullptr) {
    auto* shop = new ShopScreen(parent);
    mgr->addScreen(shop);
    runFrames(1);
    return shop;
  }

  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  int runUntilState(ShopScreen* shop, int state, int limit = 200) {
    for (int f = 1; f <= limit; f++) {
      runFrames(1);
      if (shop->state == state) return f;
    }
    ADD_FAILURE() << "state " << state << " never came, now " << shop->state;
    return -1;
  }

  // The item window of the selected row, open.
  void openWindow(ShopScreen* shop) {
    press(SDLK_s);
    runUntilState(shop, SHOP_WINDOW_OPEN);
  }

  // The frame's pixel at (x, y) is the picture's pixel at (px, py).
  bool shows(SDL_Surface* picture, int px, int py, int x, int y) { return GetPixel(video, x, y) == GetPixel(picture, px, py); }
};

TEST_F(ShopScreenTest, TwelveItemsPageByFiveThenToTheLastWindowAndBack) {
  clearUpTo(405);
  ShopScreen* shop = open();
  ASSERT_EQ(shop_ItemsToShowCount, 12);
  const int expectedFirst[] = {5, 7, 7};
  for (int first : expectedFirst) {
    press(SDLK_w);
    EXPECT_EQ(shop->list.firstRow, first);
    runUntilState(shop, SHOP_LIST);
  }
  EXPECT_EQ(shop->list.selected, 7);
  press(SDLK_q);
  EXPECT_EQ(shop->list.firstRow, 2);
  EXPECT_EQ(shop->state, SHOP_PAGE_UP);
  runUntilState(shop, SHOP_LIST);
  press(SDLK_q);
  EXPECT_EQ(shop->list.firstRow, 0);
  EXPECT_EQ(shop->list.selected, 0);
}

TEST_F(ShopScreenTest, DownKeepsTheCursorOnTheMiddleRowWhileTheListCanScroll) {
  clearUpTo(405);
  ShopScreen* shop = open();
  for (int i = 1; i <= 11; i++) {
    press(SDLK_DOWN);
    ASSERT_EQ(shop->list.selected, i);
    if (i >= 2 && i <= 9) {
      EXPECT_EQ(shop->list.selected - shop->list.firstRow, 2) << "row " << i;
    }
    EXPECT_GT(shop->marks.down, 0);
  }
  EXPECT_EQ(shop->list.firstRow, 7);
}

TEST_F(ShopScreenTest, BuyingWithExactlyThePriceEmptiesThePurseAndTheWindowClosesItself55FramesLater) {
  clearUpTo(101);  // only the Saifu, 200 points
  playerInfo->RemainingPoints = 200;
  playerInfo->UsedPoints = 30;
  ShopScreen* shop = open();
  ASSERT_EQ(shop_ItemsToShowCount, 1);
  openWindow(shop);
  press(SDLK_s);
  EXPECT_EQ(playerInfo->RemainingPoints, 0);
  EXPECT_EQ(playerInfo->UsedPoints, 230u);
  EXPECT_EQ(SHOP_GetItemStatus(0), 1);
  EXPECT_EQ(shop_CollectItems[0].status, SHOP_OWNED);
  EXPECT_EQ(shop_ItemsToShowCount, 1);
  EXPECT_EQ(shop->thanks.counter, 2);

  // "a" and "s" do nothing while the thanks runs; the window closes in the 55th frame.
  for (int f = 2; f < 55; f++) {
    if (f == 10) pushKey(SDLK_a);
    if (f == 20) pushKey(SDLK_s);
    runFrames(1);
    ASSERT_EQ(shop->state, SHOP_WINDOW_OPEN) << "frame " << f;
  }
  runFrames(1);
  EXPECT_EQ(shop->state, SHOP_WINDOW_CLOSING);
  EXPECT_FALSE(shop->leaving);
}

TEST_F(ShopScreenTest, NoIsKeptIntoTheNextWindow) {
  clearUpTo(205);
  playerInfo->RemainingPoints = 500;
  ShopScreen* shop = open();
  openWindow(shop);
  EXPECT_EQ(shop->choice, 0);
  press(SDLK_RIGHT);
  EXPECT_EQ(shop->choice, 1);
  press(SDLK_s);
  EXPECT_EQ(shop->state, SHOP_WINDOW_CLOSING);
  EXPECT_EQ(SHOP_GetItemStatus(0), 0);
  runUntilState(shop, SHOP_LIST);
  press(SDLK_DOWN);
  openWindow(shop);
  EXPECT_EQ(shop->choice, 1);
}

TEST_F(ShopScreenTest, AnItemDearerThanThePurseHasNoChoiceCursorAndSKeepsTheWindowOpen) {
  clearUpTo(101);
  playerInfo->RemainingPoints = 199;
  ShopScreen* shop = open();
  openWindow(shop);
  // Where the cursor would mark Yes, the window itself shows.
  runFrames(1);
  SDL_Surface* window = shop->imgExplainBuffer.get();
  bool windowOnly = true;
  for (int y = 186; y < 195; y++)
    for (int x = 174; x < 181; x++) windowOnly = windowOnly && shows(window, x - 32, y - 64, x, y);
  EXPECT_TRUE(windowOnly);
  press(SDLK_s);
  runFrames(5);
  EXPECT_EQ(shop->state, SHOP_WINDOW_OPEN);
  EXPECT_EQ(playerInfo->RemainingPoints, 199);
  EXPECT_EQ(SHOP_GetItemStatus(0), 0);

  // With the price in the purse the cursor is there.
  press(SDLK_a);
  runUntilState(shop, SHOP_LIST);
  playerInfo->RemainingPoints = 200;
  openWindow(shop);
  runFrames(1);
  windowOnly = true;
  for (int y = 186; y < 195; y++)
    for (int x = 174; x < 181; x++) windowOnly = windowOnly && shows(window, x - 32, y - 64, x, y);
  EXPECT_FALSE(windowOnly);
}

TEST_F(ShopScreenTest, TheMuseumTabAndItsTagsAppearOnlyOnceAMuseumItemIsOnOffer) {
  clearUpTo(210);  // no museum item before stage 305
  ShopScreen* shop = open();
  ASSERT_EQ(shop_MuseumItemsToShowCount, 0);
  press(SDLK_RIGHT);
  press(SDLK_LEFT);
  EXPECT_EQ(shop->tab, SHOP_TAB_COLLECT);
  EXPECT_EQ(shop->state, SHOP_LIST);
  // The museum tag's middle shows the background.
  EXPECT_TRUE(shows(shop->shopBack.get(), 177, 45, 177, 45));
  mgr->removeTopScreen();

  clearUpTo(305);
  shop = open();
  EXPECT_FALSE(shows(shop->shopBack.get(), 177, 45, 177, 45));
  press(SDLK_RIGHT);
  EXPECT_EQ(shop->tab, SHOP_TAB_MUSEUM);
  EXPECT_EQ(shop->state, SHOP_TAB_RIGHT);
  EXPECT_EQ(shop_Items, shop_MuseumItems);
  runUntilState(shop, SHOP_LIST);
  // Five frames of 50: the tag of the tab to go back to has come, the other has gone.
  EXPECT_EQ(shop->itemsTagAlpha, 250);
  EXPECT_EQ(shop->museumTagAlpha, 5);
}

TEST_F(ShopScreenTest, TheLogosStandOnAPlainGroundWithNothingOfTheShelvesRoundThem) {
  clearUpTo(405);  // goods in the list, as a player sees the shop
  ShopScreen* shop = open();
  // The box the three pictures of the logo cycle take turns in.
  const SDL_Rect box{214, 2, 105, 49};
  OwnedSurface frame(CreateBufferLike(video, 320, 240));
  SDL_Surface* back = shop->shopBack.get();
  for (int counter : {20, 1020, 2020}) {
    SCOPED_TRACE(counter);
    shop->logo.counter = counter;  // each picture at full opacity
    shop->draw(frame.get());
    // Where a picture leaves the background showing, it shows one ground only.
    std::vector<unsigned> ground;
    int logoPixels = 0;
    for (int y = box.y; y < box.y + box.h; y++)
      for (int x = box.x; x < box.x + box.w; x++) {
        const unsigned shown = GetPixel(frame.get(), x, y);
        if (shown != GetPixel(back, x, y)) {
          logoPixels++;
        } else if (std::find(ground.begin(), ground.end(), shown) == ground.end()) {
          ground.push_back(shown);
        }
      }
    EXPECT_GT(logoPixels, 100);
    EXPECT_LE(ground.size(), 1u);
  }
}

TEST_F(ShopScreenTest, AnEmptyListDrawsNoRowAndSOpensNothing) {
  ShopScreen* shop = open();
  ASSERT_EQ(shop_ItemsToShowCount, 0);
  press(SDLK_DOWN);
  press(SDLK_s);
  press(SDLK_w);
  runFrames(10);
  EXPECT_EQ(shop->state, SHOP_LIST);
  EXPECT_EQ(shop->list.selected, 0);
  // No cursor beside the first row.
  bool backOnly = true;
  for (int y = 75; y < 84; y++)
    for (int x = 23; x < 30; x++) backOnly = backOnly && shows(shop->shopBack.get(), x, y, x, y);
  EXPECT_TRUE(backOnly);
}

TEST_F(ShopScreenTest, LeavingToTheMapRecountsItsExtrasShowsItPlaysItsSongAndSaves) {
  ASSERT_TRUE(qln_test::makeSong("Quillon.eos4", 1.0));
  clearUpTo(101);
  playerInfo->RemainingPoints = 200;
  auto* map = new StoryModeScreen();
  mgr->addScreen(map);
  map->hidden = true;
  ASSERT_EQ(map->extrasCount, 0);
  ShopScreen* shop = open(map);
  openWindow(shop);
  press(SDLK_s);
  runUntilState(shop, SHOP_LIST);
  EXPECT_EQ(map->extrasCount, 0);  // only once the shop has gone
  press(SDLK_a);
  press(SDLK_a);  // a second "a" in the leaving frames changes nothing
  for (int f = 0; f < 40 && top<StoryModeScreen>() == nullptr; f++) runFrames(1);
  EXPECT_EQ(top<StoryModeScreen>(), map);
  EXPECT_EQ(mgr->stack->size(), 1);
  EXPECT_FALSE(map->hidden);
  EXPECT_EQ(map->extrasCount, 1);
  EXPECT_STREQ(current_song_path, "Quillon.eos4");
  struct stat st;
  EXPECT_EQ(stat("Quillon.esav", &st), 0);
}

// From the frame of the purchase the thank-you is drawn at 50 more each frame up to
// opaque, then, from its 50th frame, at 50 less each frame; the frame it reaches 0
// draws nothing of it and the window closes after it.
TEST_F(ShopScreenTest, TheThanksFadesInAndOutAsItIsDrawn) {
  clearUpTo(101);
  playerInfo->RemainingPoints = 200;
  ShopScreen* shop = open();
  openWindow(shop);
  qln_test::DrawRecording recording;
  std::vector<int> drawn, expected;
  pushKey(SDLK_s);
  for (int f = 0; f < 60 && shop->state == SHOP_WINDOW_OPEN; f++) {
    const std::vector<qln_test::Drawn> frame = recording.during([&] { runFrames(1); });
    if (f == 0) pushKeyUp(SDLK_s);
    for (const qln_test::Drawn& d : qln_test::DrawRecording::of(frame, shop->imgBuyThankyou.get()))
      drawn.push_back(d.alpha);
  }
  for (int before = 1; before < 50; before++) expected.push_back(std::min(255, 50 * before));
  for (int alpha = 205; alpha > 0; alpha -= 50) expected.push_back(alpha);
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(shop->state, SHOP_WINDOW_CLOSING);
}

TEST_F(ShopScreenTest, TheThanksInJapaneseIsTheJapanesePicture) {
  PuzzleLANG = 1;
  ShopScreen* shop = open();
  OwnedSurface japanese(LoadImageLib(&QuillonEPLib, PLIB_sprites_extras_shop_thank_you_picture_japanese_png));
  OwnedSurface english(LoadImageLib(&QuillonEPLib, PLIB_sprites_shop_shop_thanks_png));
  SDL_Surface* shown = shop->imgBuyThankyou.get();
  ASSERT_NE(shown, nullptr);
  int sameAsJapanese = 0, sameAsEnglish = 0, pixels = 0;
  for (int y = 0; y < shown->h; y += 3)
    for (int x = 0; x < shown->w; x += 3) {
      pixels++;
      sameAsJapanese += GetPixel(shown, x, y) == GetPixel(japanese.get(), x, y);
      sameAsEnglish += GetPixel(shown, x, y) == GetPixel(english.get(), x, y);
    }
  EXPECT_EQ(sameAsJapanese, pixels);
  EXPECT_LT(sameAsEnglish, pixels);
}

}  // namespace
