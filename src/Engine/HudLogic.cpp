/*
 * Moves the display's share of the board state by one frame per call. The feed picks one event by
 * priority and uses up what it reports; the counter and danger steps fade their pictures and
 * change the board's modes when the fade is over. Banners run on a counter that the caller keeps,
 * so the same timing code serves every kind of banner.
 */
#include "Engine/HudLogic.h"

#include "Engine/ScoreSystem.h"

namespace {

const int FADE_STEP = 15;

const int WINNER_PRESS_STEP = 1200;

// The counters fade out over 17 frames once the timer has ended.
void fade(const PuzzleBoard* b, uint8_t* alpha) {
  *alpha = b->comboTimer > 0 ? 255 : uint8_t(*alpha - FADE_STEP);
}

}  // namespace

// Nothing shows for 60 frames; the strip then runs for a while and holds until the end
// count, where it runs on to its last frame.
const BannerTiming WIN_BANNER = {61, 75, 114};
const BannerTiming LOSE_BANNER = {61, 75, 124};
const BannerTiming DRAW_GAME_BANNER = {61, 102, 142};
const BannerTiming GAME_OVER_BANNER = {61, 80, 120};
// The strip moves at counts 16 to 32, is held from 33 to 72, and runs on to its end at 73.
const BannerTiming TIME_OVER_BANNER = {16, 33, 73};

EffectFeed effectFeedStep(PuzzleBoard* b, bool noFullComboPopup) {
  // A full combo silences the two plain combo events below; with the popup off it counts as 0, so
  // they are reported instead.
  EffectFeed feed = {noFullComboPopup ? 0 : fullCombo(b), FEED_NONE, 0};
  if (b->timeChain > b->chainsAnnounced || b->chainCount > b->chainsAnnounced) {
    bool timeChain = b->chainsAnnounced < b->timeChain;
    // One link per call: with timeChain 3 and one link announced, this call reports 2 and the next
    // reports 3.
    b->chainsAnnounced++;
    feed.event = timeChain ? FEED_TIME_CHAIN : FEED_CHAIN;
    feed.value = b->chainsAnnounced;
  } else if (b->kindsBurst >= 2) {
    feed.event = FEED_ELEMENTAL;
  } else if (b->timedComboSize > 0 && feed.fullCombo == 0) {
    feed.event = FEED_TIME_COMBO;
  } else if (b->comboSize > 4 && feed.fullCombo == 0) {
    feed.event = FEED_COMBO;
  } else if (b->lastTimeCombo != 0) {
    // Finished totals are cleared when reported, so one that coincides with a higher event waits
    // for a later frame. A total of 15 is the large kind, 14 the small.
    feed.event = b->lastTimeCombo > 14 ? FEED_TOTAL_COMBO : FEED_SMALL_TOTAL_COMBO;
    feed.value = b->lastTimeCombo;
    b->lastTimeCombo = 0;
  } else if (b->lastTimeChain > 3 || b->lastChainCount > 3) {
    feed.event = b->lastTimeChain > 3 ? FEED_TOTAL_TIME_CHAIN : FEED_TOTAL_CHAIN;
    feed.value = b->lastTimeChain > 3 ? b->lastTimeChain : b->lastChainCount;
    b->lastChainCount = b->lastTimeChain = 0;
  } else if (b->comboSize > 0) {
    feed.event = FEED_BURST;
  }
  return feed;
}

bool timeComboDisplayStep(PuzzleBoard* b, uint8_t* timeFadeAlpha) {
  if (b->skill == SKILL_EXPERT && !b->voidTimerMode) return false;
  // Stops at opacity 15, before a further step; an 8-bit value below 15 would wrap round to nearly
  // opaque.
  if (b->comboTimer == 0 && *timeFadeAlpha < 16) {
    *timeFadeAlpha = 0;
    b->voidTimerMode = 0;
    return false;
  }
  fade(b, timeFadeAlpha);
  return true;
}

bool timeChainDisplayStep(PuzzleBoard* b, uint8_t* timeFadeAlpha) {
  if (b->skill != SKILL_EXPERT || b->voidTimerMode) return false;
  if (b->comboTimer == 0 && *timeFadeAlpha < FADE_STEP) {
    b->timeChainMode = true;
    return false;
  }
  fade(b, timeFadeAlpha);
  return true;
}

DangerDisplay dangerDisplayStep(PuzzleBoard* b, Animation* breakAnim, int slot,
                                int32_t* dangerBreakAlpha) {
  if (b->dangerLatch == 0) return DANGER_OFF;
  if (b->dangerTime == 0) {
    AnimationReset(breakAnim, slot);
    b->dangerBreakUsed = false;
    // calculateDangerTime sets a new time only while the latch is 0, so until this point further
    // hits do not lengthen the danger.
    b->dangerLatch = 0;
    *dangerBreakAlpha = 255;
    return DANGER_CLEARED;
  }
  if (!b->dangerBreakUsed) return DANGER_COUNTING;
  if (b->dangerTime <= 1) return DANGER_HELD;
  if (!AnimationEndedArray(breakAnim, slot)) NextFrameArray(breakAnim, slot);
  if (AnimationEndedArray(breakAnim, slot)) {
    *dangerBreakAlpha -= FADE_STEP;
    if (*dangerBreakAlpha <= 0) {
      *dangerBreakAlpha = 0;
      // countDownDanger stands still above 1 once a break is used. Setting 1 lets it finish as
      // soon as the board is settled.
      b->dangerTime = 1;
    }
  }
  return DANGER_BREAKING;
}

// With holdFor 40 the strip stays for 40 calls and moves on the 41st. *held is not reset here, so
// the caller must zero it before the strip plays again.
bool holdStripStep(Animation* strip, int holdAt, int holdFor, int32_t* held) {
  if (strip->counter[0] == holdAt && *held < holdFor)
    ++*held;
  else
    NextFrameArray(strip, 0);
  return AnimationEndedArray(strip, 0);
}

bool bannerStep(int32_t* counter, const BannerTiming& timing, Animation* strip, int slot) {
  if (*counter == timing.endAt) {
    if (!AnimationEndedArray(strip, slot)) NextFrameArray(strip, slot);
    // Asked again after the move, so the end is reported in the very frame the last picture is
    // reached.
    if (!AnimationEndedArray(strip, slot)) return false;
    *counter = 0;
    return true;
  }
  if (*counter >= timing.shownFrom && *counter < timing.heldFrom) NextFrameArray(strip, slot);
  ++*counter;
  return false;
}

bool winLoseBannerStep(PuzzleBoard* b, int32_t* bannerCounter, Animation* banner, int slot) {
  if (b->result != RESULT_WIN && b->result != RESULT_LOSE) return false;
  if (*bannerCounter == BANNER_FINISHED) return true;
  bool win = b->result == RESULT_WIN;
  const BannerTiming& timing = win ? WIN_BANNER : LOSE_BANNER;
  // Must come before bannerStep, which sets the counter back to 0 when the strip ends.
  if (win && *bannerCounter == timing.endAt) b->pressStep = WINNER_PRESS_STEP;
  if (!bannerStep(bannerCounter, timing, banner, slot)) return false;
  *bannerCounter = BANNER_FINISHED;
  return true;
}
