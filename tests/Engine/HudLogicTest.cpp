/*
 * Checks the display logic that is stepped once per frame: the feed that picks one effect to
 * announce, the fading time counters, and the banners. The steps also write to the board: the feed
 * records what it has announced, a faded counter switches a timer mode, and the win banner starts
 * the press. Alpha values, frame counters and animation strips belong to the caller and carry the
 * state from one call to the next. The tests therefore call a step in a loop and count the frames
 * until it changes something.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/BoardFixture.h"
#include "Engine/HudLogic.h"

using qln_test::inertBoard;

TEST(EffectFeed, AChainOfFiveIsAnnouncedOneLinkPerFrame) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
  b.chainCount = 5;
  b.comboSize = 6;
  std::vector<int> shown;
  // Seven frames for five links, so a link announced twice would show up in the last two.
  for (int f = 0; f < 7; f++) {
    EffectFeed feed = effectFeedStep(&b, false);
    if (feed.event == FEED_CHAIN) shown.push_back(feed.value);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(b.chainsAnnounced, 5);
}

TEST(EffectFeed, TimeChainLinksAreAnnouncedAsSuch) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_EXPERT, LEVEL_NORMAL);
  b.chainCount = 2;
  // The ordinary chain is already fully announced, which leaves the time chain as the next thing
  // to show.
  b.chainsAnnounced = 2;
  b.timeChain = 3;
  EffectFeed feed = effectFeedStep(&b, false);
  EXPECT_EQ(feed.event, FEED_TIME_CHAIN);
  EXPECT_EQ(feed.value, 3);
}

TEST(EffectFeed, AFullComboHidesTheComboButNotTheElemental) {
  struct Case {
    int kinds, timed;
    bool suppressPopup;
    EffectFeedEvent event;
    int fullCombo;
  } cases[] = {
      {1, 0, false, FEED_BURST, 6},      {1, 6, false, FEED_BURST, 6},
      {2, 0, false, FEED_ELEMENTAL, 6},  {1, 0, true, FEED_COMBO, 0},
      {1, 6, true, FEED_TIME_COMBO, 0},
  };
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
    b.comboSize = 6;
    b.kindsBurst = c.kinds;
    b.timedComboSize = c.timed;
    // All 6 fire blocks on the board burst at once, which makes the combo of 6 a full one.
    // Suppressing the popup sets fullCombo to 0 and lets the ordinary or timed combo be announced
    // instead.
    b.burstCount[KIND_FIRE] = b.blockCount[KIND_FIRE] = 6;
    EffectFeed feed = effectFeedStep(&b, c.suppressPopup);
    EXPECT_EQ(feed.event, c.event) << c.kinds << " " << c.timed << " " << c.suppressPopup;
    EXPECT_EQ(feed.fullCombo, c.fullCombo);
  }
}

TEST(EffectFeed, FinishedTotalsAreShownOnce) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_ADVANCED, LEVEL_NORMAL);
  b.lastTimeCombo = 20;
  b.lastChainCount = 5;
  // Only one total is shown per frame, the combo before the chain. Each is set to 0 when shown, so
  // it cannot appear again.
  EXPECT_EQ(effectFeedStep(&b, false).event, FEED_TOTAL_COMBO);
  EXPECT_EQ(b.lastTimeCombo, 0);
  EffectFeed feed = effectFeedStep(&b, false);
  EXPECT_EQ(feed.event, FEED_TOTAL_CHAIN);
  EXPECT_EQ(feed.value, 5);
  EXPECT_EQ(effectFeedStep(&b, false).event, FEED_NONE);
  b.lastChainCount = 3;
  EXPECT_EQ(effectFeedStep(&b, false).event, FEED_NONE) << "three links show no total";
  EXPECT_EQ(b.lastChainCount, 3);
}

TEST(TimeCounters, TimeChainModeReturnsOnceTheCounterHasFaded) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_EXPERT, LEVEL_NORMAL);
  uint8_t alpha = 0;
  b.comboTimer = 40;
  b.timeChainMode = false;  // cancelled while the timer ran
  // While the timer runs the counter is fully visible, so alpha jumps from 0 to 255, and the
  // cancelled mode stays off.
  EXPECT_TRUE(timeChainDisplayStep(&b, &alpha));
  EXPECT_EQ(alpha, 255);
  b.comboTimer = 0;
  int frames = 0;
  while (!b.timeChainMode && frames < 40) {
    timeChainDisplayStep(&b, &alpha);
    frames++;
  }
  EXPECT_EQ(frames, 18) << "17 frames of fading, then the mode";
  EXPECT_FALSE(timeComboDisplayStep(&b, &alpha)) << "not an Expert counter";
}

TEST(TimeCounters, TheVoidTimerModeEndsOnceItsCounterHasFaded) {
  PuzzleBoard b;
  inertBoard(&b, SKILL_EXPERT, LEVEL_NORMAL);
  uint8_t alpha = 255;
  b.voidTimerMode = 1;
  EXPECT_FALSE(timeChainDisplayStep(&b, &alpha)) << "the time-chain counter stays away";
  int frames = 0;
  // This mode ends in the very frame in which alpha reaches 0, the 17th, whereas time-chain mode
  // needs one more frame to return.
  while (b.voidTimerMode && frames < 40) {
    timeComboDisplayStep(&b, &alpha);
    frames++;
  }
  EXPECT_EQ(frames, 17);
  EXPECT_EQ(alpha, 0);
}

TEST(Banners, EachBannerFinishesAtItsEndCountOnceItsStripHasRun) {
  // The game's strips at two draws a frame, from a reset counter (-1).
  struct Case {
    const BannerTiming* timing;
    int stripFrames;
    int frames;
  } cases[] = {
      // 41 steps from count 61 to 101 leave the strip at 40; 4 more at 142 reach 44.
      {&DRAW_GAME_BANNER, 23, 142 + 4},
      // 19 steps (61 to 79) leave 18; 12 more at 120 reach 30.
      {&GAME_OVER_BANNER, 16, 120 + 12},
      // 17 steps (16 to 32) leave 16; 14 more at 73 reach 30.
      {&TIME_OVER_BANNER, 16, 73 + 14},
  };
  for (const Case& c : cases) {
    // At two draws a frame, a strip's last frame begins at counter (frames - 1) * 2: 44 for 23
    // frames and 30 for 16. From -1, the first step gives 0, so 41 steps end at 40.
    Animation strip = newAnimation(nullptr, c.stripFrames, 8, 8, 1, 0, 0, 2);
    int32_t counter = 0;
    int frames = 0;
    bool finished = false;
    while (!finished && frames < 400) {
      // The banner runs in slot 1 of the strip, so slot 0 must keep its reset value of -1.
      finished = bannerStep(&counter, *c.timing, &strip, 1);
      frames++;
    }
    EXPECT_EQ(frames, c.frames) << c.timing->endAt;
    EXPECT_EQ(counter, 0) << "ready to show again";
    EXPECT_EQ(strip.counter[0], -1) << "the other slot is untouched";
  }
}

TEST(Banners, TheWinnersPressComesDownOnceItsBannerHasRun) {
  struct Case {
    int result, frames;
    bool pressed;
  } cases[] = {
      // The strips: a win of 18 frames and a loss of 13, two draws a frame; the banner
      // has finished in the frame that shows its last frame.
      {RESULT_WIN, 114 + 21, true},
      {RESULT_LOSE, 124 + 11, false},
  };
  for (const Case& c : cases) {
    PuzzleBoard b;
    inertBoard(&b, SKILL_BEGINNER, LEVEL_NORMAL);
    b.result = c.result;
    // The last frame begins at counter 17 * 2 = 34 for the win and 12 * 2 = 24 for the loss. Both
    // banners finish in frame 135, since 114 + 21 and 124 + 11 are equal.
    Animation strip = newAnimation(nullptr, c.result == RESULT_WIN ? 18 : 13, 8, 8, 1, 0, 0, 2);
    int32_t counter = 0;
    int frames = 0;
    bool finished = false;
    while (!finished && frames < 400) {
      finished = winLoseBannerStep(&b, &counter, &strip, 0);
      frames++;
      if (frames == 114) {
        EXPECT_EQ(b.pressStep, 0) << "not yet";
      }
    }
    EXPECT_EQ(frames, c.frames) << c.result;
    EXPECT_EQ(b.pressStep, c.pressed ? 1200 : 0) << c.result;
    // Finished, it stays finished until the next round counts it from 0 again.
    EXPECT_EQ(counter, BANNER_FINISHED);
    // The step is cleared by hand to show that calling a finished banner again does not start the
    // press a second time.
    b.pressStep = 0;
    EXPECT_TRUE(winLoseBannerStep(&b, &counter, &strip, 0));
    EXPECT_EQ(b.pressStep, 0);
  }
  PuzzleBoard playing;
  inertBoard(&playing, SKILL_BEGINNER, LEVEL_NORMAL);
  Animation strip = newAnimation(nullptr, 18, 8, 8, 1, 0, 0, 2);
  int32_t counter = 0;
  // Without a result the banner does not even begin to count.
  EXPECT_FALSE(winLoseBannerStep(&playing, &counter, &strip, 0));
  EXPECT_EQ(counter, 0);
}
