// The museum, the making-of and the statistics draw their background, frame and shadow
// from a picture composed of them once; blended again in every frame they cost ten
// times what the rest of each screen does.
#include <gtest/gtest.h>

#include "Extras/MakingOfEntries.h"
#include "Screens/MakingOf/MakingOfScreen.h"
#include "Screens/Museum/MuseumScreen.h"
#include "Screens/Stats/StatsScreen.h"
#include "support/DrawRecording.h"
#include "support/ManagerFixture.h"

namespace {

class StillFramesTest : public qln_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    startAfterTheLogos();
  }

  void press(SDLKey sym) {
    pushKey(sym);
    pushKeyUp(sym);
    runFrames(1);
  }

  template <typename S>
  void runUntilState(S* screen, int state) {
    for (int f = 0; f < 100 && screen->state != state; f++) runFrames(1);
    ASSERT_EQ(screen->state, state);
  }

  // Over some frames at rest, the shadow is never blended again.
  void expectComposedOnce(const SDL_Surface* shadow) {
    runFrames(1);  // the first frame at rest composes
    qln_test::DrawRecording recording;
    const std::vector<qln_test::Drawn> drawn = recording.during([&] { runFrames(5); });
    EXPECT_TRUE(qln_test::DrawRecording::of(drawn, shadow).empty());
  }

  // The list of a screen with a slide view at rest, then its first entry's slide shown.
  template <typename S>
  void expectListAndSlideComposedOnce(S* screen, const SDL_Surface* listShadow, int slideShown) {
    mgr->addScreen(screen);
    expectComposedOnce(listShadow);
    press(SDLK_s);
    runUntilState(screen, slideShown);
    expectComposedOnce(screen->slides.shadow.get());
  }
};

TEST_F(StillFramesTest, TheMuseumsListAndSlide) {
  auto* museum = new MuseumScreen(nullptr);
  expectListAndSlideComposedOnce(museum, museum->museumBackShadow.get(), MUSEUM_SLIDE_SHOWN);
}

TEST_F(StillFramesTest, TheMakingOfsListAndSlide) {
  MOF_SetSlide(0, MAKING_OF_NEW);
  auto* gallery = new MakingOfScreen();
  expectListAndSlideComposedOnce(gallery, gallery->MakingOfMenuShadow.get(), MAKING_OF_SLIDE_SHOWN);
}

TEST_F(StillFramesTest, TheStatisticsGeneralPageAndAStatisticsPage) {
  auto* stats = new StatsScreen();
  mgr->addScreen(stats);
  expectComposedOnce(stats->shadow.get());
  press(SDLK_RIGHT);
  ASSERT_EQ(stats->page, 0);
  expectComposedOnce(stats->shadow.get());
}

}  // namespace
