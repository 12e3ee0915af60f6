/*
 * Runs the queue of score pop-ups on its own and checks when a pop-up appears, how long it lasts,
 * what text it carries and where its picture lands. A pop-up is a node in a linked list with a
 * counter: below 0 it waits, from 0 on it shows. The frame() helper draws first and ages
 * afterwards, so counter 0 is seen before process() moves it on. The combo label test puts a
 * colour-coded strip in the global combo_animation, so a pixel's colour tells which frame was
 * drawn.
 */
#include "Screens/Game/GameEffectLayer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Data/Globals.h"
#include "Drawing/DrawingHelpers.h"
#include "support/VideoFixture.h"

namespace {

// The counters of the queue, first to last.
std::vector<int> counters(GameEffectLayer& layer) {
  std::vector<int> out;
  for (GameEffectAnimation* e = layer.head; e != nullptr; e = e->next) out.push_back(e->counter);
  return out;
}

// A frame of the mode screen: the layer is drawn, then aged.
void frame(GameEffectLayer& layer, SDL_Surface* target = nullptr) {
  if (target != nullptr) layer.draw(target);
  layer.advanceTotals();
  layer.process();
}

TEST(GameEffectLayerTest, PopUpsQueueTwelveFramesApart) {
  GameEffectLayer layer;
  EXPECT_EQ(layer.idle, 1);
  EXPECT_EQ(layer.getLastEffect(), nullptr);
  layer.addComboAnimation(5, 0, 0);
  layer.addChainAnimation(2, 0, 0);
  layer.addTimeComboAnimation(9, 0, 0);
  EXPECT_EQ(layer.idle, 0);
  // A new pop-up starts 12 below the last one's counter, and at 0 at the highest: 0, then 0 - 12,
  // then -12 - 12.
  EXPECT_EQ(counters(layer), (std::vector<int>{0, -12, -24}));

  // Each appears (counter 0 at a draw) in frames 0, 12 and 24.
  std::vector<int> appeared(3, -1);
  for (int f = 0; f < 30; f++) {
    int i = 0;
    for (GameEffectAnimation* e = layer.head; e != nullptr; e = e->next, i++)
      if (e->counter == 0) appeared[i] = f;
    frame(layer);
  }
  EXPECT_EQ(appeared, (std::vector<int>{0, 12, 24}));

  // One added when the last has shown for 12 frames or more starts at once; one added
  // earlier waits for the rest of the gap.
  GameEffectLayer later;
  later.addComboAnimation(1, 0, 0);
  for (int f = 0; f < 5; f++) frame(later);
  later.addComboAnimation(2, 0, 0);
  EXPECT_EQ(later.getLastEffect()->counter, -7);
  for (int f = 0; f < 20; f++) frame(later);
  later.addComboAnimation(3, 0, 0);
  // Twenty frames took the second pop-up from -7 to 13; 13 - 12 = 1 is cut to 0, so the third does
  // not start part-way through.
  EXPECT_EQ(later.getLastEffect()->counter, 0);
}

// A long burst of feats queues every pop-up in turn and the queue drains completely.
TEST(GameEffectLayerTest, ALongQueueShowsEachInTurnAndDrains) {
  GameEffectLayer layer;
  const int n = 300;
  for (int i = 0; i < n; i++) layer.addChainAnimation(i, 0, 0);
  EXPECT_EQ(layer.getLastEffect()->counter, -12 * (n - 1));
  int frames = 0;
  while (layer.head != nullptr && frames < 12 * n + 100) {
    int shown = 0;
    for (GameEffectAnimation* e = layer.head; e != nullptr; e = e->next) shown += e->counter >= 0;
    // A chain pop-up shows for 28 frames and starts are 12 apart: those at 0, 12 and 24 overlap,
    // and the fourth at 36 comes after the first has gone.
    ASSERT_LE(shown, 3) << "at most three overlap, 12 frames apart";
    frame(layer);
    frames++;
  }
  EXPECT_EQ(layer.head, nullptr);
  // The last starts after 12 * 299 = 3588 frames and shows for 28, 3616 in all.
  EXPECT_EQ(frames, 12 * (n - 1) + 28);
}

TEST(GameEffectLayerTest, PopUpsLastTheirLengthAndAreRemovedAfter) {
  struct Case {
    void (GameEffectLayer::*add)(int, int, int);
    int drawn;
  };
  const Case cases[] = {{&GameEffectLayer::addComboAnimation, 28},
                        {&GameEffectLayer::addFullComboAnimation, 28},
                        {&GameEffectLayer::addTotalChainAnimation, 51}};
  for (const Case& c : cases) {
    GameEffectLayer layer;
    (layer.*c.add)(12, 40, 60);
    int drawn = 0;
    while (layer.head != nullptr) {
      ASSERT_LT(drawn, 100);
      // For a length of 28 these are counters 0 to 27; the process() after the last one removes
      // the pop-up.
      if (layer.head->counter >= 0) drawn++;
      frame(layer);
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

TEST(GameEffectLayerTest, TextsAndElementCounts) {
  GameEffectLayer layer;
  int counts[7] = {3, 0, 4, 0, 0, 0, 5};
  layer.addElementAnimation(12, 1, 2, 3, counts);
  layer.addTotalComboAnimation(-7, 1, 2);
  layer.addComboAnimation(2147483647, 1, 2);
  // Written as a subtraction because 2147483648 does not fit an int. With the x its text needs 12
  // characters, of which 11 are kept.
  layer.addElementAnimation(-2147483647 - 1, 1, 2, 4, counts);
  GameEffectAnimation* e = layer.head;
  EXPECT_STREQ(e->text, "x12");
  EXPECT_EQ(e->kind, EFFECT_ELEMENT);
  EXPECT_EQ(e->kinds, 3);
  EXPECT_EQ(std::memcmp(e->counts, counts, sizeof counts), 0);
  EXPECT_STREQ(e->next->text, "-7");
  EXPECT_STREQ(e->next->next->text, "2147483647");
  EXPECT_STREQ(e->next->next->next->text, "x-214748364") << "cut to the text's room";

  layer.sideX[1] = 208;
  layer.highCursor[0] = 1;
  layer.totalAlpha[1] = 130;
  layer.Reset();
  EXPECT_EQ(layer.head, nullptr);
  EXPECT_EQ(layer.idle, 1);
  EXPECT_EQ(layer.highCursor[0], 0);
  EXPECT_EQ(layer.totalAlpha[1], 255);
  EXPECT_EQ(layer.sideX[1], 208) << "the side's position stays";
}

TEST(GameEffectLayerTest, TotalsOfASideGiveWayToItsCursor) {
  GameEffectLayer layer;
  layer.sideX[1] = 208;
  layer.addTotalComboAnimation(30, 208, 100);  // side 1
  layer.highCursor[1] = 1;
  std::vector<int> alphas;
  for (int f = 0; f < 8; f++) {
    frame(layer);
    alphas.push_back(layer.totalAlpha[1]);
  }
  // Down by 25 a frame from 255; the step from 105 would give 80 and stops at the floor of 100.
  EXPECT_EQ(alphas, (std::vector<int>{230, 205, 180, 155, 130, 105, 100, 100}));
  EXPECT_EQ(layer.totalAlpha[0], 255) << "the other side keeps its alpha";
  layer.highCursor[1] = 0;
  frame(layer);
  frame(layer);
  EXPECT_EQ(layer.totalAlpha[1], 150);
}

class GameEffectLayerDrawTest : public qln_test::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    // combo_animation is a global that outlives the test, so it is copied here and put back in
    // TearDown().
    saved = combo_animation;
    // Five stacked 34 x 16 frames, each filled with its own colour.
    label = SDL_CreateRGBSurface(SDL_SWSURFACE, 34, 80, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (int f = 0; f < 5; f++) {
      SDL_Rect r = {0, Sint16(16 * f), 34, 16};
      SDL_FillRect(label, &r, colour(f));
    }
    combo_animation = newAnimation(nullptr, 5, 34, 16, 0, 1, 25, 3);
    combo_animation.image = label;
  }
  void TearDown() override {
    combo_animation = saved;
    SDL_FreeSurface(label);
    VideoTest::TearDown();
  }
  // Red rises by 40 and green falls by 30 per frame, from (40, 200) to (200, 80), so no two frames
  // share a colour.
  Uint32 colour(int f) { return SDL_MapRGB(screen->format, Uint8(40 * f + 40), Uint8(200 - 30 * f), 90); }
  Uint32 at(int x, int y) { return GetPixel(screen, x, y); }

  Animation saved;
  SDL_Surface* label = nullptr;
};

TEST_F(GameEffectLayerDrawTest, ComboLabelSlidesInAndFades) {
  GameEffectLayer layer;
  layer.addComboAnimation(7, 20, 50);
  const Uint32 black = SDL_MapRGB(screen->format, 0, 0, 0);
  for (int t = 0; t <= 27; t++) {
    SDL_FillRect(screen, nullptr, black);
    layer.draw(screen);
    if (t == 0) {
      EXPECT_EQ(at(10, 50), colour(0)) << "frame 0 starts 10 pixels left of the pop-up";
      EXPECT_EQ(at(9, 50), black);
    }
    if (t == 6) {
      EXPECT_EQ(at(20 - 34 + 128, 50), colour(1));
    }
    if (t == 16) {
      EXPECT_EQ(at(20 - 34 + 5 + 106, 50), colour(4));
    }
    if (t == 21) {
      // Sunk by 6 pixels, still opaque.
      EXPECT_EQ(at(20 - 34 + 5 + 106, 55), black);
      // The pop-up drops by 3t - 57 pixels: 6 at step 21, 18 at step 25 and 24 at step 27.
      EXPECT_EQ(at(20 - 34 + 5 + 106, 56), colour(4));
    }
    if (t == 25) {
      Uint8 r, g, b;
      SDL_GetRGB(at(20 - 34 + 5 + 106, 50 + 3 * 25 - 57), screen->format, &r, &g, &b);
      EXPECT_GT(r, 0);
      // The opaque last frame has red 200, so a value between 0 and 200 is a blend with the black
      // below.
      EXPECT_LT(r, 200) << "half faded";
      EXPECT_EQ(label->format->alpha, 255) << "the picture's own alpha is restored";
    }
    if (t == 27) {
      EXPECT_EQ(at(20 - 34 + 5 + 106, 50 + 3 * 27 - 57), black) << "faded out";
    }
    layer.process();
  }
  EXPECT_EQ(layer.head, nullptr);
}

// Every kind at every step draws without its pictures and fonts, and off the screen.
TEST_F(GameEffectLayerDrawTest, EveryStepDrawsWithMissingPicturesAndAtTheEdges) {
  // label still points at the surface, so TearDown() can free it although the global has dropped
  // it.
  combo_animation.image = nullptr;
  GameEffectLayer layer;
  int counts[7] = {1, 1, 1, 1, 1, 1, 1};
  const int xs[] = {-200, 0, 300};
  for (int x : xs) {
    layer.addComboAnimation(1, x, -30);
    layer.addTimeComboAnimation(22, x, 230);
    layer.addChainAnimation(333, x, 10);
    layer.addTimeChainAnimation(4444, x, 10);
    layer.addElementAnimation(55555, x, 10, 9, counts);
    layer.addElementAnimation(6, x, 10, 0, nullptr);
    layer.addFullComboAnimation(7, x, 10);
    layer.addTotalComboSmallAnimation(8, x, 10);
    layer.addTotalComboAnimation(99999999, x, 10);
    layer.addTotalChainAnimation(1, x, 10);
    layer.addTotalTimeChainAnimation(12, x, 10);
  }
  // Thirty-three pop-ups at 12 frames apart put the last start at 384, which leaves room in the
  // 500 frames for it to finish.
  for (int f = 0; f < 500 && layer.head != nullptr; f++) frame(layer, screen);
  EXPECT_EQ(layer.head, nullptr);
}

}  // namespace
