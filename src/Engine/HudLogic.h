// The board state that the match's head-up display moves on while it shows a board:
// chain links announced one per frame, the time counters that switch their modes back
// once faded out, and the danger bar that ends danger. Called once per frame and board,
// where the display is drawn, so a match without drawing runs the same.
#pragma once

#include <cstdint>

#include "Drawing/Animation.h"
#include "Engine/PuzzleBoard.h"

// What the effect feed reports of a board this frame (the first that applies).
enum EffectFeedEvent {
  FEED_NONE,
  FEED_CHAIN,            // value: the chain number now announced
  FEED_TIME_CHAIN,       // value: as for a chain
  FEED_ELEMENTAL,        // several kinds burst together
  FEED_TIME_COMBO,       // blocks added to a running time combo
  FEED_COMBO,            // a combo of more than four blocks
  FEED_TOTAL_COMBO,      // value: the finished time combo, more than 14 blocks
  FEED_SMALL_TOTAL_COMBO,
  FEED_TOTAL_TIME_CHAIN, // value: the finished time chain, more than 3 links
  FEED_TOTAL_CHAIN,      // value: the finished chain, more than 3 links
  FEED_BURST,            // blocks burst, nothing more to show
};

struct EffectFeed {
  int fullCombo;  // blocks of a full combo to show this frame, 0 none
  EffectFeedEvent event;
  int value;
};

// Raises chainsAnnounced by one while links wait, and takes the finished totals it
// reports. noFullComboPopup: full combos are not shown.
EffectFeed effectFeedStep(PuzzleBoard* b, bool noFullComboPopup);

// The Beginner and Advanced time counter (Expert while the void timer runs): once the
// timer has ended and the counter faded out, the void timer mode ends. False while the
// counter is not shown. timeFadeAlpha: the counter's opacity, kept per player.
bool timeComboDisplayStep(PuzzleBoard* b, uint8_t* timeFadeAlpha);
// The Expert time-chain counter: once faded out, time-chain mode is on again.
bool timeChainDisplayStep(PuzzleBoard* b, uint8_t* timeFadeAlpha);

enum DangerDisplay {
  DANGER_OFF,       // no danger
  DANGER_COUNTING,  // the bar runs down
  DANGER_BREAKING,  // the break picture runs, then fades
  DANGER_HELD,      // the break is over; danger ends once the board settles
  DANGER_CLEARED,   // danger has ended this frame; the press may rise
};

// The danger bar of a versus board. breakAnim is the break picture's strip (its slot
// `slot` is moved on here); dangerBreakAlpha its opacity, kept per player.
DangerDisplay dangerDisplayStep(PuzzleBoard* b, Animation* breakAnim, int slot,
                                int32_t* dangerBreakAlpha);

// One frame of a strip that stops once at counter holdAt for holdFor frames (*held counts
// them, slot 0): true once it has reached its last frame.
bool holdStripStep(Animation* strip, int holdAt, int holdFor, int32_t* held);

// The frames of a result banner, counted per player from 0, one count a frame.
struct BannerTiming {
  int shownFrom;  // nothing shows before this count
  int heldFrom;   // from shownFrom the strip moves on; from here it is held
  int endAt;      // the count stops here while the strip runs on to its end
};
extern const BannerTiming WIN_BANNER, LOSE_BANNER, DRAW_GAME_BANNER, GAME_OVER_BANNER, TIME_OVER_BANNER;

// One frame of a banner shown with strip `strip` (slot `slot` is moved on here). True in
// the frame the strip reaches its last frame at the end count; the count is 0 again.
bool bannerStep(int32_t* counter, const BannerTiming& timing, Animation* strip, int slot);

// The count of a win or lose banner that has finished; it stays so until the next round.
const int32_t BANNER_FINISHED = INT32_MIN;

// The win or lose banner of a board whose round has ended (result win or lose): at its end
// count the winner's press comes down over its board. A finished banner latches
// (BANNER_FINISHED), so that each side of a two-board round reports its end on its own.
// True from the frame it has finished on.
bool winLoseBannerStep(PuzzleBoard* b, int32_t* bannerCounter, Animation* banner, int slot);
