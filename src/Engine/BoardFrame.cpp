/*
 * Runs one game frame for one or two boards in three passes. boardsProcess applies damage,
 * matches, falls, the press and, with accounting on, speed levels and score; boardsAdvance steps
 * the block animations; boardsPostProcess clears the frame's counters and counts the timers down.
 * boardFrame runs the three in this order for a single board.
 */
#include "Engine/BoardFrame.h"

#include "Engine/ArenaRules.h"
#include "Engine/BlockAnimation.h"
#include "Engine/ComboTimer.h"
#include "Engine/Cursor.h"
#include "Engine/DamageExchange.h"
#include "Engine/FallingBlocks.h"
#include "Engine/Matcher.h"
#include "Engine/MetalPress.h"
#include "Engine/Replay.h"
#include "Engine/ScoreSystem.h"

namespace {

int boardProcess(PuzzleBoard* boards, int n, int p, const FrameRules& rules, uint32_t frame,
                 const RowStream& stream) {
  PuzzleBoard* b = &boards[p];
  const int spawnKind = rules.inertSpawns ? KIND_INERT : -1;
  int events = 0;
  // Can run twice in one frame, after a fall and after the press: columnStreamRow is then called
  // both times, while the event flag is simply set.
  auto newRow = [&] {
    columnStreamRow(b, p, stream.recording, stream.replaying);
    events |= FRAME_NEW_ROW;
  };
  if (rules.versus && n == 2) receiveDamage(b, &boards[1 - p]);
  if (rules.accounting) refillAutoGauge(b);
  cursorCooldown(b);
  if (cursorCanFire(b)) checkMatches(b, true);
  if (fallingPiece(b, spawnKind)) newRow();
  // Kept to see whether the press gives a row back, as when rowEnd goes from 8 to 9.
  const int rowEnd = b->rowEnd;
  metallicPress(b, rules.autoPress, spawnKind);
  // A receding press let a new row in at the top: it belongs to this board's stream.
  if (b->rowEnd > rowEnd && b->result == RESULT_PLAYING) newRow();
  if (!rules.accounting) return events;
  if (raiseSpeedLevel(b, frame)) events |= FRAME_SPEED_RISE;

  // Once a board has lost, breakOrDamage deals no damage, though a danger break can still happen.
  const bool oneLost = n == 2 && (boards[0].lost || boards[1].lost);
  breakOrDamage(b, oneLost);
  b->score += scoreSystem(b);
  // Once a board has lost, the presses stop between levels.
  if (oneLost) b->pressHP = b->pressLevelHP;
  return events;
}

}  // namespace

FrameEvents boardsProcess(PuzzleBoard* boards, int n, const FrameRules& rules, uint32_t frame,
                          const RowStream* streams) {
  FrameEvents events = {{0, 0}};
  if (n == 1 && rules.pressRecovers) metallicRecover(&boards[0]);
  for (int p = 0; p < n && p < 2; p++)
    events.board[p] = boardProcess(boards, n, p, rules, frame, streams != nullptr ? streams[p] : RowStream{});
  return events;
}

void boardsAdvance(PuzzleBoard* boards, int n, bool running) {
  // The first board's frame moves the block opacity both boards share.
  for (int p = 0; p < n && p < 2; p++) advancePuzzle(&boards[p], running, p == 0);
}

void boardsPostProcess(PuzzleBoard* boards, int n, const FrameRules& rules, uint32_t frame) {
  for (int p = 0; p < n && p < 2; p++) {
    clearFrameCounters(&boards[p]);
    // Without accounting the combo and danger timers are not counted down here.
    if (!rules.accounting) continue;
    countDownComboTimer(&boards[p], frame);
    countDownDanger(&boards[p]);
  }
}

FrameEvents boardFrame(PuzzleBoard* b, const FrameRules& rules) {
  // Frame 0 keeps raiseSpeedLevel from ever raising the level on this path.
  const FrameEvents events = boardsProcess(b, 1, rules, 0, nullptr);
  boardsAdvance(b, 1, true);
  boardsPostProcess(b, 1, rules, 0);
  return events;
}
