// The per-frame step of a board's blocks: bursts, turns, lift-off, falls and landings
// move on, the blocks are counted, and the board is found settled or ready for the
// matcher. Runs once per frame and board where the board is drawn, right after
// drawPuzzle has drawn the board as it stood.
#pragma once

#include "Drawing/Animation.h"
#include "Engine/PuzzleBoard.h"

// Opacity of all block pictures, shared by both boards: 0 to 255, -1 fully shown and
// not fading while paused. While it is 0 no board moves on or settles.
extern int alphaValue;

// running: the arena is not paused. firstBoard: board 0, which moves alphaValue.
void advancePuzzle(PuzzleBoard* b, bool running, bool firstBoard);

// What the first board's frame makes of alphaValue: fading in while running, out while
// paused (unless it is -1).
int nextAlphaValue(bool running);
// The board's blocks move on in this frame: the arena runs and neither the wind and void
// flash nor the all-clear holds the board still.
bool blocksAdvance(const PuzzleBoard* b, bool running);
// The wind and void blocks' counters move on while these kinds are special at the board's
// level (the drawing steps copies to show the frame ahead).
void stepWindVoidBlocks(const PuzzleBoard* b, bool advance, Animation* kong, Animation* fong);
// In frame t of an all-clear the burst plays (from frame 42 on); it is over once its
// counter has passed all its frames.
bool allClearBurstRuns(int t);
bool allClearBurstEnded(const Animation* burst, int slot);

// The blocks fully faded in.
void resetBlockAnimationState();
