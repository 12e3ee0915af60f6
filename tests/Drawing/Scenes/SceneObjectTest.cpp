/*
 * Loads character figures from the built archive and compares what SceneObject draws with frames
 * drawn directly by DrawFrameAEX. The object draws into the surface drawn, the reference goes into
 * expected, and the two are compared over 320 x 240. Draw also moves the animation on, so the
 * tests step through frames, transitions and held poses by counting draws. Other tests compare the
 * stored strips themselves, for mirrored and backwards sets, and check what happens when figures
 * are absent.
 */
#include <gtest/gtest.h>

#include <string>

#include "Drawing/AnimationEX.h"
#include "Drawing/DrawingHelpers.h"
#include "Drawing/Scenes/SceneObject.h"
#include "support/BuiltArchiveFixture.h"
#include "support/TestPaths.h"

namespace {

// Character figures loaded from the game's own built archive.
class SceneObjectTest : public qln_test::DrawnPictureTest {
 protected:
  // One draw of the figure on a cleared picture.
  void drawOnce(SceneObject& o) {
    // Clearing first keeps an earlier frame from showing through and spoiling the comparison.
    SDL_FillRect(drawn, nullptr, 0);
    o.Draw(drawn);
  }
  // The draw gave the reference picture, and nothing else.
  bool showsReference() { return differingPixels(0, 0, 320, 240) == 0; }
  bool blank() { return litPixels(drawn, 0, 0, 320, 240) == 0; }
  // Draws the wanted frame by itself into expected, for showsReference() to compare with the last
  // draw.
  void reference(AnimationEX* a, int frame, int x, int y, bool reversed) {
    SDL_FillRect(expected, nullptr, 0);
    DrawFrameAEX(expected, a, frame, x, y, reversed);
  }
  // Draws needed to play the animation through once, as a frame lasts for as many draws as its
  // duration.
  int draws(const AnimationEX& a) {
    int n = 0;
    for (int f = 0; f < a.count; f++) n += static_cast<int>(a.frameInfo[f].duration);
    return n;
  }
};

TEST_F(SceneObjectTest, EveryCharacterLoadsItsEightSlots) {
  // Number 3 is left out because it has no figures; MissingFiguresDrawNothing covers it.
  for (int character : {0, 1, 2, 4, 5, 6, 7, 8}) {
    for (bool alt : {false, true}) {
      SceneObject o(10, 36, 180, character, alt);
      const std::string what = "character " + std::to_string(character) + (alt ? " alt" : "");
      ASSERT_EQ(o.numAnims, 8) << what;
      // No slot plays until SetAnim picks one.
      EXPECT_EQ(o.curAnim, -1) << what;
      for (int s = 0; s < 8; s++) {
        EXPECT_GT(o.anims[s].count, 0) << what << " slot " << s;
        ASSERT_NE(o.anims[s].image, nullptr) << what << " slot " << s;
        // The frames lie side by side in one strip, so its width is the frame width times the
        // count.
        EXPECT_EQ(o.anims[s].image->w, o.anims[s].w * o.anims[s].count) << what << " slot " << s;
        // On the one-board screen the figure stays inside the picture.
        EXPECT_LE(o.y + o.anims[s].h, 240) << what << " slot " << s;
      }
      // For characters 2, 7 and 8 the alternative form does not set the reversed flag.
      const bool mirrored = alt && character != 2 && character != 7 && character != 8;
      EXPECT_EQ(o.reversed, mirrored) << what;
      EXPECT_EQ(o.autoReverse, character == 8 && !alt) << what;
    }
  }
}

TEST_F(SceneObjectTest, MirroredFormIsTheSameStripFlipped) {
  SceneObject plain(10, 0, 0, 4, false), mirrored(10, 0, 0, 4, true);
  for (int s = 0; s < 8; s++) {
    SDL_Surface* a = plain.anims[s].image;
    SDL_Surface* m = mirrored.anims[s].image;
    ASSERT_EQ(a->w, m->w);
    int differing = 0;
    // The whole strip is flipped, which also turns round the order of the frames: in a strip of
    // three frames 10 wide, the first moves from x = 0 to x = 20. That is why the mirrored form
    // has to be played reversed.
    for (int y = 0; y < a->h; y++)
      for (int x = 0; x < a->w; x++) differing += GetPixel(a, x, y) != GetPixel(m, a->w - 1 - x, y);
    EXPECT_EQ(differing, 0) << "slot " << s;
  }
  // Played reversed, the mirrored strip still starts with the pose's first frame.
  mirrored.SetAnim(0, MODE_LOOP);
  drawOnce(mirrored);
  reference(&mirrored.anims[0], 0, 0, 0, true);
  EXPECT_TRUE(showsReference());
}

TEST_F(SceneObjectTest, CharacterSevenSharesItsAnimations) {
  SceneObject o(10, 0, 0, 7, true);
  EXPECT_FALSE(o.reversed);
  // Compares sizes and pixels, not pointers, so slots with equal pictures match whether or not
  // they share a surface.
  auto sameStrip = [&](int a, int b) {
    SDL_Surface* x = o.anims[a].image;
    SDL_Surface* y = o.anims[b].image;
    if (x->w != y->w || x->h != y->h) return false;
    for (int j = 0; j < x->h; j++)
      for (int i = 0; i < x->w; i++)
        if (GetPixel(x, i, j) != GetPixel(y, i, j)) return false;
    return true;
  };
  EXPECT_TRUE(sameStrip(1, 2));
  for (int s : {3, 4, 5}) EXPECT_TRUE(sameStrip(0, s)) << s;
  // These two guard against a load that gives all slots the same strip.
  EXPECT_FALSE(sameStrip(0, 1));
  EXPECT_FALSE(sameStrip(6, 7));
}

TEST_F(SceneObjectTest, LoopRunsTheSlotsFramesInTurn) {
  SceneObject o(10, 98, 7, 1, false);
  o.SetAnim(0, MODE_LOOP);
  AnimationEX* a = &o.anims[0];
  // The first frame's duration is used for the whole slot, so the test needs a slot whose frames
  // all last equally long.
  const int duration = static_cast<int>(a->frameInfo[0].duration);
  // The second lap shows that the loop returns to frame 0 without an extra or a missing draw.
  for (int lap = 0; lap < 2; lap++) {
    for (int f = 0; f < a->count; f++) {
      for (int d = 0; d < duration; d++) {
        drawOnce(o);
        reference(a, f, o.x, o.y, false);
        ASSERT_TRUE(showsReference()) << "lap " << lap << " frame " << f;
      }
    }
  }
  EXPECT_EQ(o.curAnim, 0);
}

TEST_F(SceneObjectTest, TransitionGoesOnToItsNextSlot) {
  SceneObject o(10, 0, 0, 5, false);
  o.SetAnim(0, MODE_LOOP);
  // Plays slot 2 once and then goes on to slot 0.
  o.SetAnimTransition(2, 0);
  EXPECT_EQ(o.mode, MODE_TRANSITION);
  drawOnce(o);
  // Asking again for the slot being played changes nothing, not even where it leads.
  o.SetAnimTransition(2, 5);
  EXPECT_EQ(o.nextAnim, 0);
  const int n = draws(o.anims[2]);
  // One draw is already done, and this loop makes n - 2 more. With n = 12 that is 11 in all, so
  // slot 2 must still be playing, and the twelfth draw makes the change.
  for (int i = 1; i < n - 1; i++) drawOnce(o);
  EXPECT_EQ(o.curAnim, 2);
  drawOnce(o);
  EXPECT_EQ(o.curAnim, 0);
  EXPECT_EQ(o.mode, MODE_LOOP);
  // After the change, nextAnim holds the slot that was just left.
  EXPECT_EQ(o.nextAnim, 2);
}

TEST_F(SceneObjectTest, HeldSlotsKeepTheirLastOrFirstFrame) {
  for (modeType mode : {MODE_HOLD_LAST, MODE_HOLD_FIRST}) {
    SceneObject o(10, 20, 30, 6, false);
    o.SetAnim(6, mode);
    AnimationEX* a = &o.anims[6];
    const int n = draws(*a);
    // Ten draws more than a full pass, so a slot that started again or moved on would show.
    for (int i = 0; i < n + 10; i++) drawOnce(o);
    EXPECT_TRUE(AEXEndedArray(a, 0));
    reference(a, mode == MODE_HOLD_LAST ? -100 : 0, o.x, o.y, false);
    EXPECT_TRUE(showsReference()) << mode;
    EXPECT_EQ(o.curAnim, 6);
  }
}

TEST_F(SceneObjectTest, CharacterEightPlaysItsPosesBackwardsExceptTheLastTwo) {
  SceneObject o(10, 0, 0, 8, false);
  for (int slot : {0, 5, 6, 7}) {
    o.SetAnim(slot, MODE_LOOP);
    drawOnce(o);
    // Slots below 6 are expected reversed, 6 and 7 forwards.
    reference(&o.anims[slot], 0, 0, 0, slot < 6);
    EXPECT_TRUE(showsReference()) << slot;
    // The flag stays false even for slots drawn backwards, so the direction is settled slot by
    // slot and not through it.
    EXPECT_FALSE(o.reversed);
  }
}

TEST_F(SceneObjectTest, CharacterEightsTwoSetsShowTheSamePosesFacingApart) {
  // Its own set is stored backwards where it is played backwards; its other set faces the
  // other way.
  SceneObject own(10, 0, 0, 8, false), other(10, 0, 0, 8, true);
  for (int slot = 0; slot < 8; slot++) {
    AnimationEX* a = &own.anims[slot];
    AnimationEX* b = &other.anims[slot];
    ASSERT_EQ(a->count, b->count);
    for (int f = 0; f < a->count; f++) {
      clearPictures();
      // Drawing the own set reversed where it is stored backwards makes frame f the same pose in
      // both sets.
      DrawFrameAEX(drawn, a, f, 0, 0, slot < 6);
      DrawFrameAEX(expected, b, f, 0, 0, false);
      // Each frame is compared with the other's mirror image, column x against column w - 1 - x.
      int differing = 0;
      for (int y = 0; y < a->h; y++)
        for (int x = 0; x < a->w; x++) differing += GetPixel(drawn, x, y) != GetPixel(expected, a->w - 1 - x, y);
      EXPECT_EQ(differing, 0) << "slot " << slot << " frame " << f;
    }
  }
}

TEST_F(SceneObjectTest, MissingFiguresDrawNothing) {
  // A number without figures.
  SceneObject none(10, 0, 0, 3, false);
  EXPECT_EQ(none.numAnims, 0);
  // With no animations both calls have to be ignored, so curAnim stays -1 and Draw has nothing to
  // show.
  none.SetAnim(0, MODE_LOOP);
  none.SetAnimTransition(2, 0);
  EXPECT_EQ(none.curAnim, -1);
  drawOnce(none);
  EXPECT_TRUE(blank());

  // An archive that cannot be read: every slot is empty and stays unplayed.
  openArchive("missing.eplib");
  SceneObject lost(10, 0, 0, 4, false);
  // The slots are still counted when their pictures could not be loaded, so numAnims does not tell
  // whether a slot can be played.
  EXPECT_EQ(lost.numAnims, 8);
  lost.SetAnim(0, MODE_LOOP);
  EXPECT_EQ(lost.curAnim, -1);
  drawOnce(lost);
  EXPECT_TRUE(blank());

  // Room for fewer animations than a character has: only those are loaded.
  openArchive(qln_test::buildPath("game/Quillon.eplib"));
  // The first argument limits the number of slots: with 3, slots 0 to 2 exist.
  SceneObject small(3, 0, 0, 4, true);
  EXPECT_EQ(small.numAnims, 3);
  // Slot 5 lies beyond the limit and is refused, while slot 1 below is accepted.
  small.SetAnim(5, MODE_LOOP);
  EXPECT_EQ(small.curAnim, -1);
  small.SetAnim(1, MODE_LOOP);
  EXPECT_EQ(small.curAnim, 1);
}

}  // namespace
