// "Samurai Kaseru" on its screen: the full window as the player meets it, the full mark
// in the picture, a held slash key, the duel loop, and players who see only the picture.
#include "Screens/Minigames/SamuraiScreen.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "Drawing/DrawingHelpers.h"
#include "Screens/Minigames/HandheldFixture.h"

namespace {

// Plays the duels through the keys and checks them by phase, meter and menu, or by the drawn frame
// alone. FullMark compares one row of the meter's picture with the same place on the screen;
// duelByLooking builds on it a player who slashes a set number of frames after the mark comes into
// sight. startSamurai returns before the duel has begun, so tests that need the meter run on to
// SAMURAI_DUEL first. A test that starts several games takes the screens of one off the manager
// before the next.
const qln_test::HandheldGame kSamurai = {"Samurai Kaseru", 2, nullptr};

class SamuraiScreenTest : public qln_test::HandheldTest {
 protected:
  SamuraiScreen* startSamurai(int level) { return static_cast<SamuraiScreen*>(start(kSamurai, level)); }

  // "s" down in one frame and up in the next: the window takes it on its first frame.
  void confirm() {
    pushKey(SDLK_s);
    runFrames(1);
    pushKeyUp(SDLK_s);
  }

  // A failed ASSERT leaves only this helper; the calling test carries on with the failure
  // recorded.
  void toDuel(SamuraiScreen* s) {
    ASSERT_TRUE(runUntil([&] { return s->phase[0] == SAMURAI_DUEL; }));
  }
};

// Where the full mark shows on the screen: the fill's top row, at the meter's place.
struct FullMark {
  explicit FullMark(SamuraiScreen* s) : s(s) {}
  // Pixels of the mark row that the picture draws (not keyed), and how many of them the
  // screen shows.
  int shown(SDL_Surface* frame, int column = SamuraiScreen::FILL_COLUMN) const {
    // Raw pixel values are compared, so the bar's picture and the frame must share one pixel
    // format.
    SDL_Surface* bar = s->samuBar.get();
    int same = 0;
    for (int c = 0; c < SamuraiScreen::BAR_W; c++) {
      const unsigned mark = GetPixel(bar, column + c, SAMURAI_FULL_MARK_ROW);
      // A keyed pixel lets the background through and says nothing about the mark, so it is left
      // out here and in pixels() alike.
      if ((bar->flags & SDL_SRCCOLORKEY) && mark == bar->format->colorkey) continue;
      same += GetPixel(frame, s->viewX[0] + SamuraiScreen::BAR_X + c,
                       s->viewY[0] + SamuraiScreen::BAR_Y + SAMURAI_FULL_MARK_ROW) == mark;
    }
    return same;
  }
  int pixels(int column = SamuraiScreen::FILL_COLUMN) const {
    SDL_Surface* bar = s->samuBar.get();
    int n = 0;
    for (int c = 0; c < SamuraiScreen::BAR_W; c++)
      n += !((bar->flags & SDL_SRCCOLORKEY) && GetPixel(bar, column + c, SAMURAI_FULL_MARK_ROW) == bar->format->colorkey);
    return n;
  }
  // Without the first half, a row that is keyed throughout would count as seen, with 0 of 0 pixels
  // matching. Only the plain fill is looked for, as both calls use the default column.
  bool seen(SDL_Surface* frame) const { return pixels() > 0 && shown(frame) == pixels(); }
  SamuraiScreen* s;
};

TEST_F(SamuraiScreenTest, TheFullMarkIsDrawnAtAFullMeterOnlyInBothFills) {
  SamuraiScreen* s = startSamurai(MINIGAME_EASY);
  toDuel(s);
  FullMark mark(s);
  // Both rows need enough visible pixels for the comparison below to mean something.
  ASSERT_GT(mark.pixels(SamuraiScreen::FILL_COLUMN), 10);
  ASSERT_GT(mark.pixels(SamuraiScreen::LIT_COLUMN), 10);
  struct Case {
    int gauge;
    bool lit;
    bool seen;
  } cases[] = {{100, false, true}, {99, false, false}, {96, false, false}, {100, true, true}, {96, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("gauge " + std::to_string(c.gauge) + (c.lit ? ", lit" : ""));
    // Drawn as the step left it; no step in between.
    s->meter.gauge = c.gauge;
    s->shownLit = c.lit;
    s->draw(video);
    const int column = c.lit ? SamuraiScreen::LIT_COLUMN : SamuraiScreen::FILL_COLUMN;
    // A partial match counts as not seen: every visible pixel of the row has to be there.
    EXPECT_EQ(mark.shown(video, column) == mark.pixels(column), c.seen);
  }
}

// k counts the frames run after the meter is first found full. The table's entry is the last k
// that still hits: with an entry of 5, k = 0 to 5 hit and k = 6 misses. Only the first enemy's
// window, column 0, is tried, and each k gets a new game because a slash ends the duel.
TEST_F(SamuraiScreenTest, ASlashOnEachFullFrameHitsAndOneFrameLateMissesWithTheMeterBelowFull) {
  for (int level = 0; level < 3; level++) {
    const int window = kSamuraiFullWindow[level][0];
    for (int k = 0; k <= window + 1; k++) {
      SCOPED_TRACE("level " + std::to_string(level) + ", frame " + std::to_string(k));
      SamuraiScreen* s = startSamurai(level);
      toDuel(s);
      ASSERT_TRUE(runUntil([&] { return s->meter.gauge == SAMURAI_GAUGE_FULL; }, 100));
      runFrames(k);
      press(SDLK_s);
      if (k <= window) {
        EXPECT_EQ(s->phase[0], SAMURAI_HIT);
        EXPECT_EQ(s->meter.gauge, SAMURAI_GAUGE_FULL);
      } else {
        EXPECT_EQ(s->phase[0], SAMURAI_MISS);
        // The miss sets the meter to a value of its own, so the picture of a lost slash can't show
        // the full mark.
        EXPECT_EQ(s->meter.gauge, SAMURAI_GAUGE_MISS_SHOWN);
        EXPECT_FALSE(FullMark(s).seen(video));
      }
      // Two screens come off, the game and the one beneath it, so the next start finds the stack
      // as the first did.
      mgr->removeTopScreen();
      mgr->removeTopScreen();
    }
  }
}

TEST_F(SamuraiScreenTest, AHeldSlashKeyNeitherSlashesNorLetsReturnPause) {
  SamuraiScreen* s = startSamurai(MINIGAME_EASY);
  toDuel(s);
  // First the contrast: the same key, pressed afresh inside a duel, does slash. Otherwise the
  // quiet of the held key below could come from a key that does nothing.
  pushKey(SDLK_s);
  runFrames(1);
  ASSERT_EQ(s->phase[0], SAMURAI_MISS) << "pressed at an empty meter";
  mgr->removeTopScreen();
  mgr->removeTopScreen();
  pushKeyUp(SDLK_s);
  runFrames(1);

  s = startSamurai(MINIGAME_EASY);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SAMURAI_CUE; }));
  // Goes down during the cue, so the duel opens with the key already held and sees no new press.
  pushKey(SDLK_s);
  toDuel(s);
  // Held through a whole swing of the meter, full frames included, and Return with it.
  for (int f = 0; f < 60; f++) {
    if (f % 10 == 0) press(SDLK_RETURN); else runFrames(1);
    ASSERT_EQ(s->phase[0], SAMURAI_DUEL) << "frame " << f;
  }
  pushKeyUp(SDLK_s);
  // Gives the release time to be taken in before Return is tried again.
  runFrames(2);
  press(SDLK_RETURN);
  EXPECT_EQ(s->phase[0], SAMURAI_PAUSE) << "Return pauses once the key is up";
}

TEST_F(SamuraiScreenTest, ThePauseFreezesTheDuelAndItsMeter) {
  SamuraiScreen* s = startSamurai(MINIGAME_EASY);
  toDuel(s);
  // Ten frames in, so the meter and the idle animation are under way when the pause stops them.
  runFrames(10);
  press(SDLK_RETURN);
  ASSERT_EQ(s->phase[0], SAMURAI_PAUSE);
  // A copy, since s->meter itself is what could go on changing.
  const SamuraiMeter meter = s->meter;
  const int idle = s->animIdle->curFrame[0], ticks = s->animIdle->ticksLeft[0];
  runFrames(60);
  EXPECT_EQ(s->meter.gauge, meter.gauge);
  EXPECT_EQ(s->meter.gaugeHold, meter.gaugeHold);
  EXPECT_EQ(s->animIdle->curFrame[0], idle);
  EXPECT_EQ(s->animIdle->ticksLeft[0], ticks);
  EXPECT_EQ(s->figure, s->animIdle.get());
}

// Slashes a number of frames after it first sees the full mark; the frames each duel's
// banner showed.
struct LookingSamurai {
  int late;
  std::vector<int> bannerFrames = std::vector<int>(SAMURAI_ENEMIES, 0);
};

// Plays until the menu shows a result and returns true for a win. A loss and running out of the
// 3000 frames both give false. The callers pass the fixture's runFrames and press as frames and
// tap.
bool duelByLooking(SamuraiScreen* s, MinigameMenuScreen* menu, SDL_Surface* video, LookingSamurai& bot,
                   const std::function<void(int)>& frames, const std::function<void(SDLKey)>& tap) {
  FullMark mark(s);
  // Frames still to wait before the slash, once the mark has come into sight.
  int wait = -1;
  for (int f = 0, before = false; f < 3000; f++) {
    if (menu->menuState == MENU_RESULT_WIN) return true;
    if (menu->menuState == MENU_RESULT_FAILURE) return false;
    if (s->bannerShown) bot.bannerFrames[s->duel]++;
    const bool seen = mark.seen(video);
    // Only the frame in which the mark appears starts the wait, not the later ones in which it
    // stays, and a slash already pending isn't put off. With late = 0 the tap follows in this same
    // pass; with late = 1 one frame runs first and the next pass taps.
    if (seen && !before && wait < 0) wait = bot.late;
    before = seen;
    if (wait == 0) {
      tap(SDLK_s);
    } else {
      frames(1);
    }
    if (wait >= 0) wait--;
  }
  return false;
}

class LookingSamuraiTest : public SamuraiScreenTest, public testing::WithParamInterface<int> {};

TEST_P(LookingSamuraiTest, ASlashOnTheFirstFullMarkWinsAndThePraiseComesBeforeTheResult) {
  SamuraiScreen* s = startSamurai(GetParam());
  LookingSamurai bot{0};
  EXPECT_TRUE(duelByLooking(s, menu, video, bot, [&](int n) { runFrames(n); }, [&](SDLKey k) { press(k); }));
  EXPECT_EQ(s->duel, SAMURAI_ENEMIES - 1);
  // Whole-number division, so a tick of 86 or 87 passes.
  EXPECT_EQ(s->praiseTick / 2, 43) << "the praise has ended";
  EXPECT_EQ(menu->bonus, menu->bonusTable[GetParam()]);
  EXPECT_GT(bot.bannerFrames[0], 0);
  EXPECT_EQ(bot.bannerFrames[1], 0) << "the banner plays once in a run";
  EXPECT_EQ(bot.bannerFrames[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, LookingSamuraiTest, testing::Values(MINIGAME_EASY, MINIGAME_NORMAL, MINIGAME_HARD));

TEST_F(SamuraiScreenTest, ASamuraiOneFrameLateLosesOnHard) {
  SamuraiScreen* s = startSamurai(MINIGAME_HARD);
  LookingSamurai bot{1};
  EXPECT_FALSE(duelByLooking(s, menu, video, bot, [&](int n) { runFrames(n); }, [&](SDLKey k) { press(k); }));
  // Tells a real loss from a player who ran out of frames.
  EXPECT_EQ(menu->menuState, MENU_RESULT_FAILURE);
  EXPECT_GT(s->duel, 0) << "the widest window is still met one frame late";
}

TEST_F(SamuraiScreenTest, RetryFromTheFailureWindowStartsAgainAtTheFirstEnemyBehindTheWhiteCover) {
  SamuraiScreen* s = startSamurai(MINIGAME_NORMAL);
  toDuel(s);
  ASSERT_TRUE(runUntil([&] { return s->meter.gauge == SAMURAI_GAUGE_FULL; }, 100));
  press(SDLK_s);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SAMURAI_INTRO && s->duel == 1; }));
  EXPECT_EQ(s->whiteAlpha, 0);
  EXPECT_GT(s->blackAlpha, 200) << "a later duel opens behind the black cover";
  toDuel(s);
  // Slashes as the duel opens, with the meter still short of full, to lose on purpose.
  press(SDLK_s);
  ASSERT_TRUE(runUntil([&] { return s->phase[0] == SAMURAI_FAIL_WINDOW; }));
  runFrames(RETRY_WINDOW_OPEN + 1);
  confirm();
  EXPECT_EQ(s->phase[0], SAMURAI_INTRO);
  EXPECT_EQ(s->duel, 0);
  EXPECT_EQ(s->blackAlpha, 0);
  // The covers have changed places since the second duel's intro: a restarted run opens behind
  // white, with black at 0.
  EXPECT_GT(s->whiteAlpha, 200);
}

// With a mixer open the duel's sounds are real: the channels playing the duel loop.
int loopsPlaying(SamuraiScreen* s) {
  int n = 0;
  // Passing -1 only asks for the number of channels. A stopped channel may still name its last
  // chunk, so Mix_Playing has to be asked too.
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ch++)
    n += Mix_Playing(ch) && Mix_GetChunk(ch) == s->samuraiSound[SAMURAI_SOUND_LOOP].get();
  return n;
}

TEST_F(SamuraiScreenTest, OneDuelLoopPlaysAfterThreeIntrosAndNoneAfterQuit) {
  // The mixer opens before the game starts, so the duel loop can be loaded; the check on its chunk
  // below depends on it.
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  Mix_AllocateChannels(16);
  SamuraiScreen* s = startSamurai(MINIGAME_EASY);
  ASSERT_NE(s->samuraiSound[SAMURAI_SOUND_LOOP].get(), nullptr);
  for (int d = 0; d < SAMURAI_ENEMIES; d++) {
    SCOPED_TRACE("duel " + std::to_string(d));
    ASSERT_TRUE(runUntil([&] { return s->duel == d && s->phase[0] == SAMURAI_DUEL; }));
    EXPECT_EQ(loopsPlaying(s), 1);
    // The last duel isn't won, which keeps its loop playing for the pause and Quit.
    if (d + 1 < SAMURAI_ENEMIES) {
      ASSERT_TRUE(runUntil([&] { return s->meter.gauge == SAMURAI_GAUGE_FULL; }, 100));
      press(SDLK_s);
    }
  }
  press(SDLK_RETURN);
  ASSERT_EQ(s->phase[0], SAMURAI_PAUSE);
  runFrames(RETRY_WINDOW_OPEN + 1);
  press(SDLK_DOWN);
  confirm();
  ASSERT_EQ(s->phase[0], SAMURAI_QUIT_FADE);
  EXPECT_EQ(loopsPlaying(s), 0);
  ASSERT_TRUE(runUntil([&] { return !running(s); }, 40));
  // One screen is enough here, since Quit has already taken the game off.
  mgr->removeTopScreen();
  Mix_CloseAudio();
}

}  // namespace
