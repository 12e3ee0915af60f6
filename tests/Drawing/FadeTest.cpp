/*
 * Checks a single surface fade and a slide show built from fades by recording the surface alpha
 * after each step. Both are driven by calling step() until finished() holds; draw() only shows the
 * state the steps have reached. The show changes the alpha of the caller's pictures, which the
 * fixture owns and frees after the test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Drawing/FadeImageSlideShow.h"
#include "Drawing/FadeSurface.h"
#include "support/VideoFixture.h"

namespace {

class FadeTest : public qln_test::VideoTest {
 protected:
  void TearDown() override {
    for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    VideoTest::TearDown();
  }

  SDL_Surface* picture(Uint8 r, Uint8 g, Uint8 b) {
    SDL_Surface* s = CreateBuffer(2, 2);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    pictures.push_back(s);
    return s;
  }

  std::vector<SDL_Surface*> pictures;
};

TEST_F(FadeTest, FadeInAndOutStepTheAlpha) {
  SDL_Surface* s = picture(255, 255, 255);
  FadeSurface in(s, 10, FADE_SURFACE_IN);
  std::vector<int> alphas;
  for (int i = 0; i < 12; i++) {
    in.step();
    alphas.push_back(s->format->alpha);
  }
  // Step n of 10 gives 255 * n / 10 rounded down, so step 1 is 25 and step 2 is 51; further steps
  // stay at 255. Fading out subtracts the rounded amount: 255 - 63 = 192 after one of four steps.
  EXPECT_EQ(alphas, (std::vector<int>{25, 51, 76, 102, 127, 153, 178, 204, 229, 255, 255, 255}));
  EXPECT_TRUE(in.finished());

  FadeSurface out(s, 4, FADE_SURFACE_OUT);
  alphas.clear();
  while (!out.finished()) {
    out.step();
    alphas.push_back(s->format->alpha);
  }
  EXPECT_EQ(alphas, (std::vector<int>{192, 128, 64, 0}));
}

TEST_F(FadeTest, AFadeWithoutStepsIsFinishedAndTouchesNothing) {
  SDL_Surface* s = picture(255, 255, 255);
  SetAlpha(s, 77);
  // Zero steps must not lead to a division by zero or a jump to full alpha, so the 77 set before
  // has to survive step().
  FadeSurface f(s, 0, FADE_SURFACE_IN);
  EXPECT_TRUE(f.finished());
  f.step();
  EXPECT_EQ(s->format->alpha, 77);
}

TEST_F(FadeTest, ShowOfOnePictureFadesInHoldsFadesOutAndFinishes) {
  SDL_Surface* p = picture(0, 0, 255);
  SDL_Surface* images[] = {p};
  FadeImageSlideShow show(images, 1, 2, 3);
  std::vector<int> alphas;
  int steps = 0;
  while (!show.finished() && steps < 20) {
    show.step();
    steps++;
    alphas.push_back(p->format->alpha);
  }
  // Two steps fade in, three hold at 255 and two fade out. The bound of 20 above ends the loop if
  // the show never finishes.
  EXPECT_EQ(alphas, (std::vector<int>{127, 255, 255, 255, 255, 128, 0}));
  EXPECT_TRUE(show.finished());
  SDL_FillRect(screen, nullptr, 0);
  show.draw(screen);
  EXPECT_EQ(GetPixel(screen, 0, 0), 0u);
}

TEST_F(FadeTest, ShowCrossFadesBetweenPictures) {
  SDL_Surface* red = picture(255, 0, 0);
  SDL_Surface* blue = picture(0, 0, 255);
  SDL_Surface* images[] = {red, blue};
  FadeImageSlideShow show(images, 2, 2, 0);

  SDL_FillRect(screen, nullptr, 0);
  show.draw(screen);  // not started: nothing to draw
  EXPECT_EQ(GetPixel(screen, 0, 0), 0u);

  struct Alphas {
    int red, blue;
  };
  std::vector<Alphas> seen;
  for (int i = 0; i < 4; i++) {
    show.step();
    seen.push_back({red->format->alpha, blue->format->alpha});
  }
  // Blue isn't being faded during the first two steps. In steps 3 and 4 red falls while blue
  // rises, with no hold between because the last argument is 0.
  const std::vector<Alphas> want = {{127, 255}, {255, 255}, {128, 127}, {0, 255}};
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_EQ(seen[i].red, want[i].red) << i;
    EXPECT_EQ(seen[i].blue, want[i].blue) << i;
  }
  // Picture 1 in full, picture 0 faded away over it.
  show.draw(screen);
  EXPECT_EQ(GetPixel(screen, 0, 0), SDL_MapRGB(screen->format, 0, 0, 255));

  show.step();
  show.step();
  EXPECT_EQ(blue->format->alpha, 0);
  EXPECT_TRUE(show.finished());
}

TEST_F(FadeTest, ShowWithoutPicturesFinishesAtOnce) {
  // With a count of 0 the null array must not be read, neither by step() nor by draw().
  FadeImageSlideShow show(nullptr, 0, 5, 5);
  show.step();
  EXPECT_TRUE(show.finished());
  show.draw(screen);
}

}  // namespace
