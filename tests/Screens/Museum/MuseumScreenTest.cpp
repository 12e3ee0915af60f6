/*
 * Drives the museum screen with injected key events, one manager frame at a time, and checks its
 * public state, the global item tables and the pixels or draws it produces. Tests that need more
 * than a fresh record's items set shop statuses before the screen is opened. From there, left and
 * right change tabs, S opens a slide, A closes it, and Q and W page the list or change the slide,
 * depending on the state. Transitions span several frames, so a test waits for the resting state
 * before it sends the next key.
 */
#include "Screens/Museum/MuseumScreen.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Data/ExtractLib.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/ImageLoaders.h"
#include "Engine/ConfigFile.h"
#include "Extras/MuseumEntries.h"
#include "Extras/ShopCatalogue.h"
#include "Sound/MusicManager.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"

namespace {

class MuseumScreenTest : public qln_test::ManagerTest {
 protected:
  // The language is a global that one test sets to 1, so it is put back to 0 before each test.
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
    PuzzleLANG = 0;
  }

  MuseumScreen* open() {
    auto* museum = new MuseumScreen(nullptr);
    mgr->addScreen(museum);
    runFrames(1);
    return museum;
  }

  // Down and up arrive in the same frame, so the key is no longer down when the next frame starts.
  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  // The key stays down across a whole frame and is released in the next, so this takes two frames
  // where a press takes one. The tests change tabs this way.
  void hold(SDLKey sym) {
    pushKey(sym);
    runFrames(1);
    pushKeyUp(sym);
    runFrames(1);
  }

  // The state is tested before each frame, so a state already reached costs none. A failure here
  // ends only this helper; the calling test runs on.
  void runUntilState(MuseumScreen* museum, int state, int limit = 200) {
    for (int f = 0; f < limit && museum->state != state; f++) runFrames(1);
    ASSERT_EQ(museum->state, state);
  }

  void openSlide(MuseumScreen* museum) {
    press(SDLK_s);
    runUntilState(museum, MUSEUM_SLIDE_SHOWN);
  }
};

// Two pictures hold the same pixels.
bool samePicture(SDL_Surface* a, SDL_Surface* b) {
  if (a == nullptr || b == nullptr || a->w != b->w || a->h != b->h) return false;
  // Samples every third pixel both ways, about one in nine, so a smaller difference can go
  // unnoticed.
  for (int y = 0; y < a->h; y += 3)
    for (int x = 0; x < a->w; x += 3)
      if (GetPixel(a, x, y) != GetPixel(b, x, y)) return false;
  return true;
}

TEST_F(MuseumScreenTest, AFreshRecordHasOneBiographyNoOtherTabAndNoOtherSlide) {
  MuseumScreen* museum = open();
  ASSERT_EQ(museum_ItemsToShowCount, 1);
  for (SDLKey key : {SDLK_LEFT, SDLK_RIGHT}) {
    hold(key);
    EXPECT_EQ(museum->tab, MUSEUM_TAB_BIOGRAPHY);
    EXPECT_EQ(museum->state, MUSEUM_LIST);
  }
  openSlide(museum);
  for (SDLKey key : {SDLK_q, SDLK_w}) {
    press(key);
    EXPECT_EQ(museum->state, MUSEUM_SLIDE_SHOWN);
  }
  // Empty tabs still have a list buffer with pixels.
  EXPECT_GT(museum->listBuffer[MUSEUM_TAB_HISTORY]->h, 0);
}

TEST_F(MuseumScreenTest, TheTabKeysSkipAnEmptyHistory) {
  SHOP_SetMuseumStatus(3, 1);  // gallery 0 to 4
  MuseumScreen* museum = open();
  hold(SDLK_RIGHT);
  EXPECT_EQ(museum->tab, MUSEUM_TAB_GALLERY);
  EXPECT_EQ(museum->state, MUSEUM_TAB_RIGHT);
  runUntilState(museum, MUSEUM_LIST);
  // The count is that of the tab now shown: the biography tab had one item, the gallery has five.
  EXPECT_EQ(museum_ItemsToShowCount, 5);
  hold(SDLK_LEFT);
  EXPECT_EQ(museum->tab, MUSEUM_TAB_BIOGRAPHY);
}

TEST_F(MuseumScreenTest, TwelveBiographiesPageToTheLastWindowAndBack) {
  // Eleven entries join the one a fresh record already has, which makes twelve.
  for (int item : {0, 1, 4, 5, 6, 9, 10, 11, 14, 15, 16}) SHOP_SetMuseumStatus(item, 1);
  MuseumScreen* museum = open();
  ASSERT_EQ(museum_ItemsToShowCount, 12);
  press(SDLK_w);
  // Twelve rows paged to first row 4 leave rows 4 to 11, a last window of eight. Another page down
  // therefore moves nothing and starts no transition.
  EXPECT_EQ(museum->list.firstRow, 4);
  EXPECT_EQ(museum->state, MUSEUM_PAGE_DOWN);
  runUntilState(museum, MUSEUM_LIST);
  press(SDLK_w);
  EXPECT_EQ(museum->list.firstRow, 4);
  EXPECT_EQ(museum->state, MUSEUM_LIST);
  press(SDLK_q);
  EXPECT_EQ(museum->list.firstRow, 0);
}

// The pixels of a list row's mark column, the 40 columns from x 213, that are not the
// list's see-through magenta.
int markPixels(SDL_Surface* list, int row) {
  const unsigned magenta = SDL_MapRGB(list->format, 255, 0, 255);
  int marked = 0;
  // Rows are 14 pixels high: row 0 is y 0 to 13, row 1 is y 14 to 27. The height check stops at
  // the end of a shorter list.
  for (int y = 14 * row; y < 14 * (row + 1) && y < list->h; y++)
    for (int x = 213; x < 253; x++) marked += GetPixel(list, x, y) != magenta ? 1 : 0;
  return marked;
}

TEST_F(MuseumScreenTest, AClosedNewSlideLosesItsWholeMarkAtOnceAndIsSavedSeen) {
  MuseumScreen* museum = open();
  // This pointer is read again after the slide closes, so the test relies on the list being
  // redrawn on the same surface.
  SDL_Surface* list = museum->listBuffer[MUSEUM_TAB_BIOGRAPHY].get();
  ASSERT_GT(markPixels(list, 0), 0) << "the new mark is drawn";
  openSlide(museum);
  press(SDLK_a);
  runUntilState(museum, MUSEUM_LIST);
  // Nothing of it stays, not even a row of its edge.
  EXPECT_EQ(markPixels(list, 0), 0);
  EXPECT_EQ(museum_Biography[0].state, MUSEUM_SEEN);
  // The live table is checked while the screen is up, the save record only once the screen has
  // been removed.
  mgr->removeTopScreen();
  EXPECT_EQ(MUS_GetSaveState(MUSEUM_BIOGRAPHY_BASE, 0), MUSEUM_SEEN);
}

TEST_F(MuseumScreenTest, TheListFadesInAStepAheadOfItsFrameAndItsLastStepShowsItAtRest) {
  MuseumScreen* museum = open();
  openSlide(museum);
  press(SDLK_a);
  runUntilState(museum, MUSEUM_LIST_FADING_IN);
  qln_test::DrawRecording recording;
  // Steps 0 to 9 fade: at step 0 the frame has alpha 0 and the list 25, at step 9 they have 225
  // and 250. Steps 10 and 11 are both at rest.
  for (int f = 0; f < 12; f++) {
    SCOPED_TRACE(f);
    const std::vector<qln_test::Drawn> drawn = recording.during([&] { runFrames(1); });
    const std::vector<qln_test::Drawn> frame = qln_test::DrawRecording::of(drawn, museum->museumBack.get());
    const std::vector<qln_test::Drawn> list =
        qln_test::DrawRecording::of(drawn, museum->listBuffer[MUSEUM_TAB_BIOGRAPHY].get());
    // Ten frames of fade, the frame at 25 x its step and the list at the next step's;
    // the eleventh is the list at rest, with its arrows, over the frame at rest, which
    // comes whole with the background from the picture composed of them.
    const bool fading = f < 10;
    ASSERT_EQ(frame.size(), fading ? 1u : 0u);
    ASSERT_EQ(list.size(), 1u);
    if (fading) {
      EXPECT_EQ(frame[0].alpha, 25 * f);
    }
    EXPECT_EQ(list[0].alpha, fading ? 25 * (f + 1) : 255);
    EXPECT_EQ(qln_test::DrawRecording::of(drawn, museum->animArrowLeft->image).empty(), fading);
  }
}

TEST_F(MuseumScreenTest, PreviousFromTheFirstOfFiveShowsTheFifthAndMarksTheFirstSeen) {
  SHOP_SetMuseumStatus(3, 1);
  MuseumScreen* museum = open();
  hold(SDLK_RIGHT);
  runUntilState(museum, MUSEUM_LIST);
  openSlide(museum);
  press(SDLK_q);
  EXPECT_EQ(museum->state, MUSEUM_SLIDE_CHANGING);
  // Previous from index 0 wraps to 4, the last of five. The target is known at once, the list's
  // selection is checked after the change ends.
  EXPECT_EQ(museum->slides.target, 4);
  runUntilState(museum, MUSEUM_SLIDE_SHOWN);
  EXPECT_EQ(museum->list.selected, 4);
  EXPECT_EQ(museum->list.firstRow, 0);
  EXPECT_EQ(museum_Gallery[0].state, MUSEUM_SEEN);
  // A slide counts as seen when it is left, so the one just arrived at is still new.
  EXPECT_EQ(museum_Gallery[4].state, MUSEUM_NEW);
}

TEST_F(MuseumScreenTest, TheSongStartsAtTheFortyFifthFrame) {
  MuseumScreen* museum = open();
  while (museum->frames < 44) runFrames(1);
  EXPECT_NE(std::strcmp(next_song_path, "Quillon.eos27"), 0);
  runFrames(1);
  // Whether the song is still queued or already playing after this frame, it has been started.
  EXPECT_EQ(std::strcmp(next_song_path, "Quillon.eos27") == 0 || std::strcmp(current_song_path, "Quillon.eos27") == 0,
            true);
}

TEST_F(MuseumScreenTest, InJapaneseBiographyAndHistorySlidesAreTheJapaneseTwins) {
  PuzzleLANG = 1;
  SHOP_SetMuseumStatus(2, 1);  // history 0 and 1
  MuseumScreen* museum = open();
  for (int tab : {MUSEUM_TAB_BIOGRAPHY, MUSEUM_TAB_HISTORY}) {
    SCOPED_TRACE(tab);
    if (tab == MUSEUM_TAB_HISTORY) {
      hold(SDLK_RIGHT);
      runUntilState(museum, MUSEUM_LIST);
    }
    openSlide(museum);
    // The shown list belongs to the current tab, so it is read after the tab change.
    const MuseumItem& item = museum_Items[museum_ItemsToShow[0]];
    SDL_Surface* english = LoadImageLib(&QuillonEPLib, (unsigned)item.slideLib);
    // The Japanese picture is the library entry right after the English one.
    SDL_Surface* japanese = LoadImageLib(&QuillonEPLib, (unsigned)item.slideLib + 1);
    // If the two pictures matched, the next check could not tell which one is shown. Neither check
    // ends the test, so both surfaces are still freed.
    EXPECT_FALSE(samePicture(english, japanese));
    EXPECT_TRUE(samePicture(museum->slides.current.get(), japanese));
    fun_DSDL_FreeSurface(english, __FILE__, __LINE__, "test");
    fun_DSDL_FreeSurface(japanese, __FILE__, __LINE__, "test");
    press(SDLK_a);
    runUntilState(museum, MUSEUM_LIST);
  }
}

}  // namespace
