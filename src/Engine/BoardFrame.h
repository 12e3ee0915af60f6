// The boards' rules of one frame, in the one order every player of a board keeps. A frame
// has three steps: the process step, the logic of the draw step (right after the boards
// are drawn, also when they are not) and the post-processing. The arena runs each at its
// own point of the frame; a puzzle board on its own runs them back to back.
#pragma once

#include <cstdint>

#include "Engine/PuzzleBoard.h"

// What differs between a match, a lesson and a puzzle board on its own.
struct FrameRules {
  bool versus;         // the two boards exchange damage
  bool autoPress;      // the press advances by itself
  bool inertSpawns;    // new blocks are inert
  bool pressRecovers;  // a single board's attack heals its press
  // The match's accounting: the auto gauge, the speed level, a danger break or damage,
  // the score, the combo timer and danger. A puzzle board on its own goes without.
  bool accounting;
};

// A puzzle board on its own: inert spawns, no press of its own, no accounting.
const FrameRules PUZZLE_RULES = {false, false, true, false, false};

// Where a board's new top rows go or come from: a recording board writes them to its
// column stream, a replaying board takes them from its stream.
struct RowStream {
  bool recording, replaying;
};

// What the screen above the boards may react to, per board and frame (bits).
enum FrameEvent {
  FRAME_NEW_ROW = 1,     // a new row came in at the top (its stream has had it)
  FRAME_SPEED_RISE = 2,  // the speed level reached a multiple of 20
};

struct FrameEvents {
  int board[2];
};

// The process step of boards[0] to boards[n - 1] (n of 1 or 2) in the clock's frame.
// streams: one per board, or NULL for boards without streams.
FrameEvents boardsProcess(PuzzleBoard* boards, int n, const FrameRules& rules, uint32_t frame,
                          const RowStream* streams);
// The draw step's logic: the blocks move on and each board is found settled or not.
// running: the arena is not paused.
void boardsAdvance(PuzzleBoard* boards, int n, bool running);
// The post-processing: the frame's counters are cleared, the combo timer and danger run.
void boardsPostProcess(PuzzleBoard* boards, int n, const FrameRules& rules, uint32_t frame);

// A whole frame of a board on its own, its three steps back to back (the clock stands).
FrameEvents boardFrame(PuzzleBoard* b, const FrameRules& rules);
